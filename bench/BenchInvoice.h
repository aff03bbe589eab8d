#pragma once

// The invoices the save benchmarks store and save: stored invoices written by
// one statement, and a new invoice for a picked customer with one line per
// article, as the editor fills it.
#include "data/Connection.h"
#include "data/clsObjArtikelPerFactuur.h"
#include "data/clsObjFactuur.h"
#include "data/clsObjKlant.h"
#include "invoicing/clsControllerFacturen.h"
#include "platform/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <memory>

namespace BenchInvoice {

// Invoices numbered on from the count stored until the table holds `total`.
inline void fillInvoicesUpTo(int total)
{
    gobjConnectie().write(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT (SELECT count(*) FROM Factuur) + 1 UNION ALL "
                       "SELECT i + 1 FROM n WHERE i < ?) "
                       "INSERT INTO Factuur (Nummer, KlantId, Datum, Klantnaam, TotaalPrijs, TotaalPrijsExBTW, BTWId) "
                       "SELECT CAST(i AS TEXT), 1, strftime('%Y-%m-%d 00:00:00', '2018-01-01', '+' || (i % 2555) "
                       "|| ' days'), 'Klant ' || (i % 500) || ' BV', (i * 7919) % 100000000, (i * 6007) % 80000000, 1 "
                       "FROM n"),
        {total});
}

// A new invoice with the next number, for the customer picked (an invoice is
// stored only with one).
inline std::shared_ptr<clsObjFactuur> newInvoice()
{
    auto factuur = std::make_shared<clsObjFactuur>();
    factuur->setNummer(clsControllerFacturen::nextInvoiceNumber());
    factuur->setDatum(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    factuur->setBTWId(1);
    auto klant = std::make_shared<clsObjKlant>();
    klant->setKlantID(1);
    klant->setBedrijfsnaam(QStringLiteral("Bakkerij De Korenbloem"));
    factuur->setKlantID(1);
    factuur->setKlant(klant);
    return factuur;
}

// The invoice's list filled with one line per article (1 to `lines`), each of
// `quantity`, as picking them does.
inline void addLines(clsObjFactuur& factuur, int lines, int quantity)
{
    for (int i = 1; i <= lines; ++i) {
        auto line = std::make_shared<clsObjArtikelPerFactuur>();
        line->setArtikelID(i);
        line->setAantal(quantity);
        line->setPrijs(Currency::fromRaw(125000 + i));
        line->setKorting(5);
        line->setBTWTarief(21);
        line->setTotaalPrijs(clsObjArtikelPerFactuur::lineTotal(line->Prijs(), quantity, 5));
        factuur.ArtikelenPerFactuur()->append(line);
    }
}

} // namespace BenchInvoice
