#include "invoicing/InvoiceReportRows.h"

#include "platform/AppError.h"
#include "shell/ReportRows.h"

#include <QRegularExpression>

namespace InvoiceReportRows {

namespace {

// The keys as one bound value: a JSON array that the statements read with
// json_each, so any number of keys takes one parameter.
QString keyArray(const QList<qint32>& keys)
{
    QStringList texts;
    texts.reserve(keys.size());
    for (const qint32 key : keys) texts << QString::number(key);
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace

QList<qint32> parseKeyList(const QString& strFactuurIds)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]+(,[0-9]+)*$"));
    const auto refuse = [&] {
        return AppError(AppError::InvalidProcedureCall, QStringLiteral("clsObjSjabloon.OpenSjabloon"),
                        QStringLiteral("Ongeldige lijst van facturen: '%1'.").arg(strFactuurIds));
    };
    if (!form.match(strFactuurIds).hasMatch()) throw refuse();
    QList<qint32> keys;
    for (const QString& text : strFactuurIds.split(QLatin1Char(','))) {
        bool ok = false;
        const qint32 key = text.toInt(&ok);
        if (!ok) throw refuse(); // beyond a 32-bit key
        keys << key;
    }
    return keys;
}

QString invoicesSql()
{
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
    const ReportRowSet articleRows = ReportRows::fromQuery({articlesSql(), bound, {articles}});
    const ReportRowSet lineRows = ReportRows::fromQuery({linesSql(), bound, {lines}})
                                      .withChildren(QStringLiteral("cmdArtikel"), articleRows, u"ArtikelId", u"ArtikelID");
    return ReportRows::fromQuery({invoicesSql(), bound,
                                  {QStringLiteral("Factuur"), QStringLiteral("BTW"), QStringLiteral("Klant"),
                                   QStringLiteral("Instellingen")}})
        .withChildren(QStringLiteral("cmdArtikelPerFactuur"), lineRows, u"FactuurID", u"FactuurId");
}

} // namespace InvoiceReportRows
