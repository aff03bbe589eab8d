#include "invoicing/FactuurSjabloon1.h"

#include "invoicing/InvoiceLayoutRows.h"
#include "platform/MessageService.h"
#include "platform/Product.h"

FactuurSjabloon1::FactuurSjabloon1()
    : FactuurSjabloon({10725, 500, 500, 500, 500, 7245, 285, 6036, true, ReportFont{QStringLiteral("Arial"), 8.25}})
{
    const ReportFont F = Plain(), B = Bold();
    const InvoiceLayoutRows::Fonts fonts{F, B};
    const Qt::Alignment L = Qt::AlignLeft;
    using enum ReportControlRow::Kind;
    // clang-format off
    addControls({
        // section   kind     name                    left   top  width height caption or field        font align format colour grow member
        // Head: logo, company, customer, the order heading, the rules round the line table header.
        {"Section6", Image,   "imgLogo",               425,    0,  3685, 2693},
        {"Section6", Label,   "lblBedrijfsgegevens",  5600,    0,  2500,  255, "Bedrijfsgegevens",        B},
        {"Section6", Label,   "lblBedrijfsnaam",      5600,  255,  1700,  255, "Bedrijfsnaam",            F},
        {"Section6", TextBox, "txtBedrijfsnaam",      7400,  255,  3300,  255, "Bedrijfsnaam",            F, L, {},  {}, true},
        {"Section6", Label,   "lblAdres",             5600,  510,  1700,  255, "Adres",                   F},
        {"Section6", TextBox, "txtAdres",             7400,  510,  3300,  255, "Instellingen.Adres",      F, L, {},  {}, true},
        {"Section6", TextBox, "txtPostcode",          7400,  765,  1000,  255, "Instellingen.Postcode",   F, L, {},  {}, true},
        {"Section6", TextBox, "txtPlaats",            8450,  765,  2250,  255, "Instellingen.Plaats",     F, L, {},  {}, true},
        {"Section6", Label,   "lblLand",              5600, 1020,  1700,  255, "Land",                    F},
        {"Section6", TextBox, "txtLand",              7400, 1020,  3300,  255, "Instellingen.Land",       F, L, {},  {}, true},
        {"Section6", Label,   "lblTelefoonnummer",    5600, 1275,  1700,  255, "Telefoonnummer",          F},
        {"Section6", TextBox, "txtTelefoonnummer",    7400, 1275,  3300,  255, "Telefoonnummer",          F},
        {"Section6", Label,   "lblFaxnummer",         5600, 1530,  1700,  255, "Faxnummer",               F},
        {"Section6", TextBox, "txtFaxnummer",         7400, 1530,  3300,  255, "Faxnummer",               F},
        {"Section6", Label,   "lblEmail",             5600, 1785,  1700,  255, "E-mail",                  F},
        {"Section6", TextBox, "txtEmail",             7400, 1785,  3300,  255, "Instellingen.Email",      F, L, {},  {}, true},
        {"Section6", Label,   "lblWebsite",           5600, 2040,  1700,  255, "Website",                 F},
        {"Section6", TextBox, "txtWebsite",           7400, 2040,  3300,  255, "Website",                 F, L, {},  {}, true},
        {"Section6", Label,   "lblBTWNummer",         5600, 2295,  1700,  255, "BTW nummer",              F},
        {"Section6", TextBox, "txtBTWNummer",         7400, 2295,  3300,  255, "BTWNummer",               F},
        {"Section6", Label,   "lblKvKNummer",         5600, 2550,  1700,  255, "KvK nummer",              F},
        {"Section6", TextBox, "txtKvKNummer",         7400, 2550,  3300,  255, "KvKNummer",               F},

        {"Section6", Label,   "lblKlantgegevens",      425, 3100,  2500,  255, "Klantgegevens",           B},
        {"Section6", Label,   "lblKlantBedrijfsnaam",  425, 3355,  1500,  255, "Bedrijfsnaam",            F},
        {"Section6", TextBox, "txtKlantBedrijfsnaam", 2000, 3355,  3300,  255, "KlantBedrijfsnaam",       F, L, {},  {}, true},
        {"Section6", Label,   "lblNaam",               425, 3610,  1500,  255, "Naam",                    F},
        {"Section6", TextBox, "txtNaam",              2000, 3610,  3300,  255, "Naam",                    F, L, {},  {}, true},
        {"Section6", Label,   "lblKlantAdres",         425, 3865,  1500,  255, "Adres",                   F},
        {"Section6", TextBox, "txtKlantAdres",        2000, 3865,  3300,  255, "Klant.Adres",             F, L, {},  {}, true},
        {"Section6", Label,   "lblKlantPostcode",      425, 4120,  1500,  255, "Postcode",                F},
        {"Section6", TextBox, "txtKlantPostcode",     2000, 4120,  3300,  255, "Klant.Postcode",          F, L, {},  {}, true},
        {"Section6", Label,   "lblKlantPlaats",        425, 4375,  1500,  255, "Plaats",                  F},
        {"Section6", TextBox, "txtKlantPlaats",       2000, 4375,  3300,  255, "Klant.Plaats",            F, L, {},  {}, true},
        {"Section6", Label,   "lblTelefoon",           425, 4630,  1500,  255, "Telefoon",                F},
        {"Section6", TextBox, "txtTelefoon",          2000, 4630,  3300,  255, "Telefoon",                F},
        {"Section6", Label,   "lblExtra",              425, 4885,  1500,  255, "BTW-Nummer",              F},
        {"Section6", TextBox, "txtExtra",             2000, 4885,  3300,  255, "Extra",                   F, L, {},  {}, true},

        {"Section6", Label,   "lblBestelgegevens",    5600, 3100,  2500,  255, "Bestelgegevens",          B},
        {"Section6", Line,    "linKop1",               425, 6600,  9875,    0},
        {"Section6", Line,    "linKop2",               425, 7050,  9875,    0},

        // Foot: a rule under the lines, the total in a box, payment details, free text.
        {"Section7", Line,    "linVoet",               425,   60,  9875,    0},
        {"Section7", Rectangle, "shpTotaal",          5900, 1020,  4500,  400},
        {"Section7", Label,   "lblBetaalgegevens",     425, 1700,  2500,  255, "Betaalgegevens",          B},
        {"Section7", Label,   "lblOvermaken",          425, 1955,  9000,  255, "Graag het bovenstaande bedrag overmaken naar de volgende bankgegevens:", F},
        {"Section7", Label,   "lblBanknaam",           425, 2210,  1700,  255, "Banknaam",                F},
        {"Section7", TextBox, "txtBanknaam",          2200, 2210,  4000,  255, "Banknaam",                F, L, {},  {}, true},
        {"Section7", Label,   "lblRekeningnummer",     425, 2465,  1700,  255, "Rekeningnummer",          F},
        {"Section7", TextBox, "txtBanknummer",        2200, 2465,  4000,  255, "Banknummer",              F},
        {"Section7", Label,   "lblTenNameVan",         425, 2720,  1700,  255, "Ten name van",            F},
        {"Section7", TextBox, "txtTenNameVan",        2200, 2720,  4000,  255, "Bedrijfsnaam",            F, L, {},  {}, true},
        {"Section7", Label,   "lblVrijeTekst",         425, 3150,  9875,  255, {},                        F, L, {},  {}, true},
    });
    addControls(InvoiceLayoutRows::orderBlock({5600, 3355, 255, 255, 1700, 7400, 3300, false}, fonts));
    addControls(InvoiceLayoutRows::lineTable(InvoiceLayoutRows::priceFirstColumns(425, Qt::AlignHCenter), 6700, 255, 15, 255,
                                             fonts));
    addControls(InvoiceLayoutRows::totals({6000, 2200, 1250, 450, 8600, 1700, 200, 255, 1090, 255, "Totaalprijs"}, fonts));
    addControls(InvoiceLayoutRows::paymentTerm({425, 3600, 255, 1400, 450, 2400}, F));
    // clang-format on
}

void FactuurSjabloon1::DataReport_Initialize()
{
    try {
        FactuurSjabloon::DataReport_Initialize();
    } catch (const AppError& error) {
        msgBox(error.Description() + QLatin1Char(' ') + QString::number(error.Number()), MessageService::OkOnly,
               Product::title());
    }
}

bool FactuurSjabloon1::onReportError(const AppError& error)
{
    emit ErrRep(error.Description());
    return true;
}

QString FactuurSjabloon1::logoErrorAdvice() const
{
    return QStringLiteral("Stel aub een ander logo in.");
}
