/*
 * Turns a report field's value into text for three formats: none (general text by type), Money and
 * WholeNumber. Any other format raises an error. toMoney brings Currency, integers, doubles and
 * numeric strings to one Currency, and both the money and the whole-number texts build on it.
 */
#include "platform/ReportFormat.h"

#include "platform/AppError.h"
#include "platform/Currency.h"
#include "platform/Regional.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

bool isNumberType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isIntegerType(const QVariant& value)
{
    // Bool is not among the number types, so it never counts as an integer here.
    return isNumberType(value) && value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float;
}

// Money from any value the money format accepts; false when it is no number.
bool toMoney(const QVariant& value, Currency& money)
{
    if (value.typeId() == qMetaTypeId<Currency>()) {
        money = value.value<Currency>();
        return true;
    }
    if (isIntegerType(value)) {
        const qlonglong whole = value.toLongLong();
        qint64 raw;
        // Scaling an integer to raw units is checked, so a whole number too large for Currency
        // raises an overflow error rather than wrapping.
        if (__builtin_mul_overflow(whole, Currency::Scale, &raw)) throw AppError::overflow(QStringLiteral("ReportFormat"));
        money = Currency::fromRaw(raw);
        return true;
    }
    if (isNumberType(value)) {
        money = Currency::fromDouble(value.toDouble());
        return true;
    }
    // A string counts only when the regional reading accepts it. Any other value leaves money
    // untouched and gives false.
    if (value.typeId() == QMetaType::QString && Regional::isNumeric(value.toString())) {
        money = Regional::toCurrency(value.toString());
        return true;
    }
    return false;
}

QString moneyPlainText(Currency money)
{
    // All four decimals, trailing zeros dropped, regional decimal point.
    QString text = money.toPlainString();
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString wholeNumberText(const QVariant& value)
{
    Currency money;
    // True is written -1 and false 0.
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    if (isIntegerType(value)) return QString::number(value.toLongLong());
    if (!toMoney(value, money)) return value.toString();
    // Whole units, halves away from zero.
    const qint64 raw = money.raw();
    // The magnitude is taken unsigned, so even the most negative raw value negates without
    // overflow.
    const quint64 units = raw < 0 ? quint64(0) - static_cast<quint64>(raw) : static_cast<quint64>(raw);
    // A remainder of at least half a unit rounds the magnitude up: minus two and a half units
    // gives whole 3 and the text "-3".
    const quint64 whole = units / Currency::Scale + (units % Currency::Scale >= Currency::Scale / 2 ? 1 : 0);
    // The sign is dropped when the rounded value is zero, so a tiny negative amount reads "0", not
    // "-0".
    return (raw < 0 && whole != 0 ? QStringLiteral("-") : QString()) + QString::number(whole);
}

QString generalText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    // Booleans show as the Dutch words for true and false.
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("Waar") : QStringLiteral("Onwaar");
    case QMetaType::QDate: return Regional::shortDate(value.toDate());
    case QMetaType::QDateTime: return Regional::shortDate(value.toDateTime());
    case QMetaType::Double:
    case QMetaType::Float: return Regional::numberText(value.toDouble());
    default: break;
    }
    // Money in the general format is plain digits with no currency symbol or grouping.
    if (value.typeId() == qMetaTypeId<Currency>()) return moneyPlainText(value.value<Currency>());
    if (isIntegerType(value)) return QString::number(value.toLongLong());
    return value.toString();
}

} // namespace

namespace ReportFormat {

QString format(const QVariant& value, const QString& format)
{
    // An invalid or null value gives empty text whatever the format.
    if (!value.isValid() || value.isNull()) return QString();
    if (format.isEmpty()) return generalText(value);
    if (format == Money) {
        Currency money;
        // A value that is no number keeps its own text under the Money format.
        if (!toMoney(value, money)) return value.toString();
        return money.toDutchMoneyText();
    }
    if (format == WholeNumber) return wholeNumberText(value);
    // Any format other than empty, Money or WholeNumber is refused, with the format named in the
    // error.
    throw AppError::invalidProcedureCall(QStringLiteral("ReportFormat: ") + format);
}

bool isMoney(const QVariant& value)
{
    return value.typeId() == qMetaTypeId<Currency>();
}

} // namespace ReportFormat
