#include "invoicing/InvoiceNumbering.h"

namespace InvoiceNumbering {

namespace {

bool digitsOnly(const QString& text)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The digits without leading zeros ("" for zero).
QString significant(const QString& digits)
{
    qsizetype first = 0;
    while (first < digits.size() && digits.at(first) == QLatin1Char('0')) ++first;
    return digits.mid(first);
}

// Compares two digit texts without leading zeros by value.
bool lessByValue(const QString& a, const QString& b)
{
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

QString plusOne(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits.at(i) != QLatin1Char('9')) {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + digits;
}

} // namespace

QString next(const QStringList& storedNumbers)
{
    QString largest; // zero
    for (const QString& number : storedNumbers) {
        if (!digitsOnly(number)) continue;
        const QString value = significant(number);
        if (lessByValue(largest, value)) largest = value;
    }
    return plusOne(largest);
}

bool beyondNineDigits(const QString& number)
{
    return lessByValue(QStringLiteral("999999999"), significant(number));
}

namespace {
// The stored numbers made of digits only, and their value as digits without
// leading zeros.
constexpr char kDigitsOnly[] = "Nummer <> '' AND Nummer NOT GLOB '*[^0-9]*'";
constexpr char kValue[] = "ltrim(Nummer, '0')";
} // namespace

QString largestNumberSql()
{
    return QStringLiteral("SELECT Nummer FROM Factuur WHERE %1 ORDER BY length(%2) DESC, %2 DESC LIMIT 1")
        .arg(QLatin1String(kDigitsOnly), QLatin1String(kValue));
}

QString sameNumberSql()
{
    return QStringLiteral("SELECT FactuurID FROM Factuur WHERE FactuurID <> ? AND %1 AND %2 = ltrim(?, '0') LIMIT 1")
        .arg(QLatin1String(kDigitsOnly), QLatin1String(kValue));
}

} // namespace InvoiceNumbering
