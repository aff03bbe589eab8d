/*
 * Holds a read-only snapshot of rows and a list of pending writes. fromRows stores the column
 * names, each with a case-folded hash, and the row-major cells, then takes the base table from the
 * SELECT text. Every typed reader goes through cell(), which finds the column without regard to
 * case and needs a current row. The readers then convert the cell through numberOf or the stored
 * date text. The setters never touch the cells: each appends a column and value pair, already in
 * stored form, to an ordered assignment list for other code to apply.
 */
#include "data/RecordSet.h"

#include "platform/AppError.h"
#include "platform/DigitText.h"
#include "platform/Regional.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Hashes the name one character at a time (xor, then multiply) after lowering its case, so "Naam"
// and "NAAM" hash alike. ASCII letters are lowered directly and other non-ASCII characters through
// QChar.
uint foldedHash(QStringView name)
{
    uint h = 2166136261u;
    for (QChar c : name) {
        ushort u = c.unicode();
        if (u >= 'A' && u <= 'Z') u += 32;
        else if (u > 127) u = QChar(u).toLower().unicode();
        h = (h ^ u) * 16777619u;
    }
    return h;
}

AppError missingColumn(QStringView name)
{
    return AppError(3265, QStringLiteral("RecordSet"),
                    QStringLiteral("Kan het item '%1' niet vinden in de verzameling.").arg(name.toString()));
}

AppError noCurrentRow()
{
    return AppError(AppError::NoCurrentRecord, QStringLiteral("RecordSet"),
                    QStringLiteral("BOF of EOF is waar, of de huidige record is verwijderd."));
}

} // namespace

namespace {
QString baseTableOf(const QString& source)
{
    // The lazy .*? stops at the first FROM, and the brackets are optional, so "select a from
    // [Artikel] where x" gives "Artikel". A text that does not start with SELECT gives an empty
    // name.
    static const QRegularExpression fromTable(QStringLiteral("^\\s*SELECT\\s.*?\\sFROM\\s+\\[?(\\w+)\\]?"),
                                              QRegularExpression::CaseInsensitiveOption
                                                  | QRegularExpression::DotMatchesEverythingOption);
    const auto match = fromTable.match(source);
    return match.hasMatch() ? match.captured(1) : QString();
}
} // namespace

RecordSet RecordSet::fromRows(const QString& source, QVector<QString> columns, CellStore values)
{
    RecordSet rs;
    rs.m_source = source;
    rs.m_baseTable = baseTableOf(source);
    rs.m_columns = std::move(columns);
    for (const QString& c : rs.m_columns) rs.m_columnHashes.append(foldedHash(c));
    rs.m_values = std::move(values);
    // Rows are whole multiples of the column count: 7 cells over 3 columns give 2 rows, and the
    // last cell is never read. With no columns the count is 0, which avoids a division by zero.
    rs.m_rowCount = rs.m_columns.isEmpty() ? 0 : int(rs.m_values.size() / rs.m_columns.size());
    return rs;
}

int RecordSet::indexOf(QStringView name) const
{
    const uint h = foldedHash(name);
    // The hash is a cheap filter and the text comparison decides. With duplicate names, the first
    // column wins.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columnHashes.at(i) == h && QStringView(m_columns.at(i)).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int RecordSet::requireColumn(QStringView name) const
{
    const int index = indexOf(name);
    if (index < 0) throw missingColumn(name);
    return index;
}

const QVariant& RecordSet::cell(QStringView name) const
{
    const int column = requireColumn(name);
    // The column is checked before the position, so an unknown name reports the missing column
    // even at the end.
    if (EOF_()) throw noCurrentRow();
    // Cells are row-major: row 2 with 3 columns and column 1 reads cell 2*3+1 = 7.
    return m_values[size_t(m_position) * m_columns.size() + column];
}

QVariant RecordSet::Value(QStringView name) const
{
    return cell(name);
}

bool RecordSet::IsNull(QStringView name) const
{
    return !cell(name).isValid();
}

QString RecordSet::Text(QStringView name, const QString& nullDefault) const
{
    const QVariant& v = cell(name);
    if (!v.isValid()) return nullDefault;
    // Doubles are formatted by Regional::numberText; every other type uses QVariant's own text.
    switch (v.typeId()) {
    case QMetaType::Double: return Regional::numberText(v.toDouble());
    case QMetaType::QString: return v.toString();
    default: return v.toString();
    }
}

namespace {

double numberOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt: return static_cast<double>(v.toLongLong());
    case QMetaType::Double: return v.toDouble();
    case QMetaType::Bool: return v.toBool() ? -1.0 : 0.0;
    default: return Regional::toDouble(v.toString());
    }
}

} // namespace

qint32 RecordSet::Long(QStringView name) const
{
    const QVariant& v = cell(name);
    if (!v.isValid()) return 0;
    // A long long cell is range-checked exactly, so 2147483648 raises an overflow error. Other
    // types go through a double and Regional::toLong.
    if (v.typeId() == QMetaType::LongLong) {
        const qlonglong n = v.toLongLong();
        if (n < -2147483648LL || n > 2147483647LL) throw AppError::overflow(QStringLiteral("RecordSet"));
        return static_cast<qint32>(n);
    }
    return Regional::toLong(numberOf(v));
}

qint16 RecordSet::Integer(QStringView name) const
{
    const QVariant& v = cell(name);
    if (!v.isValid()) return 0;
    if (v.typeId() == QMetaType::LongLong) {
        const qlonglong n = v.toLongLong();
        // Same check as Long, for the 16-bit range: 32768 raises an overflow error.
        if (n < -32768 || n > 32767) throw AppError::overflow(QStringLiteral("RecordSet"));
        return static_cast<qint16>(n);
    }
    return Regional::toInteger(numberOf(v));
}

double RecordSet::Double(QStringView name) const
{
    const QVariant& v = cell(name);
    if (!v.isValid()) return 0.0;
    return numberOf(v);
}

float RecordSet::Single(QStringView name) const
{
    const double d = Double(name);
    // Only finite values beyond the largest float raise an overflow error; infinity and NaN are
    // cast unchanged.
    if (std::isfinite(d) && std::fabs(d) > 3.402823466e38) throw AppError::overflow(QStringLiteral("RecordSet"));
    return static_cast<float>(d);
}

Currency RecordSet::Money(QStringView name) const
{
    return moneyFromStored(cell(name));
}

Currency RecordSet::moneyFromStored(const QVariant& v)
{
    if (!v.isValid()) return Currency();
    switch (v.typeId()) {
    case QMetaType::LongLong:
    // Integer cells are raw units of 1/10,000, so a stored 125000 is 12.50.
    case QMetaType::Int: return Currency::fromRaw(v.toLongLong());
    // A decimal number is an amount as it reads (another program's 12.5 is 12.50).
    case QMetaType::Double:
        return Currency::fromDouble(v.toDouble());
    // A text stays in a money column only when it is not a plain number (from
    // another program or a file edited by hand): it reads by the rule of typed
    // numbers, so "12,5" and "12.5" are 12.50 in either region, a grouping
    // counts only in groups of three, and anything else is refused (13)
    // rather than read as an amount a thousand times off.
    default:
        return Regional::boxCurrency(v.toString());
    }
}

bool RecordSet::Bool(QStringView name) const
{
    const QVariant& v = cell(name);
    if (!v.isValid()) return false;
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        // After trimming, true/false and waar/onwaar are matched in any case. Any other text falls
        // through to numberOf, so "0" is false and "2" is true.
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("waar"), Qt::CaseInsensitive) == 0) return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("onwaar"), Qt::CaseInsensitive) == 0) return false;
    }
    return numberOf(v) != 0.0;
}

QDateTime RecordSet::Date(QStringView name, const QDateTime& nullDefault) const
{
    const QVariant& v = cell(name);
    if (!v.isValid()) return nullDefault;
    bool ok = false;
    // Any cell is read as text, so only a value in the stored date format is accepted; anything
    // else raises a type mismatch.
    const QDateTime d = dateFromStored(v.toString(), &ok);
    if (!ok) throw AppError::typeMismatch(QStringLiteral("RecordSet"));
    return d;
}

namespace {

constexpr int kStoredDateLength = 10; // yyyy-MM-dd
constexpr int kStoredDateTimeLength = 19; // yyyy-MM-dd HH:mm:ss

// Writes the value right to left into exactly that many places, zero-padded (7 in 2 places gives
// "07"), then advances out past them.
void putDigits(char16_t*& out, int value, int digits)
{
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
    out += digits;
}

// The number the digits at text[at, at + digits) spell, or -1 when one is
// not an ASCII digit (QDate and QTime refuse -1 as a month, day or time).
int readDigits(QStringView text, int at, int digits)
{
    int value = 0;
    for (int i = at; i < at + digits; ++i) {
        // The caller keeps [at, at + digits) inside text; the function itself does no bounds
        // check.
        if (!DigitText::isDigit(text[i])) return -1;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

} // namespace

QString RecordSet::dateToStored(const QDateTime& value)
{
    // The date and clock time as the value holds them, with no conversion
    // between time zones: a local time that daylight saving skips is still
    // the clock time the user chose.
    const QDate date = value.date();
    const QTime time = value.time();
    // The year check before writing means four digits always hold the year.
    if (!date.isValid() || !time.isValid() || date < QDate(100, 1, 1) || date > QDate(9999, 12, 31))
        throw AppError(AppError::Overflow, QStringLiteral("RecordSet"),
            QStringLiteral("De datum bestaat niet of valt buiten 1-1-100 tot en met 31-12-9999."));
    // The buffer is filled in place: 4+1+2+1+2+1+2+1+2+1+2 writes are exactly 19 characters.
    QString text(kStoredDateTimeLength, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    putDigits(out, date.year(), 4);
    *out++ = u'-';
    putDigits(out, date.month(), 2);
    *out++ = u'-';
    putDigits(out, date.day(), 2);
    *out++ = u' ';
    putDigits(out, time.hour(), 2);
    *out++ = u':';
    putDigits(out, time.minute(), 2);
    *out++ = u':';
    putDigits(out, time.second(), 2);
    return text;
}

QDateTime RecordSet::dateFromStored(QStringView text, bool* ok)
{
    // Read field by field: a list of many invoices reads many dates.
    QDate date;
    // A date-only text keeps midnight as its time.
    QTime time(0, 0);
    // The length and the dashes at 4 and 7 are checked first, so every index read below lies
    // inside the text.
    if ((text.size() == kStoredDateLength || text.size() == kStoredDateTimeLength) && text[4] == u'-'
        && text[7] == u'-') {
        const int year = readDigits(text, 0, 4);
        // A year of 0 or with a non-digit leaves the date invalid. A non-digit month or day gives
        // -1, which QDate refuses.
        if (year > 0) date = QDate(year, readDigits(text, 5, 2), readDigits(text, 8, 2));
        if (text.size() == kStoredDateTimeLength) {
            if (text[10] == u' ' && text[13] == u':' && text[16] == u':')
                time = QTime(readDigits(text, 11, 2), readDigits(text, 14, 2), readDigits(text, 17, 2));
            else
                time = QTime();
        }
    }
    const bool valid = date.isValid() && time.isValid();
    if (ok) *ok = valid;
    // UTC has no daylight-saving gaps: every stored date and clock time is a
    // valid value, carried unchanged.
    return valid ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

void RecordSet::AddNew()
{
    // Clearing the list starts the new row with no assignments. The flag lets setters run even
    // when the position is at the end.
    m_addingNew = true;
    m_assignments.clear();
}

void RecordSet::requireWritableRow() const
{
    if (!m_addingNew && EOF_()) throw noCurrentRow();
}

void RecordSet::SetValue(QStringView name, const QVariant& storedValue)
{
    // The column is checked before the row. The stored name is the recordset's spelling, not the
    // caller's.
    const int column = requireColumn(name);
    requireWritableRow();
    // Repeated assignments to one column are all kept, in call order.
    m_assignments.append({m_columns.at(column), storedValue});
}

void RecordSet::SetText(QStringView name, const QString& value) { SetValue(name, value); }
// Whole numbers are stored as long long, so reading them back takes the exact range checks in Long
// and Integer.
void RecordSet::SetLong(QStringView name, qint32 value) { SetValue(name, QVariant(qlonglong(value))); }
void RecordSet::SetInteger(QStringView name, qint16 value) { SetValue(name, QVariant(qlonglong(value))); }
void RecordSet::SetDouble(QStringView name, double value) { SetValue(name, QVariant(value)); }
// Widened to double; Single later refuses only values beyond the float range.
void RecordSet::SetSingle(QStringView name, float value) { SetValue(name, QVariant(double(value))); }
// Stored as raw units, which moneyFromStored reads back through Currency::fromRaw.
void RecordSet::SetMoney(QStringView name, Currency value) { SetValue(name, QVariant(qlonglong(value.raw()))); }
// Stored as 1 or 0; Bool reads any nonzero number as true.
void RecordSet::SetBool(QStringView name, bool value) { SetValue(name, QVariant(qlonglong(value ? 1 : 0))); }
// Stored as the "yyyy-MM-dd HH:mm:ss" text, so an out-of-range date is refused before it is
// recorded.
void RecordSet::SetDate(QStringView name, const QDateTime& value) { SetValue(name, dateToStored(value)); }
