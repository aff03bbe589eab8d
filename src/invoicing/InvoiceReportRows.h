#pragma once

#include "platform/ReportRowSet.h"

#include <QList>
#include <QString>

// The rows the invoice layouts run over, in three levels: the invoices
// (member cmdFactuur), each with its lines (cmdArtikelPerFactuur), each line
// with its article (cmdArtikel).
namespace InvoiceReportRows {

// The invoice key list as the invoice list writes it ("12,13,14": decimal
// keys joined by "," without blanks) read into keys. An empty list, or one
// with anything else in it, raises error 5 (the text is never pasted into a
// statement). The list may be of any length; the error's text names the
// problem and holds the list itself only up to KeyListEchoLimit characters.
QList<qint32> parseKeyList(const QString& keyList);
constexpr qsizetype KeyListEchoLimit = 100;

// Three statements with the keys bound:
// - the invoices, in key order, each with its VAT rate pair (inner join:
//   an invoice without its pair is left out), its customer (an invoice
//   without a customer row keeps an empty customer block) and the first
//   settings row; the columns that two of those tables share are named
//   with their table ("Klant.Adres", "Instellingen.Adres"), except the
//   company's name "Bedrijfsnaam" and the customer's "KlantBedrijfsnaam";
//   BTWTarief1 and BTWTarief2 are the pair's rates and naam the customer's
//   initials, infix and surname (Null when one of them is Null);
// - their lines, each invoice's in key order;
// - the articles of those lines.
ReportRowSet load(const QList<qint32>& keys);

// The statements, for tests and benchmarks.
QString invoicesSql();
QString linesSql();
QString articlesSql();

} // namespace InvoiceReportRows
