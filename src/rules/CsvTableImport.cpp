/*
 * Imports the records of a ";"-separated text into one database table inside a transaction. The
 * constructor reads the table's columns and prepares an insert of all of them except the first,
 * the key, which only the database fills. run reads the records; a first line that names every
 * column is a header, and it means each later record starts with a key field. run passes each
 * other line to store, which converts the fields, leaves empty ones to column defaults, writes the
 * row and checks the new key. For the Artikel table, Nummer values are checked against earlier
 * lines and against existing articles; any failure sets a reason and makes run return false
 * without committing.
 */
#include "rules/CsvTableImport.h"

#include "data/ArticleNumber.h"
#include "data/Connection.h"
#include "data/KeyRange.h"
#include "data/SqlIdentifier.h"
#include "platform/AppError.h"
#include "rules/CsvReader.h"
#include "rules/CsvValue.h"
#include "rules/TextLineReader.h"

namespace {

const QString kNoLines = QStringLiteral("Er zijn geen regels gevonden om te importeren.");

bool isTextColumn(const TableColumn& column)
{
    // Other-kind columns are handled as text: they take a quoted "" as an empty text and lose a
    // formula mark.
    return column.kind == ColumnKind::Text || column.kind == ColumnKind::Other;
}

} // namespace

CsvTableImport::CsvTableImport(const QString& table)
    : m_table(table)
{
    // A name that is not an SQL identifier gets no columns read.
    if (!isSqlIdentifier(table)) return;
    m_columns = tableColumns(table);
    if (!hasTable()) return;
    QVector<int> all;
    // Column 0, the key, is never part of an insert.
    for (int c = 1; c < m_columns.size(); ++c) all << c;
    m_allColumnsInsert = insertStatement(all);
    // Only the Artikel table gets a unique column, its Nummer column, matched without regard to
    // case.
    if (table.compare(QLatin1String("Artikel"), Qt::CaseInsensitive) == 0)
        for (int c = 1; c < m_columns.size(); ++c)
            if (m_columns.at(c).name.compare(QLatin1String("Nummer"), Qt::CaseInsensitive) == 0) m_uniqueColumn = c;
}

QString CsvTableImport::insertStatement(const QVector<int>& columns) const
{
    // With every column left out, the row takes the table's defaults throughout.
    if (columns.isEmpty()) return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedIdentifier(m_table));
    QStringList names;
    QStringList marks;
    for (int c : columns) {
        names << quotedIdentifier(m_columns.at(c).name);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quotedIdentifier(m_table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

bool CsvTableImport::isHeader(const QStringList& fields) const
{
    qsizetype count = fields.size();
    // A header may end with ";" like any other line.
    if (count == m_columns.size() + 1 && fields.last().isNull()) --count;
    if (count != m_columns.size()) return false;
    for (int c = 0; c < m_columns.size(); ++c)
        if (fields.at(c).trimmed().compare(m_columns.at(c).name, Qt::CaseInsensitive) != 0) return false;
    return true;
}

QString CsvTableImport::fieldName(int field, bool keyed) const
{
    // Without a header, field 0 lies in column 1; with one, field 0 is the key. Past the last
    // column the name falls back to the field's number counted from 1.
    const int column = keyed ? field : field + 1;
    if (column < m_columns.size()) return m_columns.at(column).name;
    return QStringLiteral("veld %1").arg(field + 1);
}

bool CsvTableImport::run(QStringView text)
{
    CsvReader reader(text);
    return run(reader);
}

bool CsvTableImport::run(CsvReader& reader)
{
    m_reason.clear();
    m_uniqueLines.clear();
    if (!hasTable()) {
        m_reason = QStringLiteral("De tabel %1 bestaat niet.").arg(m_table);
        return false;
    }
    CsvReader::Record record;
    bool keyed = false;
    int stored = 0;
    try {
        // The commit happens only when every line was stored and at least one was; each earlier
        // return leaves it out.
        Transaction transaction;
        bool first = true;
        while (reader.next(record)) {
            if (first) {
                first = false;
                // Only the first record can be a header, and a header is never stored.
                keyed = isHeader(record.fields);
                if (keyed) continue;
            }
            // A record of fewer than two fields is skipped, an empty line among them, since it
            // reads as one null field.
            if (record.fields.size() < 2) continue;
            bool allEmpty = true;
            // A line whose fields, apart from the key field, are all unquoted empty is skipped; a
            // quoted "" counts as content.
            for (qsizetype f = keyed ? 1 : 0; f < record.fields.size() && allEmpty; ++f)
                allEmpty = record.fields.at(f).isNull();
            if (allEmpty) continue;
            // The first line that cannot be stored ends the whole import.
            if (!store(record.line, record.fields, keyed)) return false;
            ++stored;
        }
        if (stored == 0) {
            m_reason = kNoLines;
            return false;
        }
        transaction.commit();
    } catch (const CsvReader::Error& error) {
        // Field -1 stands for the record as a whole, so no column name is given.
        if (error.field() < 0)
            m_reason = QStringLiteral("Regel %1: %2").arg(error.line()).arg(error.reason());
        else
            m_reason = QStringLiteral("Regel %1: %2: %3")
                           .arg(error.line())
                           .arg(fieldName(error.field(), keyed), error.reason());
        return false;
    } catch (const TextLineReader::Error& error) {
        if (error.kind() == TextLineReader::Error::LineTooLong)
            m_reason = QStringLiteral("Regel %1: de regel is langer dan 1 MB").arg(error.line());
        else if (error.kind() == TextLineReader::Error::MixedEncodings)
            m_reason = QStringLiteral("Regel %1: de regel is geen UTF-8, terwijl het bestand ook UTF-8 bevat. Sla "
                                      "het bestand op in één tekenset (UTF-8) en importeer het opnieuw.")
                           .arg(error.line());
        else
            m_reason = QStringLiteral("Het bestand is geen tekstbestand: regel %1 bevat tekens die in geen tekst "
                                      "voorkomen.")
                           .arg(error.line());
        return false;
    }
    return true;
}

bool CsvTableImport::isUniqueValue(int line, const QVariant& value)
{
    const QString number = value.toString();
    const QString& name = m_columns.at(m_uniqueColumn).name;
    // Numbers are compared in their asCompared form, mapped to the line they first appeared on;
    // the map is cleared on each run.
    const auto earlier = m_uniqueLines.constFind(ArticleNumber::asCompared(number));
    if (earlier != m_uniqueLines.constEnd()) {
        m_reason = number.isEmpty() ? QStringLiteral("Regel %1: %2: een artikel zonder nummer staat ook op regel %3")
                                          .arg(line)
                                          .arg(name)
                                          .arg(earlier.value())
                                    : QStringLiteral("Regel %1: %2: het artikelnummer %3 staat ook op regel %4")
                                          .arg(line)
                                          .arg(name, number)
                                          .arg(earlier.value());
        return false;
    }
    // The number is then checked against articles already in the database; an empty number is
    // checked too, with a message of its own.
    if (ArticleNumber::isTaken(number)) {
        m_reason = number.isEmpty()
            ? QStringLiteral("Regel %1: %2: er is al een artikel zonder nummer").arg(line).arg(name)
            : QStringLiteral("Regel %1: %2: het artikelnummer %3 bestaat al").arg(line).arg(name, number);
        return false;
    }
    // A number is recorded only after both checks pass.
    m_uniqueLines.insert(ArticleNumber::asCompared(number), line);
    return true;
}

bool CsvTableImport::store(int line, const QStringList& fields, bool keyed)
{
    const int first = keyed ? 1 : 0;
    // A table with columns Id, Naam and Prijs gives 2.
    const int columnCount = int(m_columns.size()) - 1; // without the key
    qsizetype fieldCount = fields.size();
    // An empty last piece is the end of the last field, no field of its own.
    if (fieldCount - first == columnCount + 1 && fields.last().isNull()) --fieldCount;
    if (fieldCount - first > columnCount) {
        // The field reported is columnCount + first + 1, the first field that has no column.
        m_reason = QStringLiteral("Regel %1: veld %2: meer velden dan de %3 kolommen van %4")
                       .arg(line)
                       .arg(columnCount + first + 1)
                       .arg(columnCount)
                       .arg(m_table);
        return false;
    }
    m_values.clear();
    QVector<int> leftOut;
    QVariant value;
    QString why;
    for (int c = 1; c <= columnCount; ++c) {
        const int field = c - 1 + first;
        const TableColumn& column = m_columns.at(c);
        const bool present = field < fieldCount;
        // Nothing leaves the column at its default; a quoted "" is an empty
        // text where the column holds text.
        const bool emptyText
            = present && fields.at(field).isEmpty() && !fields.at(field).isNull() && isTextColumn(column);
        // A quoted "" in a text column is stored as an empty text, and the unique check runs with
        // an empty number.
        if (emptyText) {
            if (c == m_uniqueColumn && !isUniqueValue(line, QString())) return false;
            m_values << QVariant(QString(fields.at(field)));
            continue;
        }
        // A missing or unquoted empty field takes the column's plain default when it has one;
        // otherwise the column is left out of the insert so the database fills it, and the unique
        // check sees null.
        if (!present || fields.at(field).isEmpty()) {
            const QVariant stored = column.hasPlainDefault ? column.defaultValue : QVariant();
            if (c == m_uniqueColumn && !isUniqueValue(line, stored)) return false;
            if (column.hasPlainDefault) m_values << column.defaultValue;
            else leftOut << c;
            continue;
        }
        // The formula mark is removed for text columns only; fromText converts the text by the
        // column's kind, or says why it cannot.
        const QString text = isTextColumn(column) ? CsvValue::withoutFormulaMark(fields.at(field)) : fields.at(field);
        if (!CsvValue::fromText(column, text, value, why)) {
            m_reason = QStringLiteral("Regel %1: %2: %3").arg(line).arg(column.name, why);
            return false;
        }
        if (c == m_uniqueColumn && !isUniqueValue(line, value)) return false;
        m_values << value;
    }
    // The prepared statement serves every row that leaves nothing out; otherwise only the bound
    // columns are named, in column order, matching the order of m_values.
    QString sql = m_allColumnsInsert;
    if (!leftOut.isEmpty()) {
        QVector<int> bound;
        for (int c = 1; c <= columnCount; ++c)
            if (!leftOut.contains(c)) bound << c;
        sql = insertStatement(bound);
    }
    qint64 key = 0;
    try {
        // write gives the new row's key; a database error becomes this line's reason.
        key = gobjConnectie().write(sql, m_values).toLongLong();
    } catch (const AppError& error) {
        m_reason = QStringLiteral("Regel %1: %2").arg(line).arg(error.Description());
        return false;
    }
    // The key the database gave the row (a file's own key is never stored)
    // must leave room for the next row's, or the lists and pickers could not
    // hold the next row of the table.
    if (!KeyRange::leavesRoom(key)) {
        m_reason = QStringLiteral("Regel %1: %2: de nieuwe rij zou sleutel %3 krijgen, hoger dan de grootste sleutel "
                                  "die ruimte laat voor een volgende rij (%4)")
                       .arg(line)
                       .arg(m_columns.at(0).name)
                       .arg(key)
                       .arg(KeyRange::LargestWithRoom);
        return false;
    }
    return true;
}
