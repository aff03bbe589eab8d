/*
 * Turns tab-separated addresses into report documents with one envelope per page, either all in
 * one job or one job per address. Each address part is wrapped to the width left of the left
 * margin, and every wrapped piece becomes a text line. The lines are stacked one line height apart
 * from the top margin.
 */
#include "catalogue/EnvelopePrint.h"

#include "catalogue/AddressPrint.h"
#include "catalogue/LabelGeometry.h"
#include "platform/ReportPaginator.h"

#include <algorithm>

namespace EnvelopePrint {

QVector<ReportDocument> build(const QStringList& addresses, double marginLeftMm, double marginTopMm, bool oneJob,
    int areaWidth, const QRect& printable)
{
    const QFont font = AddressPrint::font(FontSize);
    const double lineHeight = AddressPrint::lineHeight(font);
    double left = marginLeftMm * LabelGeometry::TwipsPerMillimetre;
    double top = marginTopMm * LabelGeometry::TwipsPerMillimetre;
    // With a valid printable rect, the margins are pushed inside it and the right edge is kept
    // within its right edge.
    if (printable.isValid()) {
        left = std::max<double>(left, printable.left());
        top = std::max<double>(top, printable.top());
        areaWidth = std::min(areaWidth, printable.left() + printable.width());
    }

    QVector<ReportDocument> jobs;
    for (int e = 0; e < addresses.size(); ++e) {
        // Without oneJob each address starts its own job; with it, only the first does.
        if (!oneJob || jobs.isEmpty()) {
            jobs.append(ReportDocument {});
            jobs.last().caption = QStringLiteral("Enveloppe");
        }
        ReportDocument& job = jobs.last();
        // Page numbers count from 1 within each job.
        ReportPage page {int(job.pages.size()) + 1, {}};
        const QStringList parts = addresses.at(e).split(QLatin1Char('\t'));
        int line = 0;
        for (int part = 0; part < parts.size(); ++part) {
            QStringList pieces = ReportPaginator::wrapText(parts.at(part), font, areaWidth - left);
            // An empty part still takes a line, so a blank address line keeps the lines below it
            // in place.
            if (pieces.isEmpty()) pieces << QString();
            for (const QString& piece : pieces) {
                page.items.append(AddressPrint::textLine(piece, QPointF(left, top + line * lineHeight), font,
                    QStringLiteral("e%1r%2").arg(e + 1).arg(line + 1)));
                ++line;
            }
        }
        job.pages.append(page);
    }
    return jobs;
}

} // namespace EnvelopePrint
