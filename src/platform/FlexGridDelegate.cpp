/*
 * Paints cells through the standard styled delegate, setting or clearing the focus state first so
 * that only the grid's current data cell gets the frame.
 */
#include "platform/FlexGridDelegate.h"

#include "platform/FlexGrid.h"

FlexGridDelegate::FlexGridDelegate(FlexGrid& grid)
    : QStyledItemDelegate(&grid)
    , m_grid(grid)
{
}

void FlexGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Model row r is grid row r + 1 (row 0 is the header).
    const bool current = m_grid.Row() > 0 && index.row() + 1 == m_grid.Row() && index.column() == m_grid.Col();
    QStyleOptionViewItem cell(option);
    // Clearing the flag also removes any focus state the view set for its own current index.
    cell.state.setFlag(QStyle::State_HasFocus, current && m_grid.hasFocus());
    QStyledItemDelegate::paint(painter, cell, index);
}
