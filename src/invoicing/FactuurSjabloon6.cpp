/*
 * Builds invoice layout 6. The constructor passes page geometry and Arial 9.75 to the base. It
 * places the head and the foot by hand, and the foot's totals are written out control by control
 * instead of through InvoiceLayoutRows::totals. It then adds the order block, line table and
 * payment term from the shared helpers. SetLogo overrides the base method with an empty body.
 */
#include "invoicing/FactuurSjabloon6.h"

#include "invoicing/InvoiceLayoutRows.h"
#include "platform/ReportFormat.h"

// clang-format off
FactuurSjabloon6::FactuurSjabloon6()
    : FactuurSjabloon({.reportWidth = 10875, .leftMargin = 500, .rightMargin = 500, .topMargin = 2000,
                       .bottomMargin = 1500, .headHeight = 3840, .detailHeight = 285, .footHeight = 7035,
                       .newPagePerInvoice = true, .font = ReportFont{QStringLiteral("Arial"), 9.75}})
{
    const ReportFont F = Plain(), B = Bold();
    const InvoiceLayoutRows::Fonts fonts{F, B};
    // The only aligned controls in this layout are the two rate boxes in the foot, so right
    // alignment is all it needs.
    const Qt::Alignment R = Qt::AlignRight;
    const QString M = ReportFormat::Money;
    // Lines comes from InvoiceLayoutRows instead of being spelled out, so the two Sum controls
    // below use the member value that class defines.
    const QString Lines = InvoiceLayoutRows::Lines;
    using enum ReportControlRow::Kind;
    // Customer rows step 270 with no gap, from 283 to 1363; postcode ends at 7000 and place spans
    // 7050 to 10700. Every rule is 10317 wide, from 283 to 10600. The order block's rules are at
    // 1900 and 2650, and the line-table header's at 3050 and 3550. In the foot, each item on the
    // 250 caption row has its amount one 270 row lower, at 520. A rate box ends at 4150 + 450 =
    // 4600 and its "%" starts at 4680, and the two BTW pairs repeat 2300 apart, at 2900 and 5200.
    addControls({
        // Head: heading, the (empty) logo box, the customer, the rules round the order block and the line table header.
        {.section = "Section6", .kind = Label,   .name = "lblFactuurKop",        .left =  283, .top =  283, .width =  2900, .height = 270, .text = "* *  F A C T U U R * *", .font = B},
        {.section = "Section6", .kind = Image,   .name = "imgLogo",              .left = 3260, .top =  283, .width =  1860, .height = 990},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantBedrijfsnaam", .left = 6000, .top =  283, .width =  4700, .height = 270, .text = "KlantBedrijfsnaam",      .font = F,                              .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtNaam",              .left = 6000, .top =  553, .width =  4700, .height = 270, .text = "Naam",                   .font = F,                              .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantAdres",        .left = 6000, .top =  823, .width =  4700, .height = 270, .text = "Klant.Adres",            .font = F,                              .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantPostcode",     .left = 6000, .top = 1093, .width =  1000, .height = 270, .text = "Klant.Postcode",         .font = F,                              .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtKlantPlaats",       .left = 7050, .top = 1093, .width =  3650, .height = 270, .text = "Klant.Plaats",           .font = F,                              .canGrow = true},
        {.section = "Section6", .kind = TextBox, .name = "txtExtra",             .left = 6000, .top = 1363, .width =  4700, .height = 270, .text = "Extra",                  .font = F,                              .canGrow = true},

        {.section = "Section6", .kind = Line,    .name = "linBestel1",           .left =  283, .top = 1900, .width = 10317, .height =   0},
        {.section = "Section6", .kind = Line,    .name = "linBestel2",           .left =  283, .top = 2650, .width = 10317, .height =   0},
        {.section = "Section6", .kind = Line,    .name = "linKop1",              .left =  283, .top = 3050, .width = 10317, .height =   0},
        {.section = "Section6", .kind = Line,    .name = "linKop2",              .left =  283, .top = 3550, .width = 10317, .height =   0},

        // Foot: the totals' captions in one row and their amounts in the row below, free text.
        {.section = "Section7", .kind = Line,    .name = "linVoet",              .left =  283, .top =   60, .width = 10317, .height =   0},
        {.section = "Section7", .kind = Label,   .name = "lblTotaalExBTW",       .left =  283, .top =  250, .width =  2400, .height = 270, .text = "Totaalprijs ex. BTW",    .font = F},
        {.section = "Section7", .kind = Label,   .name = "lblBTWBedrag1",        .left = 2900, .top =  250, .width =  1250, .height = 270, .text = "BTW bedrag",             .font = F},
        {.section = "Section7", .kind = TextBox, .name = "txtBTWTarief1",        .left = 4150, .top =  250, .width =   450, .height = 270, .text = "BTWTarief1",             .font = F, .alignment = R},
        {.section = "Section7", .kind = Label,   .name = "lblBTWProcent1",       .left = 4680, .top =  250, .width =   200, .height = 270, .text = "%",                      .font = F},
        {.section = "Section7", .kind = Label,   .name = "lblBTWBedrag2",        .left = 5200, .top =  250, .width =  1250, .height = 270, .text = "BTW bedrag",             .font = F},
        {.section = "Section7", .kind = TextBox, .name = "txtBTWTarief2",        .left = 6450, .top =  250, .width =   450, .height = 270, .text = "BTWTarief2",             .font = F, .alignment = R},
        {.section = "Section7", .kind = Label,   .name = "lblBTWProcent2",       .left = 6980, .top =  250, .width =   200, .height = 270, .text = "%",                      .font = F},
        {.section = "Section7", .kind = Label,   .name = "lblFactuurbedrag",     .left = 7500, .top =  250, .width =  2500, .height = 270, .text = "FACTUURBEDRAG",          .font = B},
        {.section = "Section7", .kind = TextBox, .name = "txtTotaalPrijsExBTW",  .left =  283, .top =  520, .width =  2400, .height = 270, .text = "TotaalPrijsExBTW",       .font = F,                 .format = M},
        {.section = "Section7", .kind = Sum,     .name = "fnBTWBedrag1",         .left = 2900, .top =  520, .width =  2000, .height = 270, .text = "BTWBedragTarief1",       .font = F,                 .format = M,                  .member = Lines},
        {.section = "Section7", .kind = Sum,     .name = "fnBTWBedrag2",         .left = 5200, .top =  520, .width =  2000, .height = 270, .text = "BTWBedragTarief2",       .font = F,                 .format = M,                  .member = Lines},
        {.section = "Section7", .kind = TextBox, .name = "txtTotaalPrijs",       .left = 7500, .top =  520, .width =  2500, .height = 270, .text = "TotaalPrijs",            .font = B,                 .format = M},

        {.section = "Section7", .kind = Label,   .name = "lblVrijeTekst",        .left =  283, .top = 1100, .width = 10300, .height = 270,                                   .font = F,                              .canGrow = true},
    });
    // The order block starts at 2000, 100 below the rule at 1900, with captions at the shared 283
    // left edge. Its values span 2000 to 5000, and the block sits above the second rule at 2650.
    addControls(InvoiceLayoutRows::orderBlock({.left = 283, .top = 2000, .pitch = 270, .height = 270,
                                               .captionWidth = 1500, .valueLeft = 2000, .valueWidth = 3000,
                                               .colon = true}, fonts));
    // The 3150 passed after the columns lies between the rules at 3050 and 3550 that the head
    // comment places round the line table header.
    addControls(InvoiceLayoutRows::lineTable(InvoiceLayoutRows::quantityFirstColumns(), 3150, 270, 15, 255, fonts));
    // No totals call is made, because the foot's own controls at 250 and 520 take its place. The
    // payment term at 1600 sits below the free text at 1100.
    addControls(InvoiceLayoutRows::paymentTerm({.left = 283, .top = 1600, .height = 270, .captionWidth = 1400,
                                                .termWidth = 450, .daysWidth = 2500}, F));
    // clang-format on
}

// The body is empty, so a path passed here loads nothing into imgLogo, and the box placed at 3260,
// 283 by the constructor stays blank.
void FactuurSjabloon6::SetLogo(const QString& strPad)
{
    // Q_UNUSED only marks the parameter as deliberately ignored, so the compiler raises no
    // unused-parameter warning.
    Q_UNUSED(strPad);
}
