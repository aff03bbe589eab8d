#pragma once

#include <QStyledItemDelegate>

class FlexGrid;

// Paints a FlexGrid's cells. The focus frame goes around the grid's current
// cell (Row, Col) while the grid has the focus, and around no cell while the
// header row is current: the table view's own current index, which it sets
// to the first cell when the grid gets the focus, frames nothing, so the
// row that looks current is always the row that is selected.
class FlexGridDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit FlexGridDelegate(FlexGrid& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    FlexGrid& m_grid;
};
