#include "catalogue/repArtikelen.h"

#include "platform/ReportFormat.h"

namespace {
const QColor DarkGrey(0x40, 0x40, 0x40);
const ReportFont Arial825{QStringLiteral("Arial"), 8.25};
const ReportFont Arial825Bold{QStringLiteral("Arial"), 8.25, true};
const ReportFont Arial1425Bold{QStringLiteral("Arial"), 14.25, true};
} // namespace

repArtikelen::repArtikelen()
{
    setCaption(QStringLiteral("Rapport Artikelen "));
    setReportWidth(10410);
    // Explicit margins: with the library's defaults of one inch the report
    // width would not fit on A4.
    setMargins(720, 720, 1440, 1440);
    setDefaultFont(Arial825);

    using enum ReportSection::Kind;
    using enum ReportControlRow::Kind;
    const Qt::Alignment Left = Qt::AlignLeft;
    const Qt::Alignment Right = Qt::AlignRight;
    const QString& Text = ReportFormat::General;
    const QString& Money = ReportFormat::Money;
    const QString& Whole = ReportFormat::WholeNumber;
    // clang-format off
    addSections({
        // kind        name        height
        {ReportHeader, "Section4",    0},
        {PageHeader,   "Section2", 1185},
        {Detail,       "Section1",  345},
        {PageFooter,   "Section3",  210},
        {ReportFooter, "Section5",    0},
    });
    addControls({
        // section  kind     name               left   top  width height caption or field     font           align  format colour  grow
        {"Section2", Label,   "lblTitel",          1134,    0,  3975,  570, "Overzicht Artikelen", Arial1425Bold, Left,  {},    DarkGrey},
        {"Section2", Label,   "lblNummer",            0,  750,  1155,  285, "Nummer",              Arial825Bold,  Left,  {},    DarkGrey},
        {"Section2", Label,   "lblOmschrijving",   1710,  750,  1155,  285, "Omschrijving",        Arial825Bold,  Left,  {},    DarkGrey},
        {"Section2", Label,   "lblEenheid",        3945,  750,  1155,  285, "Eenheid",             Arial825Bold,  Left,  {},    DarkGrey},
        {"Section2", Label,   "lblPrijs",          5940,  750,  1155,  285, "Prijs",               Arial825Bold,  Right, {},    DarkGrey},
        {"Section2", Label,   "lblVoorraad",       7545,  750,   855,  285, "Voorraad",            Arial825Bold,  Right, {},    DarkGrey},
        {"Section2", Label,   "lblNegatief",       8490,  570,   990,  465, "Negatief toestaan",   Arial825Bold,  Right, {},    DarkGrey},
        {"Section2", Line,    "linKop",              30, 1140, 10125,    0},

        {"Section1", TextBox, "txtNummer",            0,    0,  1701,  300, "Nummer",              Arial825,      Left,  Text},
        {"Section1", TextBox, "txtOmschrijving",   1701,    0,  2265,  300, "Omschrijving",        Arial825,      Left,  Text,  {},     true},
        {"Section1", TextBox, "txtEenheid",        3969,    0,  1746,  300, "Eenheid",             Arial825,      Left,  Text},
        {"Section1", TextBox, "txtPrijs",          5820,    0,  1320,  300, "Prijs",               Arial825,      Right, Money},
        {"Section1", TextBox, "txtVoorraad",       7275,   15,  1125,  300, "Voorraad",            Arial825,      Right, Whole},
        {"Section1", TextBox, "txtNeg",            8670,    0,   555,  300, "Neg",                 Arial825,      Right, Whole},
    });
    // clang-format on
}
