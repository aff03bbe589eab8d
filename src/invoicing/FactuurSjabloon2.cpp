#include "invoicing/FactuurSjabloon2.h"

#include "invoicing/InvoiceLayoutRows.h"

FactuurSjabloon2::FactuurSjabloon2()
    : FactuurSjabloon({10772, 500, 500, 500, 500, 6675, 285, 5295, true, ReportFont{QStringLiteral("Arial"), 9.75}})
{
    const ReportFont F = Plain(), B = Bold();
    const InvoiceLayoutRows::Fonts fonts{F, B};
    const Qt::Alignment L = Qt::AlignLeft;
    using enum ReportControlRow::Kind;
    addControls(InvoiceLayoutRows::companyBand(QStringLiteral("KvK-nummer:"), ReportFont{QStringLiteral("Arial"), 12, true},
                                               fonts));
    // clang-format off
    addControls({
        // section   kind     name                    left   top  width height caption or field        font align format colour grow
        // Head: the customer on the left with the logo beside it, the rules round the line table header.
        {"Section6", TextBox, "txtKlantBedrijfsnaam",  283, 2300,  5750,  270, "KlantBedrijfsnaam",       F, L, {},  {}, true},
        {"Section6", TextBox, "txtNaam",               283, 2570,  5750,  270, "Naam",                    F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantAdres",         283, 2840,  5750,  270, "Klant.Adres",             F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantPostcode",      283, 3110,  1000,  270, "Klant.Postcode",          F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantPlaats",       1333, 3110,  4700,  270, "Klant.Plaats",            F, L, {},  {}, true},
        {"Section6", TextBox, "txtExtra",              283, 3380,  5750,  270, "Extra",                   F, L, {},  {}, true},
        {"Section6", Image,   "imgLogo",              6519, 2126,  3690, 2551},
        {"Section6", Line,    "linKop1",               100, 5900, 10572,    0},
        {"Section6", Line,    "linKop2",               100, 6400, 10572,    0},

        // Foot: a rule under the lines, free text.
        {"Section7", Line,    "linVoet",               100,   60, 10572,    0},
        {"Section7", Label,   "lblVrijeTekst",         283, 1600, 10300,  270, {},                        F, L, {},  {}, true},
    });
    addControls(InvoiceLayoutRows::orderBlock({283, 4900, 270, 270, 1500, 2000, 3000, true}, fonts));
    addControls(InvoiceLayoutRows::lineTable(InvoiceLayoutRows::quantityFirstColumns(), 6000, 270, 15, 255, fonts));
    addControls(InvoiceLayoutRows::totals({6000, 2300, 1250, 450, 8900, 1700, 200, 270, 1080, 270, "FACTUURBEDRAG"}, fonts));
    addControls(InvoiceLayoutRows::paymentTerm({283, 2100, 270, 1400, 450, 2500}, F));
    // clang-format on
}
