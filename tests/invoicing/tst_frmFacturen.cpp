// The invoice list with real widgets on a fixture database: its columns and
// layout, the proposal of a new invoice, editing a fresh copy, deleting, the
// missing selection, showing a block, and its ways of closing.
#include "invoicing/InvoiceLayoutChoice.h"
#include "invoicing/FactuurSjabloon.h"
#include "invoicing/clsControllerFacturen.h"
#include "invoicing/frmFacturen.h"
#include "platform/FlexGrid.h"
#include "platform/Regional.h"
#include "platform/ReportPreview.h"
#include "shell/clsControllerFactuur.h"
#include "shell/frmFactuur.h"
#include "shell/modGlobal.h"
#include "support/FakeClock.h"
#include "support/FakeMessageService.h"
#include "support/TestDatabase.h"
#include "ui/ListSearch.h"
#include "ui/clsFlexgrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// The list controller with the invoice editor replaced by a record of what
// it was handed.
class RecordingList : public clsControllerFacturen {
public:
    using clsControllerFacturen::clsControllerFacturen;
    // Every invoice object the list would have passed to the editor, in the order handed; tests
    // read this instead of opening an editor window.
    QList<std::shared_ptr<clsObjFactuur>> handed;

protected:
    // Records the object instead of starting the editor, so tests can inspect what Nieuw, Bewerk
    // and a double click produce.
    void StartFactuurBewerken(const std::shared_ptr<clsObjFactuur>& objFactuur) override { handed.append(objFactuur); }
};

// Adds one invoice with VAT pair 1 and the same raw amount as total with and without VAT. It
// returns the largest key, which is the new row's key while keys keep growing. Raw amounts display
// scaled: 408400 shows as 40,84.
qint32 addInvoice(const TestDatabase& db, const QString& nummer, const QString& klantnaam, const QString& datum,
                  qint64 totaalRaw, qint32 klantId = 0)
{
    db.exec("INSERT INTO Factuur (Nummer, KlantId, Datum, Klantnaam, TotaalPrijs, TotaalPrijsExBTW, BTWId) "
            "VALUES (?, ?, ?, ?, ?, ?, 1)",
            {nummer, klantId, datum, klantnaam, totaalRaw, totaalRaw});
    return db.scalar("SELECT max(FactuurID) FROM Factuur").toInt();
}

// Delivers pending deleteLater events, so objects scheduled for deletion are gone and QPointers to
// them read null before the test checks.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Visible preview windows among the top-level widgets; the code under test hands previews to no
// caller, so this is how tests find them.
QList<ReportPreview*> openPreviews()
{
    QList<ReportPreview*> previews;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<ReportPreview*>(w); preview && preview->isVisible()) previews << preview;
    return previews;
}

// Closes every open preview and then flushes deferred deletes, leaving no preview window for the
// next test.
void closePreviews()
{
    for (ReportPreview* preview : openPreviews()) preview->close();
    flushDeletes();
}

} // namespace

// Each test builds its own TestDatabase and FakeMessageService before opening the list, then
// checks the boxes the fake recorded.
class tst_frmFacturen : public QObject {
    Q_OBJECT

    struct List {
        // Connects before StartFacturen so no SluitFactuur emission is missed. The direct
        // connection runs the lambda inside the emit, so it can record whether the window was
        // still visible when the end was reported.
        List()
        {
            QObject::connect(&controller, &clsControllerFacturen::SluitFactuur, &controller,
                             [this](bool g) { closings.append({g, window && window->isVisible()}); },
                             Qt::DirectConnection);
            controller.StartFacturen();
            window = controller.Window();
        }
        // Dereferences the window, so it may be used only while the window still exists.
        FlexGrid& grid() const { return *window->fgrFacturen(); }
        RecordingList controller;
        // A QPointer, so it reads null once the window is destroyed; the closing tests depend on
        // that.
        QPointer<frmFacturen> window;
        QList<QPair<bool, bool>> closings; // (geannuleerd, window still open)
    };

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    // Closes leftover previews and clears the global main window, so no window from one test
    // reaches the next.
    void cleanup()
    {
        closePreviews();
        gfrmHoofdvenster.clear();
    }

    void headerClickSortsByValue_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending"); // the invoice numbers top-down
        // As text (dd-mm-yyyy), 01-01-2027 would come first; by date, 11 December 2026 (invoice
        // 10) precedes 31 December 2026 (2) and 1 January 2027 (1).
        QTest::newRow("date across a year") << 2 << QStringList {"10", "2", "1"};
        // The totals are -5,00, 9,95 and 100,00; as text, 100,00 would come before 9,95.
        QTest::newRow("total by value") << 3 << QStringList {"1", "2", "10"};
        // As text, "10" sorts between "1" and "2"; by value it comes last.
        QTest::newRow("number by value") << 0 << QStringList {"1", "2", "10"};
    }
    // A click on a header sorts the list on that column by value (dates by
    // date); the selected invoice stays selected and the second click
    // turns the order round.
    void headerClickSortsByValue()
    {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        TestDatabase db;
        FakeMessageService messages;
        addInvoice(db, "2", "Bakker", "2026-12-31 00:00:00", 99500);
        addInvoice(db, "1", "Jansen", "2027-01-01 00:00:00", -50000);
        const qint32 selected = addInvoice(db, "10", "de Vries", "2026-12-11 00:00:00", 1000000);
        List list;
        FlexGrid& grid = list.grid();
        QVERIFY(QTest::qWaitForWindowExposed(list.window));
        // Selects the row holding invoice 10's key, found through the row data because the grid
        // order is the query's.
        for (int row = 1; row < grid.Rows(); ++row)
            if (grid.RowData(row) == selected) grid.setRow(row);
        QHeaderView* header = grid.horizontalHeader();
        // The middle of the column's header section, 5 pixels down, is a caption click rather than
        // a border drag.
        const QPoint caption(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5);
        auto numbers = [&] {
            QStringList texts;
            for (int row = 1; row < grid.Rows(); ++row) texts << grid.TextMatrix(row, 0);
            return texts;
        };

        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, caption);
        QCOMPARE(numbers(), ascending);
        // The sorted column's caption gains a "> " prefix for ascending.
        QVERIFY(grid.TextMatrix(0, column).startsWith(QStringLiteral("> ")));
        QCOMPARE(list.window->selectedIdList(), QString::number(selected));

        // A second click on the same caption reverses the order; the selection follows the
        // invoice, not the row position.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, caption);
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(numbers(), ascending);
        QCOMPARE(list.window->selectedIdList(), QString::number(selected));
        QVERIFY(messages.calls.isEmpty());
    }

    // Dragging the border of a header changes the column's width and sorts
    // nothing.
    void headerDragChangesWidth()
    {
        TestDatabase db;
        FakeMessageService messages;
        addInvoice(db, "2", "Bakker", "2026-12-31 00:00:00", 99500);
        addInvoice(db, "1", "Jansen", "2027-01-01 00:00:00", -50000);
        List list;
        FlexGrid& grid = list.grid();
        QVERIFY(QTest::qWaitForWindowExposed(list.window));
        QHeaderView* header = grid.horizontalHeader();
        QWidget* viewport = header->viewport();
        const int before = header->sectionSize(0); // pixels
        QVERIFY(before > 40);
        // The last pixel of the first section is on its border, where a press starts a resize
        // instead of a sort.
        const QPoint border(header->sectionViewportPosition(0) + header->sectionSize(0) - 1, 5);
        // Raw events sent straight to the viewport give exact positions and button states, which
        // the drag needs.
        auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(pos), QPointF(viewport->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        };
        // The move without a button comes first, so the header registers the pointer on the border
        // before the press.
        send(QEvent::MouseMove, border, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, border, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, border + QPoint(-30, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, border + QPoint(-30, 0), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(header->sectionSize(0), before - 30);
        // ColWidth counts 15 per pixel here, so the 30-pixel drag lowers it by 450.
        QCOMPARE(grid.ColWidth(0), (before - 30) * 15);
        QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("Factuurnummer"));
        // The rows keep insertion order "2", "1": no sort happened.
        QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("2"));
        QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("1"));
        QVERIFY(messages.calls.isEmpty());
    }

    void columnsAndWindow()
    {
        TestDatabase db;
        FakeMessageService messages;
        addInvoice(db, "12", "Bakker BV", "2024-03-05 00:00:00", 408400);
        addInvoice(db, "7", "Jansen", "2023-12-31 00:00:00", -100000);
        List list;
        const FlexGrid& grid = list.grid();
        // One header row plus one row per invoice, and four columns.
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.Cols(), 4);
        const QStringList headers{"Factuurnummer", "Klantnaam", "Datum", "Totaal prijs"};
        const int alignments[] = {FlexGrid::AlignLeftCenter, FlexGrid::AlignLeftCenter, FlexGrid::AlignRightCenter,
                                  FlexGrid::AlignRightCenter};
        for (int col = 0; col < 4; ++col) {
            QCOMPARE(grid.TextMatrix(0, col), headers.at(col));
            QCOMPARE(grid.ColAlignment(col), alignments[col]);
        }
        QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("12"));
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("Bakker BV"));
        // Dates show day first in the Dutch locale set by init: 5 March 2024 becomes 05-03-2024.
        QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("05-03-2024"));
        QCOMPARE(grid.TextMatrix(1, 3), Regional::currencyText(Currency::fromRaw(408400)));
        QVERIFY(grid.TextMatrix(1, 3).contains(QStringLiteral("40,84")));
        QCOMPARE(grid.TextMatrix(2, 3), Regional::currencyText(Currency::fromRaw(-100000)));
        // Row data holds the invoice key; in a fresh database the second insert gets key 2.
        QCOMPARE(grid.RowData(2), 2);

        frmFacturen& w = *list.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Facturen"));
        QCOMPARE(w.lblTitel->text(), QStringLiteral("Facturen"));
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("imgFactuurLogo")));
        // The list has no cancel or print button, so Escape has nothing to click, and OK is the
        // default button.
        QVERIFY(!w.cmdAnnuleren && !w.cmdAfdrukken && !w.cancelButton());
        QCOMPARE(w.defaultButton(), w.cmdOK);
        QVERIFY(w.helpTopic().isEmpty());
        const QList<QPushButton*> row{w.cmdNieuw, w.cmdBewerk, w.cmdVerwijder, w.cmdToon};
        const QStringList captions{"&Nieuw", "&Bewerk", "&Verwijder", "&Toon"};
        for (int i = 0; i < row.size(); ++i) {
            QCOMPARE(row.at(i)->text(), captions.at(i));
            // Each button is 975 wide and starts at 400 + i × 1075 from the left (400, 1475, 2550
            // and 3625), all on OK's line.
            QCOMPARE(ChildWindow::twips(row.at(i)->width()), 975);
            QCOMPARE(row.at(i)->y(), w.cmdOK->y());
            QCOMPARE(row.at(i)->x(), ChildWindow::px(400 + i * (975 + 100)));
        }
        // Tab order: grid, search controls, then the buttons from the left, OK last.
        QStringList tabOrder;
        // Walks the focus chain from the grid and keeps only the widgets reachable with Tab, until
        // nine names are collected.
        for (QWidget* next = list.window->fgrFacturen(); tabOrder.size() < 9; next = next->nextInFocusChain())
            if (next->focusPolicy() & Qt::TabFocus) tabOrder << next->objectName();
        QCOMPARE(tabOrder, (QStringList{"fgrFacturen", "txtZoek", "cmdVerder", "cmdTerug", "cmdNieuw", "cmdBewerk",
                                        "cmdVerwijder", "cmdToon", "cmdOK"}));

        // Column widths for the grid's width; never negative.
        QCOMPARE(grid.ColWidth(0), 1300);
        QCOMPARE(grid.ColWidth(2), 1100);
        QCOMPARE(grid.ColWidth(3), 1500);
        // The customer column gets what the outer width less 800 leaves: 7200 gives 3050, and 1000
        // leaves too little, which gives 0 rather than a negative width.
        QCOMPARE(grid.ColWidth(1), frmFacturen::customerNameWidth(w.outerWidthTwips() - 800));
        QCOMPARE(frmFacturen::customerNameWidth(7200), 3050);
        QCOMPARE(frmFacturen::customerNameWidth(1000), 0);
        QVERIFY(messages.calls.isEmpty());
    }

    void resizeRule()
    {
        TestDatabase db;
        List list;
        frmFacturen& w = *list.window;
        // Twips are rounded through pixels and back, so expected values match what the widgets can
        // hold.
        const auto pixelled = [](int twips) { return ChildWindow::twips(ChildWindow::px(twips)); };
        QCOMPARE(w.outerWidthTwips(), pixelled(8000));
        QCOMPARE(ChildWindow::twips(w.frame()->height()), pixelled(6900));
        // Besides the width, the height shows that the window's minimum is 4500, lower than the
        // opening 6900.
        w.frame()->resize(ChildWindow::px(6000), ChildWindow::px(3000));
        QCOMPARE(w.outerWidthTwips(), pixelled(8000)); // springs back to the minimum
        QCOMPARE(ChildWindow::twips(w.frame()->height()), pixelled(4500));
        w.frame()->resize(ChildWindow::px(12000), ChildWindow::px(9000));
        // Growing to 12000 widens the customer column, and OK keeps a 400 margin on the right: its
        // left edge is at 12000 − 400 − 975 = 10625.
        QCOMPARE(list.grid().ColWidth(1), frmFacturen::customerNameWidth(12000 - 800));
        QCOMPARE(w.cmdOK->x(), ChildWindow::px(12000 - 400 - 975));
    }

    // A reload (after a save in the editor) shows the query order again and
    // the captions without their direction; the sort state remembers the
    // last direction. Find works on any column's text.
    void reloadAfterSortAndFind()
    {
        TestDatabase db;
        FakeMessageService messages;
        addInvoice(db, "2", "Bakker", "2024-03-05 00:00:00", 10000);
        addInvoice(db, "10", "Aalders", "2024-01-15 00:00:00", 20000);
        addInvoice(db, "1", "Cornelis", "2023-11-30 00:00:00", 30000);
        List list;
        FlexGrid& grid = list.grid();
        clsFlexgrid& services = list.window->search()->Services();
        grid.setRow(0); // nothing selected: the header row stays current
        services.SorteerKolom(0, grid);
        QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("> Factuurnummer"));
        QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("1"));
        // By value, "10" ends last among 1, 2 and 10.
        QCOMPARE(grid.TextMatrix(3, 0), QStringLiteral("10")); // by value
        // Bewerk therefore shows the missing-selection box, which is the single call counted next.
        list.window->cmdBewerk->click(); // the header row is current after a sort
        QCOMPARE(messages.calls.size(), 1);

        // The reload restores insertion order ("2" first) and plain captions. The next sort on the
        // column turns to "< ", descending, because the last direction was ascending.
        list.controller.RefreshScherm();
        QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("Factuurnummer"));
        QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("2"));
        services.SorteerKolom(0, grid);
        QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("< Factuurnummer"));

        // Setting the text and emitting the timer's timeout runs the search at once; the lowercase
        // name finds Aalders, and a date text finds Cornelis through the date column.
        list.window->search()->txtZoek()->setText(QStringLiteral("aalders"));
        emit list.window->search()->tmrZoek()->timeout({});
        QCOMPARE(grid.TextMatrix(grid.Row(), 1), QStringLiteral("Aalders"));
        list.window->search()->txtZoek()->setText(QStringLiteral("30-11-2023"));
        emit list.window->search()->tmrZoek()->timeout({});
        QCOMPARE(grid.TextMatrix(grid.Row(), 1), QStringLiteral("Cornelis"));
    }

    // A first load that fails shows its error and the window all the same,
    // empty and drawing on; a later call shows the window without loading
    // again, and the list's refresh fills it once the table can be read.
    void aFailedFirstLoadStillOpensTheWindow()
    {
        TestDatabase db;
        FakeMessageService messages;
        addInvoice(db, "1", "Eerste", "2024-01-01 00:00:00", 10000);
        // Renaming the table makes the first load fail while the rest of the database stays
        // usable.
        db.exec("ALTER TABLE Factuur RENAME TO FactuurWeg");
        List list;
        QVERIFY(list.window);
        QVERIFY(list.window->isVisible());
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().title, QStringLiteral("LORVANTIS BRANTOVEL"));
        // Redraw is on again after the failure, and only the header row is there.
        QVERIFY(list.grid().Redraw());
        QCOMPARE(list.grid().Rows(), 1);

        db.exec("ALTER TABLE FactuurWeg RENAME TO Factuur");
        // A second StartFacturen returns the same window without reloading; only RefreshScherm
        // reads the restored table, and the first error box stays the only one.
        list.controller.StartFacturen();
        QCOMPARE(list.controller.Window(), list.window.data());
        QCOMPARE(list.grid().Rows(), 1);
        list.controller.RefreshScherm();
        QCOMPARE(list.grid().Rows(), 2);
        QCOMPARE(list.grid().TextMatrix(1, 1), QStringLiteral("Eerste"));
        QCOMPARE(messages.calls.size(), 1);
    }

    // A new invoice: the next number by value, today's date taken straight
    // from the clock (also where the region writes the month first), the
    // current VAT pair; nothing is stored.
    void newInvoice_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("nl_NL") << QLocale(QLocale::Dutch, QLocale::Netherlands);
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void newInvoice()
    {
        QFETCH(QLocale, locale);
        // Sets the locale before the list opens; under en_US the region writes the month first,
        // which must not swap 5 and 3 in the date.
        QLocale::setDefault(locale);
        TestDatabase db;
        FakeMessageService messages;
        // Two seconds before midnight on 5 March 2024; the new invoice's date is that day at
        // 00:00, with the time dropped.
        FakeClock clock(QDateTime(QDate(2024, 3, 5), QTime(23, 59, 58)));
        // Only the added pair 19/6 is visible, so its key is the current one, and the new invoice
        // must get it.
        db.exec("UPDATE BTW SET Zichtbaar = 0");
        db.exec("INSERT INTO BTW (BTW1, BTW2, Zichtbaar) VALUES (19, 6, 1)");
        const qint32 current = db.scalar("SELECT BTWId FROM BTW WHERE Zichtbaar = 1").toInt();
        // Ten invoices numbered 1 to 10: the highest by value is 10, so the proposal is 11, where
        // text order would take "9" as the highest.
        for (int i = 1; i <= 10; ++i) addInvoice(db, QString::number(i), "K", "2024-01-01 00:00:00", 0);
        List list;
        list.window->cmdNieuw->click();
        QCOMPARE(list.controller.handed.size(), 1);
        const clsObjFactuur& factuur = *list.controller.handed.first();
        // Key 0 marks an invoice not yet stored, and the row count below confirms that nothing was
        // written.
        QCOMPARE(factuur.FactuurId(), 0);
        QCOMPARE(factuur.Nummer(), QStringLiteral("11"));
        QCOMPARE(factuur.Datum(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        QCOMPARE(factuur.BTWId(), current);
        QCOMPARE(db.scalar("SELECT count(*) FROM Factuur").toInt(), 10);
        QVERIFY(messages.calls.isEmpty());
    }

    // The editor gets a fresh copy of the invoice, read from the database:
    // what it changes (and then cancels) never reaches the list's objects.
    void editGetsAFreshCopy()
    {
        TestDatabase db;
        FakeMessageService messages;
        addInvoice(db, "1", "Eerste", "2024-01-01 00:00:00", 10000);
        const qint32 second = addInvoice(db, "2", "Tweede", "2024-01-02 00:00:00", 20000);
        List list;
        // Row 2 holds the second invoice; Bewerk and the double click each hand over a copy of
        // their own.
        list.grid().setRow(2);
        list.window->cmdBewerk->click();
        emit list.grid().DblClick();
        QCOMPARE(list.controller.handed.size(), 2);
        const auto edited = list.controller.handed.first();
        QCOMPARE(edited->FactuurId(), second);
        QCOMPARE(edited->Nummer(), QStringLiteral("2"));
        QCOMPARE(edited->Klantnaam(), QStringLiteral("Tweede"));
        // Two reads give two distinct objects.
        QVERIFY(edited != list.controller.handed.at(1));
        edited->setNummer(QStringLiteral("1")); // typed in the editor, then cancelled
        // No listed object is the edited one, and the listed second invoice keeps number 2.
        for (const auto& listed : list.controller.Facturen()) {
            QVERIFY(listed != edited);
            if (listed->FactuurId() == second) QCOMPARE(listed->Nummer(), QStringLiteral("2"));
        }

        // Deleted meanwhile: no editor, the error box.
        db.exec("DELETE FROM Factuur WHERE FactuurID = ?", {second});
        // With the row gone from the database, no editor is started, and the error box text
        // contains 3021.
        list.window->cmdBewerk->click();
        QCOMPARE(list.controller.handed.size(), 2);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().title, QStringLiteral("LORVANTIS BRANTOVEL"));
        QVERIFY(messages.calls.first().text.contains(QStringLiteral("3021")));
    }

    void missingSelection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("edit") << "cmdBewerk" << "Er is geen factuur geselecteerd om te bewerken." << "Factuur bewerken";
        QTest::newRow("double-click") << "" << "Er is geen factuur geselecteerd om te bewerken." << "Factuur bewerken";
        QTest::newRow("delete") << "cmdVerwijder" << "Er is geen factuur geselecteerd om te verwijderen."
                                << "Factuur verwijderen";
        QTest::newRow("show") << "cmdToon" << "Er is geen factuur geselecteerd om te tonen." << "Factuur tonen";
    }
    void missingSelection()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, title);
        // Runs once on an empty list and once on a list whose row exists but is not current; each
        // pass gets its own database and message fake.
        for (const bool empty : {true, false}) {
            TestDatabase db;
            FakeMessageService messages;
            if (!empty) addInvoice(db, "1", "K", "2024-01-01 00:00:00", 0);
            List list;
            list.grid().setRow(0); // after a sort the header row is current
            // An empty button name stands for the grid's double click.
            if (button.isEmpty()) emit list.grid().DblClick();
            else list.window->findChild<QPushButton*>(button)->click();
            QCOMPARE(messages.calls.size(), 1);
            QCOMPARE(messages.calls.first().text, text);
            QCOMPARE(messages.calls.first().title, title);
            QCOMPARE(messages.calls.first().icon, int(MessageService::Information));
            // Nothing reaches the editor, and no preview opens.
            QVERIFY(list.controller.handed.isEmpty());
            QVERIFY(openPreviews().isEmpty());
        }
    }

    // Deleting asks once (one invoice: singular; more: plural; No keeps
    // all); the invoice rows go, their lines stay.
    void deleteBlock_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("left");
        const QString one = QStringLiteral("Weet u zeker dat u de geselecteerde factuur wilt verwijderen?");
        const QString more = QStringLiteral("Weet u zeker dat u de geselecteerde facturen wilt verwijderen?");
        // Row 2 alone gets the singular question; rows 4 up to 2 cover invoices 2, 3 and 4;
        // answering No for rows 1 to 3 keeps all four.
        QTest::newRow("one") << 2 << 2 << int(MessageService::Yes) << one << "1,3,4";
        QTest::newRow("three, dragged upwards") << 4 << 2 << int(MessageService::Yes) << more << "1";
        QTest::newRow("No") << 1 << 3 << int(MessageService::No) << more << "1,2,3,4";
    }
    void deleteBlock()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QString, left);
        TestDatabase db;
        FakeMessageService messages;
        // Each invoice gets one article line, so the count of 4 afterwards shows that lines are
        // not deleted with their invoices.
        const qint32 artikel = 1;
        for (int i = 1; i <= 4; ++i) {
            const qint32 key = addInvoice(db, QString::number(i), "K", "2024-01-01 00:00:00", 0);
            db.exec("INSERT INTO ArtikelPerFactuur (FactuurId, ArtikelId, Aantal) VALUES (?, ?, 1)", {key, artikel});
        }
        List list;
        list.grid().setRow(from);
        list.grid().setRowSel(to);
        // The fake answers the delete question with this button.
        messages.answers = {answer};
        list.window->cmdVerwijder->click();
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text, question);
        QCOMPARE(messages.calls.first().title, QStringLiteral("Verwijderen module(n)"));
        // The second button is the default one.
        QCOMPARE(messages.calls.first().defaultButton, int(MessageService::DefaultButton2));
        // The remaining invoice numbers, in key order and joined by commas, compared with the
        // expected list.
        QCOMPARE(db.scalar("SELECT group_concat(Nummer, ',') FROM (SELECT Nummer FROM Factuur ORDER BY FactuurID)").toString(),
                 left);
        QCOMPARE(db.scalar("SELECT count(*) FROM ArtikelPerFactuur").toInt(), 4);
        // The grid reloads: a header plus one row per remaining invoice.
        QCOMPARE(list.grid().Rows(), 1 + int(left.split(QLatin1Char(',')).size()));
    }

    // A block selected upwards gives its keys top-down; "&Toon" shows them
    // in one preview in the layout of the settings.
    void showBlock()
    {
        TestDatabase db;
        FakeMessageService messages;
        // A customer row that all four invoices point to.
        const qint32 klant = [&] {
            db.exec("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Klant BV', 1)");
            return db.scalar("SELECT max(KlantID) FROM Klant").toInt();
        }();
        for (int i = 1; i <= 4; ++i) addInvoice(db, QStringLiteral("F%1").arg(i), "Klant BV", "2024-01-01 00:00:00", 0, klant);
        List list;
        list.grid().setRow(3);
        list.grid().setRowSel(1);
        // Current row 3 with the selection end at 1 still gives the keys top-down, as 1,2,3.
        QCOMPARE(list.window->selectedIdList(), QStringLiteral("1,2,3"));
        list.window->cmdToon->click();
        QVERIFY(messages.calls.isEmpty());
        const QList<ReportPreview*> previews = openPreviews();
        QCOMPARE(previews.size(), 1);
        QCOMPARE(previews.first()->windowTitle(), QStringLiteral("Factuur"));
        // One preview, with one page per selected invoice.
        QCOMPARE(previews.first()->document().pageCount(), 3);
    }

    void layoutNotFound_data()
    {
        QTest::addColumn<int>("sjabloon");
        QTest::newRow("7") << 7;
        QTest::newRow("-1") << -1;
    }
    void layoutNotFound()
    {
        QFETCH(int, sjabloon);
        TestDatabase db;
        FakeMessageService messages;
        // Both values lie outside the seven known layouts, so Toon shows the not-found box and no
        // preview.
        db.exec("UPDATE Instellingen SET Sjabloon = ?", {sjabloon});
        addInvoice(db, "1", "K", "2024-01-01 00:00:00", 0);
        List list;
        list.grid().setRow(1);
        list.window->cmdToon->click();
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text, QStringLiteral("Factuur sjabloon niet gevonden."));
        QCOMPARE(messages.calls.first().title, QStringLiteral("Factuur sjabloon openen"));
        QCOMPARE(messages.calls.first().icon, int(MessageService::Information));
        QVERIFY(openPreviews().isEmpty());
    }

    void layoutChoice_data()
    {
        QTest::addColumn<int>("sjabloon");
        QTest::addColumn<QString>("layout");
        // Positions do not match class numbers: 0 gives layout 4, 2 and 3 give 5 and 6, 4 and 5
        // give 2 and 3, and 6 gives 7; only 1 keeps its number. Out-of-range values give no
        // object.
        QTest::newRow("0 Klassiek") << 0 << "FactuurSjabloon4";
        QTest::newRow("1 Modern") << 1 << "FactuurSjabloon1";
        QTest::newRow("2 Standaard briefpapier 1") << 2 << "FactuurSjabloon5";
        QTest::newRow("3 Standaard briefpapier 2") << 3 << "FactuurSjabloon6";
        QTest::newRow("4 Briefvenster links") << 4 << "FactuurSjabloon2";
        QTest::newRow("5 Briefvenster rechts") << 5 << "FactuurSjabloon3";
        QTest::newRow("6 Briefpapier extra") << 6 << "FactuurSjabloon7";
        QTest::newRow("7") << 7 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void layoutChoice()
    {
        QFETCH(int, sjabloon);
        QFETCH(QString, layout);
        const auto made = InvoiceLayoutChoice::make(qint16(sjabloon));
        // A null result is compared as an empty class name.
        QCOMPARE(made ? QString::fromLatin1(made->metaObject()->className()) : QString(), layout);
    }

    // OK and the close box report the end while the window is still open;
    // the main window's shut-down closes the list without a report. Enter
    // in the search box clicks OK.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<bool>("geannuleerd");
        // The close box reports geannuleerd true, OK and Enter report false, and the main window's
        // shut-down emits nothing.
        QTest::newRow("OK") << "ok" << 1 << false;
        QTest::newRow("Enter in the search box") << "enter" << 1 << false;
        QTest::newRow("close box") << "closeBox" << 1 << true;
        QTest::newRow("main window shut down") << "main" << 0 << false;
    }
    void closing()
    {
        QFETCH(QString, how);
        QFETCH(int, emitted);
        QFETCH(bool, geannuleerd);
        TestDatabase db;
        FakeMessageService messages;
        QPointer<frmFactuur> main;
        if (how == QLatin1String("main")) {
            // Only this row makes a frmFactuur and registers it as the global main window, whose
            // closing then closes the list.
            main = new frmFactuur;
            gfrmHoofdvenster = main;
            main->show();
        }
        {
            List list;
            if (how == QLatin1String("ok")) {
                list.window->cmdOK->click();
            } else if (how == QLatin1String("enter")) {
                list.window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(list.window));
                QLineEdit* box = list.window->search()->txtZoek();
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Escape); // no cancel button: nothing
                QVERIFY(list.closings.isEmpty());
                // Return in the search box triggers the default button, OK.
                QTest::keyClick(box, Qt::Key_Return);
            } else if (how == QLatin1String("closeBox")) {
                list.window->frame()->close();
            } else {
                main->close();
            }
            // The window is deleted later in every case; after the flush the QPointer reads null.
            flushDeletes();
            QVERIFY(!list.window);
            QCOMPARE(list.closings.size(), emitted);
            if (emitted) {
                QCOMPARE(list.closings.first().first, geannuleerd);
                // Each report arrived while the window was still visible.
                QVERIFY(list.closings.first().second);
            }
        }
        // Deletes the main window if it still exists; otherwise the QPointer is null and delete
        // does nothing.
        delete main.data();
        QVERIFY(messages.calls.isEmpty());
    }

    // The menu opens the list once; a second click only shows it; after its
    // end the next click builds a fresh controller and window; after the
    // main window's shut-down of the window the controller stays and opens
    // a new window.
    void mainControllerHoldsOneList()
    {
        TestDatabase db;
        FakeMessageService messages;
        addInvoice(db, "1", "K", "2024-01-01 00:00:00", 0);
        clsControllerFactuur main;
        main.StartFacturen();
        QPointer<clsControllerFacturen> first = main.FacturenController();
        QVERIFY(first);
        QPointer<frmFacturen> window = first->Window();
        QVERIFY(window && window->isVisible());
        // A row added behind the list's back shows that a second StartFacturen only shows the
        // window: the grid keeps a header plus one row.
        db.exec("INSERT INTO Factuur (Nummer) VALUES ('2')");
        main.StartFacturen();
        QCOMPARE(main.FacturenController(), first.data());
        QCOMPARE(first->Window(), window.data());
        QCOMPARE(window->fgrFacturen()->Rows(), 2); // not reloaded

        // OK drops the controller from the main controller at once; the controller and the window
        // themselves go at the next deferred delete.
        window->cmdOK->click();
        QVERIFY(!main.FacturenController());
        flushDeletes();
        QVERIFY(!first && !window);
        main.StartFacturen();
        QVERIFY(main.FacturenController());
        // The fresh window loads again: a header plus both invoices.
        QCOMPARE(main.FacturenController()->Window()->fgrFacturen()->Rows(), 3);

        // Unload deletes the window but keeps the controller, and the next StartFacturen gives
        // that controller a new window.
        main.FacturenController()->Window()->Unload(); // closed by the main window
        flushDeletes();
        QVERIFY(main.FacturenController());
        main.StartFacturen();
        QVERIFY(main.FacturenController()->Window());
        QVERIFY(messages.calls.isEmpty());
    }
};

QTEST_MAIN(tst_frmFacturen)
#include "tst_frmFacturen.moc"
