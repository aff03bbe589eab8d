#pragma once

#include <QString>
#include <QStringList>

// The one numbering rule for what the program numbers itself (articles and
// invoices): the next number counts on from the largest numeric value among
// the stored numbers, never from the largest text ("9" is larger than "10"
// as a text), and every row counts, hidden ones included, so a proposal is
// never a number that is already stored.
namespace NextNumber {

// The SQL condition that keeps the stored numbers made of digits only (the
// column Nummer, not empty, no character outside "0" to "9"). The index
// FactuurNummerWaarde in schema.sql is declared with this condition word
// for word, and SQLite uses a partial index only for a statement whose
// condition holds the same text: every statement that should read that
// index takes its condition from here.
inline constexpr char digitsOnlyCondition[] = "Nummer <> '' AND Nummer NOT GLOB '*[^0-9]*'";

// The number after the largest value among the numbers that consist of
// digits only (leading zeros allowed: "007" is 7), as decimal text without
// leading zeros; "1" when there is none. Numbers with any other character
// ("abc", "12a", " 5", "") are passed over. Any length is counted exactly.
QString after(const QStringList& storedNumbers);

// The number after the largest digits-only Nummer of the table ("Artikel"
// or "Factuur"), all rows included. One row is read: table Factuur has an
// index on the numbers' values, so this stays quick at any size.
QString forTable(const QString& table);

// The statement that gives the largest digits-only Nummer of the table by
// numeric value (one row, or none). Its terms match the index on the
// numbers' values, which the schema and the schema upgrade create.
QString largestSql(const QString& table);

// True when the digits are a larger value than the digits of the other
// number (both digits only; leading zeros do not count).
bool isLarger(const QString& digits, const QString& otherDigits);

} // namespace NextNumber
