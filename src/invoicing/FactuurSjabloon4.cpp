#include "invoicing/FactuurSjabloon4.h"

#include "platform/ReportFormat.h"

FactuurSjabloon4::FactuurSjabloon4()
    : FactuurSjabloon({10725, 500, 500, 500, 500, 5552, 373, 7312, true, ReportFont{QStringLiteral("Courier New"), 11.25}})
{
    const ReportFont F = Plain(), B = Bold();
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight;
    const QString M = ReportFormat::Money;
    const QString Lines = QStringLiteral("cmdArtikelPerFactuur"), Art = QStringLiteral("cmdArtikel");
    using enum ReportControlRow::Kind;
    // clang-format off
    addControls({
        // section   kind     name                    left   top  width height caption or field        font align format colour grow member
        // Head: logo, company in the middle, customer and order on the right, line table header.
        // The typewriter face is wide: a long value takes a second row and pushes the rows below.
        {"Section6", Image,   "imgLogo",               283,  283,  2265, 2130},
        {"Section6", Label,   "lblBedrijfsgegevens",  2650,  283,  2700,  285, "BEDRIJFSGEGEVENS:",       B},
        {"Section6", TextBox, "txtBedrijfsnaam",      2650,  568,  4300,  285, "Bedrijfsnaam",            F, L, {},  {}, true},
        {"Section6", TextBox, "txtAdres",             2650,  853,  4300,  285, "Instellingen.Adres",      F, L, {},  {}, true},
        {"Section6", TextBox, "txtPostcode",          2650, 1138,  1200,  285, "Instellingen.Postcode",   F, L, {},  {}, true},
        {"Section6", TextBox, "txtPlaats",            4000, 1138,  2950,  285, "Instellingen.Plaats",     F, L, {},  {}, true},
        {"Section6", TextBox, "txtLand",              2650, 1423,  4300,  285, "Instellingen.Land",       F, L, {},  {}, true},
        {"Section6", Label,   "lblTel",               2650, 1708,  1760,  285, "Tel:",                    F},
        {"Section6", TextBox, "txtTelefoonnummer",    4450, 1708,  2500,  285, "Telefoonnummer",          F, L, {},  {}, true},
        {"Section6", Label,   "lblFax",               2650, 1993,  1760,  285, "Fax:",                    F},
        {"Section6", TextBox, "txtFaxnummer",         4450, 1993,  2500,  285, "Faxnummer",               F, L, {},  {}, true},
        {"Section6", Label,   "lblEmail",             2650, 2278,  1760,  285, "E-mail:",                 F},
        {"Section6", TextBox, "txtEmail",             4450, 2278,  2500,  285, "Instellingen.Email",      F, L, {},  {}, true},
        {"Section6", Label,   "lblWebsite",           2650, 2563,  1760,  285, "Website:",                F},
        {"Section6", TextBox, "txtWebsite",           4450, 2563,  2500,  285, "Website",                 F, L, {},  {}, true},
        {"Section6", Label,   "lblBanknaam",          2650, 2848,  1760,  285, "Banknaam:",               F},
        {"Section6", TextBox, "txtBanknaam",          4450, 2848,  2500,  285, "Banknaam",                F, L, {},  {}, true},
        {"Section6", Label,   "lblBankrekening",      2650, 3133,  1760,  285, "Bankrekening:",           F},
        {"Section6", TextBox, "txtBanknummer",        4450, 3133,  2500,  285, "Banknummer",              F, L, {},  {}, true},
        {"Section6", Label,   "lblBTWNr",             2650, 3418,  1760,  285, "BTW Nr:",                 F},
        {"Section6", TextBox, "txtBTWNummer",         4450, 3418,  2500,  285, "BTWNummer",               F, L, {},  {}, true},
        {"Section6", Label,   "lblKvK",               2650, 3703,  1760,  285, "KvK:",                    F},
        {"Section6", TextBox, "txtKvKNummer",         4450, 3703,  2500,  285, "KvKNummer",               F, L, {},  {}, true},

        {"Section6", Label,   "lblFactuurVoor",       7050,  283,  2500,  285, "FACTUUR VOOR:",           B},
        {"Section6", TextBox, "txtKlantBedrijfsnaam", 7050,  568,  3650,  285, "KlantBedrijfsnaam",       F, L, {},  {}, true},
        {"Section6", TextBox, "txtNaam",              7050,  853,  3650,  285, "Naam",                    F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantAdres",        7050, 1138,  3650,  285, "Klant.Adres",             F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantPostcode",     7050, 1423,  1200,  285, "Klant.Postcode",          F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantPlaats",       8300, 1423,  2400,  285, "Klant.Plaats",            F, L, {},  {}, true},
        {"Section6", TextBox, "txtExtra",             7050, 1708,  3650,  285, "Extra",                   F, L, {},  {}, true},

        {"Section6", Label,   "lblFactuurnummer",     7050, 2300,  1900,  285, "Factuurnummer",           F},
        {"Section6", Label,   "lblDubbelepunt1",      8950, 2300,   150,  285, ":",                       F},
        {"Section6", TextBox, "txtNummer",            9150, 2300,  1550,  285, "Nummer",                  F, L, {},  {}, true},
        {"Section6", Label,   "lblFactuurdatum",      7050, 2585,  1900,  285, "Factuurdatum",            F},
        {"Section6", Label,   "lblDubbelepunt2",      8950, 2585,   150,  285, ":",                       F},
        {"Section6", TextBox, "txtDatum",             9150, 2585,  1550,  285, "Datum",                   F, L, {},  {}, true},

        {"Section6", Label,   "lblOmschrijving",       283, 5150,  3700,  285, "Omschrijving",            B},
        {"Section6", Label,   "lblAantal",            4100, 5150,   850,  285, "Aantal",                  B},
        {"Section6", Label,   "lblPrijs",             5000, 5150,  1700,  285, "Prijs",                   B, R},
        {"Section6", Label,   "lblBTW",               6800, 5150,   960,  285, "BTW",                     B, R},
        {"Section6", Label,   "lblKort",              7850, 5150,   860,  285, "Kort.",                   B, R},
        {"Section6", Label,   "lblPrijsExBTW",        8800, 5150,  1900,  285, "Prijs ex. BTW",           B, R},

        // Detail: one invoice line.
        {"Section1", TextBox, "txtOmschrijving",       283,   40,  3700,  285, "Omschrijving",            F, L, {},  {}, true,  Art},
        {"Section1", TextBox, "txtAantal",            4100,   40,   850,  285, "Aantal",                  F, L, {},  {}, false, Lines},
        {"Section1", TextBox, "txtPrijs",             5000,   40,  1700,  285, "Prijs",                   F, R, M,   {}, false, Lines},
        {"Section1", TextBox, "txtBTWTarief",         6800,   40,   600,  285, "BTWTarief",               F, R, {},  {}, false, Lines},
        {"Section1", Label,   "lblBTWProcent",        7560,   40,   200,  285, "%",                       F},
        {"Section1", TextBox, "txtKorting",           7850,   40,   500,  285, "Korting",                 F, R, {},  {}, false, Lines},
        {"Section1", Label,   "lblKortingProcent",    8510,   40,   200,  285, "%",                       F},
        {"Section1", TextBox, "txtTotaalPrijsRegel",  8800,   40,  1900,  285, "TotaalPrijs",             F, R, M,   {}, false, Lines},

        // Foot: totals, free text, payment term.
        {"Section7", Label,   "lblTotaalExBTW",       5000,  300,  2700,  285, "Totaalprijs ex. BTW",     F},
        {"Section7", TextBox, "txtTotaalPrijsExBTW",  8600,  300,  2100,  285, "TotaalPrijsExBTW",        F, R, M},
        {"Section7", Label,   "lblBTWBedrag1",        5000,  600,  1500,  285, "BTW bedrag",              F},
        {"Section7", TextBox, "txtBTWTarief1",        6500,  600,   600,  285, "BTWTarief1",              F, R},
        {"Section7", Label,   "lblBTWProcent1",       7260,  600,   200,  285, "%",                       F},
        {"Section7", Sum,     "fnBTWBedrag1",         8600,  600,  2100,  285, "BTWBedragTarief1",        F, R, M,   {}, false, Lines},
        {"Section7", Label,   "lblBTWBedrag2",        5000,  900,  1500,  285, "BTW bedrag",              F},
        {"Section7", TextBox, "txtBTWTarief2",        6500,  900,   600,  285, "BTWTarief2",              F, R},
        {"Section7", Label,   "lblBTWProcent2",       7260,  900,   200,  285, "%",                       F},
        {"Section7", Sum,     "fnBTWBedrag2",         8600,  900,  2100,  285, "BTWBedragTarief2",        F, R, M,   {}, false, Lines},
        {"Section7", Label,   "lblFactuurbedrag",     5000, 1300,  2700,  285, "FACTUURBEDRAG",           B},
        {"Section7", TextBox, "txtTotaalPrijs",       8600, 1300,  2100,  285, "TotaalPrijs",             B, R, M},

        {"Section7", Label,   "lblVrijeTekst",         283, 2000, 10400,  285, {},                        F, L, {},  {}, true},
        {"Section7", Label,   "lblBetalingBinnen",     283, 2600,  2100,  285, "Betaling binnen",         F},
        {"Section7", TextBox, "txtBetaalTermijn",     2400, 2600,   600,  285, "BetaalTermijn",           F, R},
        {"Section7", Label,   "lblDagen",             3100, 2600,  3100,  285, "dagen na factuurdatum.",  F},
    });
    // clang-format on
}
