/*
 * Builds the text items of envelope and label pages in twips and prints a finished document on the
 * current printer. font gives an Arial sized in twips, and textLine and linesInCell measure
 * strings with that font's metrics to turn them into ReportItems placed by their top.
 * printableArea and printableRect report how much of the paper a layout may use. printJob then
 * paints each page, scaling twips to the printer's dots. printableRect and printJob take the same
 * Origin, so a rect measured from one corner is painted from that same corner.
 */
#include "catalogue/AddressPrint.h"

#include "platform/CurrentPrinter.h"
#include "platform/Regional.h"
#include "platform/ReportFont.h"
#include "platform/ReportPainter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace AddressPrint {

QFont font(double pointSize)
{
    ReportFont font;
    font.family = QStringLiteral("Arial");
    font.pointSize = pointSize;
    return font.toTwipsFont();
}

ReportItem textLine(const QString& text, QPointF topLeft, const QFont& font, const QString& name)
{
    // The metrics are in the units the font is sized in, which are twips for a font from font().
    const QFontMetricsF metrics(font);
    ReportItem item;
    item.kind = ReportItem::Text;
    item.controlName = name;
    item.font = font;
    item.ascent = metrics.ascent();
    item.lineHeight = metrics.height();
    // The rect is as wide as the text's advance and one line high, rounded to whole units.
    item.rect = QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height())).toRect();
    // The stored point is the baseline, one ascent below the top.
    item.lines.append({text, QPointF(topLeft.x(), topLeft.y() + metrics.ascent())});
    return item;
}

ReportItem linesInCell(const QStringList& lines, QPointF topLeft, double spacing, const QFont& font,
    const QString& name, const QRect& cell)
{
    // This is the width from the text's left edge to the cell's right edge: a cell at x 1000 and
    // 2000 wide with text at 1200 leaves 1800. It is negative when the text starts past the cell,
    // so qMax clamps the elide width to 0.
    const double room = cell.x() + cell.width() - topLeft.x();
    const QFontMetricsF metrics(font);
    auto fitted = [&](const QString& text) {
        return metrics.horizontalAdvance(text) <= room ? text
                                                       : metrics.elidedText(text, Qt::ElideRight, qMax(0.0, room));
    };
    // lines.value(0) gives an empty string when the list is empty, so the item always holds at
    // least one line.
    ReportItem item = textLine(fitted(lines.value(0)), topLeft, font, name);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString shown = fitted(lines.at(i));
        const QPointF top(topLeft.x(), topLeft.y() + i * spacing);
        item.lines.append({shown, QPointF(top.x(), top.y() + item.ascent)});
        // The bounding rect grows over every line and is cut to the cell afterwards.
        item.rect |= QRectF(top, QSizeF(metrics.horizontalAdvance(shown), metrics.height())).toRect();
        // Only items with a second line take the spacing as their line height; a single line keeps
        // the font's height.
        item.lineHeight = spacing;
    }
    item.rect = item.rect.intersected(cell);
    item.clip = cell;
    return item;
}

double lineHeight(const QFont& font)
{
    return QFontMetricsF(font).height();
}

bool printsToFile(const QPrinter& printer)
{
    // Both a PDF format and any output file name count as printing to a file.
    return printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty();
}

QSize printableArea(const QPrinter& printer)
{
    // From the paper's size and the margins in the units they are defined in
    // (Qt's own conversions round to whole points or hundredths).
    const QPageLayout layout = printer.pageLayout();
    const QPageSize paper = layout.pageSize();
    // Multiplying the size in its defining unit avoids Qt's rounded conversions.
    QSizeF size = paper.definitionSize() * CurrentPrinter::twipsPerUnit(int(paper.definitionUnits()));
    // The definition size does not follow the orientation, so it is swapped for landscape.
    if (layout.orientation() == QPageLayout::Landscape) size.transpose();
    const QMarginsF margins = layout.margins() * CurrentPrinter::twipsPerUnit(int(layout.units()));
    // Rounding is half to even: 11905.5 gives 11906, and 11904.5 gives 11904.
    auto whole = [](double twips) { return int(Regional::roundHalfEven(twips)); };
    return QSize(whole(size.width() - margins.left() - margins.right()),
        whole(size.height() - margins.top() - margins.bottom()));
}

QRect printableRect(const QPrinter& printer, Origin origin)
{
    const QRect border = CurrentPrinter::printableRect(printer);
    if (origin == Origin::Paper) return border;
    // The printable area's corner where the printer puts it: Qt takes its
    // margins to whole points, so it may lie a little inside the border.
    QPageLayout layout = printer.pageLayout();
    // In StandardMode the paint rect is the paper less its margins, which puts its top-left at the
    // printable area's corner.
    layout.setMode(QPageLayout::StandardMode);
    const QPoint corner = layout.paintRectPixels(printer.resolution()).topLeft();
    // Dots are turned into twips and floored: at 600 dpi, a corner 100 dots in becomes 240 twips.
    const QPoint twips(int(std::floor(corner.x() * 1440.0 / printer.resolution())),
        int(std::floor(corner.y() * 1440.0 / printer.resolution())));
    return border.translated(-twips);
}

void printJob(const ReportDocument& document, Origin origin)
{
    QPrinter& printer = CurrentPrinter::printer();
    // The painter's origin: the printable area's corner, or the paper's; the
    // printer is left as it was found for the prints that follow.
    struct FullPage {
        QPrinter& printer;
        // The mode is taken at construction, and the destructor puts it back both on return and
        // when an exception leaves.
        const bool before = printer.fullPage();
        ~FullPage() { printer.setFullPage(before); }
    } restore {printer};
    // In full-page mode the painter's origin is the paper's corner; otherwise it is the printable
    // area's corner.
    printer.setFullPage(origin == Origin::Paper);
    printer.setDocName(document.caption);
    QPainter painter;
    try {
        CurrentPrinter::beginJob(painter);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // This factor turns twips into the printer's logical dots: at 600 dpi it is 600 / 1440,
        // about 0.417.
        const qreal sx = printer.logicalDpiX() / 1440.0;
        const qreal sy = printer.logicalDpiY() / 1440.0;
        for (int i = 0; i < document.pageCount(); ++i) {
            // A new page is started only between pages, so no blank page follows the last one.
            if (i > 0) CurrentPrinter::newPage();
            // Saving and restoring around the scale keeps it from building up from page to page.
            painter.save();
            painter.scale(sx, sy);
            ReportPainter::paintPage(painter, document.pages.at(i));
            painter.restore();
        }
        CurrentPrinter::endJob(painter);
    } catch (...) {
        CurrentPrinter::abortJob(painter);
        throw;
    }
}

} // namespace AddressPrint
