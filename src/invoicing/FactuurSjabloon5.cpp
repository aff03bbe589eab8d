#include "invoicing/FactuurSjabloon5.h"

#include "invoicing/InvoiceLayoutRows.h"

FactuurSjabloon5::FactuurSjabloon5()
    : FactuurSjabloon({10875, 500, 500, 2000, 1500, 5103, 315, 6750, true, ReportFont{QStringLiteral("Arial"), 9.75}})
{
    const ReportFont F = Plain(), B = Bold();
    const InvoiceLayoutRows::Fonts fonts{F, B};
    const Qt::Alignment L = Qt::AlignLeft;
    using enum ReportControlRow::Kind;
    // clang-format off
    addControls({
        // section   kind     name                    left   top  width height caption or field        font align format colour grow member
        // Head: the customer with the logo beside it, the double frame round the order block.
        {"Section6", Label,   "lblFactuurVoor",        283,    0,  2500,  270, "FACTUUR VOOR:",           B},
        {"Section6", TextBox, "txtKlantBedrijfsnaam",  283,  285,  5500,  270, "KlantBedrijfsnaam",       F, L, {},  {}, true},
        {"Section6", TextBox, "txtNaam",               283,  570,  5500,  270, "Naam",                    F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantAdres",         283,  855,  5500,  270, "Klant.Adres",             F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantPostcode",      283, 1140,  5500,  270, "Klant.Postcode",          F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantPlaats",        283, 1425,  5500,  270, "Klant.Plaats",            F, L, {},  {}, true},
        {"Section6", TextBox, "txtExtra",              283, 1710,  5500,  270, "Extra",                   F, L, {},  {}, true},
        {"Section6", Image,   "imgLogo",              6236,  992,  3825, 1845},

        {"Section6", Rectangle, "shpKader1",           283, 3000,  5000,  800},
        {"Section6", Rectangle, "shpKader2",           343, 3060,  4880,  680},

        // Foot: free text.
        {"Section7", Label,   "lblVrijeTekst",         283, 1600, 10300,  270, {},                        F, L, {},  {}, true},
    });
    addControls(InvoiceLayoutRows::orderBlock({450, 3130, 270, 270, 1500, 2150, 2900, true}, fonts));
    addControls(InvoiceLayoutRows::lineTable(InvoiceLayoutRows::quantityFirstColumns(), 4700, 270, 30, 255, fonts));
    addControls(InvoiceLayoutRows::totals({6000, 2300, 1250, 450, 8900, 1700, 200, 270, 1080, 270, "FACTUURBEDRAG"}, fonts));
    addControls(InvoiceLayoutRows::paymentTerm({283, 2100, 270, 1400, 450, 2500}, F));
    // clang-format on
}
