/*
 * Builds invoice layout 2 from the Shape given to the base and from rows added in order. It adds
 * the shared company band, the customer and logo in the head, the rules and free text, and then
 * the order block, line table, totals and payment term from the shared builders. Unlike layout 1,
 * its rows are 270 apart instead of 255, with the 9.75 Arial face.
 */
#include "invoicing/FactuurSjabloon2.h"

#include "invoicing/InvoiceLayoutRows.h"

// clang-format off
FactuurSjabloon2::FactuurSjabloon2()
    : FactuurSjabloon({.reportWidth = 10772, .leftMargin = 500, .rightMargin = 500, .topMargin = 500,
                       .bottomMargin = 500, .headHeight = 6675, .detailHeight = 285, .footHeight = 5295,
                       .newPagePerInvoice = true, .font = ReportFont{QStringLiteral("Arial"), 9.75}})
{
    const ReportFont F = Plain(), B = Bold();
    const InvoiceLayoutRows::Fonts fonts{F, B};
    using enum ReportControlRow::Kind;
    // The KvK text passed to the band has a hyphen and a colon, and the band gets its own size-12
    // Arial font beside the layout's pair.
    addControls(InvoiceLayoutRows::companyBand(QStringLiteral("KvK-nummer:"), ReportFont{QStringLiteral("Arial"), 12, true},
                                               fonts));
    // Customer rows are 270 apart, from 2300 to 3380 at left 283. The postcode is 1000 wide, and
    // the place starts 50 later at 1333. The logo at 6519 ends at 10209, inside the 10772 report
    // width, and the rules span 100 to 10672.
    addControls({
        // Head: the customer on the left with the logo beside it, the rules round the line table header.
        {.section = "Section6", .kind = TextBox, .name = "txtKlantBedrijfsnaam", .left =  283, .top = 2300, .width =  5750, .height =  270, .text = "KlantBedrijfsnaam", .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtNaam",              .left =  283, .top = 2570, .width =  5750, .height =  270, .text = "Naam",              .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantAdres",        .left =  283, .top = 2840, .width =  5750, .height =  270, .text = "Klant.Adres",       .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantPostcode",     .left =  283, .top = 3110, .width =  1000, .height =  270, .text = "Klant.Postcode",    .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantPlaats",       .left = 1333, .top = 3110, .width =  4700, .height =  270, .text = "Klant.Plaats",      .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtExtra",             .left =  283, .top = 3380, .width =  5750, .height =  270, .text = "Extra",             .font = F, .canGrow = true},
        {.section = "Section6", .kind = Image,   .name = "imgLogo",              .left = 6519, .top = 2126, .width =  3690, .height = 2551},
        {.section = "Section6", .kind = Line,    .name = "linKop1",              .left =  100, .top = 5900, .width = 10572, .height =    0},
        {.section = "Section6", .kind = Line,    .name = "linKop2",              .left =  100, .top = 6400, .width = 10572, .height =    0},

        // Foot: a rule under the lines, free text.
        {.section = "Section7", .kind = Line,    .name = "linVoet",              .left =  100, .top =   60, .width = 10572, .height =    0},
        {.section = "Section7", .kind = Label,   .name = "lblVrijeTekst",        .left =  283, .top = 1600, .width = 10300, .height =  270,                              .font = F, .canGrow = true},
    });
    // The order block at 4900 sits below the last customer row, which ends at 3650, and above
    // linKop1 at 5900. Its captions end in a colon here.
    addControls(InvoiceLayoutRows::orderBlock({.left = 283, .top = 4900, .pitch = 270, .height = 270,
                                               .captionWidth = 1500, .valueLeft = 2000, .valueWidth = 3000,
                                               .colon = true}, fonts));
    // 6000 falls between the rules at 5900 and 6400; quantityFirstColumns takes the place of
    // layout 1's price-first columns.
    addControls(InvoiceLayoutRows::lineTable(InvoiceLayoutRows::quantityFirstColumns(), 6000, 270, 15, 255, fonts));
    // Values run from 8900 to 10600, and the total row at 1080 is captioned FACTUURBEDRAG.
    addControls(InvoiceLayoutRows::totals({.captionLeft = 6000, .captionWidth = 2300, .vatCaptionWidth = 1250,
                                           .rateWidth = 450, .valueLeft = 8900, .valueWidth = 1700, .top = 200,
                                           .pitch = 270, .totalTop = 1080, .height = 270,
                                           .totalCaption = "FACTUURBEDRAG"}, fonts));
    // In the foot the payment term at 2100 comes after the free text at 1600.
    addControls(InvoiceLayoutRows::paymentTerm({.left = 283, .top = 2100, .height = 270, .captionWidth = 1400,
                                                .termWidth = 450, .daysWidth = 2500}, F));
    // clang-format on
}
