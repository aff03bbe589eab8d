#pragma once

#include <QSize>

class QPrinter;

// Where reports find the program's current printer: the printer the
// preview's print dialog starts from and whose paper a new preview is
// paginated for. Until the program's shared current printer takes its
// place, this is the system's default printer, or Qt's PDF printer on A4
// when no printer is installed.
QPrinter& currentReportPrinter();

// The paper size of a printer in twips, in its orientation.
QSize reportPaperSize(const QPrinter& printer);
