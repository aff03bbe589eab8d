#pragma once

#include "data/RecordSet.h"
#include "platform/ReportRowSet.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// Turns recordsets into the rows a report runs over. The declared kinds of
// the named tables' columns decide how a cell is carried: a CURRENCY column
// becomes money (a Currency, read as RecordSet::Money reads it), a DATETIME
// column a QDateTime; everything else stays as read. A Null stays Null.
class ReportRows {
public:
    // A statement run on the shared connection with its values bound, and
    // the tables whose declared kinds its columns take.
    struct Query {
        QString sql;
        QVariantList params;
        QStringList tables;
    };

    static ReportRowSet fromRecordSet(const RecordSet& records, const QStringList& tables);
    static ReportRowSet fromQuery(const Query& query);

    // The rows of the parent query, in its order, each carrying as the child
    // set childName the rows of the child query whose keyColumn equals its
    // own, in the child query's order (see ReportRowSet::withChildren). The
    // child rows keep child sets of their own, so levels nest by relating
    // the result again.
    static ReportRowSet fromQueries(const Query& parent, const QString& childName, const Query& child,
                                    const QString& keyColumn);
};
