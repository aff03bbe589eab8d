/*
 * Holds one article's fields and ties them to table Artikel. TableName and KeyColumn name the
 * table and its key column. GetID and SetID expose ArtikelID, so the engine can find the row and
 * store the key an insert returns. SetPersistentData and CopyData move the fields into and out of
 * a RecordSet. The remaining accessors only get and set the private fields.
 */
#pragma once

#include "data/clsPersistenceClass.h"
#include "platform/Currency.h"

// An article or billable hour (table Artikel).
class clsObjArtikel : public PersistentEntity<clsObjArtikel> {
public:
    // The table whose rows these objects map.
    static QString TableName() { return QStringLiteral("Artikel"); }
    // The key column, matching the field that GetID returns.
    static QString KeyColumn() { return QStringLiteral("ArtikelID"); }

    bool GeenVoorraad() const { return mGeenVoorraad; }
    void setGeenVoorraad(bool value) { mGeenVoorraad = value; }
    qint32 artikelID() const { return martikelID; }
    void setArtikelID(qint32 value) { martikelID = value; }
    // Column NegVoorToestaan.
    bool Negatief() const { return mNegatief; }
    void setNegatief(bool value) { mNegatief = value; }
    const QString& Nummer() const { return mNummer; }
    void setNummer(const QString& value) { mNummer = value; }
    const QString& Omschrijving() const { return mOmschrijving; }
    void setOmschrijving(const QString& value) { mOmschrijving = value; }
    Currency Prijs() const { return mPrijs; }
    void setPrijs(Currency value) { mPrijs = value; }
    qint32 Voorraad() const { return mVoorraad; }
    void setVoorraad(qint32 value) { mVoorraad = value; }
    const QString& Eenheid() const { return mEenheid; }
    void setEenheid(const QString& value) { mEenheid = value; }
    qint16 BTWTarief() const { return mBTWTarief; }
    void setBTWTarief(qint16 value) { mBTWTarief = value; }
    bool Zichtbaar() const { return mZichtbaar; }
    void setZichtbaar(bool value) { mZichtbaar = value; }

    // Returns the same field as artikelID(), so the engine reads the row by the value a caller
    // set.
    qint32 GetID() const override { return martikelID; }
    // The engine calls this after an insert with the new key, checked to fit 32 bits.
    void SetID(qint32 pId) override { martikelID = pId; }
    void SetPersistentData(RecordSet& pRecordSet) const override;
    void CopyData(const RecordSet& pRecordSet) override;

private:
    bool mGeenVoorraad = false;
    // Stays 0 until it is set, loaded or filled in by an insert.
    qint32 martikelID = 0;
    bool mNegatief = false;
    QString mNummer;
    QString mOmschrijving;
    // Read and written with Money, in the units that Currency holds.
    Currency mPrijs;
    qint32 mVoorraad = 0;
    QString mEenheid;
    // A 16-bit rate, read with Integer and written with SetInteger.
    qint16 mBTWTarief = 0;
    bool mZichtbaar = false;
};
