/*
 * Splits report text into lines that fit a width, each with its measured advance, and works out
 * how a section's growing text boxes push other controls down. wrap() returns a lone fitting line
 * at once; otherwise it normalizes line breaks, keeps each fitting paragraph whole and lets
 * QTextLayout break the rest. makeGrowthPlan() orders the growing boxes top to bottom, then
 * records for each control the growers wholly above it and, for a shape, the growers it contains.
 */
#include "platform/ReportGrowth.h"

#include <QTextLayout>

#include <algorithm>

namespace ReportGrowth {

QVector<WrappedLine> wrap(const QString& text, const QFont& font, const QFontMetricsF& metrics, qreal width)
{
    QVector<WrappedLine> lines;
    // Empty text gives no lines at all, but an empty paragraph inside text, as in "a\n\nb", gives
    // an empty line of advance 0.
    if (text.isEmpty()) return lines;
    // A text with no breaks that fits is returned as one line, without normalizing or laying it
    // out.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        const qreal advance = metrics.horizontalAdvance(text);
        if (advance <= width) {
            lines.append({text, advance});
            return lines;
        }
    }
    QString normalized = text;
    // "\r\n" is replaced first so it counts as one break; a lone "\r" then becomes "\n", so
    // "a\r\nb\rc" gives three paragraphs.
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& paragraph : normalized.split(QLatin1Char('\n'))) {
        const qreal advance = metrics.horizontalAdvance(paragraph);
        if (advance <= width) {
            lines.append({paragraph, advance});
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        // Breaks at word boundaries, and inside a word only when that word alone is wider than
        // width.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            while (piece.endsWith(QLatin1Char(' '))) piece.chop(1);
            lines.append({piece, metrics.horizontalAdvance(piece)});
        }
        layout.endLayout();
    }
    return lines;
}

GrowthPlan makeGrowthPlan(const ReportSection& section)
{
    GrowthPlan plan;
    const int count = int(section.Controls.size());
    // Extents; a line may be given from either end.
    std::vector<QRect> boxes;
    // Normalized so a line given from its other end still has its top at y() and a positive
    // height.
    for (const ReportControl& c : section.Controls) boxes.push_back(c.rect.normalized());
    auto bottom = [&](int i) { return boxes[i].y() + boxes[i].height(); };
    for (int i = 0; i < count; ++i)
        if (section.Controls.at(i).CanGrow && section.Controls.at(i).hasText()) plan.growers.push_back(i);
    if (plan.growers.empty()) return plan;
    // Sorted by top, then by bottom, with ties keeping control order; the paginator settles
    // growers in this order.
    std::stable_sort(plan.growers.begin(), plan.growers.end(), [&](int a, int b) {
        return boxes[a].y() != boxes[b].y() ? boxes[a].y() < boxes[b].y() : bottom(a) < bottom(b);
    });
    plan.below.resize(count);
    plan.holds.resize(count);
    for (int i = 0; i < count; ++i) {
        const bool frame = section.Controls.at(i).kind == ReportControl::Shape;
        for (const int j : plan.growers) {
            if (j == i) continue;
            // Touching counts: a grower at y 0 with height 300 has bottom 300, so a control at y
            // 300 lies below it.
            if (bottom(j) <= boxes[i].y())
                plan.below[i].push_back(j);
            else if (frame && boxes[i].y() < boxes[j].y() && bottom(j) <= bottom(i) && boxes[i].contains(boxes[j]))
                plan.holds[i].push_back(j);
        }
    }
    return plan;
}

} // namespace ReportGrowth
