#include "rules/InvoiceInputRules.h"

#include "data/KeyRange.h"
#include "data/NextNumber.h"
#include "platform/DigitText.h"
#include "platform/Regional.h"

#include <limits>

namespace InvoiceInputRules {

bool beyondNineDigits(const QString& number)
{
    return NextNumber::isLarger(number, QStringLiteral("999999999"));
}

std::optional<qint32> numberFromText(const QString& text)
{
    if (text.size() > 10 || !DigitText::isDigitsOnly(text)) return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) value = value * 10 + (c.unicode() - '0');
    if (value > std::numeric_limits<qint32>::max()) return std::nullopt;
    return qint32(value);
}

bool typedNumberLeavesRoom(qint32 number, const QString& numberAtOpening)
{
    return KeyRange::leavesRoom(number) || numberFromText(numberAtOpening) == number;
}

QString noRoomMessage()
{
    return QStringLiteral("Vul bij Factuurnummer een nummer in van 0 tot en met %1: na het nummer moet nog een "
                          "volgend factuurnummer passen.")
        .arg(KeyRange::LargestWithRoom);
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

QDate dateFromText(const QString& text)
{
    return Regional::readDate(text, Regional::DateForm::DayMonthYear);
}

namespace {
// The value of a stored number made of digits only: its digits without
// leading zeros.
constexpr char kValue[] = "ltrim(Nummer, '0')";
} // namespace

QString sameNumberSql()
{
    // The terms of the index FactuurNummerWaarde, word for word: the length
    // of the value first, then the value, so SQLite seeks the one entry
    // instead of reading every row (equal values have equal lengths).
    return QStringLiteral("SELECT FactuurID FROM Factuur WHERE FactuurID <> ? AND %1 AND length(%2) = length(ltrim(?, "
                          "'0')) AND %2 = ltrim(?, '0') LIMIT 1")
        .arg(QLatin1String(NextNumber::digitsOnlyCondition), QLatin1String(kValue));
}

} // namespace InvoiceInputRules
