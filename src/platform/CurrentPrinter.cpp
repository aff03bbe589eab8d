/*
 * Holds the program's current printer and font as function-local statics; the printer is made only
 * when first asked for. Print jobs run through beginJob, newPage and endJob, and each turns a
 * failure into AppError PrinterError with a description from describe. abortJob discards a job
 * after an error. The measuring helpers turn the page layout's minimum margins into twips.
 */
#include "platform/CurrentPrinter.h"

#include "platform/AppError.h"
#include "platform/ReportPainter.h"

#include <QFile>
#include <QPainter>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <memory>

namespace {

const QString kSource = QStringLiteral("Printer");

std::unique_ptr<QPrinter>& current()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

QFont& currentFont()
{
    static QFont font(QStringLiteral("Arial"), 10);
    return font;
}

std::unique_ptr<QPrinter> makeSystemDefault()
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // With printers installed but none set as default, the first one is used rather than PDF
    // output.
    if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty()) info = QPrinterInfo::availablePrinters().first();
    if (info.isNull()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // This PDF printer has no output file, so beginJob refuses it until a file name is given.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        return printer;
    }
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

AppError printerError(const QString& what)
{
    return AppError(CurrentPrinter::PrinterError, kSource, QStringLiteral("Printerfout: ") + what);
}

QString describe(const QPrinter& printer)
{
    // A PDF printer, or any printer writing to a file, is described by its file; any other printer
    // by its name.
    if (printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty())
        return printer.outputFileName().isEmpty() ? QStringLiteral("geen printer en geen uitvoerbestand")
                                                  : QStringLiteral("kan niet schrijven naar ") + printer.outputFileName();
    return QStringLiteral("kan niet afdrukken op ") + printer.printerName();
}

} // namespace

QPrinter& CurrentPrinter::printer()
{
    if (!current()) current() = makeSystemDefault();
    return *current();
}

QFont CurrentPrinter::font()
{
    return currentFont();
}

void CurrentPrinter::setFont(const QFont& font)
{
    currentFont() = font;
}

void CurrentPrinter::useSystemDefault()
{
    current() = makeSystemDefault();
}

void CurrentPrinter::usePdfFile(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    current() = std::move(printer);
}

void CurrentPrinter::copySettings(const QPrinter& from, QPrinter& to)
{
    // Only a native printer with a name is chosen by name; any other choice becomes PDF output to
    // the chosen file name.
    if (from.outputFormat() == QPrinter::NativeFormat && !from.printerName().isEmpty()) {
        to.setOutputFileName(from.outputFileName());
        to.setPrinterName(from.printerName());
    } else {
        to.setOutputFileName(from.outputFileName());
        to.setOutputFormat(QPrinter::PdfFormat);
    }
    to.setCopyCount(from.copyCount());
    to.setDuplex(from.duplex());
    to.setColorMode(from.colorMode());
    to.setPageLayout(from.pageLayout());
}

void CurrentPrinter::setPaperSize(QPrinter& printer, const QPageSize& size)
{
    // The border and its units are read before the new size is set. They are put back only when
    // the new layout reports no border and the old one had one.
    const QMarginsF border = printer.pageLayout().minimumMargins();
    const QPageLayout::Unit units = printer.pageLayout().units();
    printer.setPageSize(size);
    QPageLayout layout = printer.pageLayout();
    if (!layout.minimumMargins().isNull() || border.isNull()) return;
    layout.setUnits(units);
    layout.setMinimumMargins(border);
    printer.setPageLayout(layout);
}

double CurrentPrinter::twipsPerUnit(int unit)
{
    // Points per unit in page layout order, times 20 twips per point; an index out of range counts
    // as millimetres. Example: a millimetre gives 20 × 72 / 25.4 ≈ 56.69 twips.
    constexpr double pointsPer[] = {72.0 / 25.4, 1.0, 72.0, 12.0, 1.065826771, 12.789921252};
    return 20.0 * pointsPer[unit >= 0 && unit < 6 ? unit : 0];
}

QMargins CurrentPrinter::unprintableMargins(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF border = layout.minimumMargins() * twipsPerUnit(int(layout.units()));
    // A hundredth of a twip is the conversion's noise, not a border.
    auto up = [](double twips) { return int(std::ceil(twips - 0.01)); };
    return QMargins(up(border.left()), up(border.top()), up(border.right()), up(border.bottom()));
}

QRect CurrentPrinter::printableRect(const QPrinter& printer)
{
    return QRect(QPoint(0, 0), ReportPainter::paperSize(printer)).marginsRemoved(unprintableMargins(printer));
}

void CurrentPrinter::applyChoice(const QPrinter& chosen)
{
    copySettings(chosen, printer());
}

void CurrentPrinter::beginJob(QPainter& painter)
{
    QPrinter& target = printer();
    // A PDF printer without a file name has nowhere to write, so it is refused before the painter
    // starts.
    if (target.outputFormat() == QPrinter::PdfFormat && target.outputFileName().isEmpty())
        throw printerError(describe(target));
    if (!painter.begin(&target)) throw printerError(describe(target));
}

void CurrentPrinter::newPage()
{
    if (!printer().newPage()) throw printerError(describe(printer()));
}

void CurrentPrinter::endJob(QPainter& painter)
{
    if (!painter.end()) throw printerError(describe(printer()));
}

void CurrentPrinter::abortJob(QPainter& painter) noexcept
{
    QPrinter& target = printer();
    // Format and file name are taken before abort() so that the removal below uses the job's own
    // settings.
    const bool toFile = target.outputFormat() == QPrinter::PdfFormat;
    const QString file = target.outputFileName();
    target.abort();
    // The painter is ended only while still active, so a job whose begin failed is not ended
    // twice.
    if (painter.isActive()) painter.end();
    // The PDF engine cannot take back what it wrote: a half-written file is removed.
    if (toFile && !file.isEmpty()) QFile::remove(file);
}
