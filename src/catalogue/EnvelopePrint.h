#pragma once

#include "platform/ReportPage.h"

#include <QRect>
#include <QStringList>
#include <QVector>

// The envelopes for a list of address texts (the parts of an address
// separated by Tab characters): each part on a line of its own in Arial
// 10, the first line's top at the top margin, every line at the left
// margin, each next line one line height lower. A part wider than the
// printable area right of the left margin wraps at word boundaries onto
// the next lines (a word wider than that breaks at the area's edge), so no
// text runs off the envelope.
namespace EnvelopePrint {

constexpr double FontSize = 10; // points, Arial

// The print jobs, in the order of the addresses: one document of one page
// per envelope, or, when oneJob (a print to a file, which each job would
// overwrite), one document with a page per envelope. Positions in twips from
// the top-left corner of the printable area; the margins are in millimetres.
// The items are named "e<envelope>r<line>", counted from 1. areaWidth is the
// width of the printable area in twips. `printable` (none: all of it) is
// the part the printer can print on, in the same twips: the text starts no
// further left and no higher than its corner and wraps before its right edge.
QVector<ReportDocument> build(const QStringList& addresses, double marginLeftMm, double marginTopMm, bool oneJob,
    int areaWidth, const QRect& printable = QRect());

} // namespace EnvelopePrint
