/*
 * Measures the horizontal span of all visible text across every page of a report document. It then
 * shifts every item by one whole-twip offset, through ReportSectionCut::moveItem, to keep that
 * span out of the side borders.
 */
#include "platform/ReportBorder.h"

#include "platform/ReportSectionCut.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ReportBorder {

void moveTextOffSides(ReportDocument& document, const QMargins& border)
{
    if (border.left() <= 0 && border.right() <= 0) return;
    // Where the texts begin and end, as painted.
    qreal first = std::numeric_limits<qreal>::max();
    qreal last = std::numeric_limits<qreal>::lowest();
    for (const ReportPage& page : document.pages) {
        for (const ReportItem& item : page.items) {
            if (item.kind != ReportItem::Text) continue;
            const QFontMetricsF metrics(item.font);
            for (const ReportTextLine& line : item.lines) {
                // Blank lines paint nothing, so they do not widen the span.
                if (line.text.trimmed().isEmpty()) continue;
                qreal from = line.baseline.x();
                qreal to = from + metrics.horizontalAdvance(line.text);
                // Only the clipped part of a line shows; a line clipped away entirely ends with to
                // <= from and is skipped.
                if (item.clip.isValid()) {
                    from = std::max<qreal>(from, item.clip.left());
                    to = std::min<qreal>(to, item.clip.left() + item.clip.width());
                }
                if (to <= from) continue;
                first = std::min(first, from);
                last = std::max(last, to);
            }
        }
    }
    // When no visible text was found, first is still above last, and nothing moves.
    if (first > last) return;
    const qreal leftEdge = border.left();
    const qreal rightEdge = document.paper.width() - border.right();
    int shift = 0;
    // ceil rounds up, so the whole-twip shift never leaves a fraction of the text inside the left
    // border.
    if (border.left() > 0 && first < leftEdge) shift = int(std::ceil(leftEdge - first));
    else if (border.right() > 0 && last > rightEdge)
        shift = std::max(int(std::floor(rightEdge - last)), int(std::ceil(leftEdge - first)));
    if (shift == 0) return;
    for (ReportPage& page : document.pages)
        for (ReportItem& item : page.items) ReportSectionCut::moveItem(item, QPoint(shift, 0));
}

} // namespace ReportBorder
