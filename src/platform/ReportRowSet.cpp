/*
 * Keeps a set's columns, child names, rows and per-row child sets in one shared Data block. Each
 * method that changes the set calls detach first, so a copy that is changed gets its own block and
 * the other copies keep theirs. Names are found case-insensitively through fieldIndex and
 * childIndex. withChildren groups another set's rows by a key column as text and attaches each
 * group to the parent rows with the same key. Reads out of range return shared empty values, while
 * writes out of range throw.
 */
#include "platform/ReportRowSet.h"

#include "platform/AppError.h"

#include <QHash>

struct ReportRowSet::Data {
    QStringList columns;
    QStringList childNames;
    QVector<QVariantList> values;
    // children[row] holds one set per child name: addRow fills it with childNames.size() empty
    // sets, and withChildren gives each row one more slot when it adds a name.
    QVector<QVector<ReportRowSet>> children; // per row, per child name
};

namespace {
// value() returns this by reference for any row or column out of range, so it has to outlive every
// caller.
const QVariant nullValue;

// "Klant.Adres" gives "Adres" and "a.b.c" gives "c"; a name without a dot is returned whole.
QStringView bareName(QStringView name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.mid(dot + 1);
}

int requireField(const ReportRowSet& rows, QStringView name)
{
    const int index = rows.fieldIndex(name);
    if (index < 0)
        throw AppError(3265, QStringLiteral("ReportRowSet"),
                       QStringLiteral("Kan het item '%1' niet vinden in de verzameling.").arg(name));
    return index;
}
} // namespace

ReportRowSet::ReportRowSet()
    : d(std::make_shared<Data>())
{
}

ReportRowSet::ReportRowSet(const QStringList& columns, const QStringList& childNames)
    : d(std::make_shared<Data>())
{
    d->columns = columns;
    d->childNames = childNames;
}

void ReportRowSet::detach()
{
    // The whole Data is copied only while another ReportRowSet still shares it; a sole owner is
    // changed in place.
    if (d.use_count() > 1) d = std::make_shared<Data>(*d);
}

const QStringList& ReportRowSet::columns() const { return d->columns; }
const QStringList& ReportRowSet::childNames() const { return d->childNames; }
int ReportRowSet::rowCount() const { return int(d->values.size()); }

int ReportRowSet::addRow(const QVariantList& values)
{
    detach();
    // Extra values are dropped and missing ones padded with null, so every row has exactly
    // columns().size() cells: with 3 columns, {1} becomes {1, null, null}.
    QVariantList row = values.mid(0, d->columns.size());
    while (row.size() < d->columns.size()) row.append(QVariant());
    d->values.append(std::move(row));
    d->children.append(QVector<ReportRowSet>(d->childNames.size()));
    return int(d->values.size()) - 1;
}

void ReportRowSet::setValue(int row, int column, const QVariant& value)
{
    // The bounds are checked before detach, so a failing call copies nothing.
    if (row < 0 || row >= rowCount() || column < 0 || column >= d->columns.size())
        throw AppError::subscriptOutOfRange(QStringLiteral("ReportRowSet"));
    detach();
    d->values[row][column] = value;
}

void ReportRowSet::setChild(int row, const QString& childName, const ReportRowSet& child)
{
    const int index = childIndex(childName);
    // An unknown child name gives index -1 and raises the same error as a bad row.
    if (row < 0 || row >= rowCount() || index < 0) throw AppError::subscriptOutOfRange(QStringLiteral("ReportRowSet"));
    detach();
    d->children[row][index] = child;
}

// Nothing is checked: row must exist in other, and other must have this set's columns and child
// names.
void ReportRowSet::appendRowOf(const ReportRowSet& other, int row)
{
    detach();
    d->values.append(other.d->values.at(row));
    d->children.append(other.d->children.at(row));
}

ReportRowSet ReportRowSet::withChildren(const QString& childName, const ReportRowSet& children, QStringView parentKey,
                                        QStringView childKey) const
{
    const int parentColumn = requireField(*this, parentKey);
    const int childColumn = requireField(children, childKey);

    // Groups are keyed by the key's text, so the number 12 and the text "12" share a group; rows
    // keep their order in children.
    QHash<QString, ReportRowSet> groups;
    for (int row = 0; row < children.rowCount(); ++row) {
        const QVariant& key = children.value(row, childColumn);
        if (key.isNull()) continue;
        auto group = groups.find(key.toString());
        if (group == groups.end())
            group = groups.insert(key.toString(), ReportRowSet(children.columns(), children.childNames()));
        group->appendRowOf(children, row);
    }

    // detach gives result its own Data before its child names change, so this set stays untouched.
    ReportRowSet result = *this;
    result.detach();
    int index = result.childIndex(childName);
    if (index < 0) {
        result.d->childNames.append(childName);
        // Each existing row gets an empty slot, so every row's child sets stay aligned with
        // childNames.
        for (auto& rowChildren : result.d->children) rowChildren.append(ReportRowSet());
        index = int(result.d->childNames.size()) - 1;
    }
    const ReportRowSet none(children.columns(), children.childNames());
    for (int row = 0; row < result.rowCount(); ++row) {
        const QVariant& key = result.value(row, parentColumn);
        result.d->children[row][index] = key.isNull() ? none : groups.value(key.toString(), none);
    }
    return result;
}

int ReportRowSet::fieldIndex(QStringView name) const
{
    const QStringList& columns = d->columns;
    for (int i = 0; i < columns.size(); ++i)
        if (QStringView(columns.at(i)).compare(name, Qt::CaseInsensitive) == 0) return i;
    // A qualified name that has no exact match is never looked up by its bare part.
    if (name.contains(QLatin1Char('.'))) return -1;
    int found = -1;
    // With columns "Klant.Adres" and "Lev.Adres", "Adres" matches twice and gives -1; with only
    // "Klant.Adres" it gives that column.
    for (int i = 0; i < columns.size(); ++i) {
        if (bareName(columns.at(i)).compare(name, Qt::CaseInsensitive) != 0) continue;
        if (found >= 0) return -1; // two tables have it: the name must be qualified
        found = i;
    }
    return found;
}

int ReportRowSet::childIndex(QStringView name) const
{
    for (int i = 0; i < d->childNames.size(); ++i)
        if (QStringView(d->childNames.at(i)).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const QVariant& ReportRowSet::value(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= d->columns.size()) return nullValue;
    return d->values.at(row).at(column);
}

const ReportRowSet& ReportRowSet::child(int row, int childIndex) const
{
    // A static set without columns is returned by reference for a row or child index out of range.
    static const ReportRowSet empty;
    if (row < 0 || row >= rowCount() || childIndex < 0 || childIndex >= d->childNames.size()) return empty;
    return d->children.at(row).at(childIndex);
}
