#pragma once

#include "data/TableColumns.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>
#include <QVector>

class CsvReader;

// Stores the records of a CSV text as new rows of a table, on the shared
// connection (which must be open).
//
// Field i of a record goes to the table's column i + 1 (the first column is
// the key, which the database gives). When the first record holds exactly
// the table's column names in table order (any letter case), it is a header:
// it is passed over, and the first field of every record (a key) is dropped.
// A record of fewer than two fields (an empty line, a line without ";") is
// passed over, and so is one whose fields are all empty (";;;"). An empty
// last field beyond the table's columns is no field: every field may end
// with ";". An empty field leaves its column at its default; a quoted empty
// field ("", as the export writes an empty text) gives a text column an
// empty text. A text field loses one formula mark (see CsvValue). Every
// other field is converted by its column's declared kind and bound.
//
// An article number (Artikel.Nummer) is unique by the article editor's own
// rule (ArticleNumber): one that a stored row already has (hidden rows
// included), or that an earlier line of the file has, refuses the file; no
// number (an empty or a left-out field) counts as a number too.
//
// The key the database gives a row must leave room for the next one
// (KeyRange): a table whose key counter is at the 32-bit limit refuses the
// file, naming the line of the first row that would pass it. The key field
// of an exported file is never stored, whatever it holds.
//
// All records are one transaction, an exception to the rule that a
// transaction holds one row write: a file is stored whole or not at all, so
// a failed import can be mended and run again without duplicates.
class CsvTableImport {
public:
    explicit CsvTableImport(const QString& table);

    // False when the table does not exist (or has no column beside its key).
    bool hasTable() const { return m_columns.size() > 1; }

    // True when every record was stored and there was at least one. False
    // when one cannot be, or when there was none: nothing is stored, and
    // reason() says where and why ("Regel 3: Prijs: geen bedrag").
    bool run(QStringView text);
    // The same for the records a reader gives, which may raise the errors of
    // its lines (a line longer than 1 MB, a file that is no text).
    bool run(CsvReader& reader);
    const QString& reason() const { return m_reason; }

private:
    bool isHeader(const QStringList& fields) const;
    // The column name for field i of a record, or "veld n" beyond the last column.
    QString fieldName(int field, bool keyed) const;
    // The insert for the columns to bind; a column left out takes its default.
    QString insertStatement(const QVector<int>& columns) const;
    bool store(int line, const QStringList& fields, bool keyed);
    // False, with the reason, when the value of the unique column is taken.
    bool isUniqueValue(int line, const QVariant& value);

    QString m_table;
    QVector<TableColumn> m_columns;
    QString m_allColumnsInsert;
    QString m_reason;
    QVariantList m_values;
    int m_uniqueColumn = -1; // the column that holds a unique value, or -1
    QHash<QString, int> m_uniqueLines; // a unique value as compared, and the line that holds it
};
