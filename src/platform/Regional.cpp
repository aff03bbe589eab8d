#include "platform/Regional.h"

#include "platform/AppError.h"
#include "platform/DigitText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cfenv>
#include <cmath>
#include <limits>

namespace Regional {
namespace {

const QString kSource = QStringLiteral("Regional");

struct ParsedNumber {
    bool negative = false;
    QString integerDigits;  // without grouping
    QString fractionDigits;
    QString exponent;       // with sign, empty when absent
};

bool startsWithStrip(QString& s, const QString& prefix)
{
    if (prefix.isEmpty() || !s.startsWith(prefix)) return false;
    s = s.mid(prefix.size()).trimmed();
    return true;
}

bool endsWithStrip(QString& s, const QString& suffix)
{
    if (suffix.isEmpty() || !s.endsWith(suffix)) return false;
    s.chop(suffix.size());
    s = s.trimmed();
    return true;
}

// How the body of a number separates its decimals.
enum class Separators {
    Regional, // the locale's decimal separator, the locale's grouping, an exponent
    Typed, // the rule for numbers typed by a user (typedBody), no exponent
    Exported // the typed rule followed by an optional exponent ("1,5E-05")
};

// Only digits, each made a plain "0" to "9"; false for any other character.
bool plainDigits(QStringView text, QString& out)
{
    for (const QChar c : text) {
        if (!c.isDigit()) return false;
        out += QChar(u'0' + c.digitValue());
    }
    return true;
}

// The body of a typed number (no sign, symbol or percent): the regional
// decimal separator is the decimal point; the regional group separator
// groups where the whole part reads as groups of exactly three digits behind
// a first group of one to three digits that does not start with "0"
// ("1.000", "1.234,50", "1.234.567"); otherwise one group separator without
// a decimal separator is the decimal point ("1.5", "12.50", "0.125").
// Anything else is no number.
bool typedBody(
    const QString& body, const QString& decimal, const QString& group, QString& intDigits, QString& fracDigits)
{
    QString whole = body;
    QString fraction;
    const bool hasDecimal = !decimal.isEmpty() && body.contains(decimal);
    if (hasDecimal) {
        const qsizetype at = body.indexOf(decimal);
        if (body.indexOf(decimal, at + decimal.size()) >= 0) return false;
        whole = body.left(at);
        fraction = body.mid(at + decimal.size());
    }
    if (!plainDigits(fraction, fracDigits)) return false;
    if (plainDigits(whole, intDigits)) return !intDigits.isEmpty() || !fracDigits.isEmpty();
    intDigits.clear();
    if (group.isEmpty()) return false;

    const QStringList groups = whole.split(group);
    bool grouped = groups.size() >= 2 && groups.first().size() >= 1 && groups.first().size() <= 3
        && groups.first().at(0).digitValue() != 0;
    for (qsizetype k = 1; grouped && k < groups.size(); ++k) grouped = groups.at(k).size() == 3;
    if (grouped) {
        for (const QString& part : groups)
            if (!plainDigits(part, intDigits)) return false;
        return true;
    }
    // Not a grouping: one group separator is the decimal point.
    if (hasDecimal || groups.size() != 2) return false;
    if (!plainDigits(groups.at(0), intDigits) || !plainDigits(groups.at(1), fracDigits)) return false;
    return !intDigits.isEmpty() || !fracDigits.isEmpty();
}

// What may stand around a typed number: the currency symbol before or after
// it, and one sign before the number (before or after a leading symbol), or
// the parentheses of the regional form, never both. ",-" after the digits is
// ",00" ("12,-", "€ 12,-"). A sign after the number ("12-", "12,50-") or a
// second sign ("--5", "-(5)") is no number. Leaves the bare body in s.
bool typedSign(QString& s, const QString& symbol, const QString& minus, const QString& plus, const QString& decimal,
    bool& negative)
{
    bool hasSign = negative; // the parentheses count as the sign
    const auto takeSign = [&] {
        if (startsWithStrip(s, minus) || startsWithStrip(s, QStringLiteral("-"))) {
            if (hasSign) return false;
            hasSign = negative = true;
        } else if (startsWithStrip(s, plus) || startsWithStrip(s, QStringLiteral("+"))) {
            if (hasSign) return false;
            hasSign = true;
        }
        return true;
    };
    if (!takeSign()) return false;
    if (startsWithStrip(s, symbol) && !takeSign()) return false;
    endsWithStrip(s, symbol);
    const QString wholeUnits = decimal + QLatin1Char('-');
    if (s.endsWith(wholeUnits) && s.size() > wholeUnits.size() && s.at(s.size() - wholeUnits.size() - 1).isDigit())
        s.chop(1);
    // Whatever sign is left stands after the number, or is a second one.
    return !s.isEmpty() && !s.startsWith(minus) && !s.startsWith(QLatin1Char('-')) && !s.startsWith(plus)
        && !s.startsWith(QLatin1Char('+')) && !s.endsWith(minus) && !s.endsWith(QLatin1Char('-'));
}

bool parse(const QString& text, ParsedNumber& out, Separators separators = Separators::Regional)
{
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);

    QString s = text.trimmed();
    if (s.isEmpty()) return false;

    bool negative = false;
    if (s.startsWith(QLatin1Char('(')) && s.endsWith(QLatin1Char(')'))) {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    endsWithStrip(s, QStringLiteral("%"));

    if (separators != Separators::Regional) {
        if (!typedSign(s, symbol, minus, plus, decimal, negative)) return false;
        QString exponent;
        if (separators == Separators::Exported) {
            static const QRegularExpression exponentForm(QStringLiteral("[eE]([+-]?[0-9]+)$"));
            const QRegularExpressionMatch match = exponentForm.match(s);
            if (match.hasMatch()) {
                exponent = match.captured(1);
                s.chop(match.capturedLength(0));
            }
        }
        QString intDigits, fracDigits;
        if (!typedBody(s, decimal, group, intDigits, fracDigits)) return false;
        out.negative = negative;
        out.integerDigits = intDigits.isEmpty() ? QStringLiteral("0") : intDigits;
        out.fractionDigits = fracDigits;
        out.exponent = exponent;
        return true;
    }

    // A sign and a currency symbol may stand in either order, before or after.
    for (int round = 0; round < 2; ++round) {
        startsWithStrip(s, symbol);
        if (startsWithStrip(s, minus) || startsWithStrip(s, QStringLiteral("-")))
            negative = !negative;
        else
            startsWithStrip(s, plus);
    }
    for (int round = 0; round < 2; ++round) {
        endsWithStrip(s, symbol);
        if (endsWithStrip(s, minus) || endsWithStrip(s, QStringLiteral("-"))) negative = !negative;
    }
    if (s.isEmpty()) return false;

    // Body: digits and group separators, one decimal separator, digits, exponent.
    int i = 0;
    const int n = s.size();
    QString intDigits;
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isDigit()) { intDigits += QChar(u'0' + c.digitValue()); ++i; }
        else if (!group.isEmpty() && s.mid(i, group.size()) == group && !intDigits.isEmpty()) i += group.size();
        else if (group == QStringLiteral("\u00A0") && c == QLatin1Char(' ') && !intDigits.isEmpty()) ++i;
        else break;
    }
    QString fracDigits;
    if (i < n && s.mid(i, decimal.size()) == decimal) {
        i += decimal.size();
        while (i < n && s.at(i).isDigit()) { fracDigits += QChar(u'0' + s.at(i).digitValue()); ++i; }
    }
    if (intDigits.isEmpty() && fracDigits.isEmpty()) return false;
    QString exponent;
    if (i < n && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
        int j = i + 1;
        QString exp;
        if (j < n && (s.at(j) == QLatin1Char('+') || s.at(j) == QLatin1Char('-'))) { exp += s.at(j); ++j; }
        const int digitsStart = j;
        while (j < n && s.at(j).isDigit()) { exp += s.at(j); ++j; }
        if (j == digitsStart) return false;
        exponent = exp;
        i = j;
    }
    if (i != n) return false;
    out.negative = negative;
    out.integerDigits = intDigits.isEmpty() ? QStringLiteral("0") : intDigits;
    out.fractionDigits = fracDigits;
    out.exponent = exponent;
    return true;
}

double toDoubleParsed(const ParsedNumber& p)
{
    QString c = p.integerDigits;
    if (!p.fractionDigits.isEmpty()) c += QLatin1Char('.') + p.fractionDigits;
    if (!p.exponent.isEmpty()) c += QLatin1Char('e') + p.exponent;
    bool ok = false;
    double value = QLocale::c().toDouble(c, &ok);
    if (!ok || std::isinf(value) || std::isnan(value)) throw AppError::overflow(kSource);
    return p.negative ? -value : value;
}

ParsedNumber parsedOrMismatch(const QString& text, Separators separators)
{
    ParsedNumber p;
    if (!parse(text, p, separators)) throw AppError::typeMismatch(kSource);
    return p;
}

// Nothing but zeros after the decimal point (the digits are plain "0" to "9").
bool isWhole(const ParsedNumber& p)
{
    return p.exponent.isEmpty() && p.fractionDigits.count(QLatin1Char('0')) == p.fractionDigits.size();
}

Currency currencyParsed(const ParsedNumber& p)
{
    if (!p.exponent.isEmpty()) return Currency::fromDouble(toDoubleParsed(p));
    // Exact decimal reading: whole units and four decimals, the rest rounds half to even.
    QString digits = p.integerDigits;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
    const QString frac = p.fractionDigits;
    if (digits.size() > 19) throw AppError::overflow(kSource);
    bool wholeOk = false;
    const qint64 wholeUnits = digits.toLongLong(&wholeOk);
    // Counted below zero, so that the smallest amount, which has no positive
    // twin, is read as well.
    qint64 units = 0;
    if (!wholeOk || __builtin_mul_overflow(-wholeUnits, Currency::Scale, &units)) throw AppError::overflow(kSource);
    const QString first4 = frac.left(4).leftJustified(4, QLatin1Char('0'));
    if (__builtin_sub_overflow(units, first4.toLongLong(), &units)) throw AppError::overflow(kSource);
    const QString rest = frac.mid(4);
    if (!rest.isEmpty()) {
        const int firstRest = rest.at(0).digitValue();
        const bool beyondHalf = rest.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]")));
        const bool roundUp = firstRest > 5 || (firstRest == 5 && (beyondHalf || (units % 2) != 0));
        if (roundUp && __builtin_sub_overflow(units, qint64(1), &units)) throw AppError::overflow(kSource);
    }
    if (!p.negative && __builtin_sub_overflow(qint64(0), units, &units)) throw AppError::overflow(kSource);
    return Currency::fromRaw(units);
}

} // namespace

bool isNumeric(const QString& text)
{
    ParsedNumber p;
    return parse(text, p);
}

double toDouble(const QString& text)
{
    return toDoubleParsed(parsedOrMismatch(text, Separators::Regional));
}

Currency toCurrency(const QString& text)
{
    return currencyParsed(parsedOrMismatch(text, Separators::Regional));
}

bool isBoxNumber(const QString& text)
{
    ParsedNumber p;
    return parse(text, p, Separators::Typed);
}

double boxNumber(const QString& text)
{
    return toDoubleParsed(parsedOrMismatch(text, Separators::Typed));
}

Currency boxCurrency(const QString& text)
{
    return currencyParsed(parsedOrMismatch(text, Separators::Typed));
}

bool isBoxWholeNumber(const QString& text)
{
    ParsedNumber p;
    return parse(text, p, Separators::Typed) && isWhole(p);
}

double boxWholeNumber(const QString& text)
{
    const ParsedNumber p = parsedOrMismatch(text, Separators::Typed);
    if (!isWhole(p)) throw AppError::typeMismatch(kSource);
    return toDoubleParsed(p);
}

bool isExportedNumber(const QString& text)
{
    ParsedNumber p;
    return parse(text, p, Separators::Exported);
}

double exportedNumber(const QString& text)
{
    return toDoubleParsed(parsedOrMismatch(text, Separators::Exported));
}

double roundHalfEven(double value)
{
    const int oldMode = std::fegetround();
    if (oldMode != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    if (oldMode != FE_TONEAREST) std::fesetround(oldMode);
    return rounded;
}

qint32 toLong(double value)
{
    const double r = roundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw AppError::overflow(kSource);
    return static_cast<qint32>(r);
}

qint16 toInteger(double value)
{
    const double r = roundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0)) throw AppError::overflow(kSource);
    return static_cast<qint16>(r);
}

qint32 toLong(const QString& text) { return toLong(toDouble(text)); }
qint16 toInteger(const QString& text) { return toInteger(toDouble(text)); }

double leadingNumber(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r')) s += c;
    int i = 0;
    const int n = s.size();
    QString c;
    if (i < n && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) { c += s.at(i); ++i; }
    bool digits = false;
    while (i < n && DigitText::isDigit(s.at(i))) {
        c += s.at(i);
        ++i;
        digits = true;
    }
    if (i < n && s.at(i) == QLatin1Char('.')) {
        c += QLatin1Char('.');
        ++i;
        while (i < n && DigitText::isDigit(s.at(i))) {
            c += s.at(i);
            ++i;
            digits = true;
        }
    }
    if (!digits) return 0.0;
    if (i < n && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E') || s.at(i) == QLatin1Char('d') || s.at(i) == QLatin1Char('D'))) {
        QString exp = QStringLiteral("e");
        int j = i + 1;
        if (j < n && (s.at(j) == QLatin1Char('-') || s.at(j) == QLatin1Char('+'))) { exp += s.at(j); ++j; }
        const int start = j;
        while (j < n && DigitText::isDigit(s.at(j))) {
            exp += s.at(j);
            ++j;
        }
        if (j > start) c += exp;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(c, &ok);
    if (!ok || std::isinf(value)) throw AppError::overflow(kSource);
    return value;
}

QString numberText(double value)
{
    if (value == 0.0) return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    const int e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // VB style exponent: "1E+15", "1,5E-05".
        QString mantissa = s.left(e);
        QString exp = s.mid(e + 1);
        QChar sign = exp.at(0);
        QString digits = exp.mid(1);
        while (digits.size() > 2 && digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
        while (digits.size() < 2) digits.prepend(QLatin1Char('0'));
        s = mantissa + QLatin1Char('E') + sign + digits;
    }
    return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

CurrencyFormat::CurrencyFormat()
{
    const QLocale locale;
    // The locale's pattern, learnt once from a sample of one unit: what
    // stands before and after the number.
    const QString sample = locale.toCurrencyString(1.0, locale.currencySymbol(), 2);
    const QString sampleNumber = locale.toString(1.0, 'f', 2);
    const qsizetype at = sample.indexOf(sampleNumber);
    m_hasPattern = at >= 0;
    if (m_hasPattern) {
        m_prefix = sample.left(at);
        m_suffix = sample.mid(at + sampleNumber.size());
    }
    m_group = locale.groupSeparator();
    m_decimalPoint = locale.decimalPoint();
    m_negativeSign = locale.negativeSign();
    m_grouping = !(locale.numberOptions() & QLocale::OmitGroupSeparator);
}

QString CurrencyFormat::text(Currency amount) const
{
    const bool isNegative = amount.raw() < 0;
    const quint64 units = isNegative ? quint64(0) - static_cast<quint64>(amount.raw()) : static_cast<quint64>(amount.raw());
    quint64 cents = units / 100;
    if (units % 100 >= 50) ++cents;
    QString whole = QString::number(cents / 100);
    if (m_grouping)
        for (int pos = whole.size() - 3; pos > 0; pos -= 3) whole.insert(pos, m_group);
    const int fraction = int(cents % 100);
    const QString number = whole + m_decimalPoint + QChar(u'0' + fraction / 10) + QChar(u'0' + fraction % 10);

    // A negative amount is the positive text behind a minus sign, never the
    // locale's accounting form in parentheses.
    const QString sign = (isNegative && cents != 0) ? m_negativeSign : QString();
    if (!m_hasPattern) return sign + number;
    return sign + m_prefix + number + m_suffix;
}

QString currencyText(Currency amount)
{
    return CurrencyFormat().text(amount);
}

QString shortDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString shortDate(const QDateTime& dateTime)
{
    return shortDate(dateTime.date());
}

QDate readDate(const QString& text, DateForm form)
{
    switch (form) {
    case DateForm::DayMonthYear: {
        const QString trimmed = text.trimmed();
        QDate date = QDate::fromString(trimmed, QStringLiteral("dd-MM-yyyy"));
        if (!date.isValid()) date = QDate::fromString(trimmed, QStringLiteral("d-M-yyyy"));
        return date;
    }
    case DateForm::RegionalOrStored: {
        const QLocale locale;
        QDate date = locale.toDate(text, QLocale::ShortFormat);
        if (!date.isValid()) date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid()) {
            QString loose = locale.dateFormat(QLocale::ShortFormat);
            loose.replace(QStringLiteral("dd"), QStringLiteral("d")).replace(QStringLiteral("MM"), QStringLiteral("M"));
            date = QDate::fromString(text, loose);
        }
        return date;
    }
    }
    return QDate();
}

} // namespace Regional
