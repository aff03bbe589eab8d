#include "invoicing/FactuurSjabloon3.h"

#include "invoicing/InvoiceLayoutRows.h"

FactuurSjabloon3::FactuurSjabloon3()
    : FactuurSjabloon({10777, 500, 500, 500, 500, 6675, 285, 5490, true, ReportFont{QStringLiteral("Arial"), 9.75}})
{
    const ReportFont F = Plain(), B = Bold();
    const InvoiceLayoutRows::Fonts fonts{F, B};
    const Qt::Alignment L = Qt::AlignLeft;
    using enum ReportControlRow::Kind;
    addControls(InvoiceLayoutRows::companyBand(QStringLiteral("KvK nummer:"), B, fonts));
    // clang-format off
    addControls({
        // section   kind     name                    left   top  width height caption or field        font align format colour grow
        // Head: the logo on the left with the customer beside it, the rules round the line table header.
        {"Section6", Image,   "imgLogo",               283, 2126,  3690, 2835},
        {"Section6", TextBox, "txtKlantBedrijfsnaam", 4500, 2300,  6100,  270, "KlantBedrijfsnaam",       F, L, {},  {}, true},
        {"Section6", TextBox, "txtNaam",              4500, 2570,  6100,  270, "Naam",                    F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantAdres",        4500, 2840,  6100,  270, "Klant.Adres",             F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantPostcode",     4500, 3110,  1000,  270, "Klant.Postcode",          F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantPlaats",       5550, 3110,  5050,  270, "Klant.Plaats",            F, L, {},  {}, true},
        {"Section6", TextBox, "txtExtra",             4500, 3380,  6100,  270, "Extra",                   F, L, {},  {}, true},
        {"Section6", Line,    "linKop1",               100, 5900, 10572,    0},
        {"Section6", Line,    "linKop2",               100, 6400, 10572,    0},

        // Foot: a rule under the lines, free text.
        {"Section7", Line,    "linVoet",               100,   60, 10572,    0},
        {"Section7", Label,   "lblVrijeTekst",         283, 1600, 10300,  270, {},                        F, L, {},  {}, true},
    });
    addControls(InvoiceLayoutRows::orderBlock({283, 5100, 270, 270, 1500, 2000, 3000, true}, fonts));
    addControls(InvoiceLayoutRows::lineTable(InvoiceLayoutRows::quantityFirstColumns(), 6000, 270, 15, 255, fonts));
    addControls(InvoiceLayoutRows::totals({6000, 2300, 1250, 450, 8900, 1700, 200, 270, 1080, 270, "FACTUURBEDRAG"}, fonts));
    addControls(InvoiceLayoutRows::paymentTerm({283, 2100, 270, 1400, 450, 2500}, F));
    // clang-format on
}
