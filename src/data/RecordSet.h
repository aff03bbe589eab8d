#pragma once

#include "platform/Currency.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

// The cells of a snapshot, row-major. The first cells grow as a vector
// (a statement of a few rows stays small); beyond that they go in blocks of
// fixed size, so growing never moves or copies what is already stored and
// reading 100,000 rows touches each cell's memory once.
class CellStore {
public:
    static constexpr std::size_t kBlock = 16384;

    void push_back(QVariant value)
    {
        if (m_size < kBlock) {
            m_first.push_back(std::move(value));
        } else {
            const std::size_t index = m_size - kBlock;
            if (index % kBlock == 0) m_blocks.push_back(std::make_unique<QVariant[]>(kBlock));
            m_blocks.back()[index % kBlock] = std::move(value);
        }
        ++m_size;
    }
    const QVariant& operator[](std::size_t index) const
    {
        if (index < kBlock) return m_first[index];
        index -= kBlock;
        return m_blocks[index / kBlock][index % kBlock];
    }
    std::size_t size() const { return m_size; }

private:
    std::vector<QVariant> m_first;
    std::vector<std::unique_ptr<QVariant[]>> m_blocks;
    std::size_t m_size = 0;
};

class RecordSet {
public:
    RecordSet() = default;
    // Builds a snapshot from rows read elsewhere (columns, then row-major values).
    static RecordSet fromRows(const QString& source, QVector<QString> columns, CellStore values);

    // Position.
    bool EOF_() const { return m_position >= m_rowCount; }
    bool isEOF() const { return EOF_(); }
    void MoveNext() { if (m_position < m_rowCount) ++m_position; }
    void MoveFirst() { m_position = 0; }
    int RecordCount() const { return m_rowCount; }
    int position() const { return m_position; }

    // Columns.
    int columnCount() const { return m_columns.size(); }
    const QString& columnName(int index) const { return m_columns.at(index); }
    // -1 when the recordset has no such column.
    int indexOf(QStringView name) const;
    bool hasColumn(QStringView name) const { return indexOf(name) >= 0; }
    // The table the statement reads ("SELECT * FROM Artikel ..." gives "Artikel").
    const QString& baseTable() const { return m_baseTable; }

    // Reading the current row. A missing column is error 3265; reading at the
    // end is error 3021. Null gives the default; other values are converted
    // to the asked type (error 13 when that cannot be done, 6 when it does not fit).
    QVariant Value(QStringView name) const;
    bool IsNull(QStringView name) const;
    QString Text(QStringView name, const QString& nullDefault = QString()) const;
    qint32 Long(QStringView name) const;
    qint16 Integer(QStringView name) const;
    double Double(QStringView name) const;
    float Single(QStringView name) const;
    Currency Money(QStringView name) const;
    bool Bool(QStringView name) const;
    QDateTime Date(QStringView name, const QDateTime& nullDefault) const;
    QVariant valueAt(int row, int column) const
    {
        if (row < 0 || row >= m_rowCount || column < 0 || column >= m_columns.size()) return {};
        return m_values[std::size_t(row) * m_columns.size() + column];
    }

    // The row buffer. AddNew starts a new row; the setters record the
    // assignments in order. Assigning at the end without AddNew is error 3021
    // (the row does not exist), an unknown column error 3265.
    void AddNew();
    void SetText(QStringView name, const QString& value);
    void SetLong(QStringView name, qint32 value);
    void SetInteger(QStringView name, qint16 value);
    void SetDouble(QStringView name, double value);
    void SetSingle(QStringView name, float value);
    void SetMoney(QStringView name, Currency value);
    void SetBool(QStringView name, bool value);
    void SetDate(QStringView name, const QDateTime& value);
    void SetValue(QStringView name, const QVariant& storedValue);
    struct Assignment {
        QString column; // as the recordset spells it
        QVariant value;
    };
    const QVector<Assignment>& assignments() const { return m_assignments; }
    void clearAssignments() { m_assignments.clear(); }

    // Stored representations, shared with code that binds values itself.
    // A date-time is stored as the text "yyyy-MM-dd HH:mm:ss" of its own date
    // and clock time, with no time-zone conversion; a date that is invalid or
    // outside 1-1-100 ... 31-12-9999 is refused (error 6) before anything is
    // written.
    static QString dateToStored(const QDateTime& value);
    // Reads "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd" into a value in UTC that
    // carries that date and clock time unchanged (local time would lose the
    // hour that daylight saving skips). Compare its date() and time() with a
    // local value, not the instant. Invalid QDateTime and *ok false otherwise.
    static QDateTime dateFromStored(QStringView text, bool* ok);
    // A money cell: an integer in units of 1/10,000; a decimal number (from
    // another program) as the amount it reads; a text by the rule of typed
    // numbers (Regional::boxCurrency).
    static Currency moneyFromStored(const QVariant& value);

private:
    int requireColumn(QStringView name) const;
    const QVariant& cell(QStringView name) const;
    void requireWritableRow() const;

    QVector<QString> m_columns;
    QVector<uint> m_columnHashes;
    CellStore m_values; // row-major; Null is an invalid QVariant
    int m_rowCount = 0;
    int m_position = 0;
    QString m_baseTable;
    QString m_source;
    bool m_addingNew = false;
    QVector<Assignment> m_assignments;
};
