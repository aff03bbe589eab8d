#pragma once

#include <QString>
#include <QVariant>

// The formats of report text boxes and functions.
//   ""                  the general format: text as it is, a number as the
//                       regional plain number, a date as the regional short
//                       date, money as a plain number built from its integer
//   "\"€\" #.##0,00"    the Dutch money format ("€ 1.234,50", "-€ 1,00")
//   "0"                 a whole number ("12"); a text that is no number is
//                       shown unchanged
// Null is always empty text. Money (a Currency in the QVariant) is formatted
// from its integer, never through a double; halves round away from zero in
// both the money and the whole-number format.
namespace ReportFormat {

inline const QString Money = QStringLiteral("\"€\" #.##0,00");
inline const QString WholeNumber = QStringLiteral("0");
inline const QString General;

// Raises error 5 for a format the engine does not know.
QString format(const QVariant& value, const QString& format);

// True when the value is money (a Currency).
bool isMoney(const QVariant& value);

} // namespace ReportFormat
