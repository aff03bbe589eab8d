#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The money type: a signed 64-bit integer in units of 1/10,000.
// Conversions from double round to the nearest unit, halves to even, and
// raise the overflow error (6) outside the range. Sums are exact.
class Currency {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(qint64 raw) { Currency c; c.m_raw = raw; return c; }
    static Currency fromDouble(double value);

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const;
    bool isZero() const { return m_raw == 0; }

    // Exact arithmetic; overflow raises error 6.
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator-() const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }

    friend constexpr bool operator==(Currency a, Currency b) { return a.m_raw == b.m_raw; }
    friend constexpr auto operator<=>(Currency a, Currency b) { return a.m_raw <=> b.m_raw; }

    // The Dutch money format of the invoices: "€ 1.234,50", "-€ 1,00";
    // halves at the cent round away from zero.
    QString toDutchMoneyText() const;
    // Plain text with all four decimals and "." as decimal point, for debugging and tests.
    QString toPlainString() const;

private:
    qint64 m_raw = 0;
};

Q_DECLARE_METATYPE(Currency)
