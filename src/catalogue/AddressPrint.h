#pragma once

#include "platform/ReportPage.h"

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QPrinter;

// What the envelope and label prints share: their page model (positions in
// twips, text placed by its top) and the print job that paints it on the
// current printer.
namespace AddressPrint {

// A font of the address prints (Arial, here its metric twin), sized in twips.
QFont font(double pointSize);

// One line of text whose top-left corner is at the position; its baseline
// lies one ascent of the font lower. The text is not clipped.
ReportItem textLine(const QString& text, QPointF topLeft, const QFont& font, const QString& name);

// Lines of text one below the other, their tops `spacing` twips apart, the
// first placed as textLine places its line, held inside their cell: a line
// wider than the room from its left edge to the cell's right edge is cut to
// what fits and ends in "…", and the item is painted clipped to the cell.
ReportItem linesInCell(const QStringList& lines, QPointF topLeft, double spacing, const QFont& font,
    const QString& name, const QRect& cell);

// The height of a line of the font, in twips.
double lineHeight(const QFont& font);

// True when the printer writes to a file rather than to a printer.
bool printsToFile(const QPrinter& printer);

// The printable area of the printer's page in twips, to the nearest twip.
QSize printableArea(const QPrinter& printer);

// Where the positions of a document are measured from.
enum class Origin {
    PrintableArea, // the top-left corner of the printer's printable area
    Paper, // the top-left corner of the sheet itself, whatever the printer's margins
};

// The part of the paper the printer can print on (the paper less its
// unprintable border, CurrentPrinter::printableRect), in twips from the
// origin's corner as a print job from that origin paints it.
QRect printableRect(const QPrinter& printer, Origin origin);

// Prints the document as one job on the current printer, a printer page for
// each page of the document, its positions taken from the origin. On an
// error the job is dropped (nothing of it is printed or left in the output
// file) and the error is passed on.
void printJob(const ReportDocument& document, Origin origin = Origin::PrintableArea);

} // namespace AddressPrint
