/*
 * Builds report row sets from recordsets. First it collects the declared kinds of the given
 * tables' columns, keyed by lower-cased name. It then matches each result column to a kind once.
 * Each non-null cell of a Money column becomes money, each Date cell a QDateTime, and everything
 * else is kept as read. fromQuery runs a statement on the shared connection and converts its
 * result; fromQueries does this for two queries and relates the rows through one key column.
 */
#include "shell/ReportRows.h"

#include "data/Connection.h"
#include "data/TableColumns.h"
#include "platform/AppError.h"

#include <QHash>

namespace {

enum class CellKind { Plain, Money, Date };

// Column name (lower case) to kind, from the declared types of the tables.
QHash<QString, CellKind> declaredKinds(const QStringList& tables)
{
    QHash<QString, CellKind> kinds;
    for (const QString& table : tables) {
        for (const TableColumn& column : tableColumns(table)) {
            const CellKind kind = column.kind == ColumnKind::Money ? CellKind::Money
                : column.kind == ColumnKind::Date                  ? CellKind::Date
                                                                   : CellKind::Plain;
            // Lower-cased so the lookup ignores case; when two tables declare the same name, the
            // later table in the list wins, since insert replaces the earlier entry.
            kinds.insert(column.name.toLower(), kind);
        }
    }
    return kinds;
}

} // namespace

ReportRowSet ReportRows::fromRecordSet(const RecordSet& records, const QStringList& tables)
{
    const QHash<QString, CellKind> kinds = declaredKinds(tables);
    QStringList columns;
    QVector<CellKind> columnKinds;
    for (int c = 0; c < records.columnCount(); ++c) {
        columns.append(records.columnName(c));
        // A result column that no table declares, such as an alias or an expression, stays Plain.
        columnKinds.append(kinds.value(records.columnName(c).toLower(), CellKind::Plain));
    }
    ReportRowSet rows(columns);
    QVariantList values;
    for (int r = 0; r < records.RecordCount(); ++r) {
        // One list serves every row; clearing it keeps each row at exactly columns.size() values.
        values.clear();
        for (int c = 0; c < columns.size(); ++c) {
            QVariant v = records.valueAt(r, c);
            // Null cells skip every conversion and stay Null.
            if (!v.isNull()) {
                if (columnKinds.at(c) == CellKind::Money) {
                    v = QVariant::fromValue(RecordSet::moneyFromStored(v));
                } else if (columnKinds.at(c) == CellKind::Date) {
                    bool ok = false;
                    const QDateTime when = RecordSet::dateFromStored(v.toString(), &ok);
                    // Text that does not read as a date keeps its stored value instead of becoming
                    // an invalid QDateTime.
                    if (ok) v = when;
                }
            }
            values.append(v);
        }
        rows.addRow(values);
    }
    return rows;
}

ReportRowSet ReportRows::fromQuery(const Query& query)
{
    return fromRecordSet(gobjConnectie().select(query.sql, query.params), query.tables);
}

ReportRowSet ReportRows::fromQueries(const Query& parent, const QString& childName, const Query& child,
                                     const QString& keyColumn)
{
    const ReportRowSet parents = fromQuery(parent);
    // The same keyColumn names both the parent's and the child's column that are compared; the
    // parent query runs first.
    return parents.withChildren(childName, fromQuery(child), keyColumn, keyColumn);
}
