#pragma once

#include "platform/ReportPage.h"

#include <QFontMetricsF>
#include <QString>
#include <QVector>

// Where a section laid out for a record meets the foot of a page: the cut
// that lets what does not fit continue on the next page, and the "…" that
// marks a text cut short where nothing continues it. Items are given in the
// section's own coordinates (its top at 0).
namespace ReportSectionCut {

// The highest place at or above room (twips below the section's top) where
// the section can be cut so every text line above it fits above room whole:
// the top of the highest text line that reaches below room. 0 when the first
// line of a text does not fit, so nothing can be kept above a cut.
int cutLine(const QVector<ReportItem>& items, int room);

// The section divided at cut: what is printed above it, and what continues
// below it moved up to the top of a section of its own. A text's lines go
// to the side their top lies on, the box of each part round its own lines;
// a frame, rule or picture that reaches over the cut is painted on both
// sides, each part clipped at the cut.
struct Parts {
    QVector<ReportItem> above;
    QVector<ReportItem> below;
    // Whether anything below the cut is worth a page of its own: a text line
    // or a picture (the lower ends of frames and rules alone are not).
    bool continues = false;
};
Parts divide(const QVector<ReportItem>& items, int cut);

// The text with as much of it as fits room, ending with "…".
QString withEllipsis(const QString& text, const QFontMetricsF& metrics, qreal room);

// Ends the last of the text's lines with "…" (as much of the line as fits
// before it), placed again by the text's alignment in its box.
void endLastLine(ReportItem& item);

// Moves an item on its page.
void moveItem(ReportItem& item, const QPoint& offset);

} // namespace ReportSectionCut
