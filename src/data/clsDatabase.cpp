/*
 * Carries out insert, load, list, update and delete for any clsPersistenceClass on the shared
 * connection. Each operation first makes sure the connection is open. A write reads the object's
 * own row by its ID, lets the object assign its fields into that RecordSet, and then builds an
 * INSERT, UPDATE or DELETE from the recorded assignments. Names are quoted as identifiers and
 * values are bound. Loads and lists copy rows back into objects.
 */
#include "data/clsDatabase.h"

#include "data/Connection.h"
#include "data/SqlIdentifier.h"
#include "platform/AppError.h"
#include "platform/MessageService.h"

clsDatabase::clsDatabase()
    : mstrConnectieString(databasePath())
{
}

void clsDatabase::MaakConnectie()
{
    Connection& connection = gobjConnectie();
    // An open connection returns at once, so every operation can call this cheaply.
    if (connection.isOpen()) return;
    try {
        connection.open(mstrConnectieString);
    } catch (const AppError& error) {
        msgBox(QStringLiteral("Error %1 (%2) in procedure MaakConnectie of Class Module clsDatabase")
                   .arg(error.Number())
                   .arg(error.Description()));
    }
}

RecordSet clsDatabase::openOwnRow(const clsPersistenceClass& object)
{
    // The select clause takes exactly one bound value, the object's ID.
    return gobjConnectie().select(object.GetSelectClause(), {qlonglong(object.GetID())});
}

void clsDatabase::NieuweInstance(clsPersistenceClass& pPersistentObject)
{
    MaakConnectie();
    RecordSet rs = openOwnRow(pPersistentObject);
    // AddNew comes before the object assigns its fields, so the assignments are taken for a new
    // row.
    rs.AddNew();
    pPersistentObject.SetPersistentData(rs);

    // quotedIdentifier raises on a name that is not a plain identifier before any SQL runs.
    const QString table = quotedIdentifier(rs.baseTable());
    QStringList columns;
    QStringList marks;
    QVariantList values;
    for (const auto& a : rs.assignments()) {
        columns << quotedIdentifier(a.column);
        marks << QStringLiteral("?");
        values << a.value;
    }
    // With nothing assigned, "DEFAULT VALUES" still makes a valid insert that fills every column
    // from the schema.
    const QString sql = columns.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")),
                                                                 marks.join(QStringLiteral(", ")));
    // writeRow returns the new row's key, which is used below.
    const QVariant newKey = gobjConnectie().writeRow(sql, values);

    // Only an entity with a key column gets the key back.
    if (!pPersistentObject.GetIDNaam().isEmpty()) {
        const qlonglong key = newKey.toLongLong();
        // A key outside the 32-bit range, such as 2147483648, raises an overflow instead of being
        // truncated into the ID.
        if (key < -2147483648LL || key > 2147483647LL) throw AppError::overflow(QStringLiteral("clsDatabase"));
        pPersistentObject.SetID(static_cast<qint32>(key));
    }
}

void clsDatabase::retrieveInstance(clsPersistenceClass& pPersistentObject)
{
    MaakConnectie();
    const RecordSet rs = openOwnRow(pPersistentObject);
    // A missing row leaves the object's fields as they were.
    if (!rs.isEOF()) pPersistentObject.CopyData(rs);
}

PersistentList clsDatabase::retrieveMultiple(const QString& pFilter, const clsPersistenceClass& pPersistentObject,
                                             const QVariantList& pParameters)
{
    MaakConnectie();
    // The object adds the filter text to its select, and the filter's values are bound from
    // pParameters.
    RecordSet rs = gobjConnectie().select(pPersistentObject.GetSelectClauseWithFilter(pFilter), pParameters);
    PersistentList list;
    pPersistentObject.CopyMultiple(rs, list);
    return list;
}

void clsDatabase::UpdateInstance(clsPersistenceClass& pPersistentObject)
{
    MaakConnectie();
    RecordSet rs = openOwnRow(pPersistentObject);
    // Fails with "no current record" before anything is written when the row is gone.
    pPersistentObject.SetPersistentData(rs);

    const QString table = quotedIdentifier(rs.baseTable());
    const QString key = pPersistentObject.GetIDNaam();
    QStringList sets;
    QVariantList values;
    for (const auto& a : rs.assignments()) {
        sets << quotedIdentifier(a.column) + QStringLiteral("=?");
        values << a.value;
    }
    // With no field assigned, no UPDATE is sent.
    if (sets.isEmpty()) return;
    // The key value comes from the row just read and is bound last, to match the WHERE
    // placeholder.
    values << rs.Value(key);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3=?").arg(table, sets.join(QStringLiteral(", ")), quotedIdentifier(key));
    gobjConnectie().writeRow(sql, values);
}

void clsDatabase::DeleteInstance(clsPersistenceClass& pPersistentObject)
{
    MaakConnectie();
    RecordSet rs = openOwnRow(pPersistentObject);
    // The same assignment as an update: a missing row or an object whose
    // fields cannot be written fails here, before anything is deleted.
    pPersistentObject.SetPersistentData(rs);

    const QString table = quotedIdentifier(rs.baseTable());
    const QString key = pPersistentObject.GetIDNaam();
    // The row is deleted by the key value read from it, not by a value built from the object.
    gobjConnectie().writeRow(
        QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(table, quotedIdentifier(key)), {rs.Value(key)});
}

RecordSet clsDatabase::ExecuteQuery(const QString& strQuery, const QVariantList& pParameters)
{
    MaakConnectie();
    return gobjConnectie().select(strQuery, pParameters);
}

void clsDatabase::NieuweKolom(const QString& strTabel, const QString& strKolom, qint32 eDataType, qint16 iLengte)
{
    Q_UNUSED(iLengte);
    MaakConnectie();
    // Only kind 5 is handled. Other kinds, or names that are not plain identifiers, return without
    // a word.
    if (eDataType != 5 || !isSqlIdentifier(strTabel) || !isSqlIdentifier(strKolom)) return;
    try {
        // NOT NULL with DEFAULT 0 lets SQLite add the column to a table that already has rows,
        // which all get 0. CHECK keeps the values to 0 and 1.
        gobjConnectie()
            .exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 YESNO NOT NULL DEFAULT 0 CHECK (%2 IN (0, 1))")
                      .arg(quotedIdentifier(strTabel), quotedIdentifier(strKolom)))
            .finish();
    } catch (const AppError&) {
        // The column exists already, or the table is missing: ignored.
    }
}
