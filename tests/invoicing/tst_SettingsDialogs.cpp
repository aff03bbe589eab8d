// The margins dialog (typed answer only when confirmed, digits only, the
// refusals at OK) and the font sample (its size table, the size boxes).
#include "invoicing/frmMarges.h"
#include "invoicing/frmTekst.h"
#include "platform/CurrentPrinter.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

// Each test opens a real modal dialog and drives it from a zero-delay timer, because ask and Toon
// block until their window closes.
class tst_SettingsDialogs : public QObject {
    Q_OBJECT

    // Runs frmMarges::ask; act drives the open dialog.
    static std::optional<frmMarges::Marges> askMarges(const frmMarges::Marges& start,
                                                      const std::function<void(frmMarges&)>& act)
    {
        // The single shot fires only once the blocking ask call below has entered its modal loop,
        // so activeModalWidget is the dialog that ask opened.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<frmMarges*>(QApplication::activeModalWidget());
            // A failing QVERIFY or QCOMPARE inside the lambda leaves only the lambda, but QtTest
            // still records the failure for the running test function.
            QVERIFY(dialog);
            act(*dialog);
            // Whatever act did, the dialog is closed so that ask returns; the tests read a window
            // closed this way as giving no answer.
            if (dialog->isVisible()) dialog->close(); // never hang
        });
        // This is empty unless the dialog was confirmed; the start values are what the boxes show
        // first.
        return frmMarges::ask(start);
    }

    // Opens the sample; act drives the open window.
    static void openSample(const std::function<void(frmTekst&)>& act)
    {
        // This uses the same zero-delay pattern as askMarges, so the sample window is already
        // modal when act runs.
        QTimer::singleShot(0, [act] {
            auto* window = qobject_cast<frmTekst*>(QApplication::activeModalWidget());
            QVERIFY(window);
            act(*window);
            if (window->isVisible()) window->close();
        });
        frmTekst::Toon();
    }

private slots:
    // The Dutch locale makes the comma the decimal sign, so "1,5" and "10,5" in the rows below are
    // fractions and not thousands.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void margesConfirmedGiveTheBoxes()
    {
        QStringList shown;
        // The four start values fill the boxes in the order top, left, invoice top, invoice
        // bottom, as the comparison of shown checks.
        const auto answer = askMarges({10, 20, 30, 40}, [&](frmMarges& d) {
            shown = {d.txtBoven->text(), d.txtLinks->text(), d.txtFactuurBoven->text(), d.txtFactuurOnder->text()};
            d.txtLinks->setText(QStringLiteral("25"));
            d.txtFactuurOnder->clear(); // an emptied box is 0
            // Return pressed in any box confirms the dialog, just as OK does.
            QTest::keyClick(d.txtBoven, Qt::Key_Return);
        });
        QCOMPARE(shown, QStringList({"10", "20", "30", "40"}));
        QVERIFY(answer);
        QCOMPARE(*answer, (frmMarges::Marges{10, 25, 30, 0}));
    }

    void margesCloseBoxAndEscChangeNothing()
    {
        bool openAfterEsc = false;
        const auto answer = askMarges({10, 20, 30, 40}, [&](frmMarges& d) {
            d.txtBoven->setText(QStringLiteral("99"));
            // Esc leaves the dialog open, as openAfterEsc shows; only the close below ends it, and
            // that returns no answer.
            QTest::keyClick(d.txtBoven, Qt::Key_Escape);
            openAfterEsc = d.isVisible();
            d.close();
        });
        QVERIFY(openAfterEsc);
        QVERIFY(!answer);
    }

    // Each row is put in a box directly rather than typed, as a paste would be, so the keystroke
    // filter tested in margesTakeDigitsOnly does not stop it.
    void margesRefuseWhatIsNoWholeNumber_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("letters") << "ab";
        // Five digits are refused although each one is a digit, so a box takes at most four.
        QTest::newRow("five digits") << "12345";
        QTest::newRow("fraction") << "1,5";
        QTest::newRow("negative") << "-1";
    }

    void margesRefuseWhatIsNoWholeNumber()
    {
        QFETCH(QString, pasted);
        FakeMessageService messages;
        bool stayedOpen = false;
        const auto answer = askMarges({10, 20, 30, 40}, [&](frmMarges& d) {
            d.txtFactuurBoven->setText(pasted);
            // OK keeps the dialog open and shows exactly one message for the bad value.
            d.cmdOK->click();
            stayedOpen = d.isVisible();
        });
        QVERIFY(stayedOpen);
        QVERIFY(!answer);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].text, QStringLiteral("Ongeldige waarde ingevoerd"));
    }

    // Invoice margins must leave at least a third of the current printer's
    // page: a sum beyond that is refused with a message naming both boxes,
    // the focus goes to the top margin and the dialog stays open.
    void margesLeaveAThirdOfThePage_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        // This is the largest allowed sum that the refusal message quotes; a row with 0 expects
        // the margins to be accepted.
        QTest::addColumn<int>("largest"); // 0: accepted
        // On A4, 112 + 112 = 224 is accepted, while 113 + 112 = 225 in the next row is refused
        // with 224 as the limit.
        QTest::newRow("A4, two thirds") << int(QPageSize::A4) << "112"
                                        << "112" << 0;
        QTest::newRow("A4, one more") << int(QPageSize::A4) << "113"
                                      << "112" << 224;
        QTest::newRow("A4, 400 each") << int(QPageSize::A4) << "400"
                                      << "400" << 224;
        // "9999" passes the four-digit test and is refused only by the sum; the limit stays 224
        // however the sum is split.
        QTest::newRow("A4, all at the top") << int(QPageSize::A4) << "9999"
                                            << "0" << 224;
        // The same 160 that A4 allows is too much on A5, whose limit is 158: 100 + 58 passes and
        // 100 + 60 is refused.
        QTest::newRow("A5, fine on A4") << int(QPageSize::A5) << "100"
                                        << "60" << 158;
        QTest::newRow("A5, two thirds") << int(QPageSize::A5) << "100"
                                        << "58" << 0;
    }
    void margesLeaveAThirdOfThePage()
    {
        QFETCH(int, paper);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        QFETCH(int, largest);
        QTemporaryDir dir;
        // The current printer is pointed at a PDF file in a temporary folder, so the page size can
        // be set without a real printer.
        CurrentPrinter::usePdfFile(dir.filePath(QStringLiteral("p.pdf")));
        CurrentPrinter::printer().setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
        FakeMessageService messages;
        bool stayedOpen = false;
        QWidget* focus = nullptr;
        const auto answer = askMarges({10, 20, 30, 40}, [&](frmMarges& d) {
            d.txtFactuurBoven->setText(top);
            d.txtFactuurOnder->setText(bottom);
            // The invoice boxes are filled directly and confirmed with Return from the top box, so
            // the page-size rule is what decides the result.
            QTest::keyClick(d.txtBoven, Qt::Key_Return);
            stayedOpen = d.isVisible();
            focus = d.focusWidget();
            if (stayedOpen) QCOMPARE(focus, d.txtFactuurBoven);
        });
        CurrentPrinter::usePdfFile(dir.filePath(QStringLiteral("p.pdf")));
        if (largest == 0) {
            QVERIFY(messages.calls.isEmpty());
            QVERIFY(answer);
            QCOMPARE(answer->FactuurBoven, qint16(top.toInt()));
            QCOMPARE(answer->FactuurOnder, qint16(bottom.toInt()));
            return;
        }
        QVERIFY(stayedOpen);
        QVERIFY(!answer);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].title, QStringLiteral("Instellen kantlijn marges"));
        QCOMPARE(messages.calls[0].text,
            QStringLiteral("De marges \"Boven\" en \"Onder\" van de facturen laten samen minder dan een derde van de "
                           "pagina over. Samen mogen ze hoogstens %1 zijn.")
                .arg(largest));
    }

    void margesTakeDigitsOnly()
    {
        FakeSoundService sound;
        QString text;
        askMarges({10, 20, 30, 40}, [&](frmMarges& d) {
            d.txtBoven->setFocus();
            d.txtBoven->setText(QStringLiteral("12"));
            d.txtBoven->setCursorPosition(2);
            // Of "a3.4", the letter and the point are refused with a click each and the digits are
            // kept, giving "1234"; the paste and cut that follow leave the text unchanged.
            QTest::keyClicks(d.txtBoven, QStringLiteral("a3.4"));
            QTest::keyClick(d.txtBoven, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(d.txtBoven, Qt::Key_X, Qt::ControlModifier);
            text = d.txtBoven->text();
        });
        QCOMPARE(text, QStringLiteral("1234"));
        QCOMPARE(sound.clicks, 4); // "a", ".", Ctrl+V, Ctrl+X
    }

    void margesF1OpensHelp()
    {
        FakeMessageService messages; // no help file beside the tests
        // F1 in a box asks for help; because there is no help file, the result is one message.
        askMarges({}, [&](frmMarges& d) { QTest::keyClick(d.txtLinks, Qt::Key_F1); });
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].text, QStringLiteral("Helpbestand niet gevonden"));
    }

    void sampleSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("expected");
        // With no previous size (0), an empty or zero text falls back to 12.
        QTest::newRow("first, empty") << "" << 0 << 12;
        QTest::newRow("first, 0") << "0" << 0 << 12;
        QTest::newRow("empty keeps 10") << "" << 10 << 10;
        // Halves round to even: 10,5 gives 10 and 11,5 gives 12, whatever the previous size was.
        QTest::newRow("10,5 half to even") << "10,5" << 12 << 10;
        QTest::newRow("11,5 half to even") << "11,5" << 10 << 12;
        QTest::newRow("11.5 with a point") << "11.5" << 10 << 12;
        QTest::newRow("14") << "14" << 10 << 14;
        QTest::newRow("abc keeps") << "abc" << 10 << 10;
        // Text that cannot be read as a size, or one too large, returns the previous size
        // unchanged.
        QTest::newRow("huge keeps") << "99999" << 10 << 10;
    }

    void sampleSize()
    {
        QFETCH(QString, text);
        QFETCH(int, previous);
        QFETCH(int, expected);
        QCOMPARE(int(frmTekst::sizeFor(text, qint16(previous))), expected);
    }

    void sampleShowsTheLinesAndFollowsClicks()
    {
        // These globals give the sample its font family and starting size; "10" ticks the first
        // size box.
        gTekstLettertype = QStringLiteral("Liberation Serif");
        gTekstLettergrootte = QStringLiteral("10");
        int lines = 0, firstSize = 0, clickedSize = 0;
        bool tenTicked = false, twelveAfterClick = false, tenAfterClick = true;
        QString font, line;
        openSample([&](frmTekst& w) {
            lines = w.lstTekst->count();
            line = w.lstTekst->item(0)->text();
            font = w.lstTekst->font().family();
            firstSize = w.lstTekst->font().pointSize();
            tenTicked = w.Check1[0]->isChecked() && !w.Check1[1]->isChecked();
            QTest::mouseClick(w.Check1[1], Qt::LeftButton);
            // A second click on a box that is already ticked leaves it ticked, so the boxes behave
            // like radio buttons.
            QTest::mouseClick(w.Check1[1], Qt::LeftButton); // stays ticked
            clickedSize = w.lstTekst->font().pointSize();
            twelveAfterClick = w.Check1[1]->isChecked();
            tenAfterClick = w.Check1[0]->isChecked();
            // The count is taken again after the clicks, and lines is spoiled to -1 if the clicks
            // changed the number of sample lines.
            lines = w.lstTekst->count() == 20 ? lines : -1;
        });
        QCOMPARE(lines, 20);
        QCOMPARE(line, QStringLiteral("    The quick brown fox jumps over the lazy dog   €"));
        QCOMPARE(font, QStringLiteral("Liberation Serif"));
        QCOMPARE(firstSize, 10);
        QVERIFY(tenTicked);
        QCOMPARE(clickedSize, 12);
        QVERIFY(twelveAfterClick);
        QVERIFY(!tenAfterClick);
        // The chosen size is kept in the static giFontSize, which the next opening below falls
        // back to when gTekstLettergrootte is empty.
        QCOMPARE(frmTekst::giFontSize, qint16(12));

        // The next opening with an empty size keeps 12; the space bar only toggles.
        gTekstLettergrootte.clear();
        int sizeAfterSpace = 0;
        bool tenTickedBySpace = false;
        openSample([&](frmTekst& w) {
            w.Check1[0]->setFocus();
            QTest::keyClick(w.Check1[0], Qt::Key_Space);
            tenTickedBySpace = w.Check1[0]->isChecked();
            sizeAfterSpace = w.lstTekst->font().pointSize();
        });
        QVERIFY(tenTickedBySpace);
        QCOMPARE(sizeAfterSpace, 12);
    }
};

// QTEST_MAIN creates the QApplication that the widgets and activeModalWidget need, then runs every
// private slot in order.
QTEST_MAIN(tst_SettingsDialogs)
#include "tst_SettingsDialogs.moc"
