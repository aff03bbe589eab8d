#pragma once

#include "data/RecordSet.h"
#include "platform/ReportRowSet.h"

#include <QStringList>

// Turns a recordset into the rows a report runs over. The declared kinds of
// the named tables' columns decide how a cell is carried: a CURRENCY column
// becomes money (a Currency, read as RecordSet::Money reads it), a DATETIME
// column a QDateTime; everything else stays as read. A Null stays Null.
class ReportRows {
public:
    static ReportRowSet fromRecordSet(const RecordSet& records, const QStringList& tables);
};
