#pragma once

#include "platform/ReportControl.h"

#include <QString>
#include <QVector>

// One band of a report. Group headers pair with group footers by nesting:
// the first group header with the last group footer.
//
// Which records a group header (with its footer) or the detail repeats for,
// by its member:
// - the data source's own member, or an empty member at the outermost
//   level: every record of the data source;
// - the name of a child row set of a current record (innermost first):
//   every record of that child set;
// - an empty member inside a group, or the member of an enclosing group:
//   once, for the current record.
struct ReportSection {
    enum Kind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

    QString Name;
    Kind kind = Detail;
    int Height = 0; // twips
    QString DataMember;
    bool NewPagePerRecord = false; // group header: every record starts on a new page
    QVector<ReportControl> Controls;

    ReportControl& add(const ReportControl& control)
    {
        Controls.append(control);
        return Controls.last();
    }
};
