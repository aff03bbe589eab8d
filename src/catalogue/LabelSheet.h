#pragma once

#include "catalogue/LabelGeometry.h"
#include "platform/ReportPage.h"

#include <QRect>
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
// The slots of the three texts when they fit on one line each.
constexpr int FirstPrintedSlot = 2;
constexpr int LastPrintedSlot = 4;

// The texts of a label's six line slots when each fits on one line: 2 the
// company name, 3 the postcode, a blank and the street, 4 the town; 1, 5
// and 6 stay empty.
QStringList slotTexts(const LabelAddress& address);

// The visible customers, in key order.
QVector<LabelAddress> visibleCustomers();

// The page model of the sheet, in twips from the top-left corner of the
// sheet (the paper the geometry was made for); the geometry must fit. A text
// wider than its label continues on the label's following slots at word
// boundaries (inside a word wider than the label by itself), and the texts
// after it move down by as many slots; slot 1 stays empty. The slots up to 6
// (those whose line lies wholly inside the label) go first to what the post
// needs, the street line and the town, whole; the company name takes the
// slots that remain, and when they are not enough its last line ends in "…"
// (no slot left: the name is left out). Only when the street line and the
// town together need more lines than there are slots are they cut, each
// keeping its first line and the slots left over going to them in turn: the
// town like the name, the street line in its middle, so that the postcode
// at its start and the house number at its end still print. Each text is
// one item named "r<row>k<column>s<slot>" by its first slot, painted clipped
// to its label. No customers: no pages.
// `printable` (twips from the sheet's corner; none: the whole sheet) is the
// part of the sheet the printer can print on: the labels keep their places,
// and the text of a label reaching over its edge keeps to the label's part
// inside it: it starts at that part's left edge, wraps within its width,
// moves down with all its lines until its first line's top is inside it,
// and uses only the slots whose lines lie wholly inside it.
ReportDocument build(
    const QVector<LabelAddress>& addresses, const LabelGeometry& geometry, const QRect& printable = QRect());

} // namespace LabelSheet
