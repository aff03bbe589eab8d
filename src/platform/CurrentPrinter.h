#pragma once

#include <QFont>
#include <QString>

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
