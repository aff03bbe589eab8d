#include "catalogue/EnvelopePrint.h"

#include "catalogue/AddressPrint.h"
#include "catalogue/LabelGeometry.h"

namespace EnvelopePrint {

QVector<ReportDocument> build(const QStringList& addresses, double marginLeftMm, double marginTopMm, bool oneJob)
{
    const QFont font = AddressPrint::font(FontSize);
    const double lineHeight = AddressPrint::lineHeight(font);
    const double left = marginLeftMm * LabelGeometry::TwipsPerMillimetre;
    const double top = marginTopMm * LabelGeometry::TwipsPerMillimetre;

    QVector<ReportDocument> jobs;
    for (int e = 0; e < addresses.size(); ++e) {
        if (!oneJob || jobs.isEmpty()) {
            jobs.append(ReportDocument {});
            jobs.last().caption = QStringLiteral("Enveloppe");
        }
        ReportDocument& job = jobs.last();
        ReportPage page {int(job.pages.size()) + 1, {}};
        const QStringList parts = addresses.at(e).split(QLatin1Char('\t'));
        for (int line = 0; line < parts.size(); ++line)
            page.items.append(AddressPrint::textLine(parts.at(line), QPointF(left, top + line * lineHeight), font,
                QStringLiteral("e%1r%2").arg(e + 1).arg(line + 1)));
        job.pages.append(page);
    }
    return jobs;
}

} // namespace EnvelopePrint
