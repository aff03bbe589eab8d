// The grid's page printing: the rows of the grid, page by page, on a painter.
#include "platform/FlexGrid.h"

#include "platform/AppError.h"
#include "platform/Regional.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Starts a print run at the first data row and drops the measured widths, so the first
// PrintNextPage measures the columns again.
long FlexGrid::CanPrintPages()
{
    m_printRow = 1;
    m_printWidth.clear();
    return CanPrintPagesAnswer;
}

long FlexGrid::PrintNextPage(const PageRecord& record)
{
    if (!record.painter) throw AppError::objectNotSet(QStringLiteral("FlexGrid"));
    QPainter& painter = *record.painter;
    const QRect area = record.rect;
    const double dpiX = painter.device()->logicalDpiX();
    const double dpiY = painter.device()->logicalDpiY();
    // Twips become device pixels at 1440 twips per inch: at 600 dpi the 45-twip padding is 45 *
    // 600 / 1440 = 18.75, rounded to 19.
    auto toDeviceX = [&](int twips) { return static_cast<int>(std::nearbyint(twips * dpiX / 1440.0)); };
    const int rowHeight = std::max(1, static_cast<int>(std::nearbyint(RowHeight(0) * dpiY / 1440.0)));
    const int padding = toDeviceX(45);

    // Restored at the end, so the font and pens set here do not stay on the caller's painter.
    painter.save();
    QFont printFont = font();
    if (printFont.pointSizeF() <= 0) printFont.setPointSizeF(8.25);
    painter.setFont(printFont);
    QPen gridPen(QColor(128, 128, 128));
    gridPen.setWidth(std::max(1, toDeviceX(10)));

    // A positive record.columns prints only that many leading columns (3 of 5 when it is 3); zero
    // or less prints all of them.
    const int columns = record.columns > 0 ? std::min(record.columns, m_cols) : m_cols;
    if (m_printWidth.size() != std::size_t(columns)) {
        // Measured once per print, with the font on the printer's own device,
        // so every page has the same columns.
        const QFontMetrics metrics = painter.fontMetrics();
        m_printWidth.assign(std::size_t(columns), 0);
        for (int c = 0; c < columns; ++c) {
            int width = toDeviceX(m_colWidth[std::size_t(c)]);
            // A column of zero width stays hidden. Any other column widens to fit its widest
            // numeric cell plus padding, while text is clipped instead.
            if (width > 0) {
                for (int row = 1; row < m_rows; ++row) {
                    const QString& text = cell(row, c);
                    if (text.isEmpty() || !Regional::isNumeric(text)) continue;
                    width = std::max(width, metrics.horizontalAdvance(text) + 2 * padding + 2);
                }
            }
            m_printWidth[std::size_t(c)] = width;
        }
    }
    auto drawRow = [&](int row, int top) {
        int x = area.left();
        for (int c = 0; c < columns && x < area.right(); ++c) {
            const int width = std::min(m_printWidth[std::size_t(c)], area.right() - x);
            // The last visible column is cut at the right edge; a zero width is skipped without
            // moving x.
            if (width <= 0) continue;
            const QRect box(x, top, width, rowHeight);
            if (row == 0) painter.fillRect(box, QColor(224, 224, 224));
            painter.setPen(gridPen);
            painter.drawRect(box);
            int alignment = m_colAlignment[std::size_t(c)];
            if (alignment == AlignGeneral)
                alignment = row > 0 && Regional::isNumeric(cell(row, c)) ? AlignRightCenter : AlignLeftCenter;
            painter.setPen(Qt::black);
            painter.save();
            // Clipped so a long text does not spill into the next cell.
            painter.setClipRect(box);
            painter.drawText(box.adjusted(padding, 0, -padding, 0), int(toQtAlignment(alignment)) | Qt::TextSingleLine,
                             cell(row, c));
            painter.restore();
            x += width;
        }
    };

    int top = area.top();
    // The header row heads every page.
    drawRow(0, top);
    top += rowHeight;
    int drawn = 0;
    // At least one row per page, so a page too small for a row cannot loop forever.
    while (m_printRow < m_rows && (top + rowHeight <= area.bottom() + 1 || drawn == 0)) {
        drawRow(m_printRow, top);
        top += rowHeight;
        ++m_printRow;
        ++drawn;
    }
    painter.restore();
    // Returns the next row to print, which is kept for the next call, or -1 once every row is
    // printed.
    return m_printRow < m_rows ? m_printRow : -1;
}

// Ends the run the same way CanPrintPages starts one.
void FlexGrid::EndPagePrinting()
{
    m_printRow = 1;
    m_printWidth.clear();
}
