#pragma once

#include "data/RecordSet.h"
#include "data/clsPersistenceClass.h"

#include <QString>
#include <QVariantList>

// The generic engine: inserts, loads, lists, updates and deletes any entity
// through the persistence interface, on the shared connection. A fresh
// engine object serves each operation. Every write runs in a transaction of
// its own (a savepoint when a larger transaction is open); a failure rolls it
// back and the error goes to the caller unchanged.
class clsDatabase {
public:
    clsDatabase();

    void NieuweInstance(clsPersistenceClass& pPersistentObject);
    void retrieveInstance(clsPersistenceClass& pPersistentObject);
    PersistentList retrieveMultiple(const QString& pFilter, const clsPersistenceClass& pPersistentObject,
                                    const QVariantList& pParameters = {});
    void DeleteInstance(clsPersistenceClass& pPersistentObject);
    void UpdateInstance(clsPersistenceClass& pPersistentObject);
    // A snapshot of a statement of the caller's own, with bound parameters.
    RecordSet ExecuteQuery(const QString& strQuery, const QVariantList& pParameters = {});
    void SluitConnectie() {}
    // Makes sure the shared connection is open; shows a message when it cannot be.
    void MaakConnectie();
    // Adds a column to a table; every error is ignored. Kind 5 is Yes/No.
    void NieuweKolom(const QString& strTabel, const QString& strKolom, qint32 eDataType, qint16 iLengte);

private:
    RecordSet openOwnRow(const clsPersistenceClass& object);
    QString mstrConnectieString; // the path of "db.daa"
};
