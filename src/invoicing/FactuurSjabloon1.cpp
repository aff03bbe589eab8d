/*
 * Builds invoice layout 1 from fixed control rows. The constructor passes its page shape to the
 * base and lists the head and foot controls one row each. It then appends the order block, line
 * table, totals and payment term from the shared InvoiceLayoutRows builders, which take positions
 * and the layout's fonts. At start it wraps the base initialisation, so an AppError there is shown
 * and the start carries on. Every error while the report runs goes out through ErrRep. Its logo
 * advice differs from the base's only in how a.u.b. is written.
 */
#include "invoicing/FactuurSjabloon1.h"

#include "invoicing/InvoiceLayoutRows.h"
#include "platform/MessageService.h"
#include "platform/Product.h"

// clang-format off
FactuurSjabloon1::FactuurSjabloon1()
    : FactuurSjabloon({.reportWidth = 10725, .leftMargin = 500, .rightMargin = 500, .topMargin = 500,
                       .bottomMargin = 500, .headHeight = 7245, .detailHeight = 285, .footHeight = 6036,
                       .newPagePerInvoice = true, .font = ReportFont{QStringLiteral("Arial"), 8.25}})
{
    // Copies of the base's plain and bold faces, from the Arial 8.25 in the Shape. F serves
    // captions and values; B serves the four headings Bedrijfsgegevens, Klantgegevens,
    // Bestelgegevens and Betaalgegevens.
    const ReportFont F = Plain(), B = Bold();
    // The same pair in the form the shared row builders take; paymentTerm is given only F.
    const InvoiceLayoutRows::Fonts fonts{F, B};
    using enum ReportControlRow::Kind;
    // Head rows are 255 apart, equal to the row height. Company captions sit at 5600 and values at
    // 7400 (5600 + 1700 caption width + 100), from top 0 to 2550. Customer rows sit at 425 and
    // 2000, from 3100 to 4885. A TextBox's text is its field and a Label's is its caption. The
    // phone, fax, BTW and KvK values are not canGrow. The rules at 6600 and 7050 stay inside the
    // 7245 head. In the foot, shpTotaal spans 1020 to 1420, and lblVrijeTekst has no text until
    // SetVrijeTekst fills it.
    addControls({
        // Head: logo, company, customer, the order heading, the rules round the line table header.
        {.section = "Section6", .kind = Image,     .name = "imgLogo",              .left =  425, .top =    0, .width = 3685, .height = 2693},
        {.section = "Section6", .kind = Label,     .name = "lblBedrijfsgegevens",  .left = 5600, .top =    0, .width = 2500, .height =  255, .text = "Bedrijfsgegevens",                                                       .font = B},
        {.section = "Section6", .kind = Label,     .name = "lblBedrijfsnaam",      .left = 5600, .top =  255, .width = 1700, .height =  255, .text = "Bedrijfsnaam",                                                           .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtBedrijfsnaam",      .left = 7400, .top =  255, .width = 3300, .height =  255, .text = "Bedrijfsnaam",                                                           .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblAdres",             .left = 5600, .top =  510, .width = 1700, .height =  255, .text = "Adres",                                                                  .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtAdres",             .left = 7400, .top =  510, .width = 3300, .height =  255, .text = "Instellingen.Adres",                                                     .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtPostcode",          .left = 7400, .top =  765, .width = 1000, .height =  255, .text = "Instellingen.Postcode",                                                  .font = F, .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtPlaats",            .left = 8450, .top =  765, .width = 2250, .height =  255, .text = "Instellingen.Plaats",                                                    .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblLand",              .left = 5600, .top = 1020, .width = 1700, .height =  255, .text = "Land",                                                                   .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtLand",              .left = 7400, .top = 1020, .width = 3300, .height =  255, .text = "Instellingen.Land",                                                      .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblTelefoonnummer",    .left = 5600, .top = 1275, .width = 1700, .height =  255, .text = "Telefoonnummer",                                                         .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtTelefoonnummer",    .left = 7400, .top = 1275, .width = 3300, .height =  255, .text = "Telefoonnummer",                                                         .font = F},
        {.section = "Section6", .kind = Label,     .name = "lblFaxnummer",         .left = 5600, .top = 1530, .width = 1700, .height =  255, .text = "Faxnummer",                                                              .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtFaxnummer",         .left = 7400, .top = 1530, .width = 3300, .height =  255, .text = "Faxnummer",                                                              .font = F},
        {.section = "Section6", .kind = Label,     .name = "lblEmail",             .left = 5600, .top = 1785, .width = 1700, .height =  255, .text = "E-mail",                                                                 .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtEmail",             .left = 7400, .top = 1785, .width = 3300, .height =  255, .text = "Instellingen.Email",                                                     .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblWebsite",           .left = 5600, .top = 2040, .width = 1700, .height =  255, .text = "Website",                                                                .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtWebsite",           .left = 7400, .top = 2040, .width = 3300, .height =  255, .text = "Website",                                                                .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblBTWNummer",         .left = 5600, .top = 2295, .width = 1700, .height =  255, .text = "BTW nummer",                                                             .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtBTWNummer",         .left = 7400, .top = 2295, .width = 3300, .height =  255, .text = "BTWNummer",                                                              .font = F},
        {.section = "Section6", .kind = Label,     .name = "lblKvKNummer",         .left = 5600, .top = 2550, .width = 1700, .height =  255, .text = "KvK nummer",                                                             .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtKvKNummer",         .left = 7400, .top = 2550, .width = 3300, .height =  255, .text = "KvKNummer",                                                              .font = F},

        {.section = "Section6", .kind = Label,     .name = "lblKlantgegevens",     .left =  425, .top = 3100, .width = 2500, .height =  255, .text = "Klantgegevens",                                                          .font = B},
        {.section = "Section6", .kind = Label,     .name = "lblKlantBedrijfsnaam", .left =  425, .top = 3355, .width = 1500, .height =  255, .text = "Bedrijfsnaam",                                                           .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtKlantBedrijfsnaam", .left = 2000, .top = 3355, .width = 3300, .height =  255, .text = "KlantBedrijfsnaam",                                                      .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblNaam",              .left =  425, .top = 3610, .width = 1500, .height =  255, .text = "Naam",                                                                   .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtNaam",              .left = 2000, .top = 3610, .width = 3300, .height =  255, .text = "Naam",                                                                   .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblKlantAdres",        .left =  425, .top = 3865, .width = 1500, .height =  255, .text = "Adres",                                                                  .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtKlantAdres",        .left = 2000, .top = 3865, .width = 3300, .height =  255, .text = "Klant.Adres",                                                            .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblKlantPostcode",     .left =  425, .top = 4120, .width = 1500, .height =  255, .text = "Postcode",                                                               .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtKlantPostcode",     .left = 2000, .top = 4120, .width = 3300, .height =  255, .text = "Klant.Postcode",                                                         .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblKlantPlaats",       .left =  425, .top = 4375, .width = 1500, .height =  255, .text = "Plaats",                                                                 .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtKlantPlaats",       .left = 2000, .top = 4375, .width = 3300, .height =  255, .text = "Klant.Plaats",                                                           .font = F, .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblTelefoon",          .left =  425, .top = 4630, .width = 1500, .height =  255, .text = "Telefoon",                                                               .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtTelefoon",          .left = 2000, .top = 4630, .width = 3300, .height =  255, .text = "Telefoon",                                                               .font = F},
        {.section = "Section6", .kind = Label,     .name = "lblExtra",             .left =  425, .top = 4885, .width = 1500, .height =  255, .text = "BTW-Nummer",                                                             .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtExtra",             .left = 2000, .top = 4885, .width = 3300, .height =  255, .text = "Extra",                                                                  .font = F, .canGrow = true},

        {.section = "Section6", .kind = Label,     .name = "lblBestelgegevens",    .left = 5600, .top = 3100, .width = 2500, .height =  255, .text = "Bestelgegevens",                                                         .font = B},
        {.section = "Section6", .kind = Line,      .name = "linKop1",              .left =  425, .top = 6600, .width = 9875, .height =    0},
        {.section = "Section6", .kind = Line,      .name = "linKop2",              .left =  425, .top = 7050, .width = 9875, .height =    0},

        // Foot: a rule under the lines, the total in a box, payment details, free text.
        {.section = "Section7", .kind = Line,      .name = "linVoet",              .left =  425, .top =   60, .width = 9875, .height =    0},
        {.section = "Section7", .kind = Rectangle, .name = "shpTotaal",            .left = 5900, .top = 1020, .width = 4500, .height =  400},
        {.section = "Section7", .kind = Label,     .name = "lblBetaalgegevens",    .left =  425, .top = 1700, .width = 2500, .height =  255, .text = "Betaalgegevens",                                                         .font = B},
        {.section = "Section7", .kind = Label,     .name = "lblOvermaken",         .left =  425, .top = 1955, .width = 9000, .height =  255, .text = "Graag het bovenstaande bedrag overmaken naar de volgende bankgegevens:", .font = F},
        {.section = "Section7", .kind = Label,     .name = "lblBanknaam",          .left =  425, .top = 2210, .width = 1700, .height =  255, .text = "Banknaam",                                                               .font = F},
        {.section = "Section7", .kind = TextBox,   .name = "txtBanknaam",          .left = 2200, .top = 2210, .width = 4000, .height =  255, .text = "Banknaam",                                                               .font = F, .canGrow = true},
        {.section = "Section7", .kind = Label,     .name = "lblRekeningnummer",    .left =  425, .top = 2465, .width = 1700, .height =  255, .text = "Rekeningnummer",                                                         .font = F},
        {.section = "Section7", .kind = TextBox,   .name = "txtBanknummer",        .left = 2200, .top = 2465, .width = 4000, .height =  255, .text = "Banknummer",                                                             .font = F},
        {.section = "Section7", .kind = Label,     .name = "lblTenNameVan",        .left =  425, .top = 2720, .width = 1700, .height =  255, .text = "Ten name van",                                                           .font = F},
        {.section = "Section7", .kind = TextBox,   .name = "txtTenNameVan",        .left = 2200, .top = 2720, .width = 4000, .height =  255, .text = "Bedrijfsnaam",                                                           .font = F, .canGrow = true},
        {.section = "Section7", .kind = Label,     .name = "lblVrijeTekst",        .left =  425, .top = 3150, .width = 9875, .height =  255,                                                                                   .font = F, .canGrow = true},
    });
    // The order data sits under lblBestelgegevens. That heading is at 3100, so the block starts
    // one row lower at 3355, with captions at 5600 and values at 7400 like the company rows, 255
    // apart and without a colon after the captions.
    addControls(InvoiceLayoutRows::orderBlock({.left = 5600, .top = 3355, .pitch = 255, .height = 255,
                                               .captionWidth = 1700, .valueLeft = 7400, .valueWidth = 3300,
                                               .colon = false}, fonts));
    // 6700 falls between the head rules at 6600 and 7050. 425 is the left edge shared by those
    // rules and the customer block.
    addControls(InvoiceLayoutRows::lineTable(InvoiceLayoutRows::priceFirstColumns(425, Qt::AlignHCenter), 6700, 255, 15, 255,
                                             fonts));
    // Totals captions start at 6000 and values run from 8600 to 10300, the right end of the rules
    // (425 + 9875). The total row at 1090 is 255 high and ends at 1345, so it lies inside the
    // shpTotaal box from 1020 to 1420. Moving either one takes the total out of its box.
    addControls(InvoiceLayoutRows::totals({.captionLeft = 6000, .captionWidth = 2200, .vatCaptionWidth = 1250,
                                           .rateWidth = 450, .valueLeft = 8600, .valueWidth = 1700, .top = 200,
                                           .pitch = 255, .totalTop = 1090, .height = 255,
                                           .totalCaption = "Totaalprijs"}, fonts));
    // lblVrijeTekst takes 3150 to 3405 before it grows, and the payment term starts below it at
    // 3600, well inside the 6036-high foot.
    addControls(InvoiceLayoutRows::paymentTerm({.left = 425, .top = 3600, .height = 255, .captionWidth = 1400,
                                                .termWidth = 450, .daysWidth = 2400}, F));
    // clang-format on
}

// Only an AppError is caught here; any other exception from the base start still reaches the
// caller.
void FactuurSjabloon1::DataReport_Initialize()
{
    try {
        // Sets the invoice margins and the report font. When this throws part way, the steps after
        // the throw are skipped and the start still goes on.
        FactuurSjabloon::DataReport_Initialize();
    } catch (const AppError& error) {
        // Example: an error with description "X" and number 5 shows "X 5" with only an OK button,
        // titled with the product's title.
        msgBox(error.Description() + QLatin1Char(' ') + QString::number(error.Number()), MessageService::OkOnly,
               Product::title());
    }
}

// Every run-time error takes this path. Only its description goes out through ErrRep, without the
// number.
bool FactuurSjabloon1::onReportError(const AppError& error)
{
    emit ErrRep(error.Description());
    // True for every error, whatever its kind.
    return true;
}

QString FactuurSjabloon1::logoErrorAdvice() const
{
    // Reached through the virtual call in the base SetLogo, so this wording becomes the second
    // line of the logo error box.
    return QStringLiteral("Stel aub een ander logo in.");
}
