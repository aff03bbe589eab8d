/*
 * Holds the company settings row as plain fields with a getter and setter each, and joins the
 * persistence engine through PersistentEntity. TableName and KeyColumn build the generated
 * statements. GetID and SetID expose InstellingenId as the key, and CopyData and SetPersistentData
 * move the fields to and from a record set. A key of 0 marks an object not yet inserted: Opslaan
 * inserts only then, and Bijwerken writes into the row with the current key.
 */
#pragma once

#include "data/clsPersistenceClass.h"

// The company settings (table Instellingen, first row).
class clsObjInstellingen : public PersistentEntity<clsObjInstellingen> {
public:
    // With these names GetSelectClause gives "SELECT * FROM Instellingen WHERE InstellingenId=?",
    // and the key is its only parameter.
    static QString TableName() { return QStringLiteral("Instellingen"); }
    static QString KeyColumn() { return QStringLiteral("InstellingenId"); }

    // 1: menu clicks make no sound; 0: they do (a Yes/No column held as a number).
    qint16 NoSound() const { return mNoSound; }
    // Any number may be set, but a save keeps only zero against non-zero. For example, 2 is stored
    // as Yes and reads back as 1.
    void setNoSound(qint16 value) { mNoSound = value; }
    // Read and written as a single-precision column, so it keeps the precision of this float.
    float FontSize() const { return mFontSize; }
    void setFontSize(float value) { mFontSize = value; }
    const QString& FontName() const { return mFontName; }
    void setFontName(const QString& value) { mFontName = value; }
    // Read and written through the Integer column accessors into this 16-bit field.
    qint16 BetaalTermijn() const { return mBetaalTermijn; }
    void setBetaalTermijn(qint16 value) { mBetaalTermijn = value; }
    const QString& Email() const { return mEmail; }
    void setEmail(const QString& value) { mEmail = value; }
    const QString& WebSite() const { return mWebSite; }
    void setWebSite(const QString& value) { mWebSite = value; }
    qint16 Sjabloon() const { return mSjabloon; }
    void setSjabloon(qint16 value) { mSjabloon = value; }
    const QString& Logo() const { return mLogo; }
    void setLogo(const QString& value) { mLogo = value; }
    // Setting 0 here makes the next Opslaan insert a new row. Any other key makes Opslaan do
    // nothing.
    qint32 InstellingenId() const { return mInstellingenId; }
    void setInstellingenId(qint32 value) { mInstellingenId = value; }
    const QString& Bedrijfsnaam() const { return mBedrijfsnaam; }
    void setBedrijfsnaam(const QString& value) { mBedrijfsnaam = value; }
    const QString& Adres() const { return mAdres; }
    void setAdres(const QString& value) { mAdres = value; }
    const QString& Postcode() const { return mPostcode; }
    void setPostcode(const QString& value) { mPostcode = value; }
    const QString& Plaats() const { return mPlaats; }
    void setPlaats(const QString& value) { mPlaats = value; }
    const QString& Land() const { return mLand; }
    void setLand(const QString& value) { mLand = value; }
    const QString& Telefoonnummer() const { return mTelefoonnummer; }
    void setTelefoonnummer(const QString& value) { mTelefoonnummer = value; }
    const QString& Faxnummer() const { return mFaxnummer; }
    void setFaxnummer(const QString& value) { mFaxnummer = value; }
    const QString& Banknaam() const { return mBanknaam; }
    void setBanknaam(const QString& value) { mBanknaam = value; }
    const QString& Banknummer() const { return mBanknummer; }
    void setBanknummer(const QString& value) { mBanknummer = value; }
    const QString& BTWNummer() const { return mBTWNummer; }
    void setBTWNummer(const QString& value) { mBTWNummer = value; }
    const QString& KVKNummer() const { return mKVKNummer; }
    void setKVKNummer(const QString& value) { mKVKNummer = value; }
    const QString& Opmerking() const { return mOpmerking; }
    void setOpmerking(const QString& value) { mOpmerking = value; }
    // The four margins are 16-bit fields, read and written through the Integer column accessors;
    // no conversion is applied to them.
    qint16 MargeLinks() const { return mMargeLinks; }
    void setMargeLinks(qint16 value) { mMargeLinks = value; }
    qint16 MargeBoven() const { return mMargeBoven; }
    void setMargeBoven(qint16 value) { mMargeBoven = value; }
    qint16 MargeFactuurBoven() const { return mMargeFactuurBoven; }
    void setMargeFactuurBoven(qint16 value) { mMargeFactuurBoven = value; }
    qint16 MargeFactuurOnder() const { return mMargeFactuurOnder; }
    void setMargeFactuurOnder(qint16 value) { mMargeFactuurOnder = value; }

    // The engine reads and assigns the key through these two methods, which use the same field as
    // InstellingenId().
    qint32 GetID() const override { return mInstellingenId; }
    void SetID(qint32 pId) override { mInstellingenId = pId; }
    void SetPersistentData(RecordSet& pRecordSet) const override;
    void CopyData(const RecordSet& pRecordSet) override;

private:
    // Every field starts at zero or empty, so a fresh object has key 0 and is inserted, not
    // updated, by Opslaan.
    qint16 mNoSound = 0;
    float mFontSize = 0.0f;
    QString mFontName;
    qint16 mBetaalTermijn = 0;
    QString mEmail;
    QString mWebSite;
    qint16 mSjabloon = 0;
    QString mLogo;
    qint32 mInstellingenId = 0;
    QString mBedrijfsnaam;
    QString mAdres;
    QString mPostcode;
    QString mPlaats;
    QString mLand;
    QString mTelefoonnummer;
    QString mFaxnummer;
    QString mBanknaam;
    QString mBanknummer;
    QString mBTWNummer;
    QString mKVKNummer;
    QString mOpmerking;
    qint16 mMargeLinks = 0;
    qint16 mMargeBoven = 0;
    qint16 mMargeFactuurBoven = 0;
    qint16 mMargeFactuurOnder = 0;
};
