#include "invoicing/FactuurSjabloon6.h"

#include "invoicing/InvoiceLayoutRows.h"
#include "platform/ReportFormat.h"

FactuurSjabloon6::FactuurSjabloon6()
    : FactuurSjabloon({10875, 500, 500, 2000, 1500, 3840, 285, 7035, true, ReportFont{QStringLiteral("Arial"), 9.75}})
{
    const ReportFont F = Plain(), B = Bold();
    const InvoiceLayoutRows::Fonts fonts{F, B};
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight;
    const QString M = ReportFormat::Money;
    const QString Lines = InvoiceLayoutRows::Lines;
    using enum ReportControlRow::Kind;
    // clang-format off
    addControls({
        // section   kind     name                    left   top  width height caption or field        font align format colour grow member
        // Head: heading, the (empty) logo box, the customer, the rules round the order block and the line table header.
        {"Section6", Label,   "lblFactuurKop",         283,  283,  2900,  270, "* *  F A C T U U R * *",  B},
        {"Section6", Image,   "imgLogo",              3260,  283,  1860,  990},
        {"Section6", TextBox, "txtKlantBedrijfsnaam", 6000,  283,  4700,  270, "KlantBedrijfsnaam",       F, L, {},  {}, true},
        {"Section6", TextBox, "txtNaam",              6000,  553,  4700,  270, "Naam",                    F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantAdres",        6000,  823,  4700,  270, "Klant.Adres",             F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantPostcode",     6000, 1093,  1000,  270, "Klant.Postcode",          F, L, {},  {}, true},
        {"Section6", TextBox, "txtKlantPlaats",       7050, 1093,  3650,  270, "Klant.Plaats",            F, L, {},  {}, true},
        {"Section6", TextBox, "txtExtra",             6000, 1363,  4700,  270, "Extra",                   F, L, {},  {}, true},

        {"Section6", Line,    "linBestel1",            283, 1900, 10317,    0},
        {"Section6", Line,    "linBestel2",            283, 2650, 10317,    0},
        {"Section6", Line,    "linKop1",               283, 3050, 10317,    0},
        {"Section6", Line,    "linKop2",               283, 3550, 10317,    0},

        // Foot: the totals' captions in one row and their amounts in the row below, free text.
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
    });
    addControls(InvoiceLayoutRows::orderBlock({283, 2000, 270, 270, 1500, 2000, 3000, true}, fonts));
    addControls(InvoiceLayoutRows::lineTable(InvoiceLayoutRows::quantityFirstColumns(), 3150, 270, 15, 255, fonts));
    addControls(InvoiceLayoutRows::paymentTerm({283, 1600, 270, 1400, 450, 2500}, F));
    // clang-format on
}

void FactuurSjabloon6::SetLogo(const QString& strPad)
{
    Q_UNUSED(strPad);
}
