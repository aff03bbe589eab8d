/*
 * Paints the page model on Qt paint devices. paintDocument opens a painter on a paged device,
 * scales it from the device's logical dots to twips, and hands each page to paintPage, which draws
 * the page's items in order. print and renderToPdf set up a printer or PDF writer so that the
 * painter's origin is the paper's corner, then call paintDocument. Painting failures come out as
 * error 75, which print turns into the printer error. paperSize converts a printer's full page to
 * twips.
 */
#include "platform/ReportPainter.h"

#include "platform/AppError.h"
#include "platform/CurrentPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <cmath>

namespace {

// Error 75 with the report caption appended. paintDocument throws it when the painter cannot
// begin, a new page cannot start, or the painter cannot end.
AppError cannotPaint(const QString& what)
{
    return AppError(75, QStringLiteral("ReportPainter"), QStringLiteral("Fout in pad/bestandstoegang: ") + what);
}

} // namespace

namespace ReportPainter {

void paintPage(QPainter& painter, const ReportPage& page)
{
    for (const ReportItem& item : page.items) {
        // Only an item with a valid clip is painted inside save/restore, so its clip narrows the
        // caller's clip for that item alone.
        const bool clipped = item.clip.isValid();
        if (clipped) {
            painter.save();
            painter.setClipRect(item.clip, Qt::IntersectClip);
        }
        switch (item.kind) {
        case ReportItem::Text:
            if (item.fill.isValid()) painter.fillRect(item.rect, item.fill);
            // Font and pen change only when they differ from the painter's current state, so runs
            // of text items in one style reuse it.
            if (painter.font() != item.font) painter.setFont(item.font);
            if (painter.pen().color() != item.color || painter.pen().style() != Qt::SolidLine) painter.setPen(item.color);
            for (const ReportTextLine& line : item.lines) painter.drawText(line.baseline, line.text);
            break;
        case ReportItem::Line: {
            // With flat caps a rule ends exactly at its end points instead of sticking out by half
            // its width.
            QPen pen(item.color, item.penWidth);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(item.rect.x(), item.rect.y()),
                             QPointF(item.rect.x() + item.rect.width(), item.rect.y() + item.rect.height()));
            break;
        }
        case ReportItem::Rectangle:
        case ReportItem::RoundedRectangle: {
            painter.setPen(QPen(item.color, item.penWidth));
            painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            const QRectF box(item.rect.x(), item.rect.y(), item.rect.width(), item.rect.height());
            if (item.kind == ReportItem::Rectangle) painter.drawRect(box);
            else painter.drawRoundedRect(box, 10.0, 10.0, Qt::RelativeSize);
            // The brush is reset so a frame's fill does not carry over to later shapes.
            painter.setBrush(Qt::NoBrush);
            break;
        }
        case ReportItem::Image:
            painter.drawImage(QRectF(item.pictureRect), item.picture);
            break;
        }
        if (clipped) painter.restore();
    }
}

void paintDocument(const ReportDocument& document, QPagedPaintDevice& device)
{
    // Returning before begin() means no device page is ever started.
    if (document.pageCount() == 0) return;
    QPainter painter;
    if (!painter.begin(&device)) throw cannotPaint(document.caption);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Dots per twip: at 1200 dpi sx is 1200 / 1440 ≈ 0.833, so a 1440-twip inch spans 1200 dots.
    const qreal sx = device.logicalDpiX() / 1440.0;
    const qreal sy = device.logicalDpiY() / 1440.0;
    for (int i = 0; i < document.pageCount(); ++i) {
        // The device already holds a first page when painting begins, so newPage is called only
        // between pages.
        if (i > 0 && !device.newPage()) throw cannotPaint(document.caption);
        // The scale is saved and restored per page so it never compounds.
        painter.save();
        painter.scale(sx, sy);
        paintPage(painter, document.pages.at(i));
        painter.restore();
    }
    if (!painter.end()) throw cannotPaint(document.caption);
}

QSize paperSize(const QPrinter& printer)
{
    // Millimetres: the unit in which the ISO sizes are exact (points are rounded).
    const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter);
    // Twips are 1440 to the 25.4-mm inch. A4 is 210 × 297 mm, which becomes 11906 × 16838 twips
    // after rounding.
    return QSize(int(std::lround(paper.width() * 1440.0 / 25.4)), int(std::lround(paper.height() * 1440.0 / 25.4)));
}

void print(const ReportDocument& document, QPrinter& printer)
{
    // Full-page mode puts the origin at the paper's corner, which is where paginated coordinates
    // start.
    printer.setFullPage(true);
    if (printer.docName().isEmpty()) printer.setDocName(document.caption);
    // PDF output without a file name cannot be written, so it is rejected before painting starts.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        throw AppError(CurrentPrinter::PrinterError, QStringLiteral("ReportPainter"),
                       QStringLiteral("Printerfout: geen uitvoerbestand"));
    try {
        paintDocument(document, printer);
    } catch (const AppError& error) {
        throw AppError(CurrentPrinter::PrinterError, error.Source(), QStringLiteral("Printerfout: ") + document.caption);
    }
}

void renderToPdf(const ReportDocument& document, const QString& fileName)
{
    QPdfWriter writer(fileName);
    writer.setTitle(document.caption);
    // At 1440 dots per inch one writer unit is one twip, so paintDocument's scale comes out at 1.
    writer.setResolution(1440);
    // Twips / 20 = points: 11906 × 16838 twips become 595.3 × 841.9 pt. ExactMatch keeps that size
    // rather than snapping it to a named paper.
    writer.setPageSize(QPageSize(QSizeF(document.paper.width() / 20.0, document.paper.height() / 20.0),
                                 QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    paintDocument(document, writer);
}

} // namespace ReportPainter
