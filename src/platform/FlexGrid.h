#pragma once

#include <initializer_list>

#include "platform/FlexGridModel.h"

#include <QRect>
#include <QString>
#include <QTableView>

#include <vector>

class QPainter;
class FlexGrid;

// Our grid control: a QTableView over FlexGridModel with the members the
// list windows and the invoice editor use. Rows and columns count from 0;
// row 0 is the one fixed header row; there is no fixed column. Sizes are in
// twips (15 per logical pixel). The selection is one contiguous block of
// whole rows from Row (the anchor) to RowSel (the moving end); while the grid
// has the focus a frame shows the current cell (Row, Col), and none while
// the header row is current (FlexGridDelegate). The grid's own wheel
// scrolling and editing are off. The user changes a column's width by
// dragging its header border (ColWidth reads the new width back); a click on
// the header without a drag reaches the listeners as MouseUp.
//
// An index out of range raises AppError number 381 (SubscriptError),
// "Subscript valt buiten het bereik", with source "FlexGrid".
class FlexGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr long SubscriptError = 381;
    static constexpr long InvalidValueError = 380;

    // ColAlignment values.
    enum Alignment {
        AlignLeftTop = 0, AlignLeftCenter = 1, AlignLeftBottom = 2,
        AlignCenterTop = 3, AlignCenterCenter = 4, AlignCenterBottom = 5,
        AlignRightTop = 6, AlignRightCenter = 7, AlignRightBottom = 8,
        AlignGeneral = 9,
    };
    // Sort values.
    enum SortOrder { SortNone = 0, SortGenericAscending = 1, SortGenericDescending = 2 };
    // HighLight values.
    enum HighLightMode { HighLightNever = 0, HighLightAlways = 1, HighLightWithFocus = 2 };

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // Size of the grid, header row included; Rows 1 leaves only the header row.
    int Rows() const { return m_rows; }
    void setRows(int rows);
    int Cols() const { return m_cols; }
    void setCols(int cols);

    // Empties every cell, the header row included; rows and columns stay.
    void Clear();
    // Appends a row; its cells are the parts of the text split at Tab. Missing
    // parts leave cells empty, parts beyond the last column are dropped.
    void AddItem(const QString& item);
    // The same as AddItem of the cells joined by Tabs, without joining and
    // splitting: the grid shares the callers' texts (the list windows fill
    // 100,000 rows this way).
    void AddRow(const QString* cells, qsizetype count);
    void AddRow(std::initializer_list<QString> cells) { AddRow(cells.begin(), qsizetype(cells.size())); }

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    qint32 RowData(int row) const;
    void setRowData(int row, qint32 value);

    // Column width in twips: the value set is the value read back.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    // Every row, header included, has this height (twips).
    int RowHeight(int row) const;
    // The control's height in twips.
    int Height() const;

    int Row() const { return m_row; }
    void setRow(int row);      // also moves RowSel to the row
    int Col() const { return m_col; }
    void setCol(int col);      // also moves ColSel to the column
    int RowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int ColSel() const { return m_colSel; }
    void setColSel(int col);

    // First visible data row; setting it scrolls as far as the grid can.
    int TopRow() const { return m_topRow; }
    void setTopRow(int row);
    // True when any part of the row shows in the grid.
    bool RowIsVisible(int row) const;
    // Scrolls as little as needed for the data row to show whole.
    void scrollToRow(int row);
    // Makes the row current with all its cells selected, as a click on it
    // does in a list.
    void selectWholeRow(int row)
    {
        setRow(row);
        setCol(0);
        setColSel(Cols() - 1);
    }
    // A data row is selected: the grid holds rows below its header and the
    // current row is not the header.
    bool hasDataRowSelected() const { return m_rows > 1 && m_row != 0; }
    // The row data of the selected block, from the smaller to the larger of
    // the current row and the selection end, top-down.
    QList<qint32> selectedRowData() const;

    // The cell under the pointer at the last mouse event; -1 where there is none.
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }

    bool Redraw() const { return m_redraw; }
    void setRedraw(bool on);
    // Switches the grid's drawing off for its lifetime and back to what it
    // was on every path, an error included (so guards nest).
    class RedrawOff {
    public:
        explicit RedrawOff(FlexGrid& grid)
            : m_grid(grid)
            , m_was(grid.Redraw())
        {
            m_grid.setRedraw(false);
        }
        ~RedrawOff() { m_grid.setRedraw(m_was); }
        RedrawOff(const RedrawOff&) = delete;
        RedrawOff& operator=(const RedrawOff&) = delete;

    private:
        FlexGrid& m_grid;
        bool m_was;
    };
    int HighLight() const { return m_highLight; }
    void setHighLight(int mode);

    // Sorts the rows Row..RowSel (all data rows when both are 0) on the
    // columns Col..ColSel. Stable; row data moves with its row.
    void setSort(int order);

    // The text of the selection: cells joined by Tab, rows by CR.
    QString Clip() const;
    // Row r's cells joined by Tab (the selection text of a one-row selection).
    QString RowText(int row) const;
    // Whether the lower-cased RowText holds the (lower-case) text, found
    // without building the row's text (the find of the list windows).
    bool RowTextContains(int row, const QString& lowerText) const;

    // Page printing. PageRecord is what the caller hands the grid for every
    // page: the painter of the open print job and the rectangle (in the
    // painter's device pixels) to draw the rows in.
    struct PageRecord {
        QPainter* painter = nullptr;
        QRect rect;
        int columns = 0; // the first columns to print; 0 prints every column
    };
    static constexpr long CanPrintPagesAnswer = 0x6F7CE;
    // Answers CanPrintPagesAnswer and starts the page printing at row 1.
    virtual long CanPrintPages();
    // Draws the header row and the next rows that fit into the record's
    // rectangle; answers >= 0 while rows remain, < 0 with the last page. A
    // number or amount prints whole: a column whose widest number is wider,
    // in the printer's font, than the column is printed that much wider, on
    // every page alike. Other texts are clipped to their column.
    virtual long PrintNextPage(const PageRecord& record);
    // Ends the page printing.
    virtual void EndPagePrinting();

    // Comparison used by the generic sort: numbers by value, then dates in
    // the regional short format by date, then texts case-insensitively.
    // Exposed for tests.
    static int compareGeneric(const QString& a, const QString& b);

signals:
    void DblClick();
    // Button 1 left, 2 right, 4 middle; Shift 1 shift, 2 ctrl, 4 alt; X, Y in twips.
    void MouseUp(int Button, int Shift, double X, double Y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class FlexGridModel;

    void checkRow(int row) const;
    void checkCol(int col) const;
    const QString& cell(int row, int col) const { return m_cells[std::size_t(row) * m_cols + col]; }
    QString& cell(int row, int col) { return m_cells[std::size_t(row) * m_cols + col]; }
    bool isSelected(int row) const;
    bool highlightShown() const;
    int rowHeightPixels() const { return m_rowHeightPx; }
    int fullyVisibleDataRows() const;
    int maxTopRow() const;
    void applyTopRow();
    void updateMouseCell(const QPoint& viewportPos, bool onHeader);
    void moveSelectionTo(int row, bool extend);
    static int toButton(Qt::MouseButton button);
    static int toShift(Qt::KeyboardModifiers modifiers);
    static Qt::Alignment toQtAlignment(int alignment);
    void emitMouseUp(QMouseEvent* event, QWidget* source);

    FlexGridModel* m_model;
    std::vector<QString> m_cells;       // m_rows x m_cols, row-major
    std::vector<qint32> m_rowData;      // one per row
    std::vector<int> m_colWidth;        // twips
    std::vector<int> m_colAlignment;
    int m_rows = 1;
    int m_cols = 2;
    int m_row = 0, m_col = 0, m_rowSel = 0, m_colSel = 0;
    int m_topRow = 1;
    int m_mouseRow = -1, m_mouseCol = -1;
    bool m_redraw = true;
    bool m_stale = false;               // cells changed while drawing was off
    bool m_dragging = false;
    // A press on the header: where, and whether it has dragged a column's
    // border (a resize) or moved away since (a drag), so its release sorts nothing.
    bool m_headerPressed = false;
    bool m_headerDragged = false;
    QPoint m_headerPressPos;
    int m_highLight = HighLightAlways;
    int m_rowHeightPx = 19;
    int m_printRow = 1;                 // next row of the page printing
    std::vector<int> m_printWidth; // device pixels per column, for the print under way
    mutable QString m_searchBuffer;     // reused by RowTextContains
};
