/*
 * Reads the invoice key list given as text and loads the three row levels that an invoice layout
 * runs over. parseKeyList turns the text into keys, and keyArray packs the keys into one JSON
 * array. load binds that same array to all three statements, builds the articles first, then hangs
 * them under the lines and the lines under the invoices.
 */
#include "invoicing/InvoiceReportRows.h"

#include "platform/AppError.h"
#include "platform/DigitText.h"
#include "shell/ReportRows.h"

#include <limits>

namespace InvoiceReportRows {

namespace {

// The keys as one bound value: a JSON array that the statements read with
// json_each, so any number of keys takes one parameter.
QString keyArray(const QList<qint32>& keys)
{
    QStringList texts;
    texts.reserve(keys.size());
    for (const qint32 key : keys) texts << QString::number(key);
    // For example, keys 12 and 13 give "[12,13]"; no keys give "[]", which json_each reads as
    // empty, so every statement returns no rows.
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace

QList<qint32> parseKeyList(const QString& keyList)
{
    // One pass over the text, so a list of any length is read in linear time.
    const auto refuse = [&](const QString& problem) {
        const QString list = keyList.size() <= KeyListEchoLimit
            ? QStringLiteral("'%1'").arg(keyList)
            : QStringLiteral("een lijst van %1 tekens").arg(keyList.size());
        return AppError(AppError::InvalidProcedureCall, QStringLiteral("clsObjSjabloon.OpenSjabloon"),
            QStringLiteral("Ongeldige lijst van facturen (%1): %2.").arg(list, problem));
    };
    if (keyList.isEmpty()) throw refuse(QStringLiteral("er is geen factuur gekozen"));
    QList<qint32> keys;
    qint64 key = 0;
    int digits = 0;
    // The loop runs one step past the end and reads a comma there, so the last key is stored by
    // the same branch as the others: "12,13" stores 12 at the real comma and 13 at this closing
    // one.
    for (qsizetype i = 0; i <= keyList.size(); ++i) {
        const QChar c = i < keyList.size() ? keyList.at(i) : QLatin1Char(',');
        if (DigitText::isDigit(c)) {
            key = key * 10 + (c.unicode() - u'0');
            // key is 64 bits wide, so one more digit on the largest 32-bit value cannot wrap
            // before this test. The error names the 1-based position of the digit that made the
            // key too large.
            if (key > std::numeric_limits<qint32>::max())
                throw refuse(QStringLiteral("het nummer bij teken %1 is te groot").arg(i + 1));
            ++digits;
        } else if (c == QLatin1Char(',')) {
            // No digits since the last comma means a leading comma, ",," or a trailing comma. Only
            // the closing comma at i == size is not a real character, hence the separate text.
            // Leading zeros fall out of the value ("007" is 7), and duplicate keys are kept.
            if (digits == 0)
                throw refuse(i < keyList.size()
                        ? QStringLiteral("bij teken %1 ontbreekt een nummer voor de komma").arg(i + 1)
                        : QStringLiteral("de lijst eindigt op een komma"));
            keys << qint32(key);
            key = 0;
            digits = 0;
        } else {
            throw refuse(QStringLiteral("teken %1 is geen cijfer of komma").arg(i + 1));
        }
    }
    return keys;
}

QString invoicesSql()
{
    // Each invoice found gives one row, and a key without an invoice gives none. With no
    // Instellingen row, the cross join gives no rows at all.
    return QStringLiteral(
        "SELECT Factuur.FactuurID, Factuur.Nummer, Factuur.KlantId, Factuur.Datum, Factuur.Klantnaam, "
        "Factuur.TotaalPrijs, Factuur.TotaalPrijsExBTW, Factuur.BTWId, "
        "BTW.BTW1, BTW.BTW2, BTW.BTW1 AS BTWTarief1, BTW.BTW2 AS BTWTarief2, "
        "Klant.DebiteurNummer, Klant.Bedrijfsnaam AS KlantBedrijfsnaam, Klant.Email AS \"Klant.Email\", Klant.Fax, "
        "Klant.Voorletters, Klant.Tussenvoegsel, Klant.Achternaam, "
        "Klant.Voorletters || ' ' || Klant.Tussenvoegsel || ' ' || Klant.Achternaam AS naam, "
        "Klant.Adres AS \"Klant.Adres\", Klant.Plaats AS \"Klant.Plaats\", Klant.Land AS \"Klant.Land\", "
        "Klant.Postcode AS \"Klant.Postcode\", Klant.Telefoon, Klant.BTW, Klant.Dhr, Klant.Extra, "
        "Instellingen.Bedrijfsnaam, Instellingen.Adres AS \"Instellingen.Adres\", "
        "Instellingen.Postcode AS \"Instellingen.Postcode\", Instellingen.Plaats AS \"Instellingen.Plaats\", "
        "Instellingen.Land AS \"Instellingen.Land\", Instellingen.Telefoonnummer, Instellingen.Faxnummer, "
        "Instellingen.Banknaam, Instellingen.Banknummer, Instellingen.BTWNummer, Instellingen.KVKNummer, "
        "Instellingen.Opmerking, Instellingen.Logo, Instellingen.Email AS \"Instellingen.Email\", "
        "Instellingen.Website, Instellingen.BetaalTermijn "
        "FROM Factuur "
        "JOIN BTW ON BTW.BTWId = Factuur.BTWId "
        "LEFT JOIN Klant ON Klant.KlantID = Factuur.KlantId "
        "CROSS JOIN (SELECT * FROM Instellingen ORDER BY InstellingenId LIMIT 1) AS Instellingen "
        "WHERE Factuur.FactuurID IN (SELECT value FROM json_each(?)) "
        "ORDER BY Factuur.FactuurID");
}

QString linesSql()
{
    return QStringLiteral("SELECT * FROM ArtikelPerFactuur WHERE FactuurId IN (SELECT value FROM json_each(?)) "
                          "ORDER BY FactuurId, FactuurArtikelID");
}

QString articlesSql()
{
    return QStringLiteral("SELECT * FROM Artikel WHERE ArtikelID IN (SELECT ArtikelId FROM ArtikelPerFactuur "
                          "WHERE FactuurId IN (SELECT value FROM json_each(?))) ORDER BY ArtikelID");
}

ReportRowSet load(const QList<qint32>& keys)
{
    const QVariantList bound{keyArray(keys)};
    const QString lines = QStringLiteral("ArtikelPerFactuur");
    const QString articles = QStringLiteral("Artikel");
    // Children are built before their parents because withChildren takes the finished child set.
    // Lines link to articles by ArtikelId to ArtikelID, and invoices link to lines by FactuurID to
    // FactuurId.
    const ReportRowSet articleRows = ReportRows::fromQuery({articlesSql(), bound, {articles}});
    const ReportRowSet lineRows = ReportRows::fromQuery({linesSql(), bound, {lines}})
                                      .withChildren(QStringLiteral("cmdArtikel"), articleRows, u"ArtikelId", u"ArtikelID");
    return ReportRows::fromQuery({invoicesSql(), bound,
                                  {QStringLiteral("Factuur"), QStringLiteral("BTW"), QStringLiteral("Klant"),
                                   QStringLiteral("Instellingen")}})
        .withChildren(QStringLiteral("cmdArtikelPerFactuur"), lineRows, u"FactuurID", u"FactuurId");
}

} // namespace InvoiceReportRows
