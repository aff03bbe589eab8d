#pragma once

#include "data/TableColumns.h"

#include <QString>
#include <QVariant>

// The conversions between a column's stored value and its text in a CSV
// file, by the column's declared kind.
//
// Written: texts as they are; whole numbers plainly; money and other numbers
// as plain numbers with the regional decimal sign and no grouping ("12,5");
// Yes/No as "Waar" or "Onwaar"; a date as the regional short date (with its
// time when that is not midnight); Null as nothing.
//
// Read: a text as it stands (at most the column's length); Yes/No from
// Waar/Onwaar/True/False/1/0 in any letter case; money, numbers and whole
// numbers by the program's one rule for typed numbers (Regional::isBoxNumber:
// "1.000" is 1000, "1.5" is 1,5, "12,-" is 12), money exact to 1/10,000
// (further decimals round half to even), other numbers also with the
// exponent the export writes; whole numbers within their column's range,
// with nothing but zeros after the decimal point; a date as the regional short
// date or as yyyy-MM-dd, each with an optional time, from 1-1-100 to
// 31-12-9999.
namespace CsvValue {

// A text cell that starts with "=", "+", "-", "@", a Tab or a CR, after any
// apostrophes, is written with one more apostrophe in front, so a
// spreadsheet shows it as text instead of running it as a formula; the
// import takes that one apostrophe off again, so the round trip is exact.
// Any other text ("'s-Hertogenbosch") is written and read as it stands.
// Money, number, date and Yes/No cells are never marked.
bool needsFormulaMark(QByteArrayView utf8);
bool needsFormulaMark(QStringView text);
// The text of a text cell as read: one formula mark taken off.
QString withoutFormulaMark(const QString& field);

QString toText(ColumnKind kind, const QVariant& stored);

// The value to bind for a field that is not empty. False, with the reason,
// when the field does not fit the column.
bool fromText(const TableColumn& column, const QString& field, QVariant& stored, QString& reason);

} // namespace CsvValue
