#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

// The kinds of column the schema declares (its declared type names).
enum class ColumnKind {
    Text,     // VARCHAR(n), LONGTEXT
    SmallInt, // SMALLINT: 16-bit integer
    Integer,  // INTEGER: 32-bit integer (also the keys)
    Money,    // CURRENCY: 64-bit integer in units of 1/10,000
    YesNo,    // YESNO: 1 or 0
    Date,     // DATETIME: text "yyyy-MM-dd HH:mm:ss"
    Double,   // DOUBLE
    Single,   // SINGLE
    Other,    // anything else: taken as it stands
};

// One column of a table as the database file declares it.
struct TableColumn {
    QString name;
    QString declaredType; // as written, e.g. "VARCHAR(50)"
    ColumnKind kind = ColumnKind::Other;
    int maxLength = 0; // VARCHAR(n): n; 0 when the text has no limit
    bool notNull = false;
    // What the column gets when an insert leaves it out, when that is a plain
    // value (NULL, a number or a quoted text); hasPlainDefault false otherwise.
    QVariant defaultValue;
    bool hasPlainDefault = true;
};

// The columns of a table in table order, read from the open shared
// connection (PRAGMA table_info, the name bound). Empty when there is no such
// table. Raises AppError when the connection is not open.
QVector<TableColumn> tableColumns(const QString& table);

// The kind of a declared type name ("VARCHAR(255)" gives Text).
ColumnKind columnKind(const QString& declaredType);
