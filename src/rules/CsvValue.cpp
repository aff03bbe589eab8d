/*
 * Converts between a column's stored value and its CSV text by the column's declared kind. toText
 * serves the export, and fromText serves the import. fromText hands each kind to one helper, which
 * either sets the value to bind or sets a short Dutch reason and returns false. The formula-mark
 * functions share one template, startsLikeFormula, so the UTF-8 bytes being written and the text
 * being read are judged by the same rule. Nothing keeps state between calls.
 */
#include "rules/CsvValue.h"

#include "data/RecordSet.h"
#include "platform/AppError.h"
#include "platform/Currency.h"
#include "platform/Regional.h"
#include "platform/ReportFormat.h"

#include <cmath>
#include <limits>

namespace CsvValue {

namespace {

// A stored text that RecordSet cannot read as a date is written back as it stands. A readable one
// becomes the regional short date, and the clock time is added only when it is not midnight, for
// example the short date followed by " 14:05:00".
QString dateText(const QVariant& stored)
{
    const QString text = stored.toString();
    bool ok = false;
    const QDateTime when = RecordSet::dateFromStored(text, &ok);
    if (!ok) return text;
    QString written = Regional::shortDate(when.date());
    if (when.time() != QTime(0, 0)) written += u' ' + when.time().toString(QStringLiteral("HH:mm:ss"));
    return written;
}

// A whole number by the program's one rule for typed numbers
// (Regional::isBoxWholeNumber), as a stock box reads it: "1.000" is 1000,
// "12,00" and "12,-" are 12; a number with a fraction ("1.5", "12,5") is
// refused, as is one outside the column's range.
bool wholeNumber(const QString& field, qint64 low, qint64 high, QVariant& stored, QString& reason)
{
    double value = 0;
    try {
        value = Regional::boxWholeNumber(field);
    } catch (const AppError& error) {
        // A type mismatch means the text is not a number at all. Any other AppError comes from a
        // number too large to read, and infinity makes it fail the range test below, so the reason
        // names the range.
        if (error.Number() == AppError::TypeMismatch) {
            reason = QStringLiteral("geen geheel getal");
            return false;
        }
        value = std::numeric_limits<double>::infinity(); // too large to read at all
    }
    // The test is written negated so that a NaN also fails it. For example, "3000000000" in an
    // Integer column is above 2147483647 and is refused.
    if (!(value >= double(low) && value <= double(high))) {
        reason = QStringLiteral("getal buiten het bereik %1 tot %2").arg(low).arg(high);
        return false;
    }
    // The range check above keeps the value within qint64, so this cast keeps every whole number
    // in range.
    stored = QVariant(qlonglong(value));
    return true;
}

// Money and other numbers by the program's one rule for typed numbers
// (Regional::isBoxNumber); other numbers may also carry the exponent that the
// export writes for very large and very small values.
bool money(const QString& field, QVariant& stored, QString& reason)
{
    // The shape is checked first, so text that is no number gets "geen bedrag", and a failed read
    // below can only mean an amount too large for Currency.
    if (!Regional::isBoxNumber(field)) {
        reason = QStringLiteral("geen bedrag");
        return false;
    }
    const std::optional<Currency> amount = Regional::tryReading([&] { return Regional::boxCurrency(field); });
    if (!amount) {
        reason = QStringLiteral("bedrag te groot");
        return false;
    }
    // Binds the Currency's raw integer, not a double, so the amount stays exact.
    stored = QVariant(qlonglong(amount->raw()));
    return true;
}

bool number(const QString& field, bool single, QVariant& stored, QString& reason)
{
    if (!Regional::isExportedNumber(field)) {
        reason = QStringLiteral("geen getal");
        return false;
    }
    const std::optional<double> value = Regional::tryReading([&] { return Regional::exportedNumber(field); });
    // A Single column also refuses finite values beyond float's maximum, for example 1e39, which a
    // Double column would accept.
    if (!value || !std::isfinite(*value) || (single && std::fabs(*value) > double(std::numeric_limits<float>::max()))) {
        reason = QStringLiteral("getal te groot");
        return false;
    }
    stored = QVariant(*value);
    return true;
}

bool yesNo(const QString& field, QVariant& stored, QString& reason)
{
    // The text is trimmed and compared case-insensitively, so " waar " and "TRUE" are accepted;
    // the stored value is the integer 1 or 0.
    const QString word = field.trimmed();
    for (const char* yes : {"Waar", "True", "1"}) {
        if (word.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0) {
            stored = QVariant(qlonglong(1));
            return true;
        }
    }
    for (const char* no : {"Onwaar", "False", "0"}) {
        if (word.compare(QLatin1String(no), Qt::CaseInsensitive) == 0) {
            stored = QVariant(qlonglong(0));
            return true;
        }
    }
    reason = QStringLiteral("geen Ja/Nee-waarde (Waar, Onwaar, True, False, 1 of 0)");
    return false;
}

bool dateValue(const QString& field, QVariant& stored, QString& reason)
{
    const QString text = field.trimmed();
    // Only the first blank splits the date from the clock. For example, "5-3-2024 14:30" fails
    // H:mm:ss and is read by the H:mm fallback. A clock in neither form leaves an invalid time,
    // which refuses the field.
    const qsizetype blank = text.indexOf(u' ');
    const QDate date = Regional::readDate(blank < 0 ? text : text.left(blank), Regional::DateForm::RegionalOrStored);
    QTime time(0, 0);
    if (blank >= 0) {
        const QString clock = text.mid(blank + 1).trimmed();
        time = QTime::fromString(clock, QStringLiteral("H:mm:ss"));
        if (!time.isValid()) time = QTime::fromString(clock, QStringLiteral("H:mm"));
    }
    try {
        // The date and clock time as read, with no time zone; refused outside 1-1-100 ... 31-12-9999.
        if (date.isValid() && time.isValid()) {
            // The value is built as UTC so that no local offset moves the clock. dateToStored may
            // throw an AppError, which is caught so the same reason is given.
            stored = QVariant(RecordSet::dateToStored(QDateTime(date, time, Qt::UTC)));
            return true;
        }
    } catch (const AppError&) {
    }
    reason = QStringLiteral("geen geldige datum (van 1-1-100 tot 31-12-9999)");
    return false;
}

// Counts code points rather than UTF-16 units: a low surrogate that directly follows a high
// surrogate is not counted, so an emoji (two units) counts as one character against maxLength.
qsizetype characterCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!text.at(i).isLowSurrogate() || i == 0 || !text.at(i - 1).isHighSurrogate()) ++count;
    return count;
}

// The two unit overloads let startsLikeFormula read a byte and a QChar alike; the byte is widened
// through unsigned char so that bytes from 0x80 up do not turn negative.
char16_t unit(char c)
{
    return char16_t(static_cast<unsigned char>(c));
}

char16_t unit(QChar c)
{
    return c.unicode();
}

template <typename Text> bool startsLikeFormula(const Text& text)
{
    // Leading apostrophes are skipped, so "'=1" still looks like a formula and is marked again on
    // export. A text made only of apostrophes does not.
    qsizetype i = 0;
    while (i < text.size() && unit(text[i]) == u'\'') ++i;
    if (i >= text.size()) return false;
    const char16_t c = unit(text[i]);
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

} // namespace

bool needsFormulaMark(QByteArrayView utf8)
{
    return startsLikeFormula(utf8);
}

bool needsFormulaMark(QStringView text)
{
    return startsLikeFormula(text);
}

QString withoutFormulaMark(const QString& field)
{
    // Only one apostrophe goes, and only when a formula character follows the apostrophes. "'=A1"
    // becomes "=A1", "''=A1" becomes "'=A1", and "'s-Hertogenbosch" stays as it is because "s"
    // follows.
    if (field.startsWith(u'\'') && startsLikeFormula(QStringView(field))) return field.mid(1);
    return field;
}

QString toText(ColumnKind kind, const QVariant& stored)
{
    // Null and invalid values give a null QString, which CsvWriter writes as nothing rather than
    // as "".
    if (!stored.isValid() || stored.isNull()) return QString();
    switch (kind) {
    case ColumnKind::Money: {
        // A cell that is no amount (a text from elsewhere) is written as it stands.
        try {
            return ReportFormat::format(QVariant::fromValue(RecordSet::moneyFromStored(stored)), ReportFormat::General);
        } catch (const AppError&) {
            return stored.toString();
        }
    }
    case ColumnKind::YesNo: return ReportFormat::format(QVariant(stored.toLongLong() != 0), ReportFormat::General);
    case ColumnKind::Date: return dateText(stored);
    case ColumnKind::Double:
    case ColumnKind::Single:
    case ColumnKind::SmallInt:
    case ColumnKind::Integer: return ReportFormat::format(stored, ReportFormat::General);
    case ColumnKind::Text:
    case ColumnKind::Other: break;
    }
    return stored.toString();
}

bool fromText(const TableColumn& column, const QString& field, QVariant& stored, QString& reason)
{
    switch (column.kind) {
    case ColumnKind::Text:
        // A maxLength of zero or less skips the length check.
        if (column.maxLength > 0 && characterCount(field) > column.maxLength) {
            reason = QStringLiteral("tekst langer dan %1 tekens").arg(column.maxLength);
            return false;
        }
        stored = QVariant(field);
        return true;
    case ColumnKind::SmallInt: return wholeNumber(field, -32768, 32767, stored, reason);
    case ColumnKind::Integer: return wholeNumber(field, -2147483648LL, 2147483647LL, stored, reason);
    case ColumnKind::Money: return money(field, stored, reason);
    case ColumnKind::YesNo: return yesNo(field, stored, reason);
    case ColumnKind::Date: return dateValue(field, stored, reason);
    case ColumnKind::Double: return number(field, false, stored, reason);
    case ColumnKind::Single: return number(field, true, stored, reason);
    // Other kinds are bound as the field's text, unconverted.
    case ColumnKind::Other: break;
    }
    stored = QVariant(field);
    return true;
}

} // namespace CsvValue
