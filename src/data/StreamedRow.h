#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <functional>

struct sqlite3_stmt;

// The current row of a statement that Connection::readRows steps through.
// Valid only inside the call that receives it.
class StreamedRow {
public:
    int columnCount() const;
    QString columnName(int column) const;
    bool isNull(int column) const;
    // True when the cell holds a text.
    bool isText(int column) const;
    // A text cell as the file holds it (UTF-8), never null for a text.
    QByteArrayView utf8(int column) const;
    // The cell as a value: Null, a whole number (qlonglong), a double, a
    // text or a byte array.
    QVariant value(int column) const;

private:
    friend class Connection;
    explicit StreamedRow(sqlite3_stmt* statement) : m_statement(statement) {}
    sqlite3_stmt* m_statement;
};
