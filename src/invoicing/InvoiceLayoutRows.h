#pragma once

#include "platform/ReportLayoutRows.h"

#include <QString>
#include <QVector>

// The row groups that several invoice layouts share, each placed by the
// layout: the line table (its header row in the invoice head Section6 and
// its detail row in Section1), the order block, the totals of the invoice
// foot Section7 and the payment term row. A layout adds them beside the
// table of its own controls.
namespace InvoiceLayoutRows {

using Rows = QVector<ReportControlRow>;

// The member names of the invoice levels.
inline const QString Lines = QStringLiteral("cmdArtikelPerFactuur");
inline const QString Article = QStringLiteral("cmdArtikel");

struct Fonts {
    ReportFont plain;
    ReportFont bold;
};

// One column of the line table: the caption (bold, in the header row) over
// the field of the invoice line (member cmdArtikelPerFactuur). A percentage
// column has a "%" label after its value, percentGap twips on, and its
// caption spans both. The first column of a table is the article's
// description (member cmdArtikel), which grows with its text.
struct Column {
    QString captionName;
    QString caption;
    QString fieldName;
    QString field;
    int left;
    int width; // of the value
    Qt::Alignment alignment = Qt::AlignLeft; // of caption and value
    QString format = {};
    bool percent = false;
    Qt::Alignment captionAlignment = {}; // when it differs from the value's
};

// The amount columns of both are wide enough for "-€ 99.999.999,99" in
// Arial 10, the settings font of a new database.
// The columns of layouts 2, 3, 5 and 6: "Omschrijving", "Aantal", "Prijs",
// "BTW", "Korting", "Prijs ex. BTW".
QVector<Column> quantityFirstColumns();
// The columns of layouts 1 and 7: "Artikel", "Prijs per stuk", "Aantal",
// "BTW", "Korting" (centred in layout 1), "Prijs ex. BTW"; the description
// runs from left.
QVector<Column> priceFirstColumns(int left, Qt::Alignment discountCaption);

// The header row at captionTop (height captionHeight) in Section6 and the
// detail row at detailTop (height detailHeight) in Section1.
Rows lineTable(const QVector<Column>& columns, int captionTop, int captionHeight, int detailTop, int detailHeight,
               const Fonts& fonts, int percentGap = 80);

// The invoice number and date, a row each, in Section6.
struct OrderBlock {
    int left, top, pitch, height;
    int captionWidth;
    int valueLeft, valueWidth;
    // Layouts 2 to 6: a ":" between caption and value; layouts 1 and 7:
    // none, and "Factuurnummer" in bold.
    bool colon;
};
Rows orderBlock(const OrderBlock& place, const Fonts& fonts);

// The totals in Section7: "Totaalprijs ex. BTW", "BTW bedrag" with rate 1
// and its sum, "BTW bedrag" with rate 2 and its sum (a row each, pitch
// apart), then the total in bold at totalTop under totalCaption.
struct Totals {
    int captionLeft, captionWidth;
    int vatCaptionWidth, rateWidth; // "BTW bedrag", then the rate and "%"
    int valueLeft, valueWidth;
    int top, pitch, totalTop, height;
    QString totalCaption;
};
Rows totals(const Totals& place, const Fonts& fonts, int percentGap = 80);

// "Betaling binnen" BetaalTermijn "dagen na factuurdatum." in Section7.
struct PaymentTerm {
    int left, top, height;
    int captionWidth, termWidth, daysWidth;
};
Rows paymentTerm(const PaymentTerm& place, const ReportFont& plain);

// The company band across the top of layouts 2 and 3: a frame holding the
// name and address on the left, the contact, bank and registration numbers
// beside them, and "FACTUUR" on the right.
Rows companyBand(const QString& kvkCaption, const ReportFont& headingFont, const Fonts& fonts);

} // namespace InvoiceLayoutRows
