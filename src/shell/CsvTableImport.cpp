/*
 * Imports the records of a ";"-separated text as rows of one table, inside one transaction. The
 * constructor reads the table's columns, of which index 0 is the key that no insert ever binds,
 * and prepares the insert that binds all other columns. run() reads the records, lets only the
 * first be a header naming every column, skips records of fewer than two fields, and hands each
 * other one to store(), which converts the fields with CsvValue and writes them through the shared
 * connection. The first failure sets m_reason to a Dutch message with its line and stops before
 * the transaction is committed.
 */
#include "shell/CsvTableImport.h"

#include "data/Connection.h"
#include "data/SqlIdentifier.h"
#include "platform/AppError.h"
#include "shell/CsvReader.h"
#include "shell/CsvValue.h"

CsvTableImport::CsvTableImport(const QString& table)
    : m_table(table)
{
    // A name that is not an SQL identifier is never looked up, so m_columns stays empty.
    if (!isSqlIdentifier(table)) return;
    m_columns = tableColumns(table);
    if (!hasTable()) return;
    QVector<int> all;
    // Every column but the key at index 0, in table order.
    for (int c = 1; c < m_columns.size(); ++c) all << c;
    m_allColumnsInsert = insertStatement(all);
}

QString CsvTableImport::insertStatement(const QVector<int>& columns) const
{
    // A row that leaves every column out still inserts, taking each column's default.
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
    // A header names every column, the key included, in table order; names are trimmed and
    // compared case-insensitively, so " id ;NAAM" matches columns Id and Naam.
    if (fields.size() != m_columns.size()) return false;
    for (int c = 0; c < m_columns.size(); ++c)
        if (fields.at(c).trimmed().compare(m_columns.at(c).name, Qt::CaseInsensitive) != 0) return false;
    return true;
}

QString CsvTableImport::fieldName(int field, bool keyed) const
{
    // Without a header there is no key field, so field 0 is column 1; with one, field and column
    // indexes match. A field beyond the columns is named by its number from 1.
    const int column = keyed ? field : field + 1;
    if (column < m_columns.size()) return m_columns.at(column).name;
    return QStringLiteral("veld %1").arg(field + 1);
}

bool CsvTableImport::run(QStringView text)
{
    m_reason.clear();
    m_rowsStored = 0;
    if (!hasTable()) {
        m_reason = QStringLiteral("De tabel %1 bestaat niet.").arg(m_table);
        return false;
    }
    CsvReader reader(text);
    CsvReader::Record record;
    bool keyed = false;
    int stored = 0;
    try {
        Transaction transaction;
        bool first = true;
        while (reader.next(record)) {
            if (first) {
                first = false;
                // The header, if any, decides for every later record whether its first field is
                // the key, which store() then skips.
                keyed = isHeader(record.fields);
                if (keyed) continue;
            }
            // Records of fewer than two fields are skipped; a blank line reads as one null field
            // and lands here.
            if (record.fields.size() < 2) continue;
            // Returns before commit(), with m_reason set by store() and m_rowsStored left at 0.
            if (!store(record.line, record.fields, keyed)) return false;
            ++stored;
        }
        transaction.commit();
    } catch (const CsvReader::Error& error) {
        // The field index is turned into a column name with the header choice known so far.
        m_reason = QStringLiteral("Regel %1: %2: %3").arg(error.line()).arg(fieldName(error.field(), keyed), error.reason());
        return false;
    }
    m_rowsStored = stored;
    return true;
}

bool CsvTableImport::store(int line, const QStringList& fields, bool keyed)
{
    const int first = keyed ? 1 : 0;
    const int columnCount = int(m_columns.size()) - 1; // without the key
    // With three columns beside the key and no header, a record of four fields fails here and
    // names field 4 (columnCount + first + 1).
    if (fields.size() - first > columnCount) {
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
    // Column c reads field c - 1 + first: with a header, column 1 reads field 1, else field 0.
    for (int c = 1; c <= columnCount; ++c) {
        const int field = c - 1 + first;
        const TableColumn& column = m_columns.at(c);
        // Nothing leaves the column at its default; a quoted "" is an empty
        // text where the column holds text.
        const bool emptyText = field < fields.size() && fields.at(field).isEmpty() && !fields.at(field).isNull()
            && (column.kind == ColumnKind::Text || column.kind == ColumnKind::Other);
        if (emptyText) {
            m_values << QVariant(QString(fields.at(field)));
            continue;
        }
        // A missing or empty field binds the column's plain default when it has one; otherwise the
        // column is left out of the INSERT so the table's own default applies.
        if (field >= fields.size() || fields.at(field).isEmpty()) {
            if (column.hasPlainDefault) m_values << column.defaultValue;
            else leftOut << c;
            continue;
        }
        // fromText fills why on failure; the message names the line and the column.
        if (!CsvValue::fromText(column, fields.at(field), value, why)) {
            m_reason = QStringLiteral("Regel %1: %2: %3").arg(line).arg(column.name, why);
            return false;
        }
        m_values << value;
    }
    QString sql = m_allColumnsInsert;
    // Only a row that leaves columns out needs a statement of its own; m_values holds one value
    // per bound column in column order, matching the marks of either statement.
    if (!leftOut.isEmpty()) {
        QVector<int> bound;
        for (int c = 1; c <= columnCount; ++c)
            if (!leftOut.contains(c)) bound << c;
        sql = insertStatement(bound);
    }
    try {
        // A database error ends the import with the line and the error's description.
        gobjConnectie().write(sql, m_values);
    } catch (const AppError& error) {
        m_reason = QStringLiteral("Regel %1: %2").arg(line).arg(error.Description());
        return false;
    }
    return true;
}
