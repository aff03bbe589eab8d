#include "invoicing/FactuurSjabloon7.h"

#include "invoicing/InvoiceLayoutRows.h"

FactuurSjabloon7::FactuurSjabloon7()
    : FactuurSjabloon({10695, 500, 500, 500, 500, 6780, 270, 2571, false, ReportFont{QStringLiteral("Arial"), 8.25}})
{
    const ReportFont F = Plain(), B = Bold();
    const InvoiceLayoutRows::Fonts fonts{F, B};
    const Qt::Alignment L = Qt::AlignLeft;
    using enum ReportControlRow::Kind;
    // clang-format off
    addControls({
        // section   kind     name                    left   top  width height caption or field        font align format colour grow member
        // Head: company in a frame, logo, the customer under "FACTUUR VOOR".
        {"Section6", Rectangle, "shpBedrijf",          283,  283,  6000, 2840},
        {"Section6", Label,   "lblBedrijfsnaam",       400,  400,  1650,  255, "Bedrijfsnaam",            F},
        {"Section6", TextBox, "txtBedrijfsnaam",      2100,  400,  4100,  255, "Bedrijfsnaam",            F, L, {},  {}, true},
        {"Section6", Label,   "lblAdres",              400,  655,  1650,  255, "Adres",                   F},
        {"Section6", TextBox, "txtAdres",             2100,  655,  4100,  255, "Instellingen.Adres",      F, L, {},  {}, true},
        {"Section6", TextBox, "txtPostcode",          2100,  910,  1000,  255, "Instellingen.Postcode",   F, L, {},  {}, true},
        {"Section6", TextBox, "txtPlaats",            3150,  910,  3050,  255, "Instellingen.Plaats",     F, L, {},  {}, true},
        {"Section6", TextBox, "txtLand",              2100, 1165,  4100,  255, "Instellingen.Land",       F, L, {},  {}, true},
        {"Section6", Label,   "lblTelefoonnummer",     400, 1420,  1650,  255, "Telefoonnummer",          F},
        {"Section6", TextBox, "txtTelefoonnummer",    2100, 1420,  4100,  255, "Telefoonnummer",          F},
        {"Section6", Label,   "lblFaxnummer",          400, 1675,  1650,  255, "Faxnummer",               F},
        {"Section6", TextBox, "txtFaxnummer",         2100, 1675,  4100,  255, "Faxnummer",               F},
        {"Section6", Label,   "lblEmail",              400, 1930,  1650,  255, "E-mail",                  F},
        {"Section6", TextBox, "txtEmail",             2100, 1930,  4100,  255, "Instellingen.Email",      F, L, {},  {}, true},
        {"Section6", Label,   "lblWebsite",            400, 2185,  1650,  255, "Website",                 F},
        {"Section6", TextBox, "txtWebsite",           2100, 2185,  4100,  255, "Website",                 F, L, {},  {}, true},
        {"Section6", Label,   "lblBTWNummer",          400, 2440,  1650,  255, "BTW nummer",              F},
        {"Section6", TextBox, "txtBTWNummer",         2100, 2440,  4100,  255, "BTWNummer",               F},
        {"Section6", Label,   "lblKvKNummer",          400, 2695,  1650,  255, "KvK nummer",              F},
        {"Section6", TextBox, "txtKvKNummer",         2100, 2695,  4100,  255, "KvKNummer",               F},
        {"Section6", Image,   "imgLogo",              6945,  709,  3390, 2265},

        {"Section6", Label,   "lblFactuurVoor",        283, 3400,  2500,  255, "FACTUUR VOOR",            B},
        {"Section6", Label,   "lblKlantBedrijfsnaam",  283, 3655,  1500,  255, "Bedrijfsnaam",            F},
        {"Section6", TextBox, "txtKlantBedrijfsnaam", 1850, 3655,  4300,  255, "KlantBedrijfsnaam",       F, L, {},  {}, true},
        {"Section6", Label,   "lblNaam",               283, 3910,  1500,  255, "Naam",                    F},
        {"Section6", TextBox, "txtNaam",              1850, 3910,  4300,  255, "Naam",                    F, L, {},  {}, true},
        {"Section6", Label,   "lblKlantAdres",         283, 4165,  1500,  255, "Adres",                   F},
        {"Section6", TextBox, "txtKlantAdres",        1850, 4165,  4300,  255, "Klant.Adres",             F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantPostcode",     1850, 4420,  1000,  255, "Klant.Postcode",          F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantPlaats",       2900, 4420,  3250,  255, "Klant.Plaats",            F, L, {},  {}, true},
        {"Section6", Label,   "lblTelefoon",           283, 4675,  1500,  255, "Telefoonnr",              F},
        {"Section6", TextBox, "txtTelefoon",          1850, 4675,  4300,  255, "Telefoon",                F},
        {"Section6", Label,   "lblExtra",              283, 4930,  1500,  255, "BTW-Nr",                  F},
        {"Section6", TextBox, "txtExtra",             1850, 4930,  4300,  255, "Extra",                   F, L, {},  {}, true},

        // Foot: free text; no payment term.
        {"Section7", Label,   "lblVrijeTekst",         283, 1300, 10100,  255, {},                        F, L, {},  {}, true},
    });
    addControls(InvoiceLayoutRows::orderBlock({6945, 3655, 255, 255, 1600, 8600, 2000, false}, fonts));
    addControls(InvoiceLayoutRows::lineTable(InvoiceLayoutRows::priceFirstColumns(283, Qt::AlignRight), 6400, 255, 0, 255,
                                             fonts));
    addControls(InvoiceLayoutRows::totals({6000, 2300, 1250, 450, 8700, 1700, 100, 255, 880, 255, "Totaalprijs incl. BTW"},
                                          fonts));
    // clang-format on
}
