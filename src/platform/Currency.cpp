/*
 * Implements Currency's conversions, checked arithmetic and text forms on the raw count of
 * 1/10,000 units. Any operation that would leave the 64-bit range throws the overflow error rather
 * than wrapping. Both text forms work on the magnitude as an unsigned number and put the sign on
 * last.
 */
#include "platform/Currency.h"

#include "platform/AppError.h"
#include "platform/Regional.h"

#include <cmath>
#include <limits>

Currency Currency::fromDouble(double value)
{
    const double scaled = value * static_cast<double>(Scale);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // The test is written negated so that NaN, which fails every comparison, also raises overflow.
    if (!(scaled >= -limit && scaled < limit)) throw AppError::overflow(QStringLiteral("Currency"));
    const double rounded = Regional::roundHalfEven(scaled);
    if (!(rounded >= -limit && rounded < limit)) throw AppError::overflow(QStringLiteral("Currency"));
    return fromRaw(static_cast<qint64>(rounded));
}

double Currency::toDouble() const
{
    return static_cast<double>(m_raw) / static_cast<double>(Scale);
}

Currency Currency::operator+(Currency other) const
{
    qint64 result;
    // The compiler builtin stores the sum and reports whether it overflowed, so no wider type is
    // needed for the check.
    if (__builtin_add_overflow(m_raw, other.m_raw, &result)) throw AppError::overflow(QStringLiteral("Currency"));
    return fromRaw(result);
}

Currency Currency::operator-(Currency other) const
{
    qint64 result;
    if (__builtin_sub_overflow(m_raw, other.m_raw, &result)) throw AppError::overflow(QStringLiteral("Currency"));
    return fromRaw(result);
}

Currency Currency::operator-() const
{
    // The most negative value has no positive counterpart in 64 bits.
    if (m_raw == std::numeric_limits<qint64>::min()) throw AppError::overflow(QStringLiteral("Currency"));
    return fromRaw(-m_raw);
}

namespace {
// Digits of a non-negative whole number with "." between groups of three.
QString groupedDigits(quint64 whole)
{
    QString digits = QString::number(whole);
    // Inserting from the right end leftward keeps the positions still to come valid: 1234567
    // becomes 1.234.567.
    for (int pos = digits.size() - 3; pos > 0; pos -= 3) digits.insert(pos, QLatin1Char('.'));
    return digits;
}
} // namespace

QString Currency::toDutchMoneyText() const
{
    const bool negative = m_raw < 0;
    // Magnitude in units, without overflow for the smallest value.
    const quint64 units = negative ? quint64(0) - static_cast<quint64>(m_raw) : static_cast<quint64>(m_raw);
    // Example: raw 12,345,050 (1,234.505) gives 123,450 cents with remainder 50, rounded up to
    // 123,451, printed as "€ 1.234,51".
    quint64 cents = units / 100;
    if (units % 100 >= 50) ++cents; // halves away from zero
    const quint64 whole = cents / 100;
    const quint64 fraction = cents % 100;
    QString text = QStringLiteral("€ ") + groupedDigits(whole) + QLatin1Char(',')
        + QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
    // The minus goes on only when the rounded amount is not zero, so raw -40 prints as "€ 0,00".
    if (negative && cents != 0) text.prepend(QLatin1Char('-'));
    return text;
}

QString Currency::toPlainString() const
{
    const bool negative = m_raw < 0;
    const quint64 units = negative ? quint64(0) - static_cast<quint64>(m_raw) : static_cast<quint64>(m_raw);
    QString text = QString::number(units / Scale) + QLatin1Char('.')
        + QStringLiteral("%1").arg(units % Scale, 4, 10, QLatin1Char('0'));
    if (negative) text.prepend(QLatin1Char('-'));
    return text;
}
