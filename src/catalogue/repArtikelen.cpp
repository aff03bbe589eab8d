#include "catalogue/repArtikelen.h"

#include "platform/ReportFormat.h"

namespace {
const QColor DarkGrey(0x40, 0x40, 0x40);
const ReportFont Arial825{QStringLiteral("Arial"), 8.25};
const ReportFont Arial825Bold{QStringLiteral("Arial"), 8.25, true};
} // namespace

repArtikelen::repArtikelen()
{
    setCaption(QStringLiteral("Rapport Artikelen "));
    setReportWidth(10410);
    // Explicit margins: with the library's defaults of one inch the report
    // width would not fit on A4.
    setMargins(720, 720, 1440, 1440);
    setDefaultFont(Arial825);

    addSection(ReportSection::ReportHeader, 0, QStringLiteral("Section4"));

    ReportSection& header = addSection(ReportSection::PageHeader, 1185, QStringLiteral("Section2"));
    auto caption = [&](const QString& name, const QRect& rect, const QString& text, const ReportFont& font,
                       Qt::Alignment alignment) {
        ReportControl& label = header.add(ReportControl::label(name, rect, text, font));
        label.ForeColor = DarkGrey;
        label.Alignment = alignment;
    };
    caption(QStringLiteral("lblTitel"), QRect(1134, 0, 3975, 570), QStringLiteral("Overzicht Artikelen"),
            ReportFont{QStringLiteral("Arial"), 14.25, true}, Qt::AlignLeft);
    caption(QStringLiteral("lblNummer"), QRect(0, 750, 1155, 285), QStringLiteral("Nummer"), Arial825Bold, Qt::AlignLeft);
    caption(QStringLiteral("lblOmschrijving"), QRect(1710, 750, 1155, 285), QStringLiteral("Omschrijving"), Arial825Bold,
            Qt::AlignLeft);
    caption(QStringLiteral("lblEenheid"), QRect(3945, 750, 1155, 285), QStringLiteral("Eenheid"), Arial825Bold,
            Qt::AlignLeft);
    caption(QStringLiteral("lblPrijs"), QRect(5940, 750, 1155, 285), QStringLiteral("Prijs"), Arial825Bold, Qt::AlignRight);
    caption(QStringLiteral("lblVoorraad"), QRect(7545, 750, 855, 285), QStringLiteral("Voorraad"), Arial825Bold,
            Qt::AlignRight);
    caption(QStringLiteral("lblNegatief"), QRect(8490, 570, 990, 465), QStringLiteral("Negatief toestaan"), Arial825Bold,
            Qt::AlignRight);
    header.add(ReportControl::line(QStringLiteral("linKop"), QRect(30, 1140, 10125, 0)));

    ReportSection& detail = addSection(ReportSection::Detail, 345, QStringLiteral("Section1"));
    auto field = [&](const QString& name, const QRect& rect, Qt::Alignment alignment, const QString& format) {
        ReportControl& box = detail.add(ReportControl::textBox(QStringLiteral("txt") + name, rect, name, Arial825, format));
        box.Alignment = alignment;
    };
    field(QStringLiteral("Nummer"), QRect(0, 0, 1701, 300), Qt::AlignLeft, ReportFormat::General);
    field(QStringLiteral("Omschrijving"), QRect(1701, 0, 2265, 300), Qt::AlignLeft, ReportFormat::General);
    field(QStringLiteral("Eenheid"), QRect(3969, 0, 1746, 300), Qt::AlignLeft, ReportFormat::General);
    field(QStringLiteral("Prijs"), QRect(5880, 0, 1260, 300), Qt::AlignRight, ReportFormat::Money);
    field(QStringLiteral("Voorraad"), QRect(7275, 15, 1125, 300), Qt::AlignRight, ReportFormat::WholeNumber);
    field(QStringLiteral("Neg"), QRect(8670, 0, 555, 300), Qt::AlignRight, ReportFormat::WholeNumber);

    addSection(ReportSection::PageFooter, 210, QStringLiteral("Section3"));
    addSection(ReportSection::ReportFooter, 0, QStringLiteral("Section5"));
}
