// The grid control: its cells and rows, sort, selection by mouse, mouse cell,
// scrolling, the focus frame and the out-of-range error.
#include "platform/AppError.h"
#include "platform/FlexGrid.h"

#include <QHeaderView>
#include <QLocale>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTest>

#include <functional>

class tst_FlexGrid : public QObject {
    Q_OBJECT

    static void fill(FlexGrid& grid, int rows)
    {
        grid.setRedraw(false);
        grid.setCols(3);
        // Only the header row is left, and AddItem appends after it.
        grid.setRows(1);
        grid.setTextMatrix(0, 0, QStringLiteral("Nummer"));
        grid.setTextMatrix(0, 1, QStringLiteral("Naam"));
        grid.setTextMatrix(0, 2, QStringLiteral("Bedrag"));
        for (int i = 1; i <= rows; ++i) {
            grid.AddItem(QStringLiteral("%1\tNaam %1\t%2").arg(i).arg(i * 10));
            // Rows() counts the header row, so Rows()-1 is the row AddItem just appended; for i=1
            // that is row 1 with row data 1001.
            grid.setRowData(grid.Rows() - 1, 1000 + i);
        }
        grid.setRedraw(true);
    }

    static QPoint rowCentre(FlexGrid& grid, int row)
    {
        // Grid rows count the header row but model rows do not, so grid row r is model row r-1.
        // Column 1 gives a point inside the row.
        return grid.visualRect(grid.model()->index(row - 1, 1)).center();
    }

    static void send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The global position is derived from the target so the two agree; sendEvent delivers
        // synchronously, so the grid has handled the event when this returns.
        QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, modifiers);
        QApplication::sendEvent(target, &event);
    }

    // The cells (row, column) the style draws the focus frame of the grid
    // around, as it paints them.
    class FrameRecorder : public QProxyStyle {
    public:
        explicit FrameRecorder(const FlexGrid& grid)
            : m_grid(grid)
        {
        }
        void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
            const QWidget* widget) const override
        {
            // Only focus frames drawn for this grid are counted; rowAt gives a model row, so +1
            // turns it into a grid row as FlexGrid numbers them.
            if (element == PE_FrameFocusRect && widget == &m_grid) {
                const QPoint centre = option->rect.center();
                framed.append({m_grid.rowAt(centre.y()) + 1, m_grid.columnAt(centre.x())});
            }
            // The base style still draws the frame, so recording leaves the painting unchanged.
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
        // This is mutable because drawPrimitive is const; it is filled during a paint and read by
        // framedAfterPaint.
        mutable QList<QPair<int, int>> framed;

    private:
        const FlexGrid& m_grid;
    };

    static QList<QPair<int, int>> framedAfterPaint(FlexGrid& grid, const FrameRecorder& style)
    {
        // The list is cleared first so only the frames of this one paint are returned; repaint
        // paints at once, so the list is complete on return.
        style.framed.clear();
        grid.viewport()->repaint();
        return style.framed;
    }

private slots:
    // The comparison and money strings below use Dutch notation, with comma decimals and dot
    // grouping, so the default locale is set once before all slots.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    // The frame shows the current cell while the grid has the focus, and
    // nothing while the header row is current: the row that looks current
    // is the selected row, however it became current.
    void focusFrameOnTheCurrentCellOnly()
    {
        FlexGrid grid;
        // The style is set before the grid is filled and shown, so every paint goes through it.
        FrameRecorder style(grid);
        grid.setStyle(&style);
        grid.resize(400, 300);
        fill(grid, 10);
        grid.show();
        grid.activateWindow();
        // The window must be active for the grid to hold focus, and the frame depends on that
        // focus.
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        grid.setFocus(Qt::TabFocusReason);
        QVERIFY(grid.hasFocus());
        using Cells = QList<QPair<int, int>>;
        // After fill the current row is the header row 0, so no frame is drawn yet.
        QCOMPARE(grid.Row(), 0);
        QCOMPARE(framedAfterPaint(grid, style), Cells());

        grid.setRow(4);
        // Col is still 0, so the frame sits on column 0 of row 4.
        QCOMPARE(framedAfterPaint(grid, style), Cells({{4, 0}}));
        QTest::keyClick(&grid, Qt::Key_Down);
        QCOMPARE(framedAfterPaint(grid, style), Cells({{5, 0}}));
        // A full press and release on row 2 makes it current, as Row() then shows.
        send(grid.viewport(), QEvent::MouseButtonPress, rowCentre(grid, 2), Qt::LeftButton, Qt::LeftButton);
        send(grid.viewport(), QEvent::MouseButtonRelease, rowCentre(grid, 2), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(grid.Row(), 2);
        QCOMPARE(framedAfterPaint(grid, style), Cells({{2, 0}}));
        grid.setCol(1);
        QCOMPARE(framedAfterPaint(grid, style), Cells({{2, 1}}));

        grid.setRow(0); // as after a sort with nothing selected
        QCOMPARE(framedAfterPaint(grid, style), Cells());
        grid.setRow(3);
        // With row 3 current but no focus, no frame is drawn.
        grid.clearFocus();
        QCOMPARE(framedAfterPaint(grid, style), Cells());
        // style is declared after grid and is destroyed first, so the grid gets back the
        // application style before the scope ends.
        grid.setStyle(nullptr);
    }

    void addItemSplitsAtTab_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("exact") << "a\tb\tc" << QStringList{"a", "b", "c"};
        QTest::newRow("too few") << "a" << QStringList{"a", "", ""};
        QTest::newRow("too many") << "a\tb\tc\td\te" << QStringList{"a", "b", "c"};
        QTest::newRow("empty parts") << "\t\tc" << QStringList{"", "", "c"};
        QTest::newRow("empty") << "" << QStringList{"", "", ""};
    }
    void addItemSplitsAtTab()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, cells);
        // AddRow with the parts gives the same row as AddItem with the joined text.
        const QStringList parts = item.split(QLatin1Char('\t'));
        // There are four ways: ways 0 and 1 use AddItem, ways 2 and 3 use AddRow; even ways keep
        // drawing on and odd ways add with drawing off.
        for (int way = 0; way < 4; ++way) {
            const bool redraw = way % 2 == 0;
            FlexGrid grid;
            grid.setCols(3);
            grid.setRows(1);
            grid.setRedraw(redraw);
            if (way < 2) grid.AddItem(item);
            else grid.AddRow(parts.constData(), parts.size());
            grid.setRedraw(true);
            // Rows() includes the header row, while the model holds only the one data row.
            QCOMPARE(grid.Rows(), 2);
            QCOMPARE(grid.model()->rowCount(), 1);
            for (int c = 0; c < 3; ++c) QCOMPARE(grid.TextMatrix(1, c), cells.at(c));
            // A new row's row data starts at 0.
            QCOMPARE(grid.RowData(1), 0);
        }
    }

    void rowsClearAndHeader()
    {
        FlexGrid grid;
        fill(grid, 5);
        QCOMPARE(grid.Rows(), 6);
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Naam"));
        grid.Clear();
        // Clear empties every cell, header captions included, but keeps the row count.
        QCOMPARE(grid.Rows(), 6);
        QCOMPARE(grid.TextMatrix(0, 1), QString());
        QCOMPARE(grid.TextMatrix(5, 2), QString());
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QString());
        // One row leaves only the header row, so the model has no rows; setRows(0) must raise.
        grid.setRows(1);
        QCOMPARE(grid.Rows(), 1);
        QCOMPARE(grid.model()->rowCount(), 0);
        QVERIFY_THROWS_EXCEPTION(AppError, grid.setRows(0));
    }

    void widthAndAlignment()
    {
        FlexGrid grid;
        fill(grid, 2);
        // Widths are kept at 15 units per pixel: 1001/15 is 66.73, shown as 67 pixels, while
        // ColWidth returns the stored 1001 rather than 67*15.
        grid.setColWidth(1, 1001); // not a whole number of pixels
        QCOMPARE(grid.ColWidth(1), 1001);
        QCOMPARE(grid.horizontalHeader()->sectionSize(1), 67);
        grid.setColAlignment(2, FlexGrid::AlignRightCenter);
        QCOMPARE(grid.ColAlignment(2), 7);
        // Each alignment setting shows through the model's TextAlignmentRole on the cells of that
        // column.
        QCOMPARE(grid.model()->index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
        grid.setColAlignment(0, FlexGrid::AlignCenterCenter);
        QCOMPARE(grid.model()->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
        grid.setColAlignment(1, FlexGrid::AlignLeftCenter);
        QCOMPARE(grid.model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(grid.RowHeight(0), grid.RowHeight(1));
        // The header row is as tall as the data rows: the header's pixel height times 15 equals
        // RowHeight(0).
        QCOMPARE(grid.horizontalHeader()->height() * 15, grid.RowHeight(0));
    }

    void outOfRangeRaises_data()
    {
        QTest::addColumn<std::function<void(FlexGrid&)>>("call");
        // Each lambda calls one accessor just outside the grid that fill(grid, 3) builds: Rows()
        // is 4 (rows 0 to 3, header included) and Cols() is 3, so 4 and 3 are one past the end.
        QTest::newRow("TextMatrix row -1") << std::function<void(FlexGrid&)>([](FlexGrid& g) { g.TextMatrix(-1, 0); });
        QTest::newRow("TextMatrix row Rows") << std::function<void(FlexGrid&)>([](FlexGrid& g) { g.TextMatrix(4, 0); });
        QTest::newRow("TextMatrix col Cols") << std::function<void(FlexGrid&)>([](FlexGrid& g) { g.TextMatrix(0, 3); });
        QTest::newRow("set TextMatrix") << std::function<void(FlexGrid&)>([](FlexGrid& g) { g.setTextMatrix(9, 0, {}); });
        QTest::newRow("RowData") << std::function<void(FlexGrid&)>([](FlexGrid& g) { g.RowData(4); });
        QTest::newRow("ColWidth") << std::function<void(FlexGrid&)>([](FlexGrid& g) { g.setColWidth(3, 100); });
        QTest::newRow("Row") << std::function<void(FlexGrid&)>([](FlexGrid& g) { g.setRow(4); });
        QTest::newRow("ColSel") << std::function<void(FlexGrid&)>([](FlexGrid& g) { g.setColSel(-1); });
        QTest::newRow("TopRow") << std::function<void(FlexGrid&)>([](FlexGrid& g) { g.setTopRow(4); });
        QTest::newRow("RowIsVisible") << std::function<void(FlexGrid&)>([](FlexGrid& g) { g.RowIsVisible(-1); });
    }
    void outOfRangeRaises()
    {
        QFETCH(std::function<void(FlexGrid&)>, call);
        FlexGrid grid;
        fill(grid, 3);
        try {
            call(grid);
            QFAIL("no error");
        } catch (const AppError& error) {
            // Every row must raise an AppError carrying SubscriptError; QFAIL runs only if the
            // call returned.
            QCOMPARE(error.Number(), FlexGrid::SubscriptError);
        }
    }

    void genericComparison_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        // Each row gives the expected sign of compareGeneric(a, b). Text that reads as a number,
        // money, percent or date compares by value, and anything else compares as text.
        QTest::newRow("whole numbers by value") << "9" << "10" << -1;
        QTest::newRow("money by value") << "€ 9,00" << "€ 10,00" << -1;
        QTest::newRow("grouping") << "1.000,50" << "999" << 1;
        QTest::newRow("percent") << "9%" << "10%" << -1;
        QTest::newRow("negative") << "-5" << "3" << -1;
        QTest::newRow("equal values") << "10" << "10,0" << 0;
        QTest::newRow("text ignores case") << "appel" << "Banaan" << -1;
        QTest::newRow("text equal but case") << "ABC" << "abc" << 0;
        // Numbers come before text, and dates come after numbers but before text.
        QTest::newRow("number before text") << "99" << "abc" << -1;
        // Text compares character by character, so "Artikel 10" comes before "Artikel 9".
        QTest::newRow("digits in text") << "Artikel 10" << "Artikel 9" << -1;
        QTest::newRow("empty before text") << "" << "a" << -1;
        QTest::newRow("money with grouping") << "€ 1.234,50"
                                             << "€ 999,00" << 1;
        QTest::newRow("negative money") << "-€ 1,00"
                                        << "€ 0,50" << -1;
        QTest::newRow("money cents") << "€ 0,05"
                                     << "€ 0,50" << -1;
        QTest::newRow("decimals by value") << "9,5"
                                           << "10" << -1;
        QTest::newRow("dates across a year") << "11-12-2026"
                                             << "01-01-2027" << -1;
        QTest::newRow("dates in one year") << "02-11-2026"
                                           << "01-12-2026" << -1;
        QTest::newRow("dates by day") << "09-03-2024"
                                      << "10-03-2024" << -1;
        QTest::newRow("equal dates") << "05-03-2024"
                                     << "05-03-2024" << 0;
        QTest::newRow("date after number") << "12"
                                           << "01-01-2027" << -1;
        QTest::newRow("date before text") << "31-12-2099"
                                          << "abc" << -1;
        // 31-02-2026 is no real day, so it compares as text and sorts after the date.
        QTest::newRow("no such day is text") << "31-02-2026"
                                             << "01-01-2020" << 1;
    }
    void genericComparison()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const int c = FlexGrid::compareGeneric(a, b);
        // Only the sign is checked: (c>0)-(c<0) maps any result to -1, 0 or 1.
        QCOMPARE((c > 0) - (c < 0), sign);
        const int r = FlexGrid::compareGeneric(b, a);
        // Swapping the arguments must flip the sign, so equal pairs give 0 both ways.
        QCOMPARE((r > 0) - (r < 0), -sign);
    }

    void sortMovesRowDataAndIsStable()
    {
        FlexGrid grid;
        grid.setCols(2);
        // The raw order is 10, 9, 100, 9, 1000 with row data 500 to 504; the two 9,00 amounts (501
        // and 503) test stability.
        const QStringList amounts{"€ 10,00", "€ 9,00", "€ 100,00", "€ 9,00", "€ 1.000,00"};
        for (int i = 0; i < amounts.size(); ++i) {
            grid.AddItem(QStringLiteral("%1\t%2").arg(amounts.at(i)).arg(i));
            grid.setRowData(i + 1, 500 + i);
        }
        // Column 0, the amounts, is made current and the header row is current before sorting.
        grid.setCol(0);
        grid.setRow(0);
        grid.setSort(FlexGrid::SortGenericAscending);
        QList<qint32> data;
        for (int r = 1; r < grid.Rows(); ++r) data << grid.RowData(r);
        // Sorted by value this gives 9 (501), 9 (503), 10 (500), 100 (502), 1000 (504), with
        // 1.000,00 last rather than placed by its text.
        QCOMPARE(data, (QList<qint32>{501, 503, 500, 502, 504}));
        // Row 2 now holds the second 9,00, originally item 3, so its column 1 reads "3".
        QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("3")); // row data and cells moved together
        grid.setSort(FlexGrid::SortGenericDescending);
        data.clear();
        for (int r = 1; r < grid.Rows(); ++r) data << grid.RowData(r);
        // Descending keeps 501 before 503 instead of reversing the ascending list.
        QCOMPARE(data, (QList<qint32>{504, 502, 500, 501, 503})); // equal amounts keep their order
        QCOMPARE(grid.TextMatrix(0, 0), QString()); // the header row never moves
    }

    void selectionAnchorAndEnd()
    {
        FlexGrid grid;
        grid.resize(400, 400);
        fill(grid, 10);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QWidget* vp = grid.viewport();

        // Drag upward: the anchor stays where the press was.
        send(vp, QEvent::MouseButtonPress, rowCentre(grid, 6), Qt::LeftButton, Qt::LeftButton);
        send(vp, QEvent::MouseMove, rowCentre(grid, 4), Qt::NoButton, Qt::LeftButton);
        send(vp, QEvent::MouseMove, rowCentre(grid, 2), Qt::NoButton, Qt::LeftButton);
        send(vp, QEvent::MouseButtonRelease, rowCentre(grid, 2), Qt::LeftButton, Qt::NoButton);
        // Row() stays at the press row 6 (the anchor) while RowSel() follows the mouse to row 2.
        QCOMPARE(grid.Row(), 6);
        QCOMPARE(grid.RowSel(), 2);
        grid.setCol(0);
        grid.setColSel(2);
        // Clip lists the selected block top to bottom with lines split by '\r', so its first line
        // is row 2 across columns 0 to 2.
        QCOMPARE(grid.Clip().split(QLatin1Char('\r')).first(), QStringLiteral("2\tNaam 2\t20"));

        // Click, then shift-click lower down.
        send(vp, QEvent::MouseButtonPress, rowCentre(grid, 3), Qt::LeftButton, Qt::LeftButton);
        send(vp, QEvent::MouseButtonRelease, rowCentre(grid, 3), Qt::LeftButton, Qt::NoButton);
        // Shift on the press extends the selection from the current row 3 instead of moving it.
        send(vp, QEvent::MouseButtonPress, rowCentre(grid, 7), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
        send(vp, QEvent::MouseButtonRelease, rowCentre(grid, 7), Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
        QCOMPARE(grid.Row(), 3);
        QCOMPARE(grid.RowSel(), 7);
        // Model row 4 is grid row 5, inside rows 3 to 7, so it has a background; with
        // HighLightNever the role is empty.
        QVERIFY(grid.model()->index(4, 0).data(Qt::BackgroundRole).isValid()); // row 5 highlighted
        grid.setHighLight(FlexGrid::HighLightNever);
        QVERIFY(!grid.model()->index(4, 0).data(Qt::BackgroundRole).isValid());
    }

    void mouseCellAndEvents()
    {
        FlexGrid grid;
        grid.resize(400, 400);
        fill(grid, 3);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy mouseUp(&grid, &FlexGrid::MouseUp);
        QSignalSpy dblClick(&grid, &FlexGrid::DblClick);

        // Right button on the header row.
        QWidget* header = grid.horizontalHeader()->viewport();
        // The point is 5 pixels into column 1's caption on the header viewport, and the header
        // counts as row 0.
        const QPoint onCaption(grid.horizontalHeader()->sectionViewportPosition(1) + 5, 5);
        send(header, QEvent::MouseButtonPress, onCaption, Qt::RightButton, Qt::RightButton);
        send(header, QEvent::MouseButtonRelease, onCaption, Qt::RightButton, Qt::NoButton);
        QCOMPARE(grid.MouseRow(), 0);
        QCOMPARE(grid.MouseCol(), 1);
        QCOMPARE(mouseUp.size(), 1);
        // The first signal argument is the button: 2 is the value of Qt::RightButton.
        QCOMPARE(mouseUp.at(0).at(0).toInt(), 2);

        // Blank area below the last row.
        const QPoint blank(rowCentre(grid, 1).x(), grid.viewport()->height() - 3);
        send(grid.viewport(), QEvent::MouseButtonPress, blank, Qt::LeftButton, Qt::LeftButton);
        send(grid.viewport(), QEvent::MouseButtonRelease, blank, Qt::LeftButton, Qt::NoButton);
        // MouseRow is -1 there, yet MouseUp still fires and the current row stays the header row.
        QCOMPARE(grid.MouseRow(), -1);
        QCOMPARE(mouseUp.size(), 2);
        QCOMPARE(grid.Row(), 0); // nothing was selected by it

        // MouseRow is taken from the double-click position.
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, rowCentre(grid, 2));
        QCOMPARE(grid.MouseRow(), 2);
        QCOMPARE(dblClick.size(), 1);
    }

    // Dragging a header border changes that column's width (read back as
    // ColWidth) and sends no mouse-up, so the list does not sort; a click
    // on the caption without a drag still does.
    void headerBorderDragResizes()
    {
        FlexGrid grid;
        grid.resize(400, 300);
        fill(grid, 3);
        // 1500 units is 100 pixels, which gives a known border to drag.
        grid.setColWidth(1, 1500);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy mouseUp(&grid, &FlexGrid::MouseUp);
        QHeaderView* header = grid.horizontalHeader();
        QWidget* viewport = header->viewport();
        // The border is the last pixel of column 1's section, where the header offers its resize
        // handle.
        const int border = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
        const QPoint from(border, 5);
        const QPoint to(border + 40, 5);
        // A plain move comes first, as a real pointer reaches the border before it presses.
        send(viewport, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        // 40 pixels wider is 600 more units, giving 2100 units or 140 pixels.
        QCOMPARE(grid.ColWidth(1), 1500 + 40 * 15);
        QCOMPARE(header->sectionSize(1), 140);
        // Column 0 keeps its width of 960 units, which is 64 pixels.
        QCOMPARE(grid.ColWidth(0), 960);
        // A border drag emits no MouseUp, so no sort follows.
        QCOMPARE(mouseUp.size(), 0);

        // A press that moves off and comes back is a drag as well.
        const QPoint caption(header->sectionViewportPosition(0) + 5, 5);
        send(viewport, QEvent::MouseButtonPress, caption, Qt::LeftButton, Qt::LeftButton);
        send(viewport, QEvent::MouseMove, caption + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
        // The pointer returns to the start point, but the press moved, so it still counts as a
        // drag.
        send(viewport, QEvent::MouseMove, caption, Qt::NoButton, Qt::LeftButton);
        send(viewport, QEvent::MouseButtonRelease, caption, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(mouseUp.size(), 0);

        // A click with no movement on column 0's caption emits MouseUp once, at row 0 and column
        // 0, and leaves the widths alone.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, caption);
        QCOMPARE(mouseUp.size(), 1);
        QCOMPARE(grid.MouseRow(), 0);
        QCOMPARE(grid.MouseCol(), 0);
        QCOMPARE(grid.ColWidth(1), 1500 + 40 * 15);
    }

    void topRowScrollsAsFarAsItCan()
    {
        FlexGrid grid;
        grid.resize(300, 200);
        fill(grid, 100);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The number of rows that fit is the viewport's pixel height divided by a data row's pixel
        // height, RowHeight/15.
        const int visible = grid.viewport()->height() / (grid.RowHeight(1) / 15);
        QVERIFY(visible > 2);
        grid.setTopRow(40);
        QCOMPARE(grid.TopRow(), 40);
        QVERIFY(grid.RowIsVisible(40));
        QVERIFY(!grid.RowIsVisible(39));
        // The header row 0 stays shown whatever the top row is.
        QVERIFY(grid.RowIsVisible(0));
        grid.setTopRow(100);
        // Asking past the end clamps so that row 100 sits at the bottom; with 8 visible rows, for
        // example, TopRow becomes 93.
        QCOMPARE(grid.TopRow(), 100 - visible + 1); // the last row at the bottom
        QVERIFY(grid.RowIsVisible(100));
        grid.setTopRow(0);
        // The header row does not scroll, so the lowest top row is 1.
        QCOMPARE(grid.TopRow(), 1);

        // Changed while drawing is off, applied when it is on again.
        grid.setRedraw(false);
        grid.setTopRow(50);
        grid.setRedraw(true);
        QCOMPARE(grid.TopRow(), 50);
        // rowAt(2) is the model row 2 pixels into the viewport, and +1 makes it the grid row,
        // which must be the deferred top row 50.
        QCOMPARE(grid.rowAt(2) + 1, 50);
    }

    void wheelDoesNotScrollTheGrid()
    {
        FlexGrid grid;
        grid.resize(300, 200);
        fill(grid, 100);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QPoint pos = rowCentre(grid, 2);
        // One wheel notch downward (-120) over row 2 is sent straight to the viewport, and TopRow
        // must stay at 1.
        QWheelEvent wheel(pos, grid.viewport()->mapToGlobal(pos), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &wheel);
        QCOMPARE(grid.TopRow(), 1);
    }
};

// FlexGrid is a widget, so this needs a full QApplication, unlike the GUI-less tests.
QTEST_MAIN(tst_FlexGrid)
#include "tst_FlexGrid.moc"
