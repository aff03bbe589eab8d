/*
 * Provides the report printer shared by the program and the conversion of a printer's paper size
 * to twips.
 */
#include "platform/ReportPrinterSource.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

QPrinter& currentReportPrinter()
{
    // The printer is built on first call and kept for the program's life. With no printers, or no
    // printer name, it writes A4 PDF instead, so reports can still be laid out.
    static QPrinter* printer = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinters().isEmpty() || p->printerName().isEmpty()) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setPageSize(QPageSize(QPageSize::A4));
        }
        return p;
    }();
    return *printer;
}

QSize reportPaperSize(const QPrinter& printer)
{
    // Millimetres: the unit in which the ISO sizes are exact (points are rounded).
    const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter);
    // A4 at 210 × 297 mm gives 11906 × 16838 twips.
    return QSize(int(std::lround(paper.width() * 1440.0 / 25.4)), int(std::lround(paper.height() * 1440.0 / 25.4)));
}
