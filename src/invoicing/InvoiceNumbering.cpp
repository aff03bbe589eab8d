#include "invoicing/InvoiceNumbering.h"

#include "data/NextNumber.h"

#include <limits>

namespace InvoiceNumbering {

bool beyondNineDigits(const QString& number)
{
    return NextNumber::isLarger(number, QStringLiteral("999999999"));
}

std::optional<qint32> numberFromText(const QString& text)
{
    if (text.isEmpty() || text.size() > 10) return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value > std::numeric_limits<qint32>::max()) return std::nullopt;
    return qint32(value);
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

QDate dateFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    QDate date = QDate::fromString(trimmed, QStringLiteral("dd-MM-yyyy"));
    if (!date.isValid()) date = QDate::fromString(trimmed, QStringLiteral("d-M-yyyy"));
    return date;
}

namespace {
// The stored numbers made of digits only, and their value as digits without
// leading zeros.
constexpr char kDigitsOnly[] = "Nummer <> '' AND Nummer NOT GLOB '*[^0-9]*'";
constexpr char kValue[] = "ltrim(Nummer, '0')";
} // namespace

QString sameNumberSql()
{
    // The terms of the index FactuurNummerWaarde, word for word: the length
    // of the value first, then the value, so SQLite seeks the one entry
    // instead of reading every row (equal values have equal lengths).
    return QStringLiteral("SELECT FactuurID FROM Factuur WHERE FactuurID <> ? AND %1 AND length(%2) = length(ltrim(?, "
                          "'0')) AND %2 = ltrim(?, '0') LIMIT 1")
        .arg(QLatin1String(kDigitsOnly), QLatin1String(kValue));
}

} // namespace InvoiceNumbering
