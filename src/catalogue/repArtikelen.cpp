/*
 * Sets up the article overview report in twips. Five named sections come first. The controls then
 * attach to them by section name: captions, a title and a rule in the page header Section2, and
 * one text box per article column in the detail band Section1.
 */
#include "catalogue/repArtikelen.h"

#include "platform/ReportFormat.h"

namespace {
// Text colour of the title and of the column captions.
const QColor DarkGrey(0x40, 0x40, 0x40);
const ReportFont Arial825{QStringLiteral("Arial"), 8.25};
const ReportFont Arial825Bold{QStringLiteral("Arial"), 8.25, true};
// The size 8.25 is the default font. The bold variant is for captions and the 14.25 bold variant
// is for the title.
const ReportFont Arial1425Bold{QStringLiteral("Arial"), 14.25, true};
} // namespace

repArtikelen::repArtikelen()
{
    // The caption ends in a space.
    setCaption(QStringLiteral("Rapport Artikelen "));
    // The header rule runs from 30 to 10155 twips, which stays inside this width.
    setReportWidth(10410);
    // Explicit margins: with the library's defaults of one inch the report
    // width would not fit on A4.
    setMargins(720, 720, 1440, 1440);
    // Controls without their own font take this one.
    setDefaultFont(Arial825);

    using enum ReportSection::Kind;
    using enum ReportControlRow::Kind;
    // These short names keep the control table below one line per control.
    const Qt::Alignment Right = Qt::AlignRight;
    const QString& Text = ReportFormat::General;
    const QString& Money = ReportFormat::Money;
    const QString& Whole = ReportFormat::WholeNumber;
    // clang-format off
    addSections({
        {.kind = ReportHeader, .name = "Section4", .height =    0},
        {.kind = PageHeader,   .name = "Section2", .height = 1185},
        {.kind = Detail,       .name = "Section1", .height =  345},
        {.kind = PageFooter,   .name = "Section3", .height =  210},
        {.kind = ReportFooter, .name = "Section5", .height =    0},
    });
    // The Section3 footer is 210 twips high but has no controls. Each detail box carries the
    // article column's name as its text.
    addControls({
        {.section = "Section2", .kind = Label,   .name = "lblTitel",        .left = 1134, .top =    0, .width =  3975, .height = 570, .text = "Overzicht Artikelen", .font = Arial1425Bold,                                      .colour = DarkGrey},
        {.section = "Section2", .kind = Label,   .name = "lblNummer",       .left =    0, .top =  750, .width =  1155, .height = 285, .text = "Nummer",              .font = Arial825Bold,                                       .colour = DarkGrey},
        {.section = "Section2", .kind = Label,   .name = "lblOmschrijving", .left = 1710, .top =  750, .width =  1155, .height = 285, .text = "Omschrijving",        .font = Arial825Bold,                                       .colour = DarkGrey},
        {.section = "Section2", .kind = Label,   .name = "lblEenheid",      .left = 3945, .top =  750, .width =  1155, .height = 285, .text = "Eenheid",             .font = Arial825Bold,                                       .colour = DarkGrey},
        {.section = "Section2", .kind = Label,   .name = "lblPrijs",        .left = 5940, .top =  750, .width =  1155, .height = 285, .text = "Prijs",               .font = Arial825Bold,  .alignment = Right,                  .colour = DarkGrey},
        {.section = "Section2", .kind = Label,   .name = "lblVoorraad",     .left = 7545, .top =  750, .width =   855, .height = 285, .text = "Voorraad",            .font = Arial825Bold,  .alignment = Right,                  .colour = DarkGrey},
        {.section = "Section2", .kind = Label,   .name = "lblNegatief",     .left = 8490, .top =  570, .width =   990, .height = 465, .text = "Negatief toestaan",   .font = Arial825Bold,  .alignment = Right,                  .colour = DarkGrey},
        {.section = "Section2", .kind = Line,    .name = "linKop",          .left =   30, .top = 1140, .width = 10125, .height =   0},

        {.section = "Section1", .kind = TextBox, .name = "txtNummer",       .left =    0, .top =    0, .width =  1701, .height = 300, .text = "Nummer",              .font = Arial825,                          .format = Text},
        {.section = "Section1", .kind = TextBox, .name = "txtOmschrijving", .left = 1701, .top =    0, .width =  2265, .height = 300, .text = "Omschrijving",        .font = Arial825,                          .format = Text,                      .canGrow = true},
        {.section = "Section1", .kind = TextBox, .name = "txtEenheid",      .left = 3969, .top =    0, .width =  1746, .height = 300, .text = "Eenheid",             .font = Arial825,                          .format = Text},
        {.section = "Section1", .kind = TextBox, .name = "txtPrijs",        .left = 5820, .top =    0, .width =  1320, .height = 300, .text = "Prijs",               .font = Arial825,      .alignment = Right, .format = Money},
        {.section = "Section1", .kind = TextBox, .name = "txtVoorraad",     .left = 7275, .top =   15, .width =  1125, .height = 300, .text = "Voorraad",            .font = Arial825,      .alignment = Right, .format = Whole},
        {.section = "Section1", .kind = TextBox, .name = "txtNeg",          .left = 8670, .top =    0, .width =   555, .height = 300, .text = "Neg",                 .font = Arial825,      .alignment = Right, .format = Whole},
    });
    // clang-format on
}
