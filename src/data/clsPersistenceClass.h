#pragma once

#include "data/RecordSet.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

class clsPersistenceClass;
using PersistentList = QList<std::shared_ptr<clsPersistenceClass>>;

// The persistence interface every entity implements; the engine clsDatabase
// drives it. Statements carry "?" placeholders: GetSelectClause's one
// placeholder is the object's key, and the values of a filter's placeholders
// are passed beside the filter. No value is ever pasted into a statement.
class clsPersistenceClass {
public:
    virtual ~clsPersistenceClass() = default;

    virtual void SluitConnectie();
    // Writes every non-key field into the object's row.
    virtual void Bijwerken();
    // Deletes the object's row.
    virtual void Verwijderen();
    virtual qint32 GetID() const = 0;
    virtual void SetID(qint32 pId) = 0;
    // Inserts the object when its key is 0; otherwise does nothing.
    virtual void Opslaan();
    // Loads the object from the row with its key; no row leaves it as it was.
    virtual void Ophalen();
    // One new entity per row that matches the filter (a condition without
    // WHERE, possibly ending in ORDER BY; empty means every row).
    PersistentList fetchListWhere(const QString& pFilter, const QVariantList& pParameters = {}) const;
    virtual QString GetSelectClause() const = 0;
    virtual QString GetSelectClauseWithFilter(const QString& pFilter) const = 0;
    virtual void SetPersistentData(RecordSet& pRecordSet) const = 0;
    virtual void CopyData(const RecordSet& pRecordSet) = 0;
    virtual void CopyMultiple(RecordSet& pRecordSet, PersistentList& pList) const = 0;
    virtual QString GetIDNaam() const = 0;
};

// The part of the persistence interface that is the same for every entity:
// statements from the table and key column, and the typed list.
template <class T>
class PersistentEntity : public clsPersistenceClass {
public:
    using List = QList<std::shared_ptr<T>>;

    QString GetSelectClause() const override
    {
        return QStringLiteral("SELECT * FROM ") + T::TableName() + QStringLiteral(" WHERE ") + T::KeyColumn()
            + QStringLiteral("=?");
    }
    QString GetSelectClauseWithFilter(const QString& pFilter) const override
    {
        QString sql = QStringLiteral("SELECT * FROM ") + T::TableName();
        if (!pFilter.isEmpty()) sql += QStringLiteral(" WHERE ") + pFilter;
        return sql;
    }
    QString GetIDNaam() const override { return T::KeyColumn(); }
    void CopyMultiple(RecordSet& pRecordSet, PersistentList& pList) const override
    {
        pList.reserve(pList.size() + pRecordSet.RecordCount() - pRecordSet.position());
        while (!pRecordSet.isEOF()) {
            auto entity = std::make_shared<T>();
            entity->CopyData(pRecordSet);
            pList.append(std::move(entity));
            pRecordSet.MoveNext();
        }
    }
    // The typed list of the entities matching the filter.
    List OphalenLijst(const QString& pFilter, const QVariantList& pParameters = {}) const
    {
        const PersistentList all = fetchListWhere(pFilter, pParameters);
        List typed;
        typed.reserve(all.size());
        for (const auto& entity : all) typed.append(std::static_pointer_cast<T>(entity));
        return typed;
    }
};
