/*
 * Builds invoice layout 3 with the same sections and shared builders as layout 2, but with the
 * logo on the left, the customer to its right and the order block lower at 5100.
 */
#include "invoicing/FactuurSjabloon3.h"

#include "invoicing/InvoiceLayoutRows.h"

// The Shape is filled by position, in field order: width 10777, four margins of 500, head 6675,
// detail 285, foot 5490, a new page per invoice, and Arial 9.75. Reordering Shape's fields changes
// what these numbers mean.
FactuurSjabloon3::FactuurSjabloon3()
    : FactuurSjabloon({10777, 500, 500, 500, 500, 6675, 285, 5490, true, ReportFont{QStringLiteral("Arial"), 9.75}})
{
    // The logo ends at 3973 (283 + 3690), so the customer rows start to its right at 4500.
    const ReportFont F = Plain(), B = Bold();
    const InvoiceLayoutRows::Fonts fonts{F, B};
    using enum ReportControlRow::Kind;
    // Here the KvK text has no hyphen, and the band's font is the layout's own bold face.
    addControls(InvoiceLayoutRows::companyBand(QStringLiteral("KvK nummer:"), B, fonts));
    // clang-format off
    addControls({
        // section   kind     name                    left   top  width height caption or field        font align format colour grow
        // Head: the logo on the left with the customer beside it, the rules round the line table header.
        {.section = "Section6", .kind = Image,   .name = "imgLogo",              .left =  283, .top = 2126, .width =  3690, .height = 2835},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantBedrijfsnaam", .left = 4500, .top = 2300, .width =  6100, .height =  270, .text = "KlantBedrijfsnaam", .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtNaam",              .left = 4500, .top = 2570, .width =  6100, .height =  270, .text = "Naam",              .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantAdres",        .left = 4500, .top = 2840, .width =  6100, .height =  270, .text = "Klant.Adres",       .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantPostcode",     .left = 4500, .top = 3110, .width =  1000, .height =  270, .text = "Klant.Postcode",    .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantPlaats",       .left = 5550, .top = 3110, .width =  5050, .height =  270, .text = "Klant.Plaats",      .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtExtra",             .left = 4500, .top = 3380, .width =  6100, .height =  270, .text = "Extra",             .font = F, .canGrow = true},
        {.section = "Section6", .kind = Line,    .name = "linKop1",              .left =  100, .top = 5900, .width = 10572, .height =    0},
        {.section = "Section6", .kind = Line,    .name = "linKop2",              .left =  100, .top = 6400, .width = 10572, .height =    0},

        // Foot: a rule under the lines, free text.
        {.section = "Section7", .kind = Line,    .name = "linVoet",              .left =  100, .top =   60, .width = 10572, .height =    0},
        {.section = "Section7", .kind = Label,   .name = "lblVrijeTekst",        .left =  283, .top = 1600, .width = 10300, .height =  270,                              .font = F, .canGrow = true},
    });
    // Also positional, in the order layout 2 names: left 283, top 5100, pitch and height 270,
    // caption width 1500, values from 2000 and 3000 wide, and a colon after the captions.
    addControls(InvoiceLayoutRows::orderBlock({283, 5100, 270, 270, 1500, 2000, 3000, true}, fonts));
    addControls(InvoiceLayoutRows::lineTable(InvoiceLayoutRows::quantityFirstColumns(), 6000, 270, 15, 255, fonts));
    // The same numbers as layout 2's totals, given by position.
    addControls(InvoiceLayoutRows::totals({6000, 2300, 1250, 450, 8900, 1700, 200, 270, 1080, 270, "FACTUURBEDRAG"}, fonts));
    // The payment term in the foot at 2100, under the free text at 1600.
    addControls(InvoiceLayoutRows::paymentTerm({283, 2100, 270, 1400, 450, 2500}, F));
    // clang-format on
}
