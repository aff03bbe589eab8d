#include "catalogue/PriceText.h"

#include "platform/AppError.h"
#include "platform/Regional.h"

#include <QLocale>

namespace PriceText {

Currency read(const QString& text)
{
    const qsizetype commas = text.count(QLatin1Char(','));
    const qsizetype points = text.count(QLatin1Char('.'));
    if (commas + points > 1) throw AppError::typeMismatch(QStringLiteral("PriceText"));
    QString regional = text;
    const QString decimalPoint = QLocale().decimalPoint();
    regional.replace(QLatin1Char(','), decimalPoint);
    regional.replace(QLatin1Char('.'), decimalPoint);
    return Regional::toCurrency(regional);
}

bool readable(const QString& text)
{
    try {
        read(text);
        return true;
    } catch (const AppError&) {
        return false;
    }
}

QString twoDecimals(Currency amount)
{
    const qint64 raw = amount.raw();
    const qint64 magnitude = raw < 0 ? -(raw / 100) : raw / 100; // whole cents, no overflow at the minimum
    const qint64 rest = raw < 0 ? -(raw % 100) : raw % 100;
    const qint64 cents = magnitude + (rest >= 50 ? 1 : 0);
    const QLocale locale;
    QString text = QString::number(cents / 100) + locale.decimalPoint()
        + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
    if (raw < 0 && cents != 0) text.prepend(locale.negativeSign());
    return text;
}

} // namespace PriceText
