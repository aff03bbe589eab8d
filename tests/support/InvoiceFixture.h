#pragma once

#include "data/clsObjArtikelPerFactuur.h"
#include "data/clsObjFactuur.h"
#include "data/clsObjKlant.h"
#include "support/TestDatabase.h"

#include <QVariant>
#include <QtTest>

#include <memory>

// Money in test failure messages, with all four decimals.
inline char* toString(const Currency& value)
{
    return qstrdup(value.toPlainString().toUtf8().constData());
}

// Rows for invoice tests, written through the fixture connection of a
// TestDatabase; each returns the new row's key.
namespace InvoiceFixture {

inline qint32 lastKey(const TestDatabase& db, const QString& table)
{
    return db.scalar(QStringLiteral("SELECT max(rowid) FROM ") + table).toInt();
}

inline qint32 addCustomer(const TestDatabase& db, const QString& bedrijfsnaam, bool zeroVat = false)
{
    db.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar, BTW) VALUES (?, 1, ?)"),
            {bedrijfsnaam, zeroVat ? 1 : 0});
    return lastKey(db, QStringLiteral("Klant"));
}

// key 0: the next auto-numbered key.
inline qint32 addArticle(const TestDatabase& db, const QString& omschrijving, qint32 key = 0)
{
    db.exec(QStringLiteral("INSERT INTO Artikel (ArtikelID, Nummer, Omschrijving, Eenheid, Voorraad, Prijs, "
                           "BTWTarief, Zichtbaar) VALUES (?, '1', ?, 'stuk', 10, 10000, 1, 1)"),
            {key == 0 ? QVariant() : QVariant(key), omschrijving});
    return key == 0 ? lastKey(db, QStringLiteral("Artikel")) : key;
}

inline qint32 addVatPair(const TestDatabase& db, double btw1, double btw2)
{
    db.exec(QStringLiteral("INSERT INTO BTW (BTW1, BTW2, Zichtbaar) VALUES (?, ?, 0)"), {btw1, btw2});
    return lastKey(db, QStringLiteral("BTW"));
}

// The current pair of a fresh database (21 and 9).
inline qint32 currentVatPair(const TestDatabase& db)
{
    return db.scalar(QStringLiteral("SELECT BTWId FROM BTW WHERE Zichtbaar = 1")).toInt();
}

inline std::shared_ptr<clsObjKlant> loadCustomer(qint32 key)
{
    auto klant = std::make_shared<clsObjKlant>();
    klant->setKlantID(key);
    klant->Ophalen();
    return klant;
}

// A line as the invoice editor builds it when an article is picked.
inline std::shared_ptr<clsObjArtikelPerFactuur> editedLine(qint32 artikelID, double prijs, double aantal,
                                                           double korting, double btwTarief)
{
    auto line = std::make_shared<clsObjArtikelPerFactuur>();
    line->setArtikelID(artikelID);
    line->setPrijs(Currency::fromDouble(prijs));
    line->setAantal(aantal);
    line->setKorting(korting);
    line->setBTWTarief(btwTarief);
    line->setTotaalPrijs(clsObjArtikelPerFactuur::lineTotal(line->Prijs(), aantal, korting));
    return line;
}

// A new invoice for the customer, with an empty list, on the given VAT pair.
inline clsObjFactuur newInvoice(qint32 klantID, qint32 btwId, const QString& nummer = QStringLiteral("1"))
{
    clsObjFactuur factuur;
    factuur.setNummer(nummer);
    factuur.setDatum(QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0)));
    factuur.setBTWId(btwId);
    factuur.setKlantID(klantID);
    factuur.LaadKlant();
    factuur.LaadArtikelenPerFactuur();
    return factuur;
}

// A new invoice with the given lines, saved.
inline clsObjFactuur savedInvoice(qint32 klantID, qint32 btwId,
                                  std::initializer_list<std::shared_ptr<clsObjArtikelPerFactuur>> lines)
{
    clsObjFactuur factuur = newInvoice(klantID, btwId);
    for (const auto& line : lines) factuur.ArtikelenPerFactuur()->append(line);
    factuur.OpslaanFactuur();
    return factuur;
}

} // namespace InvoiceFixture
