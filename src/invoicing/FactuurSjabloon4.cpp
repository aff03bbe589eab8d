/*
 * Builds invoice layout 4 entirely in its constructor. The base FactuurSjabloon receives the page
 * geometry, section heights and Courier New 11.25 as the report font. Five addControls calls then
 * supply the controls: the first places every head and foot control by hand, and the other four
 * add the order block, line table, totals and payment term from InvoiceLayoutRows helpers.
 * Positions share the units of reportWidth; Section6 is the head and Section7 the foot.
 */
#include "invoicing/FactuurSjabloon4.h"

#include "invoicing/InvoiceLayoutRows.h"
#include "platform/ReportFormat.h"

// clang-format off
FactuurSjabloon4::FactuurSjabloon4()
    : FactuurSjabloon({.reportWidth = 10725, .leftMargin = 500, .rightMargin = 500, .topMargin = 500,
                       .bottomMargin = 500, .headHeight = 5552, .detailHeight = 373, .footHeight = 7312,
                       .newPagePerInvoice = true, .font = ReportFont{QStringLiteral("Courier New"), 11.25}})
{
    // Plain and Bold are base methods, read once here. Every hand-placed control and every helper
    // reuses F and B, so all text in this layout uses these two faces.
    const ReportFont F = Plain(), B = Bold();
    // The helpers take both faces as one Fonts pair, while paymentTerm further down takes only F.
    const InvoiceLayoutRows::Fonts fonts{F, B};
    // The typewriter face's wide letters need more room before a "%".
    constexpr int TypewriterPercentGap = 160;
    // L and R set each column's alignment in the table below: description and quantity start on
    // the left, and the amount and rate columns end on the right.
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight;
    // M gives the Prijs and TotaalPrijs columns the shared money format; the rate columns pass {}
    // in that slot instead.
    const QString M = ReportFormat::Money;
    using enum ReportControlRow::Kind;
    // Rows in this call are as high as their 285 pitch. The company column steps from 283 to 3703
    // (283 + 12 × 285), with captions at 2650 and values from 4450 to 6950. Postcode and place
    // share one row, 1200 wide at 2650 and 2950 wide at 4000, and end on the same 6950. The
    // customer column spans 7050 to 10700, inside the 10725 report width.
    addControls({
        // Head: logo, company in the middle, the customer on the right.
        // The typewriter face is wide: a long value takes a second row and pushes the rows below.
        {.section = "Section6", .kind = Image,   .name = "imgLogo",              .left =  283, .top =  283, .width =  2265, .height = 2130},
        {.section = "Section6", .kind = Label,   .name = "lblBedrijfsgegevens",  .left = 2650, .top =  283, .width =  2700, .height =  285, .text = "BEDRIJFSGEGEVENS:",     .font = B},
        {.section = "Section6", .kind = TextBox, .name = "txtBedrijfsnaam",      .left = 2650, .top =  568, .width =  4300, .height =  285, .text = "Bedrijfsnaam",          .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtAdres",             .left = 2650, .top =  853, .width =  4300, .height =  285, .text = "Instellingen.Adres",    .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtPostcode",          .left = 2650, .top = 1138, .width =  1200, .height =  285, .text = "Instellingen.Postcode", .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtPlaats",            .left = 4000, .top = 1138, .width =  2950, .height =  285, .text = "Instellingen.Plaats",   .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtLand",              .left = 2650, .top = 1423, .width =  4300, .height =  285, .text = "Instellingen.Land",     .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,   .name = "lblTel",               .left = 2650, .top = 1708, .width =  1760, .height =  285, .text = "Tel:",                  .font = F},
        {.section = "Section6", .kind = TextBox, .name = "txtTelefoonnummer",    .left = 4450, .top = 1708, .width =  2500, .height =  285, .text = "Telefoonnummer",        .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,   .name = "lblFax",               .left = 2650, .top = 1993, .width =  1760, .height =  285, .text = "Fax:",                  .font = F},
        {.section = "Section6", .kind = TextBox, .name = "txtFaxnummer",         .left = 4450, .top = 1993, .width =  2500, .height =  285, .text = "Faxnummer",             .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,   .name = "lblEmail",             .left = 2650, .top = 2278, .width =  1760, .height =  285, .text = "E-mail:",               .font = F},
        {.section = "Section6", .kind = TextBox, .name = "txtEmail",             .left = 4450, .top = 2278, .width =  2500, .height =  285, .text = "Instellingen.Email",    .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,   .name = "lblWebsite",           .left = 2650, .top = 2563, .width =  1760, .height =  285, .text = "Website:",              .font = F},
        {.section = "Section6", .kind = TextBox, .name = "txtWebsite",           .left = 4450, .top = 2563, .width =  2500, .height =  285, .text = "Website",               .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,   .name = "lblBanknaam",          .left = 2650, .top = 2848, .width =  1760, .height =  285, .text = "Banknaam:",             .font = F},
        {.section = "Section6", .kind = TextBox, .name = "txtBanknaam",          .left = 4450, .top = 2848, .width =  2500, .height =  285, .text = "Banknaam",              .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,   .name = "lblBankrekening",      .left = 2650, .top = 3133, .width =  1760, .height =  285, .text = "Bankrekening:",         .font = F},
        {.section = "Section6", .kind = TextBox, .name = "txtBanknummer",        .left = 4450, .top = 3133, .width =  2500, .height =  285, .text = "Banknummer",            .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,   .name = "lblBTWNr",             .left = 2650, .top = 3418, .width =  1760, .height =  285, .text = "BTW Nr:",               .font = F},
        {.section = "Section6", .kind = TextBox, .name = "txtBTWNummer",         .left = 4450, .top = 3418, .width =  2500, .height =  285, .text = "BTWNummer",             .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,   .name = "lblKvK",               .left = 2650, .top = 3703, .width =  1760, .height =  285, .text = "KvK:",                  .font = F},
        {.section = "Section6", .kind = TextBox, .name = "txtKvKNummer",         .left = 4450, .top = 3703, .width =  2500, .height =  285, .text = "KvKNummer",             .font = F, .canGrow = true},

        {.section = "Section6", .kind = Label,   .name = "lblFactuurVoor",       .left = 7050, .top =  283, .width =  2500, .height =  285, .text = "FACTUUR VOOR:",         .font = B},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantBedrijfsnaam", .left = 7050, .top =  568, .width =  3650, .height =  285, .text = "KlantBedrijfsnaam",     .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtNaam",              .left = 7050, .top =  853, .width =  3650, .height =  285, .text = "Naam",                  .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantAdres",        .left = 7050, .top = 1138, .width =  3650, .height =  285, .text = "Klant.Adres",           .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantPostcode",     .left = 7050, .top = 1423, .width =  1200, .height =  285, .text = "Klant.Postcode",        .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantPlaats",       .left = 8300, .top = 1423, .width =  2400, .height =  285, .text = "Klant.Plaats",          .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtExtra",             .left = 7050, .top = 1708, .width =  3650, .height =  285, .text = "Extra",                 .font = F, .canGrow = true},

        // Foot: free text.
        {.section = "Section7", .kind = Label,   .name = "lblVrijeTekst",        .left =  283, .top = 2000, .width = 10400, .height =  285,                                  .font = F, .canGrow = true},
    });
    // The order block continues the customer column: it starts at its left edge, 7050, at 2300,
    // below txtExtra's row, which ends at 1993. Its values end at 9150 + 1550 = 10700, flush with
    // the customer boxes. colon is true, matching the hand-placed captions here that end in a
    // colon.
    addControls(InvoiceLayoutRows::orderBlock({.left = 7050, .top = 2300, .pitch = 285, .height = 285,
                                               .captionWidth = 1900, .valueLeft = 9150, .valueWidth = 1550,
                                               .colon = true}, fonts));
    // The columns are written out here rather than taken from a shared set. Left to right they
    // span 283–3983, 4100–4950, 5000–6700, 6800–7400, 7850–8350 and 8800–10700. The two columns
    // flagged as percent, BTW and Kort., each leave a 450 gap before the next column.
    // TypewriterPercentGap goes in as the last argument here and again to totals.
    addControls(InvoiceLayoutRows::lineTable({
        // caption name     caption           value name             field          left  width align format percent
        {"lblOmschrijving", "Omschrijving",   "txtOmschrijving",     "Omschrijving",  283, 3700, L},
        {"lblAantal",       "Aantal",         "txtAantal",           "Aantal",       4100,  850, L},
        {"lblPrijs",        "Prijs",          "txtPrijs",            "Prijs",        5000, 1700, R, M},
        {"lblBTW",          "BTW",            "txtBTWTarief",        "BTWTarief",    6800,  600, R, {}, true},
        {"lblKort",         "Kort.",          "txtKorting",          "Korting",      7850,  500, R, {}, true},
        {"lblPrijsExBTW",   "Prijs ex. BTW",  "txtTotaalPrijsRegel", "TotaalPrijs",  8800, 1900, R, M},
    }, 5150, 285, 40, 285, fonts, TypewriterPercentGap));
    // Totals amounts span 8600 to 10700, so their right edge meets the last line-table column's,
    // and the captions start at 5000, the Prijs column's left edge. The total row at 1300,
    // captioned FACTUURBEDRAG, ends at 1585 and stays above the free text at 2000.
    addControls(InvoiceLayoutRows::totals({.captionLeft = 5000, .captionWidth = 2700, .vatCaptionWidth = 1450,
                                           .rateWidth = 600, .valueLeft = 8600, .valueWidth = 2100, .top = 300,
                                           .pitch = 300, .totalTop = 1300, .height = 285,
                                           .totalCaption = "FACTUURBEDRAG"}, fonts,
                                          TypewriterPercentGap));
    // The payment term sits at 2600, below the free text row at 2000, and it receives only the
    // plain face.
    addControls(InvoiceLayoutRows::paymentTerm({.left = 283, .top = 2600, .height = 285, .captionWidth = 2100,
                                                .termWidth = 600, .daysWidth = 3100}, F));
    // clang-format on
}
