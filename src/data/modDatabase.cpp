#include "data/modDatabase.h"

#include "data/Connection.h"

#include <QSqlQuery>

namespace modDatabase {

void BijwerkenVoorraad(qint32 lArtikelID, qint32 lAantal, bool bTelOp)
{
    Connection& connection = gobjConnectie();
    if (!connection.isOpen()) connection.open(databasePath());
    const QString sql = bTelOp ? QStringLiteral("UPDATE Artikel SET Voorraad=Voorraad+? WHERE ArtikelID=?")
                               : QStringLiteral("UPDATE Artikel SET Voorraad=? WHERE ArtikelID=?");
    connection.exec(sql, {qlonglong(lAantal), qlonglong(lArtikelID)}).finish();
}

} // namespace modDatabase
