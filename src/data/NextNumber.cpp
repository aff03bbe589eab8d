#include "data/NextNumber.h"

#include "data/SqlIdentifier.h"
#include "data/clsDatabase.h"
#include "platform/DigitText.h"

namespace NextNumber {

namespace {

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

QString after(const QStringList& storedNumbers)
{
    QString largest; // zero
    for (const QString& number : storedNumbers) {
        if (!DigitText::isDigitsOnly(number)) continue;
        const QString value = significant(number);
        if (lessByValue(largest, value)) largest = value;
    }
    return plusOne(largest);
}

bool isLarger(const QString& digits, const QString& otherDigits)
{
    return lessByValue(significant(otherDigits), significant(digits));
}

QString largestSql(const QString& table)
{
    // The same terms as the index FactuurNummerWaarde, word for word: only
    // then does SQLite read the one largest entry instead of every row.
    return QStringLiteral("SELECT Nummer FROM %1 WHERE %2 "
                          "ORDER BY length(ltrim(Nummer, '0')) DESC, ltrim(Nummer, '0') DESC LIMIT 1")
        .arg(quotedIdentifier(table), QLatin1String(digitsOnlyCondition));
}

QString forTable(const QString& table)
{
    const RecordSet largest = clsDatabase().ExecuteQuery(largestSql(table));
    return after(largest.isEOF() ? QStringList() : QStringList {largest.Text(u"Nummer")});
}

} // namespace NextNumber
