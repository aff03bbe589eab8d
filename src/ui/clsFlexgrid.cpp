/*
 * Sorts, searches and prints a FlexGrid. State shared across calls: the sort column and direction,
 * the search text, the row a search goes on from, and the last hit row. SorteerKolom marks the
 * sorted column's header with "> " or "< ". It sets both search places to the selected row it
 * finds again, so ZoekInGrid goes on from there. AfdrukkenGrid prints the grid page by page on the
 * current printer, with a title and subtitle at the top of each page. Sort and search run with
 * redrawing off through FlexGrid::RedrawOff.
 */
#include "ui/clsFlexgrid.h"

#include "platform/CurrentPrinter.h"
#include "platform/FlexGrid.h"
#include "platform/MessageService.h"
#include "platform/Regional.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace {

// Highlighting off for a print, restored on every path.
class HighLightOff {
public:
    // The constructor saves the highlight and switches it off. The destructor puts it back, also
    // when printing returns early or throws.
    explicit HighLightOff(FlexGrid& grid) : m_grid(grid), m_saved(grid.HighLight()) { m_grid.setHighLight(0); }
    ~HighLightOff() { m_grid.setHighLight(m_saved); }
    HighLightOff(const HighLightOff&) = delete;
    HighLightOff& operator=(const HighLightOff&) = delete;

private:
    FlexGrid& m_grid;
    int m_saved;
};

const QString kAscending = QStringLiteral("> ");
const QString kDescending = QStringLiteral("< ");

int mmToTwips(float millimetres)
{
    // 1 cm is 567 twips: 5 mm gives 5 / 10 * 567 = 283.5, which rounds half-even to 284.
    return static_cast<int>(Regional::roundHalfEven(millimetres / 10.0 * 567.0));
}

} // namespace

void clsFlexgrid::SorteerKolom(qint16 col, FlexGrid& grid)
{
    FlexGrid::RedrawOff redraw(grid);
    // The selected row (the anchor of a block), found again after the sort by
    // its row data and its cells.
    const bool selected = grid.hasDataRowSelected();
    // The row is found again only where both its row data and its row text match the values saved
    // here.
    const qint32 selectedKey = selected ? grid.RowData(grid.Row()) : 0;
    const QString selectedText = selected ? grid.RowText(grid.Row()) : QString();
    if (grid.Rows() > 1) {
        grid.setCol(col);
        grid.setColSel(col);
    }
    grid.setRow(0);
    grid.setRowSel(0);
    // The same column sorted ascending (1) flips to descending (2). Another column, or one already
    // descending, gets ascending. Clicking one column three times gives 1, 2, 1.
    const qint16 direction = (col == m_sortColumn && m_sortDirection == 1) ? 2 : 1;
    m_sortDirection = direction;
    grid.setSort(direction);
    // After a refill with fewer columns the stored column may be gone.
    if (m_sortColumn >= 0 && m_sortColumn < grid.Cols()) {
        const QString caption = grid.TextMatrix(0, m_sortColumn);
        if (caption.startsWith(kAscending) || caption.startsWith(kDescending))
            grid.setTextMatrix(0, m_sortColumn, caption.mid(2));
    }
    m_sortColumn = col;
    grid.setTextMatrix(0, col, (direction == 1 ? kAscending : kDescending) + grid.TextMatrix(0, col));

    // The selected row stays selected and in view; a find goes on from it.
    int row = 0;
    // The first matching data row wins. The result stays 0 when nothing was selected or no row
    // matches.
    for (int r = 1; selected && r < grid.Rows() && row == 0; ++r)
        if (grid.RowData(r) == selectedKey && grid.RowText(r) == selectedText) row = r;
    m_searchPosition = row;
    m_hitRow = row;
    if (row == 0) return;
    grid.selectWholeRow(row);
    grid.scrollToRow(row);
}

void clsFlexgrid::ZoekInGrid(QString text, FlexGrid& grid, QWidget& txtZoek, bool backwards)
{
    QPalette palette = txtZoek.palette();
    // Each search starts from the application's normal background, so the no-hit colour of an
    // earlier failed search goes away.
    palette.setColor(QPalette::Base, QApplication::palette(&txtZoek).color(QPalette::Base));
    txtZoek.setPalette(palette);

    FlexGrid::RedrawOff redraw(grid);
    text = text.toLower();
    if (text != m_searchText) {
        m_searchText = text;
        // New text restarts at position 0, so a forward search first tries row 1.
        m_searchPosition = 0;
    }
    const int lastRow = grid.Rows() - 1;
    // A refill may have left fewer rows than the stored places assume.
    if (m_hitRow > lastRow) m_hitRow = 0;
    // The upper bound lastRow + 1 lets a backwards search start at the last row. With rows 0 to 9,
    // the position is at most 10, and the first row tried is 9.
    m_searchPosition = std::clamp(m_searchPosition, 0, lastRow + 1);

    bool found = false;
    const int step = backwards ? -1 : 1;
    // Each row tried is the selection text of that row selected whole; with
    // drawing off the rows tried in between never show, so only the row
    // found (or the earlier hit) is selected below.
    for (int row = m_searchPosition + step; row >= 1 && row <= lastRow; row += step) {
        if (grid.RowTextContains(row, text)) {
            m_hitRow = row;
            m_searchPosition = row;
            found = true;
            break;
        }
    }
    // Without a hit, the earlier hit stays selected and the box turns the no-hit colour.
    grid.selectWholeRow(m_hitRow);
    if (grid.Row() != 0) grid.setTopRow(grid.Row());
    if (!found) {
        palette.setColor(QPalette::Base, NoHitColour());
        txtZoek.setPalette(palette);
    }
}

void clsFlexgrid::AfdrukkenGrid(FlexGrid& grid, float left, float top, float right, float bottom,
                                const QString& title, const QString& subtitle, qint16 columnLimit)
{
    const int leftTwips = mmToTwips(left);
    const int rightTwips = mmToTwips(right);
    const int topTwips = mmToTwips(top);
    const int bottomTwips = mmToTwips(bottom);
    QPrinter& printer = CurrentPrinter::printer();

    // A limit above the column count is cut to it: a limit of 5 on 3 columns prints 3.
    const int columns = columnLimit > 0 ? std::min<int>(columnLimit, grid.Cols()) : grid.Cols();
    long widthTwips = 0;
    for (int c = 0; c < columns; ++c) widthTwips += grid.ColWidth(c);
    // The page width is converted from millimetres to twips: a 210 mm page gives 210 / 25.4 * 1440
    // ≈ 11906 twips.
    const double pageWidthTwips = printer.pageLayout().fullRect(QPageLayout::Millimeter).width() / 25.4 * 1440.0;
    if (widthTwips > pageWidthTwips - leftTwips - rightTwips) {
        const int answer = msgBox(QStringLiteral("De gegevens zijn te breed om passend af te drukken. U kunt dit ")
                                      + QStringLiteral("voorkomen door de kolommen in de lijst te verkleinen. Doorgaan met printen?"),
                                  int(MessageService::YesNo) | int(MessageService::Exclamation) | int(MessageService::DefaultButton2),
                                  QStringLiteral("LORVANTIS BRANTOVEL"));
        // No is the default button; it cancels the print before anything is sent to the printer.
        if (answer != MessageService::Yes) return;
    }

    HighLightOff highlight(grid);
    // When the grid does not give the expected answer, nothing is printed; the highlight guard
    // still restores the highlight.
    if (grid.CanPrintPages() != FlexGrid::CanPrintPagesAnswer) return;

    QPainter painter;
    try {
        CurrentPrinter::beginJob(painter);
        const double dpiX = painter.device()->logicalDpiX();
        const double dpiY = painter.device()->logicalDpiY();
        // Twips to device pixels: at 600 dpi, 284 twips give 284 * 600 / 1440 = 118.3, which
        // rounds to 118.
        auto pixelsX = [&](double twips) { return static_cast<int>(Regional::roundHalfEven(twips * dpiX / 1440.0)); };
        auto pixelsY = [&](double twips) { return static_cast<int>(Regional::roundHalfEven(twips * dpiY / 1440.0)); };
        auto mmY = [&](double millimetres) { return pixelsY(millimetres * 1440.0 / 25.4); };
        const int printableWidth = painter.device()->width();
        const int printableHeight = painter.device()->height();

        painter.setFont(CurrentPrinter::font());
        const int lineHeight = painter.fontMetrics().height();
        const int titleTop = mmY(10);
        const int subtitleTop = mmY(16);
        // The rows start below the subtitle, never under the heading lines.
        const int rowsTop = std::max(pixelsY(topTwips), subtitleTop + lineHeight + mmY(2));

        FlexGrid::PageRecord record;
        record.painter = &painter;
        record.rect = QRect(QPoint(pixelsX(leftTwips), rowsTop),
                            QPoint(printableWidth - pixelsX(rightTwips), printableHeight - pixelsY(bottomTwips)));
        // The record's column count stays 0 when no column limit is given.
        record.columns = columnLimit > 0 ? columns : 0;
        const int textWidth = std::max(1, record.rect.width());

        // The title and subtitle are drawn on each page before the grid prints its next part. A
        // negative result ends the job; any other result starts a new page.
        for (;;) {
            painter.setFont(CurrentPrinter::font());
            painter.setPen(Qt::black);
            painter.drawText(QRect(record.rect.left(), titleTop, textWidth, lineHeight), Qt::AlignLeft | Qt::AlignTop, title);
            painter.drawText(QRect(record.rect.left(), subtitleTop, textWidth, lineHeight), Qt::AlignLeft | Qt::AlignTop,
                             subtitle);
            if (grid.PrintNextPage(record) < 0) break;
            CurrentPrinter::newPage();
        }
        CurrentPrinter::endJob(painter);
        grid.EndPagePrinting();
    } catch (...) {
        // On any error the job is aborted and page printing ended, then the error goes on to the
        // caller.
        CurrentPrinter::abortJob(painter);
        grid.EndPagePrinting();
        throw;
    }
}
