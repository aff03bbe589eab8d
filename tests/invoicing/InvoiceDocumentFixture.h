#pragma once

#include "support/InvoiceFixture.h"

// The company, customers, articles and invoices the invoice document tests
// run on (a fresh database of their own).
namespace InvoiceDocumentFixture {

inline void fillCompany(const TestDatabase& db)
{
    db.exec("UPDATE Instellingen SET Bedrijfsnaam = 'Lorvantis Advies BV', Adres = 'Keizersgracht 123', "
            "Postcode = '1015 CJ', Plaats = 'Amsterdam', Land = 'Nederland', Telefoonnummer = '020-1234567', "
            "Faxnummer = '020-7654321', Banknaam = 'Spaarbank', Banknummer = 'NL91INGB0001234567', "
            "BTWNummer = 'NL001234567B01', KVKNummer = '12345678', Opmerking = 'Dank voor uw bestelling.', "
            "Email = 'info@lorvantis.nl', Website = 'www.lorvantis.nl', BetaalTermijn = 14");
}

inline qint32 addCustomer(const TestDatabase& db, const QString& bedrijf, bool zeroVat, const QString& extra)
{
    db.exec("INSERT INTO Klant (Bedrijfsnaam, Voorletters, Tussenvoegsel, Achternaam, Adres, Postcode, Plaats, Land, "
            "Telefoon, Email, Zichtbaar, BTW, Dhr, Extra) VALUES (?, 'J.', 'van', 'Dijk', 'Dorpsstraat 12', '3811 AB', "
            "'Amersfoort', 'Nederland', '033-4455667', 'klant@voorbeeld.nl', 1, ?, 1, ?)",
            {bedrijf, zeroVat ? 1 : 0, extra});
    return InvoiceFixture::lastKey(db, QStringLiteral("Klant"));
}

// An article whose own price and tariff code differ from what the lines
// bill, so a layout that read them from the article would show it.
inline qint32 addArticle(const TestDatabase& db, const QString& omschrijving)
{
    db.exec("INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Voorraad, Prijs, BTWTarief, Zichtbaar) "
            "VALUES ('A1', ?, 'stuk', 100, 9990000, 1, 1)",
            {omschrijving});
    return InvoiceFixture::lastKey(db, QStringLiteral("Artikel"));
}

struct Invoices {
    qint32 gewoon = 0;   // three lines, rates 21 and 9, dated 15-03-2024
    qint32 nulBtw = 0;   // one line, a zero-VAT customer
    qint32 zonderKlant = 0; // one line, no customer
};

inline qint32 saved(qint32 klant, qint32 btwId, const QString& nummer,
                    std::initializer_list<std::shared_ptr<clsObjArtikelPerFactuur>> lines)
{
    clsObjFactuur factuur = InvoiceFixture::newInvoice(klant, btwId, nummer);
    for (const auto& line : lines) factuur.ArtikelenPerFactuur()->append(line);
    factuur.OpslaanFactuur();
    return factuur.FactuurId();
}

// Adviesuur 12 x 85,00 at 21 %: 1.020,00 (VAT 214,20); Handboek 3 x 24,95
// with 10 % off at 9 %: 67,365 (VAT 6,0628); Verzendkosten 1 x 6,50 at 21 %:
// 6,50 (VAT 1,365).
inline Invoices addInvoices(const TestDatabase& db)
{
    fillCompany(db);
    const qint32 pair = InvoiceFixture::currentVatPair(db);
    const qint32 klant = addCustomer(db, QStringLiteral("Bakkerij De Korenbloem"), false, QStringLiteral("NL009876543B01"));
    const qint32 export_ = addCustomer(db, QStringLiteral("Export GmbH"), true, QStringLiteral("DE123456789"));
    const qint32 uur = addArticle(db, QStringLiteral("Adviesuur"));
    const qint32 boek = addArticle(db, QStringLiteral("Handboek boekhouden"));
    const qint32 verzend = addArticle(db, QStringLiteral("Verzendkosten"));
    using InvoiceFixture::editedLine;
    Invoices keys;
    keys.gewoon = saved(klant, pair, QStringLiteral("2024017"),
                        {editedLine(uur, 85.0, 12, 0, 21), editedLine(boek, 24.95, 3, 10, 9),
                         editedLine(verzend, 6.5, 1, 0, 21)});
    keys.nulBtw = saved(export_, pair, QStringLiteral("2024018"), {editedLine(uur, 85.0, 1, 0, 21)});
    keys.zonderKlant = saved(0, pair, QStringLiteral("2024019"), {editedLine(verzend, 6.5, 2, 0, 21)});
    return keys;
}

} // namespace InvoiceDocumentFixture
