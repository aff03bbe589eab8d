#include "platform/ReportPrinterSource.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

QPrinter& currentReportPrinter()
{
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
    const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Point);
    return QSize(int(std::lround(paper.width() * 20.0)), int(std::lround(paper.height() * 20.0)));
}
