#include "invoicing/InvoiceLayoutRows.h"

#include "platform/ReportFormat.h"

namespace InvoiceLayoutRows {

namespace {
constexpr int PercentWidth = 200;
constexpr Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight;
} // namespace

QVector<Column> quantityFirstColumns()
{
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

QVector<Column> priceFirstColumns(int left, Qt::Alignment kortingCaption)
{
    const QString M = ReportFormat::Money;
    // clang-format off
    return {
        // caption name     caption           value name             field          left  width        align format percent caption align
        {"lblArtikel",      "Artikel",        "txtOmschrijving",     "Omschrijving",  left, 4425 - left, L},
        {"lblPrijsPerStuk", "Prijs per stuk", "txtPrijs",            "Prijs",        4440, 1560,        R, M},
        {"lblAantal",       "Aantal",         "txtAantal",           "Aantal",       6150,  900,        L},
        {"lblBTW",          "BTW",            "txtBTWTarief",        "BTWTarief",    7100,  480,        R, {}, true},
        {"lblKorting",      "Korting",        "txtKorting",          "Korting",      7900,  580,        R, {}, true, kortingCaption},
        {"lblPrijsExBTW",   "Prijs ex. BTW",  "txtTotaalPrijsRegel", "TotaalPrijs",  8760, 1540,        R, M},
    };
    // clang-format on
}

Rows lineTable(const QVector<Column>& columns, int captionTop, int captionHeight, int detailTop, int detailHeight,
               const Fonts& fonts, int percentGap)
{
    using enum ReportControlRow::Kind;
    Rows rows;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const Column& c = columns.at(i);
        const bool description = i == 0;
        const int percentLeft = c.left + c.width + percentGap;
        const int captionWidth = c.percent ? percentLeft + PercentWidth - c.left : c.width;
        const Qt::Alignment captionAlignment = c.captionAlignment ? c.captionAlignment : c.alignment;
        rows.append({"Section6", Label, c.captionName, c.left, captionTop, captionWidth, captionHeight, c.caption, fonts.bold,
                     captionAlignment});
        rows.append({"Section1", TextBox, c.fieldName, c.left, detailTop, c.width, detailHeight, c.field, fonts.plain,
                     c.alignment, c.format, {}, description, description ? Article : Lines});
        if (c.percent)
            rows.append({"Section1", Label, QStringLiteral("lbl") + c.field + QStringLiteral("Procent"), percentLeft, detailTop, PercentWidth,
                         detailHeight, QStringLiteral("%"), fonts.plain});
    }
    return rows;
}

Rows orderBlock(const OrderBlock& p, const Fonts& fonts)
{
    using enum ReportControlRow::Kind;
    const int second = p.top + p.pitch;
    Rows rows{
        {"Section6", Label, "lblFactuurnummer", p.left, p.top, p.captionWidth, p.height, "Factuurnummer",
         p.colon ? fonts.plain : fonts.bold},
        {"Section6", TextBox, "txtNummer", p.valueLeft, p.top, p.valueWidth, p.height, "Nummer", fonts.plain},
        {"Section6", Label, "lblFactuurdatum", p.left, second, p.captionWidth, p.height, "Factuurdatum", fonts.plain},
        {"Section6", TextBox, "txtDatum", p.valueLeft, second, p.valueWidth, p.height, "Datum", fonts.plain},
    };
    if (p.colon) {
        const int colonLeft = p.valueLeft - 180;
        rows.append({"Section6", Label, "lblDubbelepunt1", colonLeft, p.top, 150, p.height, ":", fonts.plain});
        rows.append({"Section6", Label, "lblDubbelepunt2", colonLeft, second, 150, p.height, ":", fonts.plain});
    }
    return rows;
}

Rows totals(const Totals& p, const Fonts& fonts, int percentGap)
{
    using enum ReportControlRow::Kind;
    const QString M = ReportFormat::Money;
    const ReportFont& F = fonts.plain;
    Rows rows{
        {"Section7", Label, "lblTotaalExBTW", p.captionLeft, p.top, p.captionWidth, p.height, "Totaalprijs ex. BTW", F},
        {"Section7", TextBox, "txtTotaalPrijsExBTW", p.valueLeft, p.top, p.valueWidth, p.height, "TotaalPrijsExBTW", F, R, M},
    };
    const int rateLeft = p.captionLeft + p.vatCaptionWidth + 50;
    for (const int rate : {1, 2}) {
        const QString n = QString::number(rate);
        const int top = p.top + rate * p.pitch;
        rows.append({"Section7", Label, "lblBTWBedrag" + n, p.captionLeft, top, p.vatCaptionWidth, p.height, "BTW bedrag", F});
        rows.append({"Section7", TextBox, "txtBTWTarief" + n, rateLeft, top, p.rateWidth, p.height, "BTWTarief" + n, F, R});
        rows.append({"Section7", Label, "lblBTWProcent" + n, rateLeft + p.rateWidth + percentGap, top, PercentWidth, p.height,
                     "%", F});
        rows.append({"Section7", Sum, "fnBTWBedrag" + n, p.valueLeft, top, p.valueWidth, p.height, "BTWBedragTarief" + n, F, R,
                     M, {}, false, Lines});
    }
    rows.append({"Section7", Label, "lblTotaal", p.captionLeft, p.totalTop, p.captionWidth, p.height, p.totalCaption,
                 fonts.bold});
    rows.append({"Section7", TextBox, "txtTotaalPrijs", p.valueLeft, p.totalTop, p.valueWidth, p.height, "TotaalPrijs",
                 fonts.bold, R, M});
    return rows;
}

Rows paymentTerm(const PaymentTerm& p, const ReportFont& plain)
{
    using enum ReportControlRow::Kind;
    const int termLeft = p.left + p.captionWidth + 50;
    const int daysLeft = termLeft + p.termWidth + 50;
    return {
        {"Section7", Label, "lblBetalingBinnen", p.left, p.top, p.captionWidth, p.height, "Betaling binnen", plain},
        {"Section7", TextBox, "txtBetaalTermijn", termLeft, p.top, p.termWidth, p.height, "BetaalTermijn", plain, R},
        {"Section7", Label, "lblDagen", daysLeft, p.top, p.daysWidth, p.height, "dagen na factuurdatum.", plain},
    };
}

Rows companyBand(const QString& kvkCaption, const ReportFont& factuurFont, const Fonts& fonts)
{
    using enum ReportControlRow::Kind;
    const ReportFont& F = fonts.plain;
    // clang-format off
    return {
        // section   kind       name                 left   top  width height caption or field       font         align
        {"Section6", Rectangle, "shpBedrijf",         100,    0, 10572, 2050},
        {"Section6", Label,     "lblFactuur",        8400,  100,  2100,  330, "FACTUUR",                factuurFont, R},
        {"Section6", TextBox,   "txtBedrijfsnaam",    283,  130,  3450,  270, "Bedrijfsnaam",           F, L, {},  {}, true},
        {"Section6", TextBox,   "txtAdres",           283,  400,  3450,  270, "Instellingen.Adres",     F, L, {},  {}, true},
        {"Section6", TextBox,   "txtPostcode",        283,  670,  1000,  270, "Instellingen.Postcode",  F, L, {},  {}, true},
        {"Section6", TextBox,   "txtPlaats",         1333,  670,  2400,  270, "Instellingen.Plaats",    F, L, {},  {}, true},
        {"Section6", TextBox,   "txtLand",            283,  940,  3450,  270, "Instellingen.Land",      F, L, {},  {}, true},
        {"Section6", Label,     "lblTelefoon",       3950,  130,  1400,  270, "Telefoon:",              F},
        {"Section6", TextBox,   "txtTelefoonnummer", 5400,  130,  2900,  270, "Telefoonnummer",         F},
        {"Section6", Label,     "lblFax",            3950,  400,  1400,  270, "Fax:",                   F},
        {"Section6", TextBox,   "txtFaxnummer",      5400,  400,  2900,  270, "Faxnummer",              F},
        {"Section6", Label,     "lblEmail",          3950,  670,  1400,  270, "E-mail:",                F},
        {"Section6", TextBox,   "txtEmail",          5400,  670,  2900,  270, "Instellingen.Email",     F, L, {},  {}, true},
        {"Section6", Label,     "lblWebsite",        3950,  940,  1400,  270, "Website:",               F},
        {"Section6", TextBox,   "txtWebsite",        5400,  940,  2900,  270, "Website",                F, L, {},  {}, true},
        {"Section6", Label,     "lblBankrekening",   3950, 1210,  1400,  270, "Bankrekening:",          F},
        {"Section6", TextBox,   "txtBanknummer",     5400, 1210,  2900,  270, "Banknummer",             F},
        {"Section6", Label,     "lblBTWNr",          3950, 1480,  1400,  270, "BTW Nr:",                F},
        {"Section6", TextBox,   "txtBTWNummer",      5400, 1480,  2900,  270, "BTWNummer",              F},
        {"Section6", Label,     "lblKvKNummer",      3950, 1750,  1400,  270, kvkCaption,               F},
        {"Section6", TextBox,   "txtKvKNummer",      5400, 1750,  2900,  270, "KvKNummer",              F},
    };
    // clang-format on
}

} // namespace InvoiceLayoutRows
