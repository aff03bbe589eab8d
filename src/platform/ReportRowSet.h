#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

// The data a report runs over: an in-memory set of rows with named columns.
// A row may carry named child row sets (a hierarchical source: an invoice
// with its lines, a line with its article); every row of one set has the
// same child names.
//
// Cells are QVariants. A null QVariant is a database Null (shown as empty
// text). Money is a QVariant holding a Currency (QVariant::fromValue), so
// it is formatted from its integer and summed exactly; dates are QDate or
// QDateTime; Yes/No may be bool or a number.
//
// Field names are found without regard to case. A column may be named with
// its table ("Klant.Adres"); such a column is also found by its bare name
// ("Adres") as long as no other column has that bare name.
//
// Copies share their rows until one of them is changed.
class ReportRowSet {
public:
    ReportRowSet();
    explicit ReportRowSet(const QStringList& columns, const QStringList& childNames = {});

    const QStringList& columns() const;
    const QStringList& childNames() const;
    int rowCount() const;
    bool isEmpty() const { return rowCount() == 0; }

    // Adds a row; missing trailing values are Null. Returns its index.
    int addRow(const QVariantList& values);
    void setValue(int row, int column, const QVariant& value);
    // Sets a child row set of a row; the name must be one of childNames().
    void setChild(int row, const QString& childName, const ReportRowSet& child);

    // This set with one more child set (or that child set replaced) on every
    // row: the rows of children whose childKey equals the row's parentKey,
    // in the order of children, each with its own child sets. A row without
    // such children gets an empty set with the children's columns. Keys are
    // compared as text (the number 12 matches the text "12"); a Null key
    // matches nothing. A key column that does not exist raises error 3265.
    ReportRowSet withChildren(const QString& childName, const ReportRowSet& children, QStringView parentKey,
                              QStringView childKey) const;

    // -1 when there is no such column (see the naming rules above).
    int fieldIndex(QStringView name) const;
    // -1 when there is no such child set.
    int childIndex(QStringView name) const;

    const QVariant& value(int row, int column) const;
    // The child set of a row (an empty set without columns when never set).
    const ReportRowSet& child(int row, int childIndex) const;

private:
    struct Data;
    void detach();
    // Appends a row of another set with the same columns and child names.
    void appendRowOf(const ReportRowSet& other, int row);
    std::shared_ptr<Data> d;
};
