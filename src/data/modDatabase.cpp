#include "data/modDatabase.h"

#include "data/Connection.h"

#include <QSqlQuery>

namespace modDatabase {

namespace {
Connection& openConnection()
{
    Connection& connection = gobjConnectie();
    if (!connection.isOpen()) connection.open(databasePath());
    return connection;
}
} // namespace

void BijwerkenVoorraad(qint32 lArtikelID, qint32 lAantal, bool bTelOp)
{
    Connection& connection = openConnection();
    const QString sql = bTelOp ? QStringLiteral("UPDATE Artikel SET Voorraad=Voorraad+? WHERE ArtikelID=?")
                               : QStringLiteral("UPDATE Artikel SET Voorraad=? WHERE ArtikelID=?");
    connection.exec(sql, {qlonglong(lAantal), qlonglong(lArtikelID)}).finish();
}

void Verbergen(const QString& strTabel, const QString& strSleutel, qint32 lID)
{
    openConnection()
        .exec(QStringLiteral("UPDATE ") + strTabel + QStringLiteral(" SET Zichtbaar=0 WHERE ") + strSleutel
                  + QStringLiteral("=?"),
              {qlonglong(lID)})
        .finish();
}

} // namespace modDatabase
