#include "invoicing/FactuurSjabloon7.h"

#include "platform/ReportFormat.h"

FactuurSjabloon7::FactuurSjabloon7()
    : FactuurSjabloon({10695, 500, 500, 500, 500, 6780, 270, 2571, false, ReportFont{QStringLiteral("Arial"), 8.25}})
{
    const ReportFont F = Plain(), B = Bold();
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight;
    const QString M = ReportFormat::Money;
    const QString Lines = QStringLiteral("cmdArtikelPerFactuur"), Art = QStringLiteral("cmdArtikel");
    using enum ReportControlRow::Kind;
    // clang-format off
    addControls({
        // section   kind     name                    left   top  width height caption or field        font align format colour grow member
        // Head: company in a frame, logo, customer under "FACTUUR VOOR", order, line table header.
        {"Section6", Rectangle, "shpBedrijf",          283,  283,  6000, 2840},
        {"Section6", Label,   "lblBedrijfsnaam",       400,  400,  1650,  255, "Bedrijfsnaam",            F},
        {"Section6", TextBox, "txtBedrijfsnaam",      2100,  400,  4100,  255, "Bedrijfsnaam",            F},
        {"Section6", Label,   "lblAdres",              400,  655,  1650,  255, "Adres",                   F},
        {"Section6", TextBox, "txtAdres",             2100,  655,  4100,  255, "Instellingen.Adres",      F},
        {"Section6", TextBox, "txtPostcode",          2100,  910,  1000,  255, "Instellingen.Postcode",   F},
        {"Section6", TextBox, "txtPlaats",            3150,  910,  3050,  255, "Instellingen.Plaats",     F},
        {"Section6", TextBox, "txtLand",              2100, 1165,  4100,  255, "Instellingen.Land",       F},
        {"Section6", Label,   "lblTelefoonnummer",     400, 1420,  1650,  255, "Telefoonnummer",          F},
        {"Section6", TextBox, "txtTelefoonnummer",    2100, 1420,  4100,  255, "Telefoonnummer",          F},
        {"Section6", Label,   "lblFaxnummer",          400, 1675,  1650,  255, "Faxnummer",               F},
        {"Section6", TextBox, "txtFaxnummer",         2100, 1675,  4100,  255, "Faxnummer",               F},
        {"Section6", Label,   "lblEmail",              400, 1930,  1650,  255, "E-mail",                  F},
        {"Section6", TextBox, "txtEmail",             2100, 1930,  4100,  255, "Instellingen.Email",      F},
        {"Section6", Label,   "lblWebsite",            400, 2185,  1650,  255, "Website",                 F},
        {"Section6", TextBox, "txtWebsite",           2100, 2185,  4100,  255, "Website",                 F},
        {"Section6", Label,   "lblBTWNummer",          400, 2440,  1650,  255, "BTW nummer",              F},
        {"Section6", TextBox, "txtBTWNummer",         2100, 2440,  4100,  255, "BTWNummer",               F},
        {"Section6", Label,   "lblKvKNummer",          400, 2695,  1650,  255, "KvK nummer",              F},
        {"Section6", TextBox, "txtKvKNummer",         2100, 2695,  4100,  255, "KvKNummer",               F},
        {"Section6", Image,   "imgLogo",              6945,  709,  3390, 2265},

        {"Section6", Label,   "lblFactuurVoor",        283, 3400,  2500,  255, "FACTUUR VOOR",            B},
        {"Section6", Label,   "lblKlantBedrijfsnaam",  283, 3655,  1500,  255, "Bedrijfsnaam",            F},
        {"Section6", TextBox, "txtKlantBedrijfsnaam", 1850, 3655,  4300,  255, "KlantBedrijfsnaam",       F},
        {"Section6", Label,   "lblNaam",               283, 3910,  1500,  255, "Naam",                    F},
        {"Section6", TextBox, "txtNaam",              1850, 3910,  4300,  255, "Naam",                    F},
        {"Section6", Label,   "lblKlantAdres",         283, 4165,  1500,  255, "Adres",                   F},
        {"Section6", TextBox, "txtKlantAdres",        1850, 4165,  4300,  255, "Klant.Adres",             F},
        {"Section6", TextBox, "txtKlantPostcode",     1850, 4420,  1000,  255, "Klant.Postcode",          F},
        {"Section6", TextBox, "txtKlantPlaats",       2900, 4420,  3250,  255, "Klant.Plaats",            F},
        {"Section6", Label,   "lblTelefoon",           283, 4675,  1500,  255, "Telefoonnr",              F},
        {"Section6", TextBox, "txtTelefoon",          1850, 4675,  4300,  255, "Telefoon",                F},
        {"Section6", Label,   "lblExtra",              283, 4930,  1500,  255, "BTW-Nr",                  F},
        {"Section6", TextBox, "txtExtra",             1850, 4930,  4300,  255, "Extra",                   F},

        {"Section6", Label,   "lblFactuurnummer",     6945, 3655,  1600,  255, "Factuurnummer",           B},
        {"Section6", TextBox, "txtNummer",            8600, 3655,  2000,  255, "Nummer",                  F},
        {"Section6", Label,   "lblFactuurdatum",      6945, 3910,  1600,  255, "Factuurdatum",            F},
        {"Section6", TextBox, "txtDatum",             8600, 3910,  2000,  255, "Datum",                   F},

        {"Section6", Label,   "lblArtikel",            283, 6400,  4100,  255, "Artikel",                 B},
        {"Section6", Label,   "lblPrijsPerStuk",      4450, 6400,  1500,  255, "Prijs per stuk",          B, R},
        {"Section6", Label,   "lblAantal",            6100, 6400,   900,  255, "Aantal",                  B},
        {"Section6", Label,   "lblBTW",               7050, 6400,   760,  255, "BTW",                     B, R},
        {"Section6", Label,   "lblKorting",           7850, 6400,  1000,  255, "Korting",                 B, R},
        {"Section6", Label,   "lblPrijsExBTW",        8950, 6400,  1450,  255, "Prijs ex. BTW",           B, R},

        // Detail: one invoice line.
        {"Section1", TextBox, "txtOmschrijving",       283,    0,  4100,  255, "Omschrijving",            F, L, {},  {}, true,  Art},
        {"Section1", TextBox, "txtPrijs",             4450,    0,  1500,  255, "Prijs",                   F, R, M,   {}, false, Lines},
        {"Section1", TextBox, "txtAantal",            6100,    0,   900,  255, "Aantal",                  F, L, {},  {}, false, Lines},
        {"Section1", TextBox, "txtBTWTarief",         7050,    0,   480,  255, "BTWTarief",               F, R, {},  {}, false, Lines},
        {"Section1", Label,   "lblBTWProcent",        7610,    0,   200,  255, "%",                       F},
        {"Section1", TextBox, "txtKorting",           7850,    0,   780,  255, "Korting",                 F, R, {},  {}, false, Lines},
        {"Section1", Label,   "lblKortingProcent",    8710,    0,   200,  255, "%",                       F},
        {"Section1", TextBox, "txtTotaalPrijsRegel",  8950,    0,  1450,  255, "TotaalPrijs",             F, R, M,   {}, false, Lines},

        // Foot: totals and free text; no payment term.
        {"Section7", Label,   "lblTotaalExBTW",       6000,  100,  2300,  255, "Totaalprijs ex. BTW",     F},
        {"Section7", TextBox, "txtTotaalPrijsExBTW",  8700,  100,  1700,  255, "TotaalPrijsExBTW",        F, R, M},
        {"Section7", Label,   "lblBTWBedrag1",        6000,  355,  1250,  255, "BTW bedrag",              F},
        {"Section7", TextBox, "txtBTWTarief1",        7300,  355,   450,  255, "BTWTarief1",              F, R},
        {"Section7", Label,   "lblBTWProcent1",       7830,  355,   200,  255, "%",                       F},
        {"Section7", Sum,     "fnBTWBedrag1",         8700,  355,  1700,  255, "BTWBedragTarief1",        F, R, M,   {}, false, Lines},
        {"Section7", Label,   "lblBTWBedrag2",        6000,  610,  1250,  255, "BTW bedrag",              F},
        {"Section7", TextBox, "txtBTWTarief2",        7300,  610,   450,  255, "BTWTarief2",              F, R},
        {"Section7", Label,   "lblBTWProcent2",       7830,  610,   200,  255, "%",                       F},
        {"Section7", Sum,     "fnBTWBedrag2",         8700,  610,  1700,  255, "BTWBedragTarief2",        F, R, M,   {}, false, Lines},
        {"Section7", Label,   "lblTotaalInclBTW",     6000,  880,  2300,  255, "Totaalprijs incl. BTW",   B},
        {"Section7", TextBox, "txtTotaalPrijs",       8700,  880,  1700,  255, "TotaalPrijs",             B, R, M},

        {"Section7", Label,   "lblVrijeTekst",         283, 1300, 10100,  255, {},                        F, L, {},  {}, true},
    });
    // clang-format on
}
