#pragma once

#include <QAbstractTableModel>

class FlexGrid;

// The cells of a FlexGrid: row 0 is the header row, every row carries one
// 32-bit row data value. The table view shows the data rows; row 0 is shown
// by the horizontal header. Rows are stored flat (row-major), so a grid of
// 100,000 rows costs one QString per cell and one integer per row.
class FlexGridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FlexGridModel(FlexGrid& grid);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // What the view knows: while the grid's drawing is off the cells change
    // without signals and the view is brought up to date in one reset.
    void publishAll();
    void publishAppendedRow();
    void publishCell(int row, int col);
    void publishRows(int first, int last);
    int publishedRows() const { return m_publishedRows; }
    int publishedCols() const { return m_publishedCols; }

private:
    FlexGrid& m_grid;
    int m_publishedRows = 0; // data rows the view knows of
    int m_publishedCols = 0;
};
