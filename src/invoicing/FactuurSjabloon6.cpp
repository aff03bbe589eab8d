#include "invoicing/FactuurSjabloon6.h"

#include "platform/ReportFormat.h"

FactuurSjabloon6::FactuurSjabloon6()
    : FactuurSjabloon({10875, 500, 500, 2000, 1500, 3840, 285, 7035, true, ReportFont{QStringLiteral("Arial"), 9.75}})
{
    const ReportFont F = Plain(), B = Bold();
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight;
    const QString M = ReportFormat::Money;
    const QString Lines = QStringLiteral("cmdArtikelPerFactuur"), Art = QStringLiteral("cmdArtikel");
    using enum ReportControlRow::Kind;
    // clang-format off
    addControls({
        // section   kind     name                    left   top  width height caption or field        font align format colour grow member
        // Head: heading, the (empty) logo box, customer, order between rules, line table header.
        {"Section6", Label,   "lblFactuurKop",         283,  283,  2900,  270, "* *  F A C T U U R * *",  B},
        {"Section6", Image,   "imgLogo",              3260,  283,  1860,  990},
        {"Section6", TextBox, "txtKlantBedrijfsnaam", 6000,  283,  4700,  270, "KlantBedrijfsnaam",       F},
        {"Section6", TextBox, "txtNaam",              6000,  553,  4700,  270, "Naam",                    F},
        {"Section6", TextBox, "txtKlantAdres",        6000,  823,  4700,  270, "Klant.Adres",             F},
        {"Section6", TextBox, "txtKlantPostcode",     6000, 1093,  1000,  270, "Klant.Postcode",          F},
        {"Section6", TextBox, "txtKlantPlaats",       7050, 1093,  3650,  270, "Klant.Plaats",            F},
        {"Section6", TextBox, "txtExtra",             6000, 1363,  4700,  270, "Extra",                   F},

        {"Section6", Line,    "linBestel1",            283, 1900, 10317,    0},
        {"Section6", Label,   "lblFactuurnummer",      283, 2000,  1500,  270, "Factuurnummer",           F},
        {"Section6", Label,   "lblDubbelepunt1",      1850, 2000,   100,  270, ":",                       F},
        {"Section6", TextBox, "txtNummer",            2000, 2000,  3000,  270, "Nummer",                  F},
        {"Section6", Label,   "lblFactuurdatum",       283, 2270,  1500,  270, "Factuurdatum",            F},
        {"Section6", Label,   "lblDubbelepunt2",      1850, 2270,   100,  270, ":",                       F},
        {"Section6", TextBox, "txtDatum",             2000, 2270,  3000,  270, "Datum",                   F},
        {"Section6", Line,    "linBestel2",            283, 2650, 10317,    0},

        {"Section6", Line,    "linKop1",               283, 3050, 10317,    0},
        {"Section6", Label,   "lblOmschrijving",       283, 3150,  4200,  270, "Omschrijving",            B},
        {"Section6", Label,   "lblAantal",            4600, 3150,   900,  270, "Aantal",                  B},
        {"Section6", Label,   "lblPrijs",             5600, 3150,  1500,  270, "Prijs",                   B, R},
        {"Section6", Label,   "lblBTW",               7200, 3150,   770,  270, "BTW",                     B, R},
        {"Section6", Label,   "lblKorting",           8000, 3150,   900,  270, "Korting",                 B, R},
        {"Section6", Label,   "lblPrijsExBTW",        9000, 3150,  1600,  270, "Prijs ex. BTW",           B, R},
        {"Section6", Line,    "linKop2",               283, 3550, 10317,    0},

        // Detail: one invoice line.
        {"Section1", TextBox, "txtOmschrijving",       283,   15,  4200,  255, "Omschrijving",            F, L, {},  {}, true,  Art},
        {"Section1", TextBox, "txtAantal",            4600,   15,   900,  255, "Aantal",                  F, L, {},  {}, false, Lines},
        {"Section1", TextBox, "txtPrijs",             5600,   15,  1500,  255, "Prijs",                   F, R, M,   {}, false, Lines},
        {"Section1", TextBox, "txtBTWTarief",         7200,   15,   490,  255, "BTWTarief",               F, R, {},  {}, false, Lines},
        {"Section1", Label,   "lblBTWProcent",        7770,   15,   200,  255, "%",                       F},
        {"Section1", TextBox, "txtKorting",           8000,   15,   680,  255, "Korting",                 F, R, {},  {}, false, Lines},
        {"Section1", Label,   "lblKortingProcent",    8760,   15,   200,  255, "%",                       F},
        {"Section1", TextBox, "txtTotaalPrijsRegel",  9000,   15,  1600,  255, "TotaalPrijs",             F, R, M,   {}, false, Lines},

        // Foot: the totals' captions in one row and their amounts in the row below, free text, payment term.
        {"Section7", Line,    "linVoet",               283,   60, 10317,    0},
        {"Section7", Label,   "lblTotaalExBTW",        283,  250,  2400,  270, "Totaalprijs ex. BTW",     F},
        {"Section7", Label,   "lblBTWBedrag1",        2900,  250,  1250,  270, "BTW bedrag",              F},
        {"Section7", TextBox, "txtBTWTarief1",        4150,  250,   450,  270, "BTWTarief1",              F, R},
        {"Section7", Label,   "lblBTWProcent1",       4680,  250,   200,  270, "%",                       F},
        {"Section7", Label,   "lblBTWBedrag2",        5200,  250,  1250,  270, "BTW bedrag",              F},
        {"Section7", TextBox, "txtBTWTarief2",        6450,  250,   450,  270, "BTWTarief2",              F, R},
        {"Section7", Label,   "lblBTWProcent2",       6980,  250,   200,  270, "%",                       F},
        {"Section7", Label,   "lblFactuurbedrag",     7500,  250,  2500,  270, "FACTUURBEDRAG",           B},
        {"Section7", TextBox, "txtTotaalPrijsExBTW",   283,  520,  2400,  270, "TotaalPrijsExBTW",        F, L, M},
        {"Section7", Sum,     "fnBTWBedrag1",         2900,  520,  2000,  270, "BTWBedragTarief1",        F, L, M,   {}, false, Lines},
        {"Section7", Sum,     "fnBTWBedrag2",         5200,  520,  2000,  270, "BTWBedragTarief2",        F, L, M,   {}, false, Lines},
        {"Section7", TextBox, "txtTotaalPrijs",       7500,  520,  2500,  270, "TotaalPrijs",             B, L, M},

        {"Section7", Label,   "lblVrijeTekst",         283, 1100, 10300,  270, {},                        F, L, {},  {}, true},
        {"Section7", Label,   "lblBetalingBinnen",     283, 1600,  1400,  270, "Betaling binnen",         F},
        {"Section7", TextBox, "txtBetaalTermijn",     1700, 1600,   450,  270, "BetaalTermijn",           F, R},
        {"Section7", Label,   "lblDagen",             2200, 1600,  2500,  270, "dagen na factuurdatum.",  F},
    });
    // clang-format on
}

void FactuurSjabloon6::SetLogo(const QString& strPad)
{
    Q_UNUSED(strPad);
}
