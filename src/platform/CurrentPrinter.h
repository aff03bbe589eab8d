#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>

class QPageSize;
class QPainter;
class QPrinter;

// The program's one current printer for the whole run: the system's default
// printer until the printer dialog replaces it; with no printer installed,
// Qt's PDF printer on A4. List prints, envelopes, label sheets and the paper
// width test of the invoice preview all print on it or measure it.
class CurrentPrinter {
public:
    // The current printer (made on first use).
    static QPrinter& printer();

    // The printer's current font (the title lines of a list print, envelopes).
    // Arial 10 points until set.
    static QFont font();
    static void setFont(const QFont& font);

    // Makes the system's default printer current again (PDF on A4 when there is none).
    static void useSystemDefault();
    // Makes a PDF printer on A4 current that writes to the file (tests, print to file).
    static void usePdfFile(const QString& path);
    // Gives the current printer what a printer dialog chose on another
    // printer object: printer or output file, copies, duplex, paper and orientation.
    static void applyChoice(const QPrinter& chosen);
    // Copies those settings from one printer object to another.
    static void copySettings(const QPrinter& from, QPrinter& to);
    // Gives the printer another paper size. A printer that reports an
    // unprintable border keeps reporting one: where the printer's driver
    // gives none for the new paper (Qt's PDF output forgets it), the border
    // of the paper before stays.
    static void setPaperSize(QPrinter& printer, const QPageSize& size);

    // The printer's unprintable border: its minimum margins, the edges of
    // the paper it cannot print on, in twips (each rounded up to a whole
    // twip) in the paper's orientation. Nothing printed may fall inside it.
    // A PDF file has none.
    static QMargins unprintableMargins(const QPrinter& printer);
    // The part of the printer's paper it can print on, in twips from the
    // paper's top-left corner: the paper less the unprintable border.
    static QRect printableRect(const QPrinter& printer);
    // Twips per unit of a page size or a page layout (both count their units
    // in the same order: millimetre, point, inch, pica, didot, cicero).
    static double twipsPerUnit(int unit);

    // Opens a print job on the current printer. A job that cannot start (no
    // printer, an output file that cannot be written) raises AppError
    // PrinterError; the job never ends silently as if printed.
    static void beginJob(QPainter& painter);
    // Starts the next page of the open job; AppError PrinterError when it fails.
    static void newPage();
    // Ends the job; AppError PrinterError when its output could not be written.
    static void endJob(QPainter& painter);
    // Drops an open job after an error: nothing reaches the printer or the
    // output file. Never throws.
    static void abortJob(QPainter& painter) noexcept;

    static constexpr long PrinterError = 482;
};
