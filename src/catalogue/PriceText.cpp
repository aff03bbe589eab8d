/*
 * Formats a stored currency amount as the price box's text, rounded to whole cents.
 */
#include "catalogue/PriceText.h"

#include <QLocale>

namespace PriceText {

QString twoDecimals(Currency amount)
{
    const qint64 raw = amount.raw();
    const qint64 magnitude = raw < 0 ? -(raw / 100) : raw / 100; // whole cents, no overflow at the minimum
    const qint64 rest = raw < 0 ? -(raw % 100) : raw % 100;
    const qint64 cents = magnitude + (rest >= 50 ? 1 : 0);
    const QLocale locale;
    QString text = QString::number(cents / 100) + locale.decimalPoint()
        + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
    // A negative amount that rounds to zero cents prints without a sign. Example: raw -12350 gives
    // 123 cents and a rest of 50, so 124 cents, shown as "-1", the separator and "24".
    if (raw < 0 && cents != 0) text.prepend(locale.negativeSign());
    return text;
}

} // namespace PriceText
