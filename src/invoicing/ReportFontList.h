#pragma once

#include <QStringList>

// The fonts the settings window offers for reports: the installed families
// whose name is a piece of the list of admitted Windows font names (so
// "Arial Black" and "Courier" are not offered, "Courier New" is), plus each
// admitted name that the system draws with an installed metric twin (Arial
// with Liberation Sans, Times New Roman with Liberation Serif, Courier New
// with Liberation Mono), so that a stored "Arial" stays a valid choice. In
// alphabetical order, each name once.
namespace ReportFontList {

// The admitted names joined by ";".
const QString& admittedText();

// The list for the given installed families.
QStringList build(const QStringList& installed);

// The list for the fonts installed on this machine.
QStringList installed();

} // namespace ReportFontList
