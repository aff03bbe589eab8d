#include "invoicing/FactuurSjabloon5.h"

#include "platform/ReportFormat.h"

FactuurSjabloon5::FactuurSjabloon5()
    : FactuurSjabloon({10875, 500, 500, 2000, 1500, 5103, 315, 6750, true, ReportFont{QStringLiteral("Arial"), 9.75}})
{
    const ReportFont F = Plain(), B = Bold();
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight;
    const QString M = ReportFormat::Money;
    const QString Lines = QStringLiteral("cmdArtikelPerFactuur"), Art = QStringLiteral("cmdArtikel");
    using enum ReportControlRow::Kind;
    // clang-format off
    addControls({
        // section   kind     name                    left   top  width height caption or field        font align format colour grow member
        // Head: customer with the logo beside it, order in a double frame, line table header.
        {"Section6", Label,   "lblFactuurVoor",        283,    0,  2500,  270, "FACTUUR VOOR:",           B},
        {"Section6", TextBox, "txtKlantBedrijfsnaam",  283,  285,  5500,  270, "KlantBedrijfsnaam",       F},
        {"Section6", TextBox, "txtNaam",               283,  570,  5500,  270, "Naam",                    F},
        {"Section6", TextBox, "txtKlantAdres",         283,  855,  5500,  270, "Klant.Adres",             F},
        {"Section6", TextBox, "txtKlantPostcode",      283, 1140,  5500,  270, "Klant.Postcode",          F},
        {"Section6", TextBox, "txtKlantPlaats",        283, 1425,  5500,  270, "Klant.Plaats",            F},
        {"Section6", TextBox, "txtExtra",              283, 1710,  5500,  270, "Extra",                   F},
        {"Section6", Image,   "imgLogo",              6236,  992,  3825, 1845},

        {"Section6", Rectangle, "shpKader1",           283, 3000,  5000,  800},
        {"Section6", Rectangle, "shpKader2",           343, 3060,  4880,  680},
        {"Section6", Label,   "lblFactuurnummer",      450, 3130,  1500,  270, "Factuurnummer",           F},
        {"Section6", Label,   "lblDubbelepunt1",      2000, 3130,   100,  270, ":",                       F},
        {"Section6", TextBox, "txtNummer",            2150, 3130,  2900,  270, "Nummer",                  F},
        {"Section6", Label,   "lblFactuurdatum",       450, 3400,  1500,  270, "Factuurdatum",            F},
        {"Section6", Label,   "lblDubbelepunt2",      2000, 3400,   100,  270, ":",                       F},
        {"Section6", TextBox, "txtDatum",             2150, 3400,  2900,  270, "Datum",                   F},

        {"Section6", Label,   "lblOmschrijving",       283, 4700,  4200,  270, "Omschrijving",            B},
        {"Section6", Label,   "lblAantal",            4600, 4700,   900,  270, "Aantal",                  B},
        {"Section6", Label,   "lblPrijs",             5600, 4700,  1500,  270, "Prijs",                   B, R},
        {"Section6", Label,   "lblBTW",               7200, 4700,   770,  270, "BTW",                     B, R},
        {"Section6", Label,   "lblKorting",           8000, 4700,   900,  270, "Korting",                 B, R},
        {"Section6", Label,   "lblPrijsExBTW",        9000, 4700,  1600,  270, "Prijs ex. BTW",           B, R},

        // Detail: one invoice line.
        {"Section1", TextBox, "txtOmschrijving",       283,   30,  4200,  255, "Omschrijving",            F, L, {},  {}, true,  Art},
        {"Section1", TextBox, "txtAantal",            4600,   30,   900,  255, "Aantal",                  F, L, {},  {}, false, Lines},
        {"Section1", TextBox, "txtPrijs",             5600,   30,  1500,  255, "Prijs",                   F, R, M,   {}, false, Lines},
        {"Section1", TextBox, "txtBTWTarief",         7200,   30,   490,  255, "BTWTarief",               F, R, {},  {}, false, Lines},
        {"Section1", Label,   "lblBTWProcent",        7770,   30,   200,  255, "%",                       F},
        {"Section1", TextBox, "txtKorting",           8000,   30,   680,  255, "Korting",                 F, R, {},  {}, false, Lines},
        {"Section1", Label,   "lblKortingProcent",    8760,   30,   200,  255, "%",                       F},
        {"Section1", TextBox, "txtTotaalPrijsRegel",  9000,   30,  1600,  255, "TotaalPrijs",             F, R, M,   {}, false, Lines},

        // Foot: totals, free text, payment term.
        {"Section7", Label,   "lblTotaalExBTW",       6000,  200,  2300,  270, "Totaalprijs ex. BTW",     F},
        {"Section7", TextBox, "txtTotaalPrijsExBTW",  8900,  200,  1700,  270, "TotaalPrijsExBTW",        F, R, M},
        {"Section7", Label,   "lblBTWBedrag1",        6000,  470,  1250,  270, "BTW bedrag",              F},
        {"Section7", TextBox, "txtBTWTarief1",        7300,  470,   450,  270, "BTWTarief1",              F, R},
        {"Section7", Label,   "lblBTWProcent1",       7830,  470,   200,  270, "%",                       F},
        {"Section7", Sum,     "fnBTWBedrag1",         8900,  470,  1700,  270, "BTWBedragTarief1",        F, R, M,   {}, false, Lines},
        {"Section7", Label,   "lblBTWBedrag2",        6000,  740,  1250,  270, "BTW bedrag",              F},
        {"Section7", TextBox, "txtBTWTarief2",        7300,  740,   450,  270, "BTWTarief2",              F, R},
        {"Section7", Label,   "lblBTWProcent2",       7830,  740,   200,  270, "%",                       F},
        {"Section7", Sum,     "fnBTWBedrag2",         8900,  740,  1700,  270, "BTWBedragTarief2",        F, R, M,   {}, false, Lines},
        {"Section7", Label,   "lblFactuurbedrag",     6000, 1080,  2300,  270, "FACTUURBEDRAG",           B},
        {"Section7", TextBox, "txtTotaalPrijs",       8900, 1080,  1700,  270, "TotaalPrijs",             B, R, M},

        {"Section7", Label,   "lblVrijeTekst",         283, 1600, 10300,  270, {},                        F, L, {},  {}, true},
        {"Section7", Label,   "lblBetalingBinnen",     283, 2100,  1400,  270, "Betaling binnen",         F},
        {"Section7", TextBox, "txtBetaalTermijn",     1700, 2100,   450,  270, "BetaalTermijn",           F, R},
        {"Section7", Label,   "lblDagen",             2200, 2100,  2500,  270, "dagen na factuurdatum.",  F},
    });
    // clang-format on
}
