#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The rules of an invoice's number and date, apart from any window. Dutch
// law wants invoice numbers that are unique and run on without gaps; the
// next number follows the program's one numbering rule (NextNumber).
namespace InvoiceInputRules {

// True when the number is larger than 999.999.999, which the invoice editor
// cannot show whole.
bool beyondNineDigits(const QString& number);

// The number as an invoice holds it: digits only, a whole number that fits
// 32 bits; nothing for an empty text or any other text.
std::optional<qint32> numberFromText(const QString& text);

// Whether a number typed for an invoice leaves room for the number after it,
// which "Nieuw" proposes (KeyRange). The number the invoice had when its
// editor opened (the proposed one, or the one stored) is not typed: it
// passes as it is.
bool typedNumberLeavesRoom(qint32 number, const QString& numberAtOpening);
// The message that refuses a typed number that leaves no room.
QString noRoomMessage();

// The one form of an invoice date as typed, in every region: "dd-mm-yyyy".
QString dateText(const QDate& date);
// The date in that form ("5-3-2024" too); a null date for any other text.
QDate dateFromText(const QString& text);

// The statement that finds another invoice (key other than the first value)
// whose digits-only Nummer has the same numeric value as the number given
// as the second and third values (the same text twice). It reads one entry
// of the index on the numbers' values, whatever the table's size.
QString sameNumberSql();

} // namespace InvoiceInputRules
