// The invoice editor's window and the date dialog with real widgets: look,
// sizes and the resize rule, the tab order, Enter and Esc, the number box's
// key filter and check, the missing selection, the selected block, the
// pickers taking their first row on Enter, the wheel, the date dialog in two regions, and the main window closing an
// editor that changed stock.
#include "invoicing/frmSelecteerDatum.h"
#include "platform/FlexGrid.h"
#include "shell/frmFactuur.h"
#include "support/FakeClock.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"
#include "support/InvoiceEditorFixture.h"
#include "support/StartedMainWindow.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

using namespace InvoiceEditorFixture;

namespace {
int pixelled(int twips)
{
    return ChildWindow::twips(ChildWindow::px(twips));
}
} // namespace

class tst_frmFactuurBewerken : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    void cleanup()
    {
        EditorFixture::flushDeletes();
        deleteMainWindows();
    }

    void lookOfANewInvoice()
    {
        TestDatabase db;
        FakeMessageService messages;
        List list;
        frmFactuurBewerken* w = list.nieuw();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Nieuwe factuur"));
        QCOMPARE(w->lblTitel->text(), QStringLiteral("Nieuwe factuur"));
        QVERIFY(w->chkCredit->isVisible() && w->lblCredit->isVisible());
        QCOMPARE(w->lblFactuurNummer->text(), QStringLiteral("Factuurnummer:"));
        QCOMPARE(w->lblBedrijf->text(), QStringLiteral("Klantgegevens"));
        QCOMPARE(w->lblCredit->text(), QStringLiteral("Creditfactuur"));
        QCOMPARE(w->cmdNieuw->text(), QStringLiteral("&Nieuw artikel"));
        QCOMPARE(w->cmdVerwijder->text(), QStringLiteral("&Verwijder artikel"));
        QCOMPARE(w->cmdBewerk->text(), QStringLiteral("&Bewerk artikel"));
        QVERIFY(w->txtKlant->isReadOnly());
        // Without a customer: empty labels, the contact label holds two blanks.
        QCOMPARE(w->txtKlant->text(), QString());
        QCOMPARE(w->lblContactpersoon->text(), QStringLiteral("  "));
        QVERIFY(w->findChild<QLabel*>(QStringLiteral("imgFactuurLogo")));
        QCOMPARE(w->defaultButton(), w->cmdOK);
        QCOMPARE(w->cancelButton(), w->cmdAnnuleren);

        const FlexGrid& grid = *w->fgrArtikelen;
        QCOMPARE(grid.Rows(), 1);
        QCOMPARE(grid.Cols(), 8);
        const QStringList headers {
            "Artikelnummer", "Omschrijving", "Eenheid", "Prijs per stuk", "Aantal", "BTW", "Korting", "Totaal prijs"};
        for (int col = 0; col < 8; ++col) {
            QCOMPARE(grid.TextMatrix(0, col), headers.at(col));
            QCOMPARE(
                grid.ColAlignment(col), col < 3 ? int(FlexGrid::AlignLeftCenter) : int(FlexGrid::AlignRightCenter));
        }

        QStringList tabOrder;
        for (QWidget* next = w->txtNummer; tabOrder.size() < 12; next = next->nextInFocusChain())
            if (next->focusPolicy() & Qt::TabFocus) tabOrder << next->objectName();
        QCOMPARE(tabOrder,
            (QStringList {"txtNummer", "txtKlant", "cmdKlantZoeken", "txtDatum", "cmdSelecteerDatum", "fgrArtikelen",
                "cmdNieuw", "cmdVerwijder", "cmdAnnuleren", "cmdOK", "chkCredit", "cmdBewerk"}));
        QVERIFY(messages.calls.isEmpty());
    }

    // 10500 x 6900 twips at load; at least 7500 x 4035; the buttons from the
    // right and from the left, the grid and its free columns.
    void resizeRule()
    {
        TestDatabase db;
        List list;
        frmFactuurBewerken* w = list.nieuw();
        QVERIFY(w);
        QCOMPARE(w->outerWidthTwips(), pixelled(10500));
        QCOMPARE(ChildWindow::twips(w->frame()->height()), pixelled(6900));
        w->frame()->resize(ChildWindow::px(5000), ChildWindow::px(3000));
        QCOMPARE(w->outerWidthTwips(), pixelled(7500));
        QCOMPARE(ChildWindow::twips(w->frame()->height()), pixelled(4035));

        w->frame()->resize(ChildWindow::px(12000), ChildWindow::px(9000));
        const int W = w->outerWidthTwips();
        const auto left = [](const QWidget* c) { return ChildWindow::twips(c->x()); };
        const auto width = [](const QWidget* c) { return ChildWindow::twips(c->width()); };
        QCOMPARE(left(w->cmdAnnuleren), pixelled(W - 400 - width(w->cmdAnnuleren)));
        QCOMPARE(w->cmdOK->x(), w->cmdAnnuleren->x() - w->cmdOK->width() - ChildWindow::px(100));
        for (QWidget* b : {w->cmdOK, w->cmdNieuw, w->cmdVerwijder, w->cmdBewerk})
            QCOMPARE(b->y(), w->cmdAnnuleren->y());
        QCOMPARE(w->cmdVerwijder->x(), w->cmdNieuw->x() + w->cmdNieuw->width() + ChildWindow::px(100));
        QCOMPARE(w->cmdBewerk->x(), w->cmdVerwijder->x() + w->cmdVerwijder->width() + ChildWindow::px(100));
        QCOMPARE(w->cmdKlantZoeken->x(), w->txtKlant->x() + w->txtKlant->width() + ChildWindow::px(20));
        QCOMPARE(w->fgrArtikelen->x(), ChildWindow::px(400));
        QCOMPARE(w->fgrArtikelen->width(), ChildWindow::px(W - 800));
        QCOMPARE(w->fgrArtikelen->y() + w->fgrArtikelen->height(), w->cmdNieuw->y() - ChildWindow::px(350));
        QCOMPARE(w->ln3->y(), w->cmdOK->y() - ChildWindow::px(200));
        // Column 0 is 1100 twips or as wide as its header "Artikelnummer" needs.
        const QHeaderView* header = w->fgrArtikelen->horizontalHeader();
        QCOMPARE(header->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Artikelnummer"));
        const int first = w->fgrArtikelen->ColWidth(0);
        QVERIFY(first >= 1100);
        QVERIFY(ChildWindow::px(first) >= header->fontMetrics().horizontalAdvance(QStringLiteral("Artikelnummer")) + 8);
        const int free = frmFactuurBewerken::freeColumnWidth(W - 800, first);
        const int widths[] = {first, free, free, 1150, 645, 500, 700, 1150};
        for (int col = 0; col < 8; ++col) QCOMPARE(w->fgrArtikelen->ColWidth(col), widths[col]);
        // Half of the free width, halves to even; nothing when too narrow.
        QCOMPARE(frmFactuurBewerken::freeColumnWidth(10000), 2252); // 4505 / 2
        QCOMPARE(frmFactuurBewerken::freeColumnWidth(10001), 2253);
        QCOMPARE(frmFactuurBewerken::freeColumnWidth(10002), 2254); // 4507 / 2
        QCOMPARE(frmFactuurBewerken::freeColumnWidth(5000), 0);
        QCOMPARE(frmFactuurBewerken::freeColumnWidth(10000, 1300), 2152); // 200 twips less free
    }

    // The number box takes digits and Backspace only; a letter beeps.
    void numberBoxKeyFilter()
    {
        TestDatabase db;
        FakeSoundService sound;
        List list;
        frmFactuurBewerken* w = list.nieuw();
        QVERIFY(EditorFixture::focusIn(w, w->txtNummer));
        w->txtNummer->clear();
        QTest::keyClicks(w->txtNummer, "12x3");
        QCOMPARE(w->txtNummer->text(), QStringLiteral("123"));
        QCOMPARE(sound.clicks, 1);
        QTest::keyClick(w->txtNummer, Qt::Key_Backspace);
        QCOMPARE(w->txtNummer->text(), QStringLiteral("12"));
        QCOMPARE(controllerOf(w)->Factuur()->Nummer(), QStringLiteral("12"));
        // Typed leading zeros do not reach the invoice.
        QTest::keyClicks(w->txtNummer, "0");
        w->txtNummer->setText("0045");
        QCOMPARE(controllerOf(w)->Factuur()->Nummer(), QStringLiteral("45"));
        QTest::keyClicks(w->txtNummer, "1234567890");
        QCOMPARE(w->txtNummer->text().size(), frmFactuurBewerken::NummerMaxLength);
    }

    // Leaving the number box with text that is no number is refused; an
    // emptied box passes and changes nothing.
    void numberBoxCheck()
    {
        TestDatabase db;
        FakeMessageService messages;
        List list;
        frmFactuurBewerken* w = list.nieuw();
        const QString proposed = w->txtNummer->text();
        QVERIFY(EditorFixture::focusIn(w, w->txtNummer));
        w->txtNummer->clear();
        w->txtDatum->setFocus();
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(controllerOf(w)->Factuur()->Nummer(), proposed);
        QVERIFY(EditorFixture::focusIn(w, w->txtNummer));
        w->txtNummer->setText("12a");
        w->txtDatum->setFocus();
        QTRY_COMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text, QStringLiteral("Ongeldige waarde ingevoerd"));
        QCOMPARE(messages.calls.first().title, QStringLiteral("Factuurnummer"));
        QCOMPARE(QApplication::focusWidget(), w->txtNummer);
        QCOMPARE(w->txtNummer->selectedText(), QStringLiteral("12a"));
    }

    // Enter saves, Esc cancels.
    void enterAndEsc()
    {
        TestDatabase db;
        FakeMessageService messages;
        const qint32 klant = addCustomer(db, "K");
        List list;
        QPointer<frmFactuurBewerken> w = list.nieuw();
        QVERIFY(pickCustomer(w, klant));
        QVERIFY(EditorFixture::focusIn(w, w->txtDatum));
        QTest::keyClick(w->txtDatum, Qt::Key_Return);
        EditorFixture::flushDeletes();
        QVERIFY(!w);
        QCOMPARE(invoiceCount(db), 1);
        w = list.nieuw();
        QVERIFY(EditorFixture::focusIn(w, w->txtDatum));
        QTest::keyClick(w->txtDatum, Qt::Key_Escape);
        EditorFixture::flushDeletes();
        QVERIFY(!w);
        QCOMPARE(invoiceCount(db), 1);
    }

    // Edit and remove need a line; a double-click edits.
    void missingSelection()
    {
        TestDatabase db;
        FakeMessageService messages;
        List list;
        frmFactuurBewerken* w = list.nieuw();
        w->cmdBewerk->click();
        emit w->fgrArtikelen->DblClick();
        w->cmdVerwijder->click();
        QCOMPARE(messages.calls.size(), 3);
        for (int i : {0, 1}) {
            QCOMPARE(messages.calls[i].text, QStringLiteral("Er is geen artikel geselecteerd om te bewerken."));
            QCOMPARE(messages.calls[i].title, QStringLiteral("Artikel bewerken"));
            QCOMPARE(messages.calls[i].icon, int(MessageService::Information));
        }
        QCOMPARE(messages.calls[2].text, QStringLiteral("Er is geen artikel geselecteerd om te verwijderen."));
        QCOMPARE(messages.calls[2].title, QStringLiteral("Artikel verwijderen"));
    }

    // The lists open with their first row current, as the grid frames it:
    // Enter in the opened customer picker takes the first customer, a
    // quantity typed and Enter in the article picker the first article.
    void pickersTakeTheirFirstRowOnEnter()
    {
        TestDatabase db;
        FakeMessageService messages;
        addInvoice(db, "7");
        addCustomer(db, "Alfa BV");
        addCustomer(db, "Beta BV");
        const qint32 eerste = addArticle(db, "10", "Appel", 10000, 25);
        addArticle(db, "11", "Peer", 20000, 25);
        List list;
        QCOMPARE(list.window()->fgrFacturen()->Row(), 1);
        frmFactuurBewerken* editor = list.nieuw();
        QVERIFY(editor);

        QPointer<frmKlant> klanten = openCustomerPicker(editor);
        QVERIFY(klanten);
        QVERIFY(EditorFixture::focusIn(klanten, klanten->fgrKlanten()));
        QTest::keyClick(klanten->fgrKlanten(), Qt::Key_Return);
        EditorFixture::flushDeletes();
        QVERIFY(!klanten);
        QCOMPARE(editor->txtKlant->text(), QStringLiteral("Alfa BV"));
        QTRY_VERIFY(editor->isActiveWindow()); // the editor comes back

        QPointer<frmArtikel> artikelen = openArticlePicker(editor);
        QVERIFY(artikelen);
        QVERIFY(EditorFixture::focusIn(artikelen, artikelen->txtAantal));
        artikelen->txtAantal->clear();
        QTest::keyClicks(artikelen->txtAantal, QStringLiteral("3"));
        QTest::keyClick(artikelen->txtAantal, Qt::Key_Return);
        EditorFixture::flushDeletes();
        QVERIFY(!artikelen);
        QCOMPARE(editor->fgrArtikelen->Rows(), 2);
        QCOMPARE(editor->fgrArtikelen->RowData(1), eerste);
        QCOMPARE(stock(db, eerste), 22);
        QVERIFY(messages.calls.isEmpty());
    }

    // A block selected from row 4 up to row 2 is removed top-down, after
    // the plural question; No changes nothing.
    void selectedBlockTopDown()
    {
        TestDatabase db;
        FakeMessageService messages;
        List list;
        frmFactuurBewerken* w = list.nieuw();
        const QList<qint32> keys = addLinesOfNewArticles(db, w, 4);
        QCOMPARE(keys.size(), 4);
        w->fgrArtikelen->setRow(4);
        w->fgrArtikelen->setRowSel(2);
        QCOMPARE(w->selectedKeys(), (QList<qint32> {keys[1], keys[2], keys[3]}));
        removeRows(w, 4, 2);
        QCOMPARE(messages.calls.last().text,
            QStringLiteral("Weet u zeker dat u de geselecteerde artikelen/uren wilt verwijderen?"));
        QCOMPARE(messages.calls.last().title, QStringLiteral("Verwijderen module(n)"));
        QCOMPARE(messages.calls.last().buttons | messages.calls.last().icon | messages.calls.last().defaultButton, 292);
        QCOMPARE(w->fgrArtikelen->Rows(), 5);
        messages.answers = {MessageService::Yes};
        removeRows(w, 4, 2);
        QCOMPARE(w->fgrArtikelen->Rows(), 2);
        QCOMPARE(w->fgrArtikelen->RowData(1), keys[0]);
        for (int i = 1; i < 4; ++i) QCOMPARE(stock(db, keys[i]), 10);
    }

    // The wheel over the grid scrolls it a page; over a text box it gives
    // the box the focus.
    void wheel()
    {
        TestDatabase db;
        FakeMessageService messages;
        List list;
        frmFactuurBewerken* w = list.nieuw();
        QCOMPARE(addLinesOfNewArticles(db, w, 30).size(), 30);
        QCOMPARE(w->fgrArtikelen->TopRow(), 1);
        const QPoint overGrid = w->fgrArtikelen->mapToGlobal(w->fgrArtikelen->rect().center());
        w->MouseWheel(0, -120, overGrid.x(), overGrid.y());
        QVERIFY(w->fgrArtikelen->TopRow() > 1);
        const QPoint overDatum = w->txtDatum->mapToGlobal(w->txtDatum->rect().center());
        QVERIFY(EditorFixture::focusIn(w, w->txtNummer));
        w->MouseWheel(0, 120, overDatum.x(), overDatum.y());
        QCOMPARE(QApplication::focusWidget(), w->txtDatum);
    }

    // The date dialog in two regions: opened on the box's date (today for a
    // box without one) with the focus on the calendar; OK writes the date as
    // "dd-mm-yyyy"; Annuleren, Esc, the close box and Tab (the focus on
    // "Annuleren" cancels) leave the box alone.
    void dateDialog_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("nl_NL") << QLocale(QLocale::Dutch, QLocale::Netherlands);
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void dateDialog()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        TestDatabase db;
        FakeMessageService messages;
        FakeClock clock(QDateTime(QDate(2025, 1, 9), QTime(12, 0)));
        List list;
        frmFactuurBewerken* w = list.nieuw();
        w->txtDatum->setText("07-03-2024");
        QDate shown;
        bool calendarFocused = false;
        QString title;
        QVERIFY(withDateDialog(w, [&](frmSelecteerDatum& d) {
            shown = d.calCalender->selectedDate();
            calendarFocused = QTest::qWaitForWindowActive(&d)
                && (d.calCalender->isAncestorOf(QApplication::focusWidget())
                    || QApplication::focusWidget() == d.calCalender);
            title = d.windowTitle();
            d.calCalender->setSelectedDate(QDate(2024, 3, 5));
            d.cmdOK->click();
        }));
        QCOMPARE(shown, QDate(2024, 3, 7));
        QVERIFY(calendarFocused);
        QCOMPARE(title, QStringLiteral("Selecteer datum"));
        QCOMPARE(w->txtDatum->text(), QStringLiteral("05-03-2024"));

        const std::function<void(frmSelecteerDatum&)> leaves[] = {
            [](frmSelecteerDatum& d) { d.cmdAnnuleren->click(); },
            [](frmSelecteerDatum& d) { QTest::keyClick(d.calCalender, Qt::Key_Escape); },
            [](frmSelecteerDatum& d) { d.close(); },
            [](frmSelecteerDatum& d) { d.cmdAnnuleren->setFocus(Qt::TabFocusReason); },
        };
        for (const auto& leave : leaves) {
            bool wasOpen = false;
            QVERIFY(withDateDialog(w, [&](frmSelecteerDatum& d) {
                QVERIFY(QTest::qWaitForWindowActive(&d));
                d.calCalender->setSelectedDate(QDate(2020, 1, 1));
                leave(d);
                wasOpen = d.isVisible();
            }));
            QVERIFY2(!wasOpen, qPrintable(QString::number(&leave - leaves)));
            QCOMPARE(w->txtDatum->text(), QStringLiteral("05-03-2024"));
        }
        // The focus reaching OK picks the day.
        QVERIFY(withDateDialog(w, [](frmSelecteerDatum& d) {
            QVERIFY(QTest::qWaitForWindowActive(&d));
            d.calCalender->setSelectedDate(QDate(2024, 12, 31));
            d.cmdOK->setFocus(Qt::TabFocusReason);
        }));
        QCOMPARE(w->txtDatum->text(), QStringLiteral("31-12-2024"));

        for (const QString& noDate : {QString(), QStringLiteral("geen datum"), QStringLiteral("3/7/24")}) {
            w->txtDatum->setText(noDate);
            QVERIFY(withDateDialog(w, [&](frmSelecteerDatum& d) { shown = d.calCalender->selectedDate(); }));
            QCOMPARE(shown, QDate(2025, 1, 9));
            QCOMPARE(w->txtDatum->text(), noDate);
        }
        QVERIFY(messages.calls.isEmpty());
    }

    // The main window closing with an editor open (and a picker in its
    // area), the user answering "Ja" to its question: the editor's stock
    // changes are undone.
    void mainWindowClosingRestoresStock()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        const qint32 artikel = addArticle(db, "1", "A", 100000, 11);
        QPointer<frmFactuur> main = startedMainWindow<frmFactuur>();
        QVERIFY(main);
        main->abMenu_ToolClick(QStringLiteral("tlFacturerenArtikelen"));
        auto* lijst = main->findChild<frmFacturen*>();
        QVERIFY(lijst);
        lijst->cmdNieuw->click();
        QPointer<frmFactuurBewerken> editor = main->findChild<frmFactuurBewerken*>();
        QVERIFY(editor && editor->subWindow());
        editor->cmdNieuw->click();
        QPointer<frmArtikel> picker = main->findChild<frmArtikel*>();
        QVERIFY(picker);
        QVERIFY(pickArticle(picker, artikel, "2,5"));
        QCOMPARE(stock(db, artikel), 9); // 2,5 takes 2
        editor->cmdNieuw->click(); // a picker left open in the area
        messages.answers << MessageService::Yes; // "toch afsluiten?"
        main->close();
        EditorFixture::flushDeletes();
        QVERIFY(!editor);
        QCOMPARE(stock(db, artikel), 11);
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(messages.calls[0].text.endsWith(QStringLiteral("Wilt u het programma toch afsluiten?")));
    }
};

QTEST_MAIN(tst_frmFactuurBewerken)
#include "tst_frmFactuurBewerken.moc"
