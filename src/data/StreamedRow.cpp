/*
 * Reads the cells of a statement's current row through the sqlite3_column_* calls. Each method
 * asks SQLite again, so the answers follow the statement as it steps, and nothing is cached
 * between rows.
 */
#include "data/StreamedRow.h"

#include <sqlite3.h>

int StreamedRow::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

QString StreamedRow::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

bool StreamedRow::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

bool StreamedRow::isText(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_TEXT;
}

QByteArrayView StreamedRow::utf8(int column) const
{
    // sqlite3_column_text gives null for a NULL cell, so "" is used instead and the view is never
    // null. The text is fetched before the byte count, which then counts that same UTF-8 form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return QByteArrayView(text ? text : "", sqlite3_column_bytes(m_statement, column));
}

QVariant StreamedRow::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    // Every integer comes back as qlonglong, whatever the column's declared width.
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_TEXT: {
        const QByteArrayView text = utf8(column);
        return QVariant(QString::fromUtf8(text.data(), text.size()));
    }
    case SQLITE_BLOB: {
        // A zero-length blob may give a null pointer, and with a count of 0 this still makes an
        // empty QByteArray.
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return QVariant(QByteArray(blob, sqlite3_column_bytes(m_statement, column)));
    }
    // SQLITE_NULL lands here and gives an invalid QVariant.
    default: return QVariant();
    }
}
