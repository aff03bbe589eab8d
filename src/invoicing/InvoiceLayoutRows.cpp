/*
 * Builds the report control rows that several invoice layouts share, as plain data that a layout
 * appends to its own rows. Each builder works only from the positions and fonts it is given plus
 * fixed twip offsets, so a layout can call them in any order and places each group through its
 * arguments. The two column sets feed lineTable, which turns each column into a bold caption in
 * Section6, a value in Section1 and, for percentage columns, a trailing "%" label. orderBlock,
 * totals, paymentTerm and companyBand each return a fixed group.
 */
#include "invoicing/InvoiceLayoutRows.h"

#include "platform/ReportFormat.h"

namespace InvoiceLayoutRows {

namespace {
// Width of every "%" label, in the line table and in the VAT rows of the totals. A percentage
// caption is widened by this amount so that it also covers its label.
constexpr int PercentWidth = 200;
constexpr Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight;
} // namespace

// Each column ends before the next one starts. With the default gap, the "%" of BTW spans 7770 to
// 7970 and that of Korting 8760 to 8960, both clear of the next column at 8000 and 9000.
QVector<Column> quantityFirstColumns()
{
    // Used only by the two amount columns; the others keep an empty format.
    const QString M = ReportFormat::Money;
    // clang-format off
    return {
        // caption name     caption           value name             field          left  width align format percent
        {"lblOmschrijving", "Omschrijving",   "txtOmschrijving",     "Omschrijving",  283, 4200, L},
        {"lblAantal",       "Aantal",         "txtAantal",           "Aantal",       4600,  900, L},
        {"lblPrijs",        "Prijs",          "txtPrijs",            "Prijs",        5560, 1540, R, M},
        {"lblBTW",          "BTW",            "txtBTWTarief",        "BTWTarief",    7200,  490, R, {}, true},
        {"lblKorting",      "Korting",        "txtKorting",          "Korting",      8000,  680, R, {}, true},
        {"lblPrijsExBTW",   "Prijs ex. BTW",  "txtTotaalPrijsRegel", "TotaalPrijs",  9000, 1600, R, M},
    };
    // clang-format on
}

// The description's width is 4425 - left, so it always ends at 4425 whatever its left edge, 15
// twips before "Prijs per stuk"; with left 283 it is 4142 wide. Only the Korting caption takes
// discountCaption, and an empty alignment leaves it right-aligned like its value.
QVector<Column> priceFirstColumns(int left, Qt::Alignment discountCaption)
{
    const QString M = ReportFormat::Money;
    // clang-format off
    return {
        // caption name     caption           value name             field          left  width        align format percent caption align
        {"lblArtikel",      "Artikel",        "txtOmschrijving",     "Omschrijving",  left, 4425 - left, L},
        {"lblPrijsPerStuk", "Prijs per stuk", "txtPrijs",            "Prijs",        4440, 1560,        R, M},
        {"lblAantal",       "Aantal",         "txtAantal",           "Aantal",       6150,  900,        L},
        {"lblBTW",          "BTW",            "txtBTWTarief",        "BTWTarief",    7100,  480,        R, {}, true},
        {"lblKorting",      "Korting",        "txtKorting",          "Korting",      7900,  580,        R, {}, true, discountCaption},
        {"lblPrijsExBTW",   "Prijs ex. BTW",  "txtTotaalPrijsRegel", "TotaalPrijs",  8760, 1540,        R, M},
    };
    // clang-format on
}

// clang-format off
Rows lineTable(const QVector<Column>& columns, int captionTop, int captionHeight, int detailTop, int detailHeight,
               const Fonts& fonts, int percentGap)
{
    using enum ReportControlRow::Kind;
    // Two rows per column plus one per percentage column: the six quantity-first columns give 14
    // rows, with each column's rows kept together.
    Rows rows;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const Column& c = columns.at(i);
        // Only the first column is treated as the description: it can grow and reads member
        // cmdArtikel, while the other columns read the invoice line.
        const bool description = i == 0;
        // For BTW in quantityFirstColumns with the default gap: percentLeft = 7200 + 490 + 80 =
        // 7770, and the caption width = 7770 + 200 - 7200 = 770, so the caption reaches over the
        // "%" label.
        const int percentLeft = c.left + c.width + percentGap;
        const int captionWidth = c.percent ? percentLeft + PercentWidth - c.left : c.width;
        // An empty alignment tests false, so a column without its own caption alignment uses the
        // value's.
        const Qt::Alignment captionAlignment = c.captionAlignment ? c.captionAlignment : c.alignment;
        rows.append({.section = "Section6", .kind = Label, .name = c.captionName, .left = c.left, .top = captionTop, .width = captionWidth, .height = captionHeight,
                     .text = c.caption, .font = fonts.bold, .alignment = captionAlignment});
        rows.append({.section = "Section1", .kind = TextBox, .name = c.fieldName, .left = c.left, .top = detailTop, .width = c.width, .height = detailHeight,
                     .text = c.field, .font = fonts.plain, .alignment = c.alignment, .format = c.format, .canGrow = description, .member = description ? Article : Lines});
        // The label name comes from the field, giving lblBTWTariefProcent and lblKortingProcent.
        if (c.percent)
            rows.append({.section = "Section1", .kind = Label, .name = QStringLiteral("lbl") + c.field + QStringLiteral("Procent"), .left = percentLeft, .top = detailTop, .width = PercentWidth, .height = detailHeight,
                         .text = QStringLiteral("%"), .font = fonts.plain});
    }
    return rows;
}

Rows orderBlock(const OrderBlock& p, const Fonts& fonts)
{
    using enum ReportControlRow::Kind;
    // The date row lies one pitch under the number row; for example, top 1200 and pitch 270 put it
    // at 1470.
    const int second = p.top + p.pitch;
    Rows rows{
        {.section = "Section6", .kind = Label,   .name = "lblFactuurnummer", .left = p.left,      .top = p.top,  .width = p.captionWidth, .height = p.height, .text = "Factuurnummer", .font = p.colon ? fonts.plain : fonts.bold},
        {.section = "Section6", .kind = TextBox, .name = "txtNummer",        .left = p.valueLeft, .top = p.top,  .width = p.valueWidth,   .height = p.height, .text = "Nummer",        .font = fonts.plain},
        {.section = "Section6", .kind = Label,   .name = "lblFactuurdatum",  .left = p.left,      .top = second, .width = p.captionWidth, .height = p.height, .text = "Factuurdatum",  .font = fonts.plain},
        {.section = "Section6", .kind = TextBox, .name = "txtDatum",         .left = p.valueLeft, .top = second, .width = p.valueWidth,   .height = p.height, .text = "Datum",         .font = fonts.plain},
    };
    // Without the colon, only the invoice number caption turns bold; the date caption stays plain
    // in both styles.
    if (p.colon) {
        // The colon starts 180 twips left of the value and is 150 wide, so it ends 30 twips before
        // the value; with valueLeft 2000 it spans 1820 to 1970. A caption that reaches past
        // valueLeft - 180 runs under it.
        const int colonLeft = p.valueLeft - 180;
        rows.append({.section = "Section6", .kind = Label, .name = "lblDubbelepunt1", .left = colonLeft, .top = p.top, .width = 150, .height = p.height,
                     .text = ":", .font = fonts.plain});
        rows.append({.section = "Section6", .kind = Label, .name = "lblDubbelepunt2", .left = colonLeft, .top = second, .width = 150, .height = p.height,
                     .text = ":", .font = fonts.plain});
    }
    return rows;
}

Rows totals(const Totals& p, const Fonts& fonts, int percentGap)
{
    using enum ReportControlRow::Kind;
    const QString M = ReportFormat::Money;
    const ReportFont& F = fonts.plain;
    Rows rows{
        {.section = "Section7", .kind = Label,   .name = "lblTotaalExBTW",      .left = p.captionLeft, .top = p.top, .width = p.captionWidth, .height = p.height, .text = "Totaalprijs ex. BTW", .font = F},
        {.section = "Section7", .kind = TextBox, .name = "txtTotaalPrijsExBTW", .left = p.valueLeft,   .top = p.top, .width = p.valueWidth,   .height = p.height, .text = "TotaalPrijsExBTW",    .font = F, .alignment = R, .format = M},
    };
    // The rate box starts 50 twips past the "BTW bedrag" caption, and its "%" follows percentGap
    // after the box. With captionLeft 6000, vatCaptionWidth 1200 and rateWidth 400, the box spans
    // 7250 to 7650 and "%" starts at 7730.
    const int rateLeft = p.captionLeft + p.vatCaptionWidth + 50;
    // rate serves both as the suffix of names and fields (BTWTarief1, BTWBedragTarief1) and as the
    // row index. With pitch 270, rate 1 lies 270 and rate 2 lies 540 below top.
    for (const int rate : {1, 2}) {
        const QString n = QString::number(rate);
        const int top = p.top + rate * p.pitch;
        rows.append({.section = "Section7", .kind = Label, .name = "lblBTWBedrag" + n, .left = p.captionLeft, .top = top, .width = p.vatCaptionWidth, .height = p.height,
                     .text = "BTW bedrag", .font = F});
        rows.append({.section = "Section7", .kind = TextBox, .name = "txtBTWTarief" + n, .left = rateLeft, .top = top, .width = p.rateWidth, .height = p.height,
                     .text = "BTWTarief" + n, .font = F, .alignment = R});
        rows.append({.section = "Section7", .kind = Label, .name = "lblBTWProcent" + n, .left = rateLeft + p.rateWidth + percentGap, .top = top, .width = PercentWidth, .height = p.height,
                     .text = "%", .font = F});
        // The VAT amount is a Sum over member cmdArtikelPerFactuur, while the ex-VAT total and the
        // total are read as fields of the invoice row.
        rows.append({.section = "Section7", .kind = Sum, .name = "fnBTWBedrag" + n, .left = p.valueLeft, .top = top, .width = p.valueWidth, .height = p.height,
                     .text = "BTWBedragTarief" + n, .font = F, .alignment = R, .format = M, .member = Lines});
    }
    // totalTop is taken as given, not derived from pitch, so it clears the second VAT row only
    // from top + 2 * pitch + height on.
    rows.append({.section = "Section7", .kind = Label, .name = "lblTotaal", .left = p.captionLeft, .top = p.totalTop, .width = p.captionWidth, .height = p.height,
                 .text = p.totalCaption, .font = fonts.bold});
    rows.append({.section = "Section7", .kind = TextBox, .name = "txtTotaalPrijs", .left = p.valueLeft, .top = p.totalTop, .width = p.valueWidth, .height = p.height,
                 .text = "TotaalPrijs", .font = fonts.bold, .alignment = R, .format = M});
    return rows;
}

Rows paymentTerm(const PaymentTerm& p, const ReportFont& plain)
{
    using enum ReportControlRow::Kind;
    // Each piece starts 50 twips after the previous one ends. With left 283, captionWidth 1300 and
    // termWidth 400, the term starts at 1633 and "dagen na factuurdatum." at 2083.
    const int termLeft = p.left + p.captionWidth + 50;
    const int daysLeft = termLeft + p.termWidth + 50;
    return {
        {.section = "Section7", .kind = Label,   .name = "lblBetalingBinnen", .left = p.left,   .top = p.top, .width = p.captionWidth, .height = p.height, .text = "Betaling binnen",        .font = plain},
        {.section = "Section7", .kind = TextBox, .name = "txtBetaalTermijn",  .left = termLeft, .top = p.top, .width = p.termWidth,    .height = p.height, .text = "BetaalTermijn",          .font = plain, .alignment = R},
        {.section = "Section7", .kind = Label,   .name = "lblDagen",          .left = daysLeft, .top = p.top, .width = p.daysWidth,    .height = p.height, .text = "dagen na factuurdatum.", .font = plain},
    };
}
// clang-format on

Rows companyBand(const QString& kvkCaption, const ReportFont& headingFont, const Fonts& fonts)
{
    using enum ReportControlRow::Kind;
    // All positions are fixed. The frame spans 100 to 10672 across and 0 to 2050 down. Both the
    // address column at 283 and the contact column (captions at 3950, values at 5400) step 270
    // twips per row from 130, so the KvK row at 1750 ends at 2020, inside the frame. Postcode (283
    // to 1283) and Plaats (1333 to 3733) share one row. Only the KvK caption and the heading font
    // come from the caller; the address, e-mail and website boxes can grow.
    const ReportFont& F = fonts.plain;
    // clang-format off
    return {
        {.section = "Section6", .kind = Rectangle, .name = "shpBedrijf",        .left =  100, .top =    0, .width = 10572, .height = 2050},
        {.section = "Section6", .kind = Label,     .name = "lblFactuur",        .left = 8400, .top =  100, .width =  2100, .height =  330, .text = "FACTUUR",               .font = headingFont, .alignment = R},
        {.section = "Section6", .kind = TextBox,   .name = "txtBedrijfsnaam",   .left =  283, .top =  130, .width =  3450, .height =  270, .text = "Bedrijfsnaam",          .font = F,                           .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtAdres",          .left =  283, .top =  400, .width =  3450, .height =  270, .text = "Instellingen.Adres",    .font = F,                           .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtPostcode",       .left =  283, .top =  670, .width =  1000, .height =  270, .text = "Instellingen.Postcode", .font = F,                           .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtPlaats",         .left = 1333, .top =  670, .width =  2400, .height =  270, .text = "Instellingen.Plaats",   .font = F,                           .canGrow = true},
        {.section = "Section6", .kind = TextBox,   .name = "txtLand",           .left =  283, .top =  940, .width =  3450, .height =  270, .text = "Instellingen.Land",     .font = F,                           .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblTelefoon",       .left = 3950, .top =  130, .width =  1400, .height =  270, .text = "Telefoon:",             .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtTelefoonnummer", .left = 5400, .top =  130, .width =  2900, .height =  270, .text = "Telefoonnummer",        .font = F},
        {.section = "Section6", .kind = Label,     .name = "lblFax",            .left = 3950, .top =  400, .width =  1400, .height =  270, .text = "Fax:",                  .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtFaxnummer",      .left = 5400, .top =  400, .width =  2900, .height =  270, .text = "Faxnummer",             .font = F},
        {.section = "Section6", .kind = Label,     .name = "lblEmail",          .left = 3950, .top =  670, .width =  1400, .height =  270, .text = "E-mail:",               .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtEmail",          .left = 5400, .top =  670, .width =  2900, .height =  270, .text = "Instellingen.Email",    .font = F,                           .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblWebsite",        .left = 3950, .top =  940, .width =  1400, .height =  270, .text = "Website:",              .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtWebsite",        .left = 5400, .top =  940, .width =  2900, .height =  270, .text = "Website",               .font = F,                           .canGrow = true},
        {.section = "Section6", .kind = Label,     .name = "lblBankrekening",   .left = 3950, .top = 1210, .width =  1400, .height =  270, .text = "Bankrekening:",         .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtBanknummer",     .left = 5400, .top = 1210, .width =  2900, .height =  270, .text = "Banknummer",            .font = F},
        {.section = "Section6", .kind = Label,     .name = "lblBTWNr",          .left = 3950, .top = 1480, .width =  1400, .height =  270, .text = "BTW Nr:",               .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtBTWNummer",      .left = 5400, .top = 1480, .width =  2900, .height =  270, .text = "BTWNummer",             .font = F},
        {.section = "Section6", .kind = Label,     .name = "lblKvKNummer",      .left = 3950, .top = 1750, .width =  1400, .height =  270, .text = kvkCaption,              .font = F},
        {.section = "Section6", .kind = TextBox,   .name = "txtKvKNummer",      .left = 5400, .top = 1750, .width =  2900, .height =  270, .text = "KvKNummer",             .font = F},
    };
    // clang-format on
}

} // namespace InvoiceLayoutRows
