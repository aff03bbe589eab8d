#pragma once

#include <QString>
#include <QtGlobal>

class clsPersistenceClass;

namespace modDatabase {

// The stock update: with bTelOp false the article's stock becomes lAantal,
// with bTelOp true lAantal is added (a negative amount lowers it). One
// statement on the shared connection, opened here when it is not open yet.
// An article key that matches no row changes nothing. Any error, also a
// connection that cannot be opened, reaches the caller. Invoice lines reach
// it only through the invoice editor's InvoiceStockLedger.
void BijwerkenVoorraad(qint32 lArtikelID, qint32 lAantal, bool bTelOp);

// Hides the row: its Zichtbaar becomes 0 and every other column keeps its
// value (also a Null, which a load and write-back through the entity would
// replace by the field's default). strTabel and strSleutel are the program's
// own table and key column names, never a user's text. One statement on the
// shared connection; any error reaches the caller.
void Verbergen(const QString& strTabel, const QString& strSleutel, qint32 lID);

// Saves an edited article or customer as a new version: hides the row lOudID
// as Verbergen does (none when 0) and inserts objNieuw (whose key must be 0),
// both in one transaction. On any error nothing is written and the error
// reaches the caller; objNieuw's key is then meaningless.
void ReplaceVersion(const QString& strTabel, const QString& strSleutel, qint32 lOudID, clsPersistenceClass& objNieuw);

} // namespace modDatabase
