#pragma once

#include "catalogue/LabelGeometry.h"
#include "platform/ReportPage.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The address on one label, as the customer's row holds it (a Null column
// reads as empty text).
struct LabelAddress {
    QString Bedrijfsnaam;
    QString Postcode;
    QString Adres;
    QString Plaats;
};

// The sheet of address labels: one label per customer, left to right and
// top to bottom, as many pages as the customers need (no empty page after
// a full one), all in one document, one print job.
namespace LabelSheet {

constexpr double FontSize = 12; // points, Arial
// The slots that hold text.
constexpr int FirstPrintedSlot = 2;
constexpr int LastPrintedSlot = 4;

// The texts of a label's six line slots: 2 the company name, 3 the postcode,
// a blank and the street, 4 the town; 1, 5 and 6 stay empty.
QStringList slotTexts(const LabelAddress& address);

// The visible customers, in key order.
QVector<LabelAddress> visibleCustomers();

// The page model of the sheet, in twips from the top-left corner of the
// sheet (the paper the geometry was made for); the geometry must fit. Each
// text stays inside its label: one too wide is cut to what fits and ends in
// "…". The items of slots 2, 3 and 4 are named "r<row>k<column>s<slot>".
// No customers: no pages.
ReportDocument build(const QVector<LabelAddress>& addresses, const LabelGeometry& geometry);

} // namespace LabelSheet
