#include "invoicing/FactuurSjabloon3.h"

#include "platform/ReportFormat.h"

FactuurSjabloon3::FactuurSjabloon3()
    : FactuurSjabloon({10777, 500, 500, 500, 500, 6675, 285, 5490, true, ReportFont{QStringLiteral("Arial"), 9.75}})
{
    const ReportFont F = Plain(), B = Bold();
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight;
    const QString M = ReportFormat::Money;
    const QString Lines = QStringLiteral("cmdArtikelPerFactuur"), Art = QStringLiteral("cmdArtikel");
    using enum ReportControlRow::Kind;
    // clang-format off
    addControls({
        // section   kind     name                    left   top  width height caption or field        font align format colour grow member
        // Head: the company band, the logo with the customer beside it, order, line table header.
        {"Section6", Rectangle, "shpBedrijf",          100,    0, 10572, 2050},
        {"Section6", Label,   "lblFactuur",           8400,  100,  2100,  270, "FACTUUR",                 B, R},
        {"Section6", TextBox, "txtBedrijfsnaam",       250,  130,  3500,  270, "Bedrijfsnaam",            F},
        {"Section6", TextBox, "txtAdres",              250,  400,  3500,  270, "Instellingen.Adres",      F},
        {"Section6", TextBox, "txtPostcode",           250,  670,  1000,  270, "Instellingen.Postcode",   F},
        {"Section6", TextBox, "txtPlaats",            1300,  670,  2450,  270, "Instellingen.Plaats",     F},
        {"Section6", TextBox, "txtLand",               250,  940,  3500,  270, "Instellingen.Land",       F},
        {"Section6", Label,   "lblTelefoon",          3950,  130,  1400,  270, "Telefoon:",               F},
        {"Section6", TextBox, "txtTelefoonnummer",    5400,  130,  2900,  270, "Telefoonnummer",          F},
        {"Section6", Label,   "lblFax",               3950,  400,  1400,  270, "Fax:",                    F},
        {"Section6", TextBox, "txtFaxnummer",         5400,  400,  2900,  270, "Faxnummer",               F},
        {"Section6", Label,   "lblEmail",             3950,  670,  1400,  270, "E-mail:",                 F},
        {"Section6", TextBox, "txtEmail",             5400,  670,  2900,  270, "Instellingen.Email",      F},
        {"Section6", Label,   "lblWebsite",           3950,  940,  1400,  270, "Website:",                F},
        {"Section6", TextBox, "txtWebsite",           5400,  940,  2900,  270, "Website",                 F},
        {"Section6", Label,   "lblBankrekening",      3950, 1210,  1400,  270, "Bankrekening:",           F},
        {"Section6", TextBox, "txtBanknummer",        5400, 1210,  2900,  270, "Banknummer",              F},
        {"Section6", Label,   "lblBTWNr",             3950, 1480,  1400,  270, "BTW Nr:",                 F},
        {"Section6", TextBox, "txtBTWNummer",         5400, 1480,  2900,  270, "BTWNummer",               F},
        {"Section6", Label,   "lblKvKNummer",         3950, 1750,  1400,  270, "KvK nummer:",             F},
        {"Section6", TextBox, "txtKvKNummer",         5400, 1750,  2900,  270, "KvKNummer",               F},

        {"Section6", Image,   "imgLogo",               283, 2126,  3690, 2835},
        {"Section6", TextBox, "txtKlantBedrijfsnaam", 4500, 2300,  6100,  270, "KlantBedrijfsnaam",       F},
        {"Section6", TextBox, "txtNaam",              4500, 2570,  6100,  270, "Naam",                    F},
        {"Section6", TextBox, "txtKlantAdres",        4500, 2840,  6100,  270, "Klant.Adres",             F},
        {"Section6", TextBox, "txtKlantPostcode",     4500, 3110,  1000,  270, "Klant.Postcode",          F},
        {"Section6", TextBox, "txtKlantPlaats",       5550, 3110,  5050,  270, "Klant.Plaats",            F},
        {"Section6", TextBox, "txtExtra",             4500, 3380,  6100,  270, "Extra",                   F},

        {"Section6", Label,   "lblFactuurnummer",      250, 5100,  1500,  270, "Factuurnummer",           F},
        {"Section6", Label,   "lblDubbelepunt1",      1800, 5100,   100,  270, ":",                       F},
        {"Section6", TextBox, "txtNummer",            2000, 5100,  3000,  270, "Nummer",                  F},
        {"Section6", Label,   "lblFactuurdatum",       250, 5370,  1500,  270, "Factuurdatum",            F},
        {"Section6", Label,   "lblDubbelepunt2",      1800, 5370,   100,  270, ":",                       F},
        {"Section6", TextBox, "txtDatum",             2000, 5370,  3000,  270, "Datum",                   F},

        {"Section6", Line,    "linKop1",               100, 5900, 10572,    0},
        {"Section6", Label,   "lblOmschrijving",       250, 6000,  4250,  270, "Omschrijving",            B},
        {"Section6", Label,   "lblAantal",            4600, 6000,   900,  270, "Aantal",                  B},
        {"Section6", Label,   "lblPrijs",             5600, 6000,  1500,  270, "Prijs",                   B, R},
        {"Section6", Label,   "lblBTW",               7200, 6000,   770,  270, "BTW",                     B, R},
        {"Section6", Label,   "lblKorting",           8000, 6000,   900,  270, "Korting",                 B, R},
        {"Section6", Label,   "lblPrijsExBTW",        9000, 6000,  1600,  270, "Prijs ex. BTW",           B, R},
        {"Section6", Line,    "linKop2",               100, 6400, 10572,    0},

        // Detail: one invoice line.
        {"Section1", TextBox, "txtOmschrijving",       250,   15,  4250,  255, "Omschrijving",            F, L, {},  {}, true,  Art},
        {"Section1", TextBox, "txtAantal",            4600,   15,   900,  255, "Aantal",                  F, L, {},  {}, false, Lines},
        {"Section1", TextBox, "txtPrijs",             5600,   15,  1500,  255, "Prijs",                   F, R, M,   {}, false, Lines},
        {"Section1", TextBox, "txtBTWTarief",         7200,   15,   490,  255, "BTWTarief",               F, R, {},  {}, false, Lines},
        {"Section1", Label,   "lblBTWProcent",        7770,   15,   200,  255, "%",                       F},
        {"Section1", TextBox, "txtKorting",           8000,   15,   680,  255, "Korting",                 F, R, {},  {}, false, Lines},
        {"Section1", Label,   "lblKortingProcent",    8760,   15,   200,  255, "%",                       F},
        {"Section1", TextBox, "txtTotaalPrijsRegel",  9000,   15,  1600,  255, "TotaalPrijs",             F, R, M,   {}, false, Lines},

        // Foot: totals, free text, payment term.
        {"Section7", Line,    "linVoet",               100,   60, 10572,    0},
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

        {"Section7", Label,   "lblVrijeTekst",         250, 1600, 10350,  270, {},                        F, L, {},  {}, true},
        {"Section7", Label,   "lblBetalingBinnen",     250, 2100,  1400,  270, "Betaling binnen",         F},
        {"Section7", TextBox, "txtBetaalTermijn",     1700, 2100,   450,  270, "BetaalTermijn",           F, R},
        {"Section7", Label,   "lblDagen",             2200, 2100,  2500,  270, "dagen na factuurdatum.",  F},
    });
    // clang-format on
}
