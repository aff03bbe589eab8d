// The label window with real widgets: its controls, key filter and checks,
// the messages that stop a print before it starts, the sheet printed to a
// PDF file and read back, and its life as one shared window.
#include "catalogue/LabelGeometry.h"
#include "catalogue/frmEtiket.h"
#include "platform/CurrentPrinter.h"
#include "support/FakeMessageService.h"
#include "support/FakePrintDialogService.h"
#include "support/FakeSoundService.h"
#include "support/PdfText.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

QList<QLineEdit*> boxes(frmEtiket& w)
{
    // The order matches the tab order and the caption list in controls, and it is the order fill
    // uses for its values.
    return {w.txtAantalBreedte, w.txtAantalLengte, w.txtMargeLinks, w.txtMargeRechts, w.txtMargeOnder, w.txtMargeBoven,
        w.txtTussenHor, w.txtTussenVert};
}

// 3 x 8 labels, no margins or gaps.
void fill(frmEtiket& w)
{
    // 3 across, 8 down, and six zeros for the margins and gaps.
    const QStringList values {"3", "8", "0", "0", "0", "0", "0", "0"};
    for (int i = 0; i < 8; ++i) boxes(w).at(i)->setText(values.at(i));
}

void addCustomers(const TestDatabase& db, int count, int firstHidden = 0)
{
    // Inserts count + firstHidden rows, and the first firstHidden of them are stored with
    // Zichtbaar 0. For example, (25, 1) gives Firma1 hidden and Firma2 to Firma26 visible, with
    // postcodes 1002 AB to 1026 AB.
    for (int i = 1; i <= count + firstHidden; ++i)
        db.exec(QStringLiteral(
                    "INSERT INTO Klant (Bedrijfsnaam, Adres, Postcode, Plaats, Zichtbaar) VALUES (?, ?, ?, ?, ?)"),
            {QStringLiteral("Firma%1").arg(i), QStringLiteral("Straat %1").arg(i),
                QStringLiteral("%1 AB").arg(1000 + i), QStringLiteral("Plaats%1").arg(i), i > firstHidden ? 1 : 0});
}

void flushDeletes()
{
    // Destroys now the objects queued by deleteLater, so a closed window is really gone and
    // QPointer and openWindow see that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_frmEtiket : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void cleanup()
    {
        // Closes the shared window left by a test and flushes its deletion. The check below
        // confirms that closing unloads it, so each test starts without a window.
        if (frmEtiket* open = frmEtiket::openWindow()) open->close();
        flushDeletes();
        QVERIFY(!frmEtiket::openWindow());
    }

    void controls()
    {
        frmEtiket* w = frmEtiket::Toon();
        QCOMPARE(w->windowTitle(), QStringLiteral("Export naar etiketten"));
        // A top-level window with no parent and not modal.
        QVERIFY(w->isWindow() && !w->parentWidget() && !w->isModal());
        QCOMPARE(w->Label10->text(), QStringLiteral("Etiket-instellingen"));
        QCOMPARE(w->Label10->font().pointSizeF(), 12.0);
        QCOMPARE(w->Label7->text(), QStringLiteral("Marges in mm"));
        const QStringList captions {"Aantal etiketten per pag. in de breedte", "Aantal etiketten per pag. in de lengte",
            "Marge links", "Marge rechts", "Marge onder", "Marge boven ", "Tussenruimte etiketten horizontaal",
            "Tussenruimte etiketten verticaal"};
        for (int i = 0; i < 8; ++i) {
            QLineEdit* box = boxes(*w).at(i);
            QVERIFY(box->text().isEmpty());
            // Each caption is found by name: the box name with "lbl" in place of "txt". For
            // example, txtMargeLinks gives lblMargeLinks.
            auto* label = w->findChild<QLabel*>(QStringLiteral("lbl") + box->objectName().mid(3));
            QVERIFY(label);
            QCOMPARE(label->text(), captions.at(i));
        }
        QCOMPARE(w->cmdOK->text(), QStringLiteral("OK"));
        QCOMPARE(w->cmdCancel->text(), QStringLiteral("Annuleren"));
        QVERIFY(w->cmdCancel->isDefault());
        QVERIFY(!w->cmdOK->isDefault());

        // Tab order: the eight boxes, OK, Annuleren.
        QList<QWidget*> order {w->txtAantalBreedte};
        // Walks the focus chain from the first box until it wraps around, and keeps only the
        // widgets that take tab focus.
        for (QWidget* next = w->txtAantalBreedte->nextInFocusChain(); next != w->txtAantalBreedte;
             next = next->nextInFocusChain())
            if (next->focusPolicy() & Qt::TabFocus) order << next;
        QList<QWidget*> expected;
        for (QLineEdit* box : boxes(*w)) expected << box;
        expected << w->cmdOK << w->cmdCancel;
        QCOMPARE(order, expected);
    }

    // Digits, "," and "." pass; anything else beeps and is dropped, also on OK.
    void keyFilter()
    {
        FakeSoundService sound;
        FakeMessageService messages;
        frmEtiket* w = frmEtiket::Toon();
        // The "a" is dropped with one beep, leaving "12.5".
        QTest::keyClicks(w->txtMargeLinks, QStringLiteral("1a2.5"));
        QCOMPARE(w->txtMargeLinks->text(), QStringLiteral("12.5"));
        QCOMPARE(sound.clicks, 1);
        // The trailing space is dropped with the second beep, and the comma is kept.
        QTest::keyClicks(w->txtMargeRechts, QStringLiteral("2,5 "));
        QCOMPARE(w->txtMargeRechts->text(), QStringLiteral("2,5"));
        QCOMPARE(sound.clicks, 2);
        // Keys pressed on the OK button are filtered too, so X and Space add one beep each. Space
        // does not run OK's checks, which with empty boxes would have shown a message.
        QTest::keyClick(w->cmdOK, Qt::Key_X);
        QTest::keyClick(w->cmdOK, Qt::Key_Space);
        QCOMPARE(sound.clicks, 4);
        QVERIFY(messages.calls.isEmpty());
    }

    void numbersReadWithEitherSeparator()
    {
        frmEtiket* w = frmEtiket::Toon();
        fill(*w);
        w->txtMargeLinks->setText(QStringLiteral("2.5"));
        w->txtTussenVert->setText(QStringLiteral("2,5"));
        // settings() reads either separator, so "2.5" and "2,5" both become 2.5.
        const std::optional<LabelSettings> s = w->settings();
        QVERIFY(s);
        QCOMPARE(s->marginLeft, 2.5);
        QCOMPARE(s->gapVertical, 2.5);
        QCOMPARE(s->across, 3.0);
        w->txtMargeLinks->setText(QStringLiteral(","));
        // A box that holds only a separator makes settings() return no value.
        QVERIFY(!w->settings());
    }

    // Leaving a box with two separators: the box's message, the focus stays
    // with the text selected. With one, the focus moves on.
    void twoSeparatorsOnLeavingTheBox()
    {
        FakeMessageService messages;
        frmEtiket* w = frmEtiket::Toon();
        w->activateWindow();
        // Focus-out handling needs real focus, so the window must be active first.
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->txtTussenHor->setFocus();
        // The filter lets both separators through, so the second separator is only caught when the
        // box is left.
        QTest::keyClicks(w->txtTussenHor, QStringLiteral("2.5,"));
        QCOMPARE(w->txtTussenHor->text(), QStringLiteral("2.5,"));
        QTest::keyClick(w->txtTussenHor, Qt::Key_Tab);
        // Waits for the message, since it may come from events processed after the Tab.
        QTRY_COMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.at(0).text, QStringLiteral("Ongeldige waarde ingevoerd"));
        QCOMPARE(messages.calls.at(0).title, QStringLiteral("Tussenruimte etiketten horizontaal"));
        QCOMPARE(messages.calls.at(0).icon, int(MessageService::Exclamation));
        QCOMPARE(QApplication::focusWidget(), w->txtTussenHor);
        // The whole text is selected, so typing replaces the bad value.
        QCOMPARE(w->txtTussenHor->selectedText(), QStringLiteral("2.5,"));

        w->txtTussenHor->setText(QStringLiteral("2.5"));
        QTest::keyClick(w->txtTussenHor, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->txtTussenVert);
        // Any event still pending is processed, to show that the valid value causes no late second
        // message.
        QCoreApplication::processEvents();
        QCOMPARE(messages.calls.size(), 1);
    }

    // What stops the print, and where: before the printer dialog, or after
    // it on the chosen printer's page; never a job, never an end of the program.
    void refused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        const QString empty = QStringLiteral("U heeft niet alle velden ingevuld. Doe dat alsnog!");
        const QString atLeastOne
            = QStringLiteral("Het aantal etiketten in de breedte en in de lengte moet minstens 1 zijn.");
        const QString negative = QStringLiteral("Vul in elk veld een getal van 0 of meer in.");
        const QString doesNotFit = QStringLiteral(
            "De etiketten passen zo niet op een A4-pagina. Maak de marges of de tussenruimte kleiner.");
        const QString invalid = QStringLiteral("Ongeldige waarde ingevoerd");
        const QString insufficient = QStringLiteral("Onvoldoende gegevens");
        for (const char* name : {"txtAantalBreedte", "txtAantalLengte", "txtMargeLinks", "txtMargeRechts",
                 "txtMargeOnder", "txtMargeBoven", "txtTussenHor", "txtTussenVert"})
            QTest::addRow("%s empty", name) << name << "" << 0 << empty << insufficient;
        QTest::newRow("none across") << "txtAantalBreedte"
                                     << "0" << 0 << atLeastOne << insufficient;
        // 0,5 label down is below 1, so it is refused like 0.
        QTest::newRow("half a label down") << "txtAantalLengte"
                                           << "0,5" << 0 << atLeastOne << insufficient;
        // Parse errors carry the box's caption as their title, whereas form-level checks use
        // "Onvoldoende gegevens".
        QTest::newRow("lone comma") << "txtMargeOnder"
                                    << "," << 0 << invalid << "Marge onder";
        QTest::newRow("two separators") << "txtMargeBoven"
                                        << "1,2.5" << 0 << invalid << "Marge boven";
        QTest::newRow("pasted letters") << "txtTussenHor"
                                        << "2mm" << 0 << invalid << "Tussenruimte etiketten horizontaal";
        QTest::newRow("pasted negative") << "txtMargeRechts"
                                         << "-5" << 0 << negative << insufficient;
        // Fitting on A4 is checked after the printer dialog (dialogs = 1). A 210 mm left margin
        // leaves no width on a 210 mm wide A4 page.
        QTest::newRow("margins wider than A4") << "txtMargeLinks"
                                               << "210" << 1 << doesNotFit << insufficient;
        // Eight rows have seven gaps between them, and 7 × 50 = 350 mm is more than A4's 297 mm
        // height.
        QTest::newRow("gaps higher than A4") << "txtTussenVert"
                                             << "50" << 1 << doesNotFit << insufficient;
    }
    void refused()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, dialogs);
        QFETCH(QString, message);
        QFETCH(QString, title);
        TestDatabase db;
        addCustomers(db, 3);
        FakeMessageService messages;
        FakePrintDialogService dialog;
        // The printer dialog is always accepted, so any stop must come from the form's own checks.
        dialog.answer = [](QPrinter&) { return true; };
        const QString file = m_dir.filePath(QStringLiteral("geweigerd.pdf"));
        CurrentPrinter::usePdfFile(file);
        QPointer<frmEtiket> w = frmEtiket::Toon();
        fill(*w);
        w->findChild<QLineEdit*>(box)->setText(text);
        w->cmdOK->click();
        QCOMPARE(dialog.calls, dialogs);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.at(0).text, message);
        QCOMPARE(messages.calls.at(0).title, title);
        // No PDF file means no print job was started.
        QVERIFY(!QFile::exists(file));
        // The QPointer shows the window survived the refusal and was not deleted.
        QVERIFY(w && w->isVisible());
    }

    void noVisibleCustomer()
    {
        TestDatabase db;
        // Two customers, both hidden: the printer dialog is shown, but nothing is printed and no
        // message appears.
        addCustomers(db, 0, 2);
        FakeMessageService messages;
        FakePrintDialogService dialog;
        dialog.answer = [](QPrinter&) { return true; };
        const QString file = m_dir.filePath(QStringLiteral("leeg.pdf"));
        CurrentPrinter::usePdfFile(file);
        frmEtiket* w = frmEtiket::Toon();
        fill(*w);
        w->cmdOK->click();
        QCOMPARE(dialog.calls, 1);
        QVERIFY(messages.calls.isEmpty());
        QVERIFY(!QFile::exists(file));
    }

    void cancelledDialog()
    {
        TestDatabase db;
        addCustomers(db, 2);
        FakeMessageService messages;
        // No answer is set here, and the run is expected to end as a cancel: no message and no
        // file.
        FakePrintDialogService dialog;
        const QString file = m_dir.filePath(QStringLiteral("geannuleerd.pdf"));
        CurrentPrinter::usePdfFile(file);
        frmEtiket* w = frmEtiket::Toon();
        fill(*w);
        w->cmdOK->click();
        QCOMPARE(dialog.calls, 1);
        // The printer dialog is owned by the label window.
        QCOMPARE(dialog.lastOwner, w);
        QVERIFY(messages.calls.isEmpty());
        QVERIFY(!QFile::exists(file));
    }

    // 25 visible customers on a 3 x 8 sheet: one job, 24 labels on page 1,
    // the 25th on page 2 at the first label's place; A4 whatever the paper
    // was before; each text's top where the sheet puts it, measured from the
    // paper's corner.
    void printsTheSheet()
    {
        TestDatabase db;
        // 26 rows, with Firma1 hidden: 25 visible customers, so 24 fill the 3 × 8 sheet and
        // Firma26 goes to page 2.
        addCustomers(db, 25, 1);
        FakeMessageService messages;
        FakePrintDialogService dialog;
        // The dialog switches the paper to Letter, so the A4 check below shows the print sets A4
        // itself.
        dialog.answer = [](QPrinter& printer) {
            printer.setPageSize(QPageSize(QPageSize::Letter));
            return true;
        };
        const QString file = m_dir.filePath(QStringLiteral("etiketten.pdf"));
        CurrentPrinter::usePdfFile(file);
        CurrentPrinter::printer().setFullPage(true); // as a report print leaves it
        QPointer<frmEtiket> w = frmEtiket::Toon();
        fill(*w);
        w->txtMargeBoven->setText(QStringLiteral("10"));
        w->txtTussenVert->setText(QStringLiteral("2.5"));
        w->cmdOK->click();
        QVERIFY2(messages.calls.isEmpty(), qPrintable(messages.calls.value(0).text));
        QVERIFY(w && w->isVisible());
        // The box keeps the text as typed; it is not rewritten after printing.
        QCOMPARE(w->txtTussenVert->text(), QStringLiteral("2.5"));

        const QPrinter& printer = CurrentPrinter::printer();
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        const QStringList pages = pdfPages(file);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(0).count(QStringLiteral("Firma")), 24);
        // The space or newline after "Firma2" stops it matching Firma20 to Firma25. In the same
        // way, "Firma1 " below does not match Firma10 to Firma19.
        QVERIFY(pages.at(0).contains(QStringLiteral("Firma2 ")) || pages.at(0).contains(QStringLiteral("Firma2\n")));
        QVERIFY(!pages.at(0).contains(QStringLiteral("Firma1 ")));
        QCOMPARE(pages.at(1).count(QStringLiteral("Firma")), 1);
        QVERIFY(pages.at(1).contains(QStringLiteral("Firma26")));
        QVERIFY(pages.at(1).contains(QStringLiteral("1026 AB Straat 26")));

        LabelSettings settings {3, 8, 0, 0, 10, 0, 0, 2.5};
        // The geometry is built from the same settings as the form. Its values are divided by 20
        // below to compare with the PDF word boxes.
        const LabelGeometry g(settings, QSize(11906, 16838));
        // Positions count from the paper's corner, not from the printable area's.
        const QPointF area(0, 0);
        auto expectTop = [&](const QString& word, int page, int row, int column, int slot) {
            // Uses the first occurrence of the word on the given page. It checks top and left
            // within 0.5 and that the bottom stays inside the label's row.
            for (const PdfWord& w : pdfWords(file)) {
                if (w.text != word || w.page != page) continue;
                const double top = area.y() + g.slotTop(row, slot) / 20.0;
                const double left = area.x() + g.columnLeft(column) / 20.0;
                QVERIFY2(qAbs(w.box.top() - top) < 0.5,
                    qPrintable(word + QStringLiteral(" top %1, expected %2").arg(w.box.top()).arg(top)));
                QVERIFY2(qAbs(w.box.left() - left) < 0.5,
                    qPrintable(word + QStringLiteral(" left %1, expected %2").arg(w.box.left()).arg(left)));
                QVERIFY(w.box.bottom() <= area.y() + (g.rowTop(row) + g.EtiketHoogte()) / 20.0);
                return;
            }
            QFAIL(qPrintable(QStringLiteral("no word ") + word));
        };
        expectTop(QStringLiteral("Firma2"), 1, 1, 1, 2);
        // Plaats25 belongs to the 24th visible customer, the last label on page 1: row 8, column
        // 3.
        expectTop(QStringLiteral("Plaats25"), 1, 8, 3, 4);
        expectTop(QStringLiteral("Firma26"), 2, 1, 1, 2);
    }

    // A 3 x 7 sheet of 70 x 38.1 mm labels without side margins or gaps, on
    // a printer whose printable area starts well inside the paper: every word
    // of every label lies inside its physical label (x from 0, 70 and 140 mm,
    // y from the sheet's top), long names and addresses included.
    void labelsLandOnThePhysicalSheet_data()
    {
        QTest::addColumn<QMarginsF>("printerMargins"); // millimetres
        QTest::newRow("no printer margins") << QMarginsF(0, 0, 0, 0);
        QTest::newRow("printer margins") << QMarginsF(6.35, 4.23, 5.5, 12.7);
    }
    void labelsLandOnThePhysicalSheet()
    {
        QFETCH(QMarginsF, printerMargins);
        TestDatabase db;
        // Long names, including one long word without spaces, test how the text wraps inside a
        // label.
        const QStringList names {"Houtbewerking & Meubelmakerij Van der Berg-Vermeulen Holding", "Jansen",
            "Aannemersbedrijfvanderwaterschapverbeteringsprojecten"};
        // 23 customers on a 21-label sheet, so page 2 holds labels 22 and 23. The names cycle by i
        // % 3, and odd customers get the long street.
        for (int i = 1; i <= 23; ++i)
            db.exec(QStringLiteral(
                        "INSERT INTO Klant (Bedrijfsnaam, Adres, Postcode, Plaats, Zichtbaar) VALUES (?, ?, ?, ?, 1)"),
                {names.at(i % 3) + QString::number(i),
                    i % 2 ? QStringLiteral("Burgemeester van Reenensingel 101-103") : QStringLiteral("Laan %1").arg(i),
                    QStringLiteral("%1 AB").arg(1000 + i), QStringLiteral("Plaats%1").arg(i)});
        FakeMessageService messages;
        FakePrintDialogService dialog;
        dialog.answer = [printerMargins](QPrinter& printer) {
            // The printer's own margins are set after the dialog. The labels must still be placed
            // relative to the paper, not to the printable area.
            printer.setPageMargins(printerMargins, QPageLayout::Millimeter);
            return true;
        };
        const QString file = m_dir.filePath(QStringLiteral("vel.pdf"));
        CurrentPrinter::usePdfFile(file);
        QPointer<frmEtiket> w = frmEtiket::Toon();
        // Top and bottom margins of 15,15 mm plus 7 × 38.1 mm rows give 297 mm. Three 70 mm
        // columns give 210 mm.
        const QStringList values {"3", "7", "0", "0", "15,15", "15,15", "0", "0"};
        for (int i = 0; i < 8; ++i) boxes(*w).at(i)->setText(values.at(i));
        w->cmdOK->click();
        QVERIFY2(messages.calls.isEmpty(), qPrintable(messages.calls.value(0).text));

        constexpr double pointsPerMm = 72.0 / 25.4;
        const QVector<PdfWord> words = pdfWords(file);
        QCOMPARE(pdfPages(file).size(), 2);
        QStringList seen;
        int ellipses = 0;
        for (const PdfWord& word : words) {
            // The label whose cell holds the word's left edge, page by page.
            const int row = int(std::floor((word.box.top() / pointsPerMm - 15.15) / 38.1));
            const int column = int(std::floor(word.box.left() / pointsPerMm / 70));
            // The label number, counted from 0 across pages, with 21 labels per page.
            const int index = (word.page - 1) * 21 + row * 3 + column;
            const QRectF cell(
                column * 70 * pointsPerMm, (15.15 + row * 38.1) * pointsPerMm, 70 * pointsPerMm, 38.1 * pointsPerMm);
            // A 0.1 point tolerance absorbs rounding in the PDF coordinates.
            QVERIFY2(cell.adjusted(-0.1, -0.1, 0.1, 0.1).contains(word.box),
                qPrintable(QStringLiteral("'%1' at %2,%3-%4,%5 mm outside its label at %6,%7 mm")
                               .arg(word.text)
                               .arg(word.box.left() / pointsPerMm)
                               .arg(word.box.top() / pointsPerMm)
                               .arg(word.box.right() / pointsPerMm)
                               .arg(word.box.bottom() / pointsPerMm)
                               .arg(column * 70)
                               .arg(15.15 + row * 38.1)));
            // U+2026 is the ellipsis character; its presence would mean text was cut short instead
            // of wrapped.
            if (word.text.contains(QChar(0x2026))) ++ellipses;
            if (word.text.startsWith(QStringLiteral("Plaats"))) {
                seen << word.text;
                // The town of customer n lies on label n.
                QCOMPARE(word.text, QStringLiteral("Plaats%1").arg(index + 1));
            }
        }
        QCOMPARE(seen.size(), 23);
        QCOMPARE(ellipses, 0); // long names and addresses continue on the label's following lines
        QVERIFY(overlappingWords(words).isEmpty());
    }

    void printErrorIsShown()
    {
        TestDatabase db;
        addCustomers(db, 3);
        FakeMessageService messages;
        FakePrintDialogService dialog;
        dialog.answer = [](QPrinter&) { return true; };
        // The "ontbreekt" subfolder is never created, so writing the PDF fails.
        const QString file = m_dir.filePath(QStringLiteral("ontbreekt/etiketten.pdf"));
        CurrentPrinter::usePdfFile(file);
        QPointer<frmEtiket> w = frmEtiket::Toon();
        fill(*w);
        w->cmdOK->click();
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(messages.calls.at(0).text.startsWith(QStringLiteral("Er is een fout opgetreden")));
        // Print errors carry this fixed title and the exclamation icon.
        QCOMPARE(messages.calls.at(0).title, QStringLiteral("LORVANTIS BRANTOVEL"));
        QCOMPARE(messages.calls.at(0).icon, int(MessageService::Exclamation));
        // The window stays open after the error.
        QVERIFY(!QFile::exists(file));
        QVERIFY(w && w->isVisible());
    }

    // One window while it is open, with its values; "Annuleren", Enter and
    // the close box unload it, and the next show starts empty. Esc does nothing.
    void oneWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("unloads");
        QTest::newRow("Annuleren") << "annuleren" << true;
        QTest::newRow("Enter in a box") << "enter" << true;
        QTest::newRow("close box") << "close" << true;
        QTest::newRow("Esc") << "esc" << false;
        QTest::newRow("shown again") << "again" << false;
    }
    void oneWindow()
    {
        QFETCH(QString, how);
        QFETCH(bool, unloads);
        FakeMessageService messages;
        QPointer<frmEtiket> first = frmEtiket::Toon();
        // A value is typed so the test can tell whether the next Toon returns the same filled
        // window or a new, empty one.
        first->txtAantalBreedte->setText(QStringLiteral("3"));
        if (how == QLatin1String("annuleren"))
            first->cmdCancel->click();
        else if (how == QLatin1String("enter"))
            QTest::keyClick(first->txtAantalBreedte, Qt::Key_Return);
        else if (how == QLatin1String("close"))
            first->close();
        else if (how == QLatin1String("esc"))
            QTest::keyClick(first->txtAantalBreedte, Qt::Key_Escape);
        // This is read before flushDeletes, while a closed window object still exists.
        QCOMPARE(first->isVisible(), !unloads);
        frmEtiket* next = frmEtiket::Toon();
        // Toon returns the open window if there is one, and otherwise a new one.
        QCOMPARE(next == first.data(), !unloads);
        QCOMPARE(next->txtAantalBreedte->text(), unloads ? QString() : QStringLiteral("3"));
        flushDeletes();
        // After flushDeletes, a window that was unloaded has been deleted and its QPointer is
        // null.
        QCOMPARE(bool(first), !unloads);
        QVERIFY(messages.calls.isEmpty());
    }
};

QTEST_MAIN(tst_frmEtiket)
#include "tst_frmEtiket.moc"
