#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

class FlexGrid;
class QWidget;

// The services of the list grids: sort on a header click, find a text, print
// the grid page by page. One object per list window keeps the sort and
// search state between calls; a refill of the grid does not reset it.
class clsFlexgrid {
public:
    // Sorts all data rows on the column, ascending on the first click and
    // toggling on the next clicks of the same column; the caption of the
    // sorted column gets "> " (ascending) or "< " (descending). Afterwards
    // the row that was selected is selected again, on its new place and in
    // view, and the next find starts after it; with no row selected the
    // header row stays the current row and a find starts at the top.
    void SorteerKolom(qint16 col, FlexGrid& grid);

    // Finds the next (backwards: previous) row holding the text, without
    // wrapping, selects it and scrolls it to the top; colours txtZoek
    // NoHitColour when nothing is found.
    void ZoekInGrid(QString text, FlexGrid& grid, QWidget& txtZoek, bool backwards);

    // Prints the grid on the current printer: margins in millimetres, the
    // title at 10 mm and the subtitle at 16 mm from the top of every page,
    // the rows below them. A column limit of 0 prints every column, N the
    // first N. Asks first when the columns are wider than the page.
    void AfdrukkenGrid(FlexGrid& grid, float left, float top, float right, float bottom, const QString& title,
                       const QString& subtitle, qint16 columnLimit);

    static QColor NoHitColour() { return QColor(255, 224, 255); }

    qint32 SortColumn() const { return m_sortColumn; }
    qint16 SortDirection() const { return m_sortDirection; }
    qint32 HitRow() const { return m_hitRow; }

private:
    qint32 m_sortColumn = 0;
    qint16 m_sortDirection = 0;
    QString m_searchText;
    qint32 m_searchPosition = 0;
    qint32 m_hitRow = 0;
};
