#include "invoicing/FactuurSjabloon4.h"

#include "invoicing/InvoiceLayoutRows.h"
#include "platform/ReportFormat.h"

FactuurSjabloon4::FactuurSjabloon4()
    : FactuurSjabloon({10725, 500, 500, 500, 500, 5552, 373, 7312, true, ReportFont{QStringLiteral("Courier New"), 11.25}})
{
    const ReportFont F = Plain(), B = Bold();
    const InvoiceLayoutRows::Fonts fonts{F, B};
    // The typewriter face's wide letters need more room before a "%".
    constexpr int TypewriterPercentGap = 160;
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight;
    const QString M = ReportFormat::Money;
    using enum ReportControlRow::Kind;
    // clang-format off
    addControls({
        // section   kind     name                    left   top  width height caption or field        font align format colour grow member
        // Head: logo, company in the middle, the customer on the right.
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

        // Foot: free text.
        {"Section7", Label,   "lblVrijeTekst",         283, 2000, 10400,  285, {},                        F, L, {},  {}, true},
    });
    addControls(InvoiceLayoutRows::orderBlock({7050, 2300, 285, 285, 1900, 9150, 1550, true}, fonts));
    addControls(InvoiceLayoutRows::lineTable({
        // caption name     caption           value name             field          left  width align format percent
        {"lblOmschrijving", "Omschrijving",   "txtOmschrijving",     "Omschrijving",  283, 3700, L},
        {"lblAantal",       "Aantal",         "txtAantal",           "Aantal",       4100,  850, L},
        {"lblPrijs",        "Prijs",          "txtPrijs",            "Prijs",        5000, 1700, R, M},
        {"lblBTW",          "BTW",            "txtBTWTarief",        "BTWTarief",    6800,  600, R, {}, true},
        {"lblKort",         "Kort.",          "txtKorting",          "Korting",      7850,  500, R, {}, true},
        {"lblPrijsExBTW",   "Prijs ex. BTW",  "txtTotaalPrijsRegel", "TotaalPrijs",  8800, 1900, R, M},
    }, 5150, 285, 40, 285, fonts, TypewriterPercentGap));
    addControls(InvoiceLayoutRows::totals({5000, 2700, 1450, 600, 8600, 2100, 300, 300, 1300, 285, "FACTUURBEDRAG"}, fonts,
                                          TypewriterPercentGap));
    addControls(InvoiceLayoutRows::paymentTerm({283, 2600, 285, 2100, 600, 3100}, F));
    // clang-format on
}
