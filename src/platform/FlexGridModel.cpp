/*
 * Presents the grid's cells to the table view, with model rows one less than grid rows because
 * grid row 0 is shown by the horizontal header. The view sees only the published row and column
 * counts, which change only through the publish calls. The grid must change its cell storage first
 * and then publish a reset, appended rows or changed cells.
 */
#include "platform/FlexGridModel.h"

#include "platform/FlexGrid.h"
#include "platform/Regional.h"

#include <algorithm>

FlexGridModel::FlexGridModel(FlexGrid& grid) : QAbstractTableModel(&grid), m_grid(grid) {}

int FlexGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_publishedRows;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_publishedCols;
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row() + 1;
    const int col = index.column();
    // Published counts can run ahead of the grid's storage, so indexes past the stored rows or
    // columns give no data.
    if (!index.isValid() || row >= m_grid.m_rows || col >= m_grid.m_cols) return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_grid.cell(row, col);
    case Qt::TextAlignmentRole: {
        int alignment = m_grid.m_colAlignment[std::size_t(col)];
        // General alignment is chosen per cell: a text Regional::isNumeric accepts is
        // right-aligned, any other text left-aligned.
        if (alignment == FlexGrid::AlignGeneral)
            alignment = Regional::isNumeric(m_grid.cell(row, col)) ? FlexGrid::AlignRightCenter : FlexGrid::AlignLeftCenter;
        return QVariant::fromValue(FlexGrid::toQtAlignment(alignment));
    }
    case Qt::BackgroundRole:
        if (m_grid.highlightShown() && m_grid.isSelected(row)) return m_grid.palette().brush(QPalette::Highlight);
        return {};
    case Qt::ForegroundRole:
        if (m_grid.highlightShown() && m_grid.isSelected(row)) return m_grid.palette().brush(QPalette::HighlightedText);
        return {};
    default:
        return {};
    }
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_grid.m_cols) return {};
    if (role == Qt::DisplayRole) return m_grid.cell(0, section);
    if (role == Qt::TextAlignmentRole) {
        const int alignment = m_grid.m_colAlignment[std::size_t(section)];
        return QVariant::fromValue(
            FlexGrid::toQtAlignment(alignment == FlexGrid::AlignGeneral ? FlexGrid::AlignLeftCenter : alignment));
    }
    return {};
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void FlexGridModel::publishAll()
{
    beginResetModel();
    // The header row is not a model row, so a grid of 1 row publishes 0 rows.
    m_publishedRows = m_grid.m_rows - 1;
    m_publishedCols = m_grid.m_cols;
    endResetModel();
}

// Example: with 5 rows published and 8 grid rows, model rows 5 and 6 are inserted and 7 become
// published.
void FlexGridModel::publishAppendedRow()
{
    const int first = m_publishedRows;
    const int last = m_grid.m_rows - 2;
    if (last < first) return;
    beginInsertRows({}, first, last);
    m_publishedRows = last + 1;
    endInsertRows();
}

void FlexGridModel::publishCell(int row, int col)
{
    if (row == 0) emit headerDataChanged(Qt::Horizontal, col, col);
    else emit dataChanged(index(row - 1, col), index(row - 1, col));
}

void FlexGridModel::publishRows(int first, int last)
{
    // Row 0 is the header and has no model row, so the range starts at grid row 1 at the earliest.
    first = std::max(first, 1);
    if (last < first || m_publishedCols == 0) return;
    emit dataChanged(index(first - 1, 0), index(last - 1, m_publishedCols - 1));
}
