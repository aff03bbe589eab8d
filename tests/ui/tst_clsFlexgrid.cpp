// The list-grid services: sort on header clicks, the find walk and the state
// kept across a refill.
#include "platform/AppError.h"
#include "platform/FlexGrid.h"
#include "ui/clsFlexgrid.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>

class tst_clsFlexgrid : public QObject {
    Q_OBJECT

    // Datum, Naam, Bedrag; row data = 100 + the original position.
    static void fill(FlexGrid& grid, const QList<QStringList>& rows)
    {
        // Clear and the rewritten captions drop any sort prefix; row data 100 + i tells a row's
        // original position after sorting.
        grid.setRedraw(false);
        grid.Clear();
        grid.setCols(3);
        grid.setRows(1);
        grid.setTextMatrix(0, 0, QStringLiteral("Datum"));
        grid.setTextMatrix(0, 1, QStringLiteral("Naam"));
        grid.setTextMatrix(0, 2, QStringLiteral("Bedrag"));
        for (int i = 0; i < rows.size(); ++i) {
            grid.AddItem(rows.at(i).join(QLatin1Char('\t')));
            // Rows() - 1 is the row that AddItem just appended.
            grid.setRowData(grid.Rows() - 1, 100 + i);
        }
        grid.setRedraw(true);
    }

    static QList<QStringList> sample()
    {
        return {{"01-02-2024", "Jansen", "€ 10,00"},
                {"03-02-2024", "de Vries", "€ 9,00"},
                {"02-02-2024", "Bakker", "€ 100,00"},
                {"04-02-2024", "Jansen-Smit", "€ 9,50"}};
    }

    // Row 0 is the caption row, so only the data rows are collected.
    static QList<qint32> rowData(const FlexGrid& grid)
    {
        QList<qint32> data;
        for (int r = 1; r < grid.Rows(); ++r) data << grid.RowData(r);
        return data;
    }

    static QStringList captions(const FlexGrid& grid)
    {
        QStringList c;
        for (int col = 0; col < grid.Cols(); ++col) c << grid.TextMatrix(0, col);
        return c;
    }

    // A box counts as "pink" when its base colour equals NoHitColour, the mark of a search that
    // found nothing.
    static bool pink(const QLineEdit& box) { return box.palette().color(QPalette::Base) == clsFlexgrid::NoHitColour(); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void headerClicksSortAndPrefix()
    {
        FlexGrid grid;
        fill(grid, sample());
        clsFlexgrid services;

        // The amounts sort by value: 9,00 (101), 9,50 (103), 10,00 (100), 100,00 (102). As text,
        // "€ 100,00" would come before "€ 9,00".
        services.SorteerKolom(2, grid);
        QCOMPARE(captions(grid), (QStringList{"Datum", "Naam", "> Bedrag"}));
        QCOMPARE(rowData(grid), (QList<qint32>{101, 103, 100, 102})); // by value: 9,00 9,50 10,00 100,00
        // With nothing selected before the sort, the caption row stays current.
        QCOMPARE(grid.Row(), 0);
        QCOMPARE(grid.RowSel(), 0);
        QVERIFY(grid.Redraw());

        // A second click on the same column reverses the order and the prefix becomes "< ".
        services.SorteerKolom(2, grid);
        QCOMPARE(captions(grid), (QStringList{"Datum", "Naam", "< Bedrag"}));
        QCOMPARE(rowData(grid), (QList<qint32>{102, 100, 103, 101}));

        services.SorteerKolom(2, grid);
        QCOMPARE(captions(grid), (QStringList{"Datum", "Naam", "> Bedrag"}));

        // A new column starts ascending. "de Vries" falls between Bakker and Jansen, so the order
        // is not by character code, which would put the lower-case d last.
        services.SorteerKolom(1, grid);
        QCOMPARE(captions(grid), (QStringList{"Datum", "> Naam", "Bedrag"}));
        QCOMPARE(rowData(grid), (QList<qint32>{102, 101, 100, 103})); // Bakker, de Vries, Jansen, Jansen-Smit
        QCOMPARE(services.SortColumn(), 1);
        // SortDirection 1 goes with the ascending "> " prefix here.
        QCOMPARE(services.SortDirection(), qint16(1));
    }

    // The date column sorts by date, across a year boundary.
    void dateColumnSortsByDate()
    {
        FlexGrid grid;
        fill(grid,
            {{"01-01-2027", "A", "€ 1,00"}, {"11-12-2026", "B", "€ 1,00"}, {"31-12-2026", "C", "€ 1,00"},
                {"02-01-2027", "D", "€ 1,00"}});
        clsFlexgrid services;
        // By date, 11-12-2026 (101) and 31-12-2026 (102) come before 01-01-2027 (100) and
        // 02-01-2027 (103). As text, both 2027 dates would come first.
        services.SorteerKolom(0, grid);
        QCOMPARE(rowData(grid), (QList<qint32> {101, 102, 100, 103}));
        services.SorteerKolom(0, grid);
        QCOMPARE(rowData(grid), (QList<qint32> {103, 100, 102, 101}));
    }

    // A selected row stays selected after a sort, on its new place and in
    // view; the find goes on from it.
    void sortKeepsTheSelectedRowInView()
    {
        FlexGrid grid;
        grid.resize(400, 200);
        QList<QStringList> rows;
        for (int i = 0; i < 200; ++i)
            rows << QStringList {QStringLiteral("01-01-2026"),
                QStringLiteral("Klant %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("€ %1,00").arg(i)};
        fill(grid, rows);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QLineEdit box;
        clsFlexgrid services;
        // Rows 1 to 5 hold Klant 000 to 004, all matching "klant 00" regardless of case, so five
        // finds stop on row 5.
        for (int hit = 0; hit < 5; ++hit) services.ZoekInGrid(QStringLiteral("klant 00"), grid, box, false);
        QCOMPARE(grid.Row(), 5); // "Klant 004"
        services.SorteerKolom(1, grid); // ascending: no row moves
        QCOMPARE(grid.Row(), 5);
        QCOMPARE(grid.RowSel(), 5);
        // Sorted descending, Klant i stands in row 200 - i, so Klant 004 moves to row 196.
        services.SorteerKolom(1, grid); // descending: "Klant 004" is row 196
        QCOMPARE(grid.Row(), 196);
        QCOMPARE(grid.RowSel(), 196);
        QCOMPARE(grid.RowData(196), 104);
        QCOMPARE(grid.Col(), 0);
        // The selection spans the whole row, from column 0 to column 2.
        QCOMPARE(grid.ColSel(), 2);
        QVERIFY(grid.RowIsVisible(196));
        QVERIFY(grid.RowIsVisible(grid.TopRow()));
        // The grid scrolled down so that row 196 is in view.
        QVERIFY(grid.TopRow() > 150);
        QVERIFY(grid.Redraw());

        // The find goes on from the selected row, forwards and backwards.
        services.ZoekInGrid(QStringLiteral("klant 00"), grid, box, false);
        QCOMPARE(grid.TextMatrix(grid.Row(), 1), QStringLiteral("Klant 003"));
        services.ZoekInGrid(QStringLiteral("klant 00"), grid, box, true);
        QCOMPARE(grid.TextMatrix(grid.Row(), 1), QStringLiteral("Klant 004"));
        services.ZoekInGrid(QStringLiteral("klant 00"), grid, box, true);
        QCOMPARE(grid.TextMatrix(grid.Row(), 1), QStringLiteral("Klant 005"));
        QVERIFY(grid.RowIsVisible(grid.Row()));
        QVERIFY(!pink(box));

        // With nothing selected the sort leaves the header row current and
        // a find starts at the top.
        grid.setRow(0);
        services.SorteerKolom(2, grid);
        QCOMPARE(grid.Row(), 0);
        QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("€ 0,00"));
        // The find starts at the top, so the first hit is row 1.
        services.ZoekInGrid(QStringLiteral("klant 00"), grid, box, false);
        QCOMPARE(grid.Row(), 1);
    }

    void headerOnlyGridStillToggles()
    {
        FlexGrid grid;
        fill(grid, {});
        clsFlexgrid services;
        // With no data rows, each click still toggles the caption prefix.
        services.SorteerKolom(0, grid);
        QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("> Datum"));
        services.SorteerKolom(0, grid);
        QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("< Datum"));
    }

    void refillKeepsDirectionButLosesPrefix()
    {
        FlexGrid grid;
        fill(grid, sample());
        clsFlexgrid services;
        services.SorteerKolom(1, grid);
        // The refill drops the prefix, but the services keep the direction, so the next click on
        // the same column sorts descending.
        fill(grid, sample()); // captions written afresh
        QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("Naam"));
        services.SorteerKolom(1, grid);
        QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("< Naam"));
    }

    void sortErrorLeavesDrawingOn()
    {
        FlexGrid grid;
        fill(grid, sample());
        clsFlexgrid services;
        // Column 7 does not exist in this three-column grid; AppError is thrown and drawing must
        // still be on afterwards.
        QVERIFY_THROWS_EXCEPTION(AppError, services.SorteerKolom(7, grid));
        QVERIFY(grid.Redraw());
    }

    void findWalk()
    {
        FlexGrid grid;
        grid.resize(400, 300);
        fill(grid, sample());
        QLineEdit box;
        clsFlexgrid services;

        // Upper case finds lower case, inside a longer word.
        services.ZoekInGrid(QStringLiteral("JANSEN"), grid, box, false);
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(grid.RowSel(), 1);
        QCOMPARE(grid.Col(), 0);
        QCOMPARE(grid.ColSel(), 2);
        QVERIFY(!pink(box));
        // The next find starts after row 1 and hits "Jansen-Smit" in row 4, a match inside a
        // longer name.
        services.ZoekInGrid(QStringLiteral("jansen"), grid, box, false);
        QCOMPARE(grid.Row(), 4);
        // Past the last hit: the selection stays on it and the box turns pink.
        services.ZoekInGrid(QStringLiteral("jansen"), grid, box, false);
        QCOMPARE(grid.Row(), 4);
        QVERIFY(pink(box));
        QVERIFY(grid.Redraw());
        // Backwards walks up from the last hit; the next search resets the colour.
        services.ZoekInGrid(QStringLiteral("jansen"), grid, box, true);
        QCOMPARE(grid.Row(), 1);
        QVERIFY(!pink(box));
        services.ZoekInGrid(QStringLiteral("jansen"), grid, box, true);
        QCOMPARE(grid.Row(), 1);
        QVERIFY(pink(box));
        // A text that occurs only in a later column.
        services.ZoekInGrid(QStringLiteral("100,00"), grid, box, false);
        QCOMPARE(grid.Row(), 3);
    }

    void newTextBackwardsFindsNothing()
    {
        FlexGrid grid;
        fill(grid, sample());
        QLineEdit box;
        clsFlexgrid services;
        // A new text searched backwards with only the caption row current has nothing above it, so
        // no hit.
        services.ZoekInGrid(QStringLiteral("bakker"), grid, box, true);
        QVERIFY(pink(box));
        QCOMPARE(grid.Row(), 0); // no hit ever: the header row
    }

    void emptyTextSelectsFirstRow()
    {
        FlexGrid grid;
        fill(grid, sample());
        QLineEdit box;
        clsFlexgrid services;
        // An empty text matches every row, so the first data row is selected.
        services.ZoekInGrid(QString(), grid, box, false);
        QCOMPARE(grid.Row(), 1);
        QVERIFY(!pink(box));
    }

    void refillWithFewerRows()
    {
        FlexGrid grid;
        fill(grid, sample());
        QLineEdit box;
        clsFlexgrid services;
        // "2024" is in every date, so four finds walk rows 1 to 4.
        services.ZoekInGrid(QStringLiteral("2024"), grid, box, false);
        services.ZoekInGrid(QStringLiteral("2024"), grid, box, false);
        services.ZoekInGrid(QStringLiteral("2024"), grid, box, false);
        services.ZoekInGrid(QStringLiteral("2024"), grid, box, false);
        QCOMPARE(grid.Row(), 4);
        // After a refill with two rows, a forward find from beyond them finds nothing and returns
        // the grid to row 0.
        fill(grid, sample().mid(0, 2));
        services.ZoekInGrid(QStringLiteral("2024"), grid, box, false); // nothing beyond row 2
        QCOMPARE(grid.Row(), 0);
        QVERIFY(pink(box));
        // Backwards finds now walk up from the last row: row 2, then row 1.
        services.ZoekInGrid(QStringLiteral("2024"), grid, box, true);
        QCOMPARE(grid.Row(), 2);
        services.ZoekInGrid(QStringLiteral("2024"), grid, box, true);
        QCOMPARE(grid.Row(), 1);
        fill(grid, {});
        // In an empty grid a backwards find leaves the caption row current.
        services.ZoekInGrid(QStringLiteral("2024"), grid, box, true);
        QCOMPARE(grid.Row(), 0);
    }
};

QTEST_MAIN(tst_clsFlexgrid)
#include "tst_clsFlexgrid.moc"
