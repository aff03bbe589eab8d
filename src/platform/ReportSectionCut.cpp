/*
 * Splits the laid-out items of one section where it meets the foot of a page. cutLine finds the
 * top of the highest text line that crosses the room. divide sends each item, or each line of a
 * text, above or below that cut, moves the lower part up with moveItem and clips boxes that
 * straddle the cut. endLastLine uses withEllipsis to shorten a text's last line so it ends in an
 * ellipsis. All coordinates are twips from the section's top.
 */
#include "platform/ReportSectionCut.h"

#include <algorithm>
#include <cmath>

namespace {

// Far enough beyond any paper (twips) to stand for "no edge" in a clip.
constexpr int Far = 1 << 24;

void clipTo(ReportItem& item, const QRect& area)
{
    // An item without a clip takes the area as its clip; an existing clip can only be narrowed.
    item.clip = item.clip.isValid() ? item.clip.intersected(area) : area;
}

const QString& ellipsis()
{
    static const QString text(QChar(0x2026));
    return text;
}

} // namespace

namespace ReportSectionCut {

int cutLine(const QVector<ReportItem>& items, int room)
{
    // The cut starts at room, so when no text line crosses room the cut is room itself.
    qreal cut = room;
    for (const ReportItem& item : items) {
        if (item.kind != ReportItem::Text) continue;
        for (const ReportTextLine& line : item.lines) {
            const qreal top = line.baseline.y() - item.ascent;
            // A half-twip slack keeps rounding from cutting a line: with room 1000, a line top of
            // 800 and lineHeight 200.3, the bottom is 1000.3, which is not above 1000.5, so the
            // line stays.
            if (top + item.lineHeight > room + 0.5) {
                cut = std::min(cut, top);
                break;
            }
        }
    }
    // The cut is floored and then held at 0 or more: 412.6 gives 412, and a negative top gives 0.
    return std::max(0, int(std::floor(cut)));
}

Parts divide(const QVector<ReportItem>& items, int cut)
{
    Parts parts;
    // QRect's bottom is inclusive, so aboveCut ends at cut - 1; belowCut starts at 0 because it is
    // applied after the lower part has been moved up by cut.
    const QRect aboveCut(QPoint(-Far, -Far), QPoint(Far, cut - 1));
    const QRect belowCut(QPoint(-Far, 0), QPoint(Far, Far));
    for (const ReportItem& item : items) {
        // A rule's box holds its two corners, either way up.
        const int y1 = item.rect.y(), y2 = item.rect.y() + item.rect.height();
        const int top = std::min(y1, y2), bottom = std::max(y1, y2);
        if (item.kind == ReportItem::Text && !item.lines.isEmpty()) {
            ReportItem upper = item, lower = item;
            upper.lines.clear();
            lower.lines.clear();
            for (const ReportTextLine& line : item.lines)
                (line.baseline.y() - item.ascent < cut ? upper : lower).lines.append(line);
            if (!upper.lines.isEmpty()) {
                // Its box ends below its last line that stays (which may
                // reach a little over the cut: it fits above the foot).
                const qreal lastBottom = upper.lines.last().baseline.y() - item.ascent + item.lineHeight;
                // The upper box is shortened only when some lines went below; its bottom is the
                // cut or the last kept line's bottom rounded up, whichever is lower down, less
                // one.
                if (!lower.lines.isEmpty()) upper.rect.setBottom(std::max(cut, int(std::ceil(lastBottom))) - 1);
                parts.above.append(std::move(upper));
            }
            if (!lower.lines.isEmpty()) {
                // Setting the top at the cut before the move puts the lower box's top at 0
                // afterwards.
                if (top < cut) lower.rect.setTop(cut);
                moveItem(lower, QPoint(0, -cut));
                if (lower.clip.isValid()) clipTo(lower, belowCut);
                parts.below.append(std::move(lower));
                parts.continues = true;
            }
            continue;
        }
        // A frame, rule, picture or empty text that starts above the cut goes above, and is
        // clipped only when it reaches past the cut.
        if (top < cut) {
            ReportItem upper = item;
            if (bottom > cut) clipTo(upper, aboveCut);
            parts.above.append(std::move(upper));
        }
        // A rule from 900 to 1100 with a cut at 1000 goes to both sides, each part clipped; only a
        // picture sets continues.
        if (bottom > cut || top >= cut) {
            ReportItem lower = item;
            moveItem(lower, QPoint(0, -cut));
            if (top < cut) clipTo(lower, belowCut);
            parts.below.append(std::move(lower));
            parts.continues = parts.continues || item.kind == ReportItem::Image;
        }
    }
    return parts;
}

QString withEllipsis(const QString& text, const QFontMetricsF& metrics, qreal room)
{
    // Characters are dropped from the end until the rest fits in the room left after the ellipsis,
    // possibly down to nothing.
    const qreal left = room - metrics.horizontalAdvance(ellipsis());
    qsizetype length = text.size();
    while (length > 0 && metrics.horizontalAdvance(text.left(length)) > left) --length;
    QString shown = text.left(length);
    while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
    return shown + ellipsis();
}

void endLastLine(ReportItem& item)
{
    // A text without lines is left alone, and so is a line that already ends with the ellipsis, so
    // a second call adds nothing.
    if (item.lines.isEmpty() || item.lines.last().text.endsWith(ellipsis())) return;
    const QFontMetricsF metrics(item.font);
    ReportTextLine& line = item.lines.last();
    line.text = withEllipsis(line.text, metrics, item.textRoom > 0 ? item.textRoom : item.rect.width());
    const qreal advance = metrics.horizontalAdvance(line.text);
    qreal x = item.rect.x();
    // The shortened line is placed again: a right-aligned line ends at the box's right edge, a
    // centred one sits midway, and any other starts at the left edge.
    if (item.alignment & Qt::AlignRight)
        x += item.rect.width() - advance;
    else if (item.alignment & Qt::AlignHCenter)
        x += (item.rect.width() - advance) / 2.0;
    line.baseline.setX(x);
}

void moveItem(ReportItem& item, const QPoint& offset)
{
    item.rect.translate(offset);
    for (auto& line : item.lines) line.baseline += offset;
    item.pictureRect.translate(offset);
    if (item.clip.isValid()) item.clip.translate(offset);
}

} // namespace ReportSectionCut
