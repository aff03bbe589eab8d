/*
 * Builds invoice layout 7. Page geometry and Arial 8.25 go to the base with newPagePerInvoice
 * false, where layouts 4 to 6 pass true. The company data in a frame, the logo, the customer rows
 * and the free text are placed by hand. The order block, line table and totals come from
 * InvoiceLayoutRows helpers, and no payment term is added. Every row here uses a 255 height and
 * pitch, where the other layouts use 270 or 285.
 */
#include "invoicing/FactuurSjabloon7.h"

#include "invoicing/InvoiceLayoutRows.h"

// clang-format off
FactuurSjabloon7::FactuurSjabloon7()
    : FactuurSjabloon({.reportWidth = 10695, .leftMargin = 500, .rightMargin = 500, .topMargin = 500,
                       .bottomMargin = 500, .headHeight = 6780, .detailHeight = 270, .footHeight = 2571,
                       .newPagePerInvoice = false, .font = ReportFont{QStringLiteral("Arial"), 8.25}})
{
    const ReportFont F = Plain(), B = Bold();
    // The three helper calls below all receive this pair, and none of them takes a face on its
    // own.
    const InvoiceLayoutRows::Fonts fonts{F, B};
    using enum ReportControlRow::Kind;
    // The company frame spans 283 to 6283 across and 283 to 3123 down. The rows inside start 117
    // in, at 400, and step 255 from 400 to 2695; that last row ends at 2950, still inside the
    // frame. Captions are 1650 wide from 400, and values are 4100 wide from 2100, ending at 6200.
    // The telephone, fax, BTW and KvK boxes set no canGrow, unlike the address and web rows. The
    // customer rows run from 3655 to 4930, with values spanning 1850 to 6150.
    addControls({
        // Head: company in a frame, logo, the customer under "FACTUUR VOOR".
        {.section = "Section6", .kind = Rectangle, .name = "shpBedrijf",           .left =  283, .top =  283, .width =  6000, .height = 2840},
        {.section = "Section6", .kind = Label,     .name = "lblBedrijfsnaam",      .left =  400, .top =  400, .width =  1650, .height =  255, .text = "Bedrijfsnaam",          .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtBedrijfsnaam",      .left = 2100, .top =  400, .width =  4100, .height =  255, .text = "Bedrijfsnaam",          .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblAdres",             .left =  400, .top =  655, .width =  1650, .height =  255, .text = "Adres",                 .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtAdres",             .left = 2100, .top =  655, .width =  4100, .height =  255, .text = "Instellingen.Adres",    .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtPostcode",          .left = 2100, .top =  910, .width =  1000, .height =  255, .text = "Instellingen.Postcode", .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtPlaats",            .left = 3150, .top =  910, .width =  3050, .height =  255, .text = "Instellingen.Plaats",   .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtLand",              .left = 2100, .top = 1165, .width =  4100, .height =  255, .text = "Instellingen.Land",     .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblTelefoonnummer",    .left =  400, .top = 1420, .width =  1650, .height =  255, .text = "Telefoonnummer",        .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtTelefoonnummer",    .left = 2100, .top = 1420, .width =  4100, .height =  255, .text = "Telefoonnummer",        .font = F},
        {.section = "Section6", .kind = Label,     .name = "lblFaxnummer",         .left =  400, .top = 1675, .width =  1650, .height =  255, .text = "Faxnummer",             .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtFaxnummer",         .left = 2100, .top = 1675, .width =  4100, .height =  255, .text = "Faxnummer",             .font = F},
        {.section = "Section6", .kind = Label,     .name = "lblEmail",             .left =  400, .top = 1930, .width =  1650, .height =  255, .text = "E-mail",                .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtEmail",             .left = 2100, .top = 1930, .width =  4100, .height =  255, .text = "Instellingen.Email",    .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblWebsite",           .left =  400, .top = 2185, .width =  1650, .height =  255, .text = "Website",               .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtWebsite",           .left = 2100, .top = 2185, .width =  4100, .height =  255, .text = "Website",               .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblBTWNummer",         .left =  400, .top = 2440, .width =  1650, .height =  255, .text = "BTW nummer",            .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtBTWNummer",         .left = 2100, .top = 2440, .width =  4100, .height =  255, .text = "BTWNummer",             .font = F},
        {.section = "Section6", .kind = Label,     .name = "lblKvKNummer",         .left =  400, .top = 2695, .width =  1650, .height =  255, .text = "KvK nummer",            .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtKvKNummer",         .left = 2100, .top = 2695, .width =  4100, .height =  255, .text = "KvKNummer",             .font = F},
        {.section = "Section6", .kind = Image,     .name = "imgLogo",              .left = 6945, .top =  709, .width =  3390, .height = 2265},

        {.section = "Section6", .kind = Label,     .name = "lblFactuurVoor",       .left =  283, .top = 3400, .width =  2500, .height =  255, .text = "FACTUUR VOOR",          .font = B},
        {.section = "Section6", .kind = Label,     .name = "lblKlantBedrijfsnaam", .left =  283, .top = 3655, .width =  1500, .height =  255, .text = "Bedrijfsnaam",          .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtKlantBedrijfsnaam", .left = 1850, .top = 3655, .width =  4300, .height =  255, .text = "KlantBedrijfsnaam",     .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblNaam",              .left =  283, .top = 3910, .width =  1500, .height =  255, .text = "Naam",                  .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtNaam",              .left = 1850, .top = 3910, .width =  4300, .height =  255, .text = "Naam",                  .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblKlantAdres",        .left =  283, .top = 4165, .width =  1500, .height =  255, .text = "Adres",                 .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtKlantAdres",        .left = 1850, .top = 4165, .width =  4300, .height =  255, .text = "Klant.Adres",           .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtKlantPostcode",     .left = 1850, .top = 4420, .width =  1000, .height =  255, .text = "Klant.Postcode",        .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtKlantPlaats",       .left = 2900, .top = 4420, .width =  3250, .height =  255, .text = "Klant.Plaats",          .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblTelefoon",          .left =  283, .top = 4675, .width =  1500, .height =  255, .text = "Telefoonnr",            .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtTelefoon",          .left = 1850, .top = 4675, .width =  4300, .height =  255, .text = "Telefoon",              .font = F},
        {.section = "Section6", .kind = Label,     .name = "lblExtra",             .left =  283, .top = 4930, .width =  1500, .height =  255, .text = "BTW-Nr",                .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtExtra",             .left = 1850, .top = 4930, .width =  4300, .height =  255, .text = "Extra",                 .font = F, .canGrow = true},

        // Foot: free text; no payment term.
        {.section = "Section7", .kind = Label,     .name = "lblVrijeTekst",        .left =  283, .top = 1300, .width = 10100, .height =  255,                                  .font = F, .canGrow = true},
    });
    // The order block lines up with the logo's left edge at 6945 and with the customer's first
    // data row at 3655, stepping 255 like those rows. Captions end at 8545 and values span 8600 to
    // 10600. colon is false, since none of the hand-placed captions in this head carry a colon.
    addControls(InvoiceLayoutRows::orderBlock({.left = 6945, .top = 3655, .pitch = 255, .height = 255,
                                               .captionWidth = 1600, .valueLeft = 8600, .valueWidth = 2000,
                                               .colon = false}, fonts));
    // Unlike layouts 5 and 6, this table uses priceFirstColumns, with 283 and right alignment as
    // its arguments. It also passes 0 where the other layouts pass 40, 30 or 15.
    addControls(InvoiceLayoutRows::lineTable(InvoiceLayoutRows::priceFirstColumns(283, Qt::AlignRight), 6400, 255, 0, 255,
                                             fonts));
    // The total is captioned "Totaalprijs incl. BTW" instead of FACTUURBEDRAG. The total row at
    // 880 ends at 1135 with its 255 height, above the free text at 1300. Captions start at 6000
    // and amounts span 8700 to 10400. No paymentTerm call follows, so the free text is the last
    // item in the 2571 foot.
    addControls(InvoiceLayoutRows::totals({.captionLeft = 6000, .captionWidth = 2300, .vatCaptionWidth = 1250,
                                           .rateWidth = 450, .valueLeft = 8700, .valueWidth = 1700, .top = 100,
                                           .pitch = 255, .totalTop = 880, .height = 255,
                                           .totalCaption = "Totaalprijs incl. BTW"},
                                          fonts));
    // clang-format on
}
