/*
 * Builds invoice layout 5 in its constructor. Page geometry and Arial 9.75 go to the base. One
 * addControls call then places the customer rows, logo, double frame and free text by hand, and
 * four more add the order block, line table, totals and payment term from InvoiceLayoutRows
 * helpers. The 2000 top and 1500 bottom margins are four and three times layout 4's 500.
 */
#include "invoicing/FactuurSjabloon5.h"

#include "invoicing/InvoiceLayoutRows.h"

// clang-format off
FactuurSjabloon5::FactuurSjabloon5()
    : FactuurSjabloon({.reportWidth = 10875, .leftMargin = 500, .rightMargin = 500, .topMargin = 2000,
                       .bottomMargin = 1500, .headHeight = 5103, .detailHeight = 315, .footHeight = 6750,
                       .newPagePerInvoice = true, .font = ReportFont{QStringLiteral("Arial"), 9.75}})
{
    const ReportFont F = Plain(), B = Bold();
    const InvoiceLayoutRows::Fonts fonts{F, B};
    using enum ReportControlRow::Kind;
    // Customer rows are 270 high on a 285 pitch, from 0 to 1710. Their 5500 column ends at 5783,
    // left of the logo at 6236. The inner frame is inset 60 on every side: 283 + 60 = 343, 3000 +
    // 60 = 3060, 5000 − 120 = 4880 wide and 800 − 120 = 680 high.
    addControls({
        // Head: the customer with the logo beside it, the double frame round the order block.
        {.section = "Section6", .kind = Label,     .name = "lblFactuurVoor",       .left =  283, .top =    0, .width =  2500, .height =  270, .text = "FACTUUR VOOR:",     .font = B},
        {.section = "Section6", .kind = TextBox,   .name = "txtKlantBedrijfsnaam", .left =  283, .top =  285, .width =  5500, .height =  270, .text = "KlantBedrijfsnaam", .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtNaam",              .left =  283, .top =  570, .width =  5500, .height =  270, .text = "Naam",              .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtKlantAdres",        .left =  283, .top =  855, .width =  5500, .height =  270, .text = "Klant.Adres",       .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtKlantPostcode",     .left =  283, .top = 1140, .width =  5500, .height =  270, .text = "Klant.Postcode",    .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtKlantPlaats",       .left =  283, .top = 1425, .width =  5500, .height =  270, .text = "Klant.Plaats",      .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtExtra",             .left =  283, .top = 1710, .width =  5500, .height =  270, .text = "Extra",             .font = F, .canGrow = true},
        {.section = "Section6", .kind = Image,     .name = "imgLogo",              .left = 6236, .top =  992, .width =  3825, .height = 1845},

        {.section = "Section6", .kind = Rectangle, .name = "shpKader1",            .left =  283, .top = 3000, .width =  5000, .height =  800},
        {.section = "Section6", .kind = Rectangle, .name = "shpKader2",            .left =  343, .top = 3060, .width =  4880, .height =  680},

        // Foot: free text.
        {.section = "Section7", .kind = Label,     .name = "lblVrijeTekst",        .left =  283, .top = 1600, .width = 10300, .height =  270,                              .font = F, .canGrow = true},
    });
    // The order block starts at 450, 3130, which is 107 right of and 70 below the inner frame's
    // corner at 343, 3060. Its values end at 2150 + 2900 = 5050, short of the inner frame's right
    // edge at 343 + 4880 = 5223.
    addControls(InvoiceLayoutRows::orderBlock({.left = 450, .top = 3130, .pitch = 270, .height = 270,
                                               .captionWidth = 1500, .valueLeft = 2150, .valueWidth = 2900,
                                               .colon = true}, fonts));
    addControls(InvoiceLayoutRows::lineTable(InvoiceLayoutRows::quantityFirstColumns(), 4700, 270, 30, 255, fonts));
    // The total row at 1080 ends at 1350 with its 270 height, above the free text at 1600.
    addControls(InvoiceLayoutRows::totals({.captionLeft = 6000, .captionWidth = 2300, .vatCaptionWidth = 1250,
                                           .rateWidth = 450, .valueLeft = 8900, .valueWidth = 1700, .top = 200,
                                           .pitch = 270, .totalTop = 1080, .height = 270,
                                           .totalCaption = "FACTUURBEDRAG"}, fonts));
    // The payment term follows at 2100, below the free text's 1600 row, and takes only the plain
    // face.
    addControls(InvoiceLayoutRows::paymentTerm({.left = 283, .top = 2100, .height = 270, .captionWidth = 1400,
                                                .termWidth = 450, .daysWidth = 2500}, F));
    // clang-format on
}
