#pragma once

#include "platform/ReportSection.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QVector>

#include <vector>

// The paginator's text wrapping and its rule for growing text boxes.
namespace ReportGrowth {

struct WrappedLine {
    QString text;
    qreal advance;
};

// The lines of the text and their widths: at its line breaks, and
// wherever a line would be wider than width, at a word boundary, or
// inside a word that is wider than width by itself.
QVector<WrappedLine> wrap(const QString& text, const QFont& font, const QFontMetricsF& metrics, qreal width);

// How the growing text boxes of a section move the other controls: the
// growing boxes from top to bottom, and for each control the growing boxes
// whose bottom lies at or above its top (the rows it lies wholly below,
// whatever its horizontal place) and, for a frame, the growing boxes it
// holds.
struct GrowthPlan {
    std::vector<int> growers;
    std::vector<std::vector<int>> below;
    std::vector<std::vector<int>> holds;
};

GrowthPlan makeGrowthPlan(const ReportSection& section);

} // namespace ReportGrowth
