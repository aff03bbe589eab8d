/*
 * Forwards each persistence call to a new clsDatabase engine, passing the object itself so the
 * engine can use its statements, key and copy methods.
 */
#include "data/clsPersistenceClass.h"

#include "data/clsDatabase.h"

void clsPersistenceClass::SluitConnectie()
{
    clsDatabase().SluitConnectie();
}

void clsPersistenceClass::Bijwerken()
{
    clsDatabase().UpdateInstance(*this);
}

void clsPersistenceClass::Verwijderen()
{
    clsDatabase().DeleteInstance(*this);
}

void clsPersistenceClass::Opslaan()
{
    clsDatabase database;
    // With a non-zero key Opslaan writes nothing; use Bijwerken to update the existing row.
    if (GetID() == 0) database.NieuweInstance(*this);
}

void clsPersistenceClass::Ophalen()
{
    clsDatabase().retrieveInstance(*this);
}

PersistentList clsPersistenceClass::fetchListWhere(const QString& pFilter, const QVariantList& pParameters) const
{
    return clsDatabase().retrieveMultiple(pFilter, *this, pParameters);
}
