/*
 * Small write helpers on the shared connection: each function first calls openConnection, which
 * opens that connection on databasePath() only when it is still closed, then binds its values to
 * the ? placeholders in order.
 */
#include "data/modDatabase.h"

#include "data/Connection.h"
#include "data/SqlIdentifier.h"
#include "data/clsPersistenceClass.h"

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
    // With bTelOp true and lAantal -3, a stock of 10 becomes 7; with bTelOp false it becomes -3.
    // The amount is bound first and the key second, in the order of the placeholders.
    const QString sql = bTelOp ? QStringLiteral("UPDATE Artikel SET Voorraad=Voorraad+? WHERE ArtikelID=?")
                               : QStringLiteral("UPDATE Artikel SET Voorraad=? WHERE ArtikelID=?");
    connection.writeRow(sql, {qlonglong(lAantal), qlonglong(lArtikelID)});
}

void Verbergen(const QString& strTabel, const QString& strSleutel, qint32 lID)
{
    Connection& connection = openConnection();
    // A table or column name cannot be a placeholder, so both names are quoted into the statement
    // text and only the ID is bound.
    connection.writeRow(QStringLiteral("UPDATE %1 SET Zichtbaar=0 WHERE %2=?")
                            .arg(quotedIdentifier(strTabel), quotedIdentifier(strSleutel)),
        {qlonglong(lID)});
}

void ReplaceVersion(const QString& strTabel, const QString& strSleutel, qint32 lOudID, clsPersistenceClass& objNieuw)
{
    // Opened before the Transaction is created, so the transaction starts on an open connection.
    openConnection();
    // The one place where a transaction spans two row writes: a version is
    // never hidden without its successor.
    Transaction transaction;
    if (lOudID != 0) Verbergen(strTabel, strSleutel, lOudID);
    objNieuw.Opslaan();
    transaction.commit();
}

} // namespace modDatabase
