/*
 * Implements FlexGrid, a table view that keeps its own cells as a flat row-major vector of
 * strings, with one integer per row and a width in twips and an alignment per column, and shows
 * them through FlexGridModel. Row 0 is the header row, and the model publishes rows 1 onward.
 * While redraw is off, changes only set m_stale, and turning redraw on republishes everything.
 * While it is on, a single edit publishes just the changed cell or appended row. Indexes are
 * checked, and the top row is kept as a 1-based data row in step with the scroll bar.
 */
#include "platform/FlexGrid.h"

#include "platform/AppError.h"
#include "platform/FlexGridDelegate.h"
#include "platform/Regional.h"
#include "platform/Twips.h"

#include <QDate>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

const QString kSource = QStringLiteral("FlexGrid");

char16_t lowerUnit(char16_t c)
{
    // ASCII letters are lowered by adding 32, which skips the Unicode lookup in the common case.
    if (c < 128) return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return QChar::toLower(c);
}

// Whether the lower-cased haystack holds the (lower-case) needle.
bool containsLowered(QStringView haystack, QStringView needle)
{
    const qsizetype n = needle.size();
    if (n == 0) return true;
    const char16_t* h = reinterpret_cast<const char16_t*>(haystack.data());
    const char16_t* k = reinterpret_cast<const char16_t*>(needle.data());
    // Plain search that compares lowered haystack characters with the needle as given; the needle
    // must already be lower-case, as it is never lowered here.
    for (qsizetype i = 0; i + n <= haystack.size(); ++i) {
        if (lowerUnit(h[i]) != k[0]) continue;
        qsizetype j = 1;
        while (j < n && lowerUnit(h[i + j]) == k[j]) ++j;
        if (j == n) return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------- grid

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), m_model(new FlexGridModel(*this))
{
    // Cell (r, c) lives at index r × m_cols + c; storage starts sized for the default row and
    // column counts.
    m_cells.resize(std::size_t(m_rows) * m_cols);
    m_rowData.resize(std::size_t(m_rows), 0);
    m_colWidth.assign(std::size_t(m_cols), 960);
    m_colAlignment.assign(std::size_t(m_cols), AlignGeneral);
    // Rows are the font height plus 6 pixels, never under 19.
    m_rowHeightPx = std::max(19, fontMetrics().height() + 6);

    setModel(m_model);
    setItemDelegate(new FlexGridDelegate(*this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setFocusPolicy(Qt::StrongFocus);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(m_rowHeightPx);

    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(0);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setFixedHeight(m_rowHeightPx);
    header->viewport()->installEventFilter(this);
    header->viewport()->setMouseTracking(true);
    viewport()->setMouseTracking(true);

    // The model is published before the widths are set, because header sections exist only for
    // published columns.
    m_model->publishAll();
    for (int c = 0; c < m_cols; ++c) header->resizeSection(c, Twips::toPixels(m_colWidth[std::size_t(c)]));
    // A border dragged by the user gives the column its new width.
    connect(header, &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        // Resizes outside a header press are ignored, so widths set in code are not turned back
        // from pixels and lose no precision.
        if (!m_headerPressed || col < 0 || col >= m_cols) return;
        m_headerDragged = true;
        m_colWidth[std::size_t(col)] = Twips::fromPixels(size);
    });
}

FlexGrid::~FlexGrid() = default;

// Raises SubscriptError for a row outside 0 to Rows - 1; every indexed accessor goes through this
// or checkCol.
void FlexGrid::checkRow(int row) const
{
    if (row < 0 || row >= m_rows) throw AppError(SubscriptError, kSource, QStringLiteral("Subscript valt buiten het bereik"));
}

void FlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= m_cols) throw AppError(SubscriptError, kSource, QStringLiteral("Subscript valt buiten het bereik"));
}

// ---- size and cells

void FlexGrid::setRows(int rows)
{
    // At least the header row must remain, so zero or fewer rows raises the invalid value error.
    if (rows < 1) throw AppError(InvalidValueError, kSource, QStringLiteral("Ongeldige waarde voor eigenschap"));
    if (rows == m_rows) return;
    const int old = m_rows;
    m_cells.resize(std::size_t(rows) * m_cols);
    m_rowData.resize(std::size_t(rows), 0);
    m_rows = rows;
    // The current and selection rows are clamped into the new range.
    m_row = std::min(m_row, rows - 1);
    m_rowSel = std::min(m_rowSel, rows - 1);
    // With redraw off the change is only marked stale and shown when redraw is turned on again.
    if (!m_redraw) { m_stale = true; return; }
    // When rows grew and the model showed every old data row, the model is told of an appended
    // row; any other change republishes everything through setRedraw.
    if (rows > old && old - 1 == m_model->publishedRows()) m_model->publishAppendedRow();
    else setRedraw(true);
    // Shrinking can leave the top row past the end, so it is clamped before the scroll bar is set.
    m_topRow = std::clamp(m_topRow, 1, maxTopRow());
    applyTopRow();
}

void FlexGrid::setCols(int cols)
{
    if (cols < 1) throw AppError(InvalidValueError, kSource, QStringLiteral("Ongeldige waarde voor eigenschap"));
    if (cols == m_cols) return;
    // Each row's kept cells move into a vector of the new width; cells past it are dropped and new
    // ones start empty. Example: 3 rows of 4 columns cut to 2 keep columns 0 and 1 of each row.
    std::vector<QString> cells(std::size_t(m_rows) * cols);
    const int keep = std::min(cols, m_cols);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < keep; ++c) cells[std::size_t(r) * cols + c] = std::move(cell(r, c));
    m_cells.swap(cells);
    m_cols = cols;
    m_colWidth.resize(std::size_t(cols), 960);
    m_colAlignment.resize(std::size_t(cols), AlignGeneral);
    m_col = std::min(m_col, cols - 1);
    m_colSel = std::min(m_colSel, cols - 1);
    // Always marked stale, because the model's column count no longer matches; setRedraw
    // republishes it.
    m_stale = true;
    if (m_redraw) setRedraw(true);
}

void FlexGrid::Clear()
{
    // Every cell is emptied, the header row included, while the row count and row data stay.
    for (QString& text : m_cells) text.clear();
    if (!m_redraw) { m_stale = true; return; }
    // Data rows and the header are announced separately, because the header row is not a model
    // row.
    m_model->publishRows(1, m_rows - 1);
    emit m_model->headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
}

void FlexGrid::AddItem(const QString& item)
{
    m_cells.resize(m_cells.size() + std::size_t(m_cols));
    m_rowData.push_back(0);
    QString* row = &m_cells[std::size_t(m_rows) * m_cols];
    int col = 0;
    qsizetype start = 0;
    // Splits on Tabs, one part per column; text after the Tab that ends the last column is
    // dropped. Example with 3 columns: "a\tb\tc\td" gives "a", "b", "c". A lone "a" fills column 0
    // and leaves the rest empty.
    while (col < m_cols) {
        const qsizetype tab = item.indexOf(QLatin1Char('\t'), start);
        if (tab < 0) {
            // When no Tab was found at all, the whole item is assigned without calling mid().
            row[col] = start == 0 ? item : item.mid(start);
            break;
        }
        row[col++] = item.mid(start, tab - start);
        start = tab + 1;
    }
    ++m_rows;
    if (!m_redraw) { m_stale = true; return; }
    // After the increment, m_rows - 2 published data rows means the model was current before this
    // row, so only the new row is published.
    if (m_model->publishedRows() == m_rows - 2) m_model->publishAppendedRow();
    else setRedraw(true);
}

void FlexGrid::AddRow(const QString* cells, qsizetype count)
{
    m_cells.resize(m_cells.size() + std::size_t(m_cols));
    m_rowData.push_back(0);
    QString* row = &m_cells[std::size_t(m_rows) * m_cols];
    // Cells past the column count are ignored; missing ones stay empty.
    for (qsizetype col = 0; col < count && col < m_cols; ++col) row[col] = cells[col];
    ++m_rows;
    if (!m_redraw) { m_stale = true; return; }
    if (m_model->publishedRows() == m_rows - 2) m_model->publishAppendedRow();
    else setRedraw(true);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    return cell(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    checkRow(row);
    checkCol(col);
    cell(row, col) = text;
    if (!m_redraw) { m_stale = true; return; }
    m_model->publishCell(row, col);
}

qint32 FlexGrid::RowData(int row) const
{
    checkRow(row);
    return m_rowData[std::size_t(row)];
}

QList<qint32> FlexGrid::selectedRowData() const
{
    // Row and RowSel may be in either order; row 0's key is included when the range reaches it.
    const int first = std::min(m_row, m_rowSel);
    const int last = std::max(m_row, m_rowSel);
    QList<qint32> keys;
    keys.reserve(last - first + 1);
    for (int row = first; row <= last; ++row) keys.append(RowData(row));
    return keys;
}

void FlexGrid::setRowData(int row, qint32 value)
{
    checkRow(row);
    m_rowData[std::size_t(row)] = value;
}

int FlexGrid::ColWidth(int col) const
{
    checkCol(col);
    return m_colWidth[std::size_t(col)];
}

void FlexGrid::setColWidth(int col, int twips)
{
    checkCol(col);
    if (twips < 0) throw AppError(InvalidValueError, kSource, QStringLiteral("Ongeldige waarde voor eigenschap"));
    m_colWidth[std::size_t(col)] = twips;
    // Only a published column has a header section to resize; otherwise the stored width is
    // applied at the next republish.
    if (col < m_model->publishedCols()) horizontalHeader()->resizeSection(col, Twips::toPixels(twips));
}

int FlexGrid::ColAlignment(int col) const
{
    checkCol(col);
    return m_colAlignment[std::size_t(col)];
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    checkCol(col);
    if (alignment < AlignLeftTop || alignment > AlignGeneral)
        throw AppError(InvalidValueError, kSource, QStringLiteral("Ongeldige waarde voor eigenschap"));
    m_colAlignment[std::size_t(col)] = alignment;
    if (m_redraw) viewport()->update();
}

int FlexGrid::RowHeight(int row) const
{
    checkRow(row);
    // All rows share one pixel height, so any valid row reports that height in twips.
    return m_rowHeightPx * Twips::PerPixel;
}

int FlexGrid::Height() const
{
    return height() * Twips::PerPixel;
}

Qt::Alignment FlexGrid::toQtAlignment(int alignment)
{
    // Codes outside the centre and right ranges are left-aligned. For codes 0 to 8, code % 3 gives
    // top for 0, centre for 1 and bottom for 2, and any other code is centred vertically. Example:
    // 5 gives bottom.
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment >= AlignCenterTop && alignment <= AlignCenterBottom) horizontal = Qt::AlignHCenter;
    else if (alignment >= AlignRightTop && alignment <= AlignRightBottom) horizontal = Qt::AlignRight;
    Qt::Alignment vertical = Qt::AlignVCenter;
    if (alignment >= 0 && alignment <= 8) {
        if (alignment % 3 == 0) vertical = Qt::AlignTop;
        else if (alignment % 3 == 2) vertical = Qt::AlignBottom;
    }
    return horizontal | vertical;
}

// ---- selection and scrolling

bool FlexGrid::isSelected(int row) const
{
    // Row and RowSel both on the header row means no selection; otherwise the header row is never
    // counted as selected.
    if (m_row == 0 && m_rowSel == 0) return false;
    const int first = std::max(1, std::min(m_row, m_rowSel));
    const int last = std::max(m_row, m_rowSel);
    return row >= first && row <= last;
}

bool FlexGrid::highlightShown() const
{
    if (m_highLight == HighLightNever) return false;
    if (m_highLight == HighLightWithFocus) return hasFocus();
    return true;
}

// Setting Row also collapses the selection to that row; a later setRowSel extends it again.
void FlexGrid::setRow(int row)
{
    checkRow(row);
    m_row = row;
    m_rowSel = row;
    if (m_redraw) viewport()->update();
}

void FlexGrid::setCol(int col)
{
    checkCol(col);
    m_col = col;
    m_colSel = col;
    if (m_redraw) viewport()->update(); // the focus frame moves along
}

void FlexGrid::setRowSel(int row)
{
    checkRow(row);
    m_rowSel = row;
    if (m_redraw) viewport()->update();
}

void FlexGrid::setColSel(int col)
{
    checkCol(col);
    m_colSel = col;
}

int FlexGrid::fullyVisibleDataRows() const
{
    // A partly shown row at the bottom is not counted.
    return std::max(0, viewport()->height() / m_rowHeightPx);
}

int FlexGrid::maxTopRow() const
{
    const int dataRows = m_rows - 1;
    // The highest top row that still fills the view, and at least 1. Example: 20 data rows with 8
    // fully visible give 13, showing rows 13 to 20.
    return std::max(1, dataRows - std::max(1, fullyVisibleDataRows()) + 1);
}

void FlexGrid::setTopRow(int row)
{
    checkRow(row);
    m_topRow = std::clamp(row, 1, maxTopRow());
    applyTopRow();
}

void FlexGrid::applyTopRow()
{
    // While redraw is off or the model is stale, m_topRow is only kept; setRedraw applies it after
    // republishing.
    if (!m_redraw || m_stale) return;
    // Pending layout runs first so the scroll bar's range covers rows just published.
    executeDelayedItemsLayout();
    updateGeometries();
    // Scroll value 0 is data row 1, hence the offset of one.
    verticalScrollBar()->setValue(m_topRow - 1);
    // The view may scroll less far than asked; its answer is the top row.
    m_topRow = std::max(1, verticalScrollBar()->value() + 1);
}

void FlexGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Scrolling by the user keeps m_topRow in step with the scroll bar.
    if (dy != 0 && m_redraw && !m_stale) m_topRow = std::max(1, verticalScrollBar()->value() + 1);
}

bool FlexGrid::RowIsVisible(int row) const
{
    checkRow(row);
    if (!isVisible()) return false;
    if (row == 0) return true;
    if (row < m_topRow) return false;
    // A row counts as visible when its top lies inside the viewport, even if cut off. Example: top
    // row 5, rows of 20 px and a 100 px viewport make rows 5 to 9 visible.
    return (row - m_topRow) * m_rowHeightPx < viewport()->height();
}

void FlexGrid::setRedraw(bool on)
{
    m_redraw = on;
    // Repaints of both viewports pause with redraw, so batched changes do not paint each step.
    viewport()->setUpdatesEnabled(on);
    horizontalHeader()->viewport()->setUpdatesEnabled(on);
    if (!on) return;
    // Republishes when marked stale or when the model's counts differ from the grid's, then sets
    // every column width again for the new sections.
    if (m_stale || m_model->publishedRows() != m_rows - 1 || m_model->publishedCols() != m_cols) {
        m_stale = false;
        m_model->publishAll();
        for (int c = 0; c < m_cols; ++c) horizontalHeader()->resizeSection(c, Twips::toPixels(m_colWidth[std::size_t(c)]));
        m_topRow = std::clamp(m_topRow, 1, maxTopRow());
    }
    applyTopRow();
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

void FlexGrid::setHighLight(int mode)
{
    if (mode < HighLightNever || mode > HighLightWithFocus)
        throw AppError(InvalidValueError, kSource, QStringLiteral("Ongeldige waarde voor eigenschap"));
    m_highLight = mode;
    if (m_redraw) viewport()->update();
}

// ---- selection text

QString FlexGrid::RowText(int row) const
{
    checkRow(row);
    // The capacity is every cell's length plus one Tab between neighbours, so the text is built in
    // one allocation.
    qsizetype size = m_cols - 1;
    for (int c = 0; c < m_cols; ++c) size += cell(row, c).size();
    QString text;
    text.reserve(size);
    for (int c = 0; c < m_cols; ++c) {
        if (c > 0) text += QLatin1Char('\t');
        text += cell(row, c);
    }
    return text;
}

bool FlexGrid::RowTextContains(int row, const QString& lowerText) const
{
    checkRow(row);
    if (!lowerText.contains(QLatin1Char('\t'))) {
        // Without a Tab the text cannot span two cells: each cell is searched
        // where it lies, lower-cased one character at a time.
        for (int c = 0; c < m_cols; ++c)
            if (containsLowered(cell(row, c), lowerText)) return true;
        return false;
    }
    // The joined row is built in a member buffer reused across calls, which saves an allocation
    // per row.
    QString& text = m_searchBuffer;
    text.resize(0); // keeps the buffer's capacity
    for (int c = 0; c < m_cols; ++c) {
        if (c > 0) text += QLatin1Char('\t');
        text += cell(row, c);
    }
    text = std::move(text).toLower(); // in place: the buffer is not shared
    return text.contains(lowerText);
}

QString FlexGrid::Clip() const
{
    const int firstRow = std::min(m_row, m_rowSel), lastRow = std::max(m_row, m_rowSel);
    const int firstCol = std::min(m_col, m_colSel), lastCol = std::max(m_col, m_colSel);
    // A whole single row is returned through RowText.
    if (firstCol == 0 && lastCol == m_cols - 1 && firstRow == lastRow) return RowText(firstRow);
    QString text;
    // Any other selection joins its rectangle's rows with CR and its cells with Tab.
    for (int r = firstRow; r <= lastRow; ++r) {
        if (r > firstRow) text += QLatin1Char('\r');
        for (int c = firstCol; c <= lastCol; ++c) {
            if (c > firstCol) text += QLatin1Char('\t');
            text += cell(r, c);
        }
    }
    return text;
}
