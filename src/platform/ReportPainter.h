#pragma once

#include "platform/ReportPage.h"

#include <QSize>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// Paints the page model. The painter is scaled to twips, and fonts are
// sized in twips, so the preview, a printer and a PDF file all show the
// pages exactly as they were paginated.
namespace ReportPainter {

// Paints one page; the painter's unit must be the twip, with the paper's
// top-left corner at the origin.
void paintPage(QPainter& painter, const ReportPage& page);

// Paints every page on a paged device (a printer or a PDF writer), one
// device page per report page, from the corner of the paper. A document
// without pages paints nothing: no blank sheet comes out.
void paintDocument(const ReportDocument& document, QPagedPaintDevice& device);

// Prints on the printer, whose paper and unprintable border
// (CurrentPrinter::unprintableMargins) the document should be paginated for.
// Raises the printer error (CurrentPrinter::PrinterError) when the job
// cannot start or its output cannot be written.
void print(const ReportDocument& document, QPrinter& printer);

// The paper size of a printer in twips, in its orientation.
QSize paperSize(const QPrinter& printer);

// Writes the document as a PDF file on paper of its own size. Raises
// error 75 when the file cannot be written.
void renderToPdf(const ReportDocument& document, const QString& fileName);

} // namespace ReportPainter
