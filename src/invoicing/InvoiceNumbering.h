#pragma once

#include <QString>
#include <QStringList>

// The numbering of new invoices. Dutch law wants invoice numbers that are
// unique and run on without gaps, so the next number counts on from the
// largest numeric value stored, never from the largest text ("9" is larger
// than "10" as a text).
namespace InvoiceNumbering {

// The number after the largest value among the stored numbers that consist
// of digits only (leading zeros allowed: "007" is 7), as decimal text
// without leading zeros; "1" when there is none. Numbers with any other
// character ("abc", "12a", " 5", "") are passed over. Any length is counted
// exactly.
QString next(const QStringList& storedNumbers);

// True when the number is larger than 999.999.999, which the invoice editor
// cannot show whole.
bool beyondNineDigits(const QString& number);

// The statement that gives the stored candidate for next(): the largest
// digits-only Nummer of table Factuur by numeric value (one row, or none).
QString largestNumberSql();

// The statement that finds another invoice (key other than the first value)
// whose digits-only Nummer has the same numeric value as the second value.
QString sameNumberSql();

} // namespace InvoiceNumbering
