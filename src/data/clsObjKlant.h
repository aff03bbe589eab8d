/*
 * Holds a customer row as plain fields with a getter and setter each. It is tied to the
 * persistence engine through PersistentEntity by the table Klant and key column KlantID. An
 * invoice keeps a shared customer object and reads its KlantID, Bedrijfsnaam and BTW whenever the
 * invoice is saved.
 */
#pragma once

#include "data/clsPersistenceClass.h"

// A customer (table Klant).
class clsObjKlant : public PersistentEntity<clsObjKlant> {
public:
    // GetSelectClause builds "SELECT * FROM Klant WHERE KlantID=?" from these names, with the key
    // as its one parameter.
    static QString TableName() { return QStringLiteral("Klant"); }
    static QString KeyColumn() { return QStringLiteral("KlantID"); }

    // Written into the invoice's Klantnaam column every time the invoice row is written.
    const QString& Bedrijfsnaam() const { return mBedrijfsnaam; }
    void setBedrijfsnaam(const QString& value) { mBedrijfsnaam = value; }
    const QString& Fax() const { return mFax; }
    void setFax(const QString& value) { mFax = value; }
    const QString& Email() const { return mEmail; }
    void setEmail(const QString& value) { mEmail = value; }
    // True: the customer is invoiced at 0 % VAT.
    bool BTW() const { return mBTW; }
    // When true, the invoice save gives every new or updated line a VAT amount of 0, whatever the
    // line's percentage.
    void setBTW(bool value) { mBTW = value; }
    const QString& Voorletters() const { return mVoorletters; }
    void setVoorletters(const QString& value) { mVoorletters = value; }
    // True: "Dhr.", false: "Mevr.".
    bool Dhr() const { return mDhr; }
    void setDhr(bool value) { mDhr = value; }
    const QString& Tussenvoegsel() const { return mTussenvoegsel; }
    void setTussenvoegsel(const QString& value) { mTussenvoegsel = value; }
    // A key of 0 marks a customer not yet inserted; Opslaan inserts only then. The invoice stores
    // this key as its KlantId.
    qint32 KlantID() const { return mKlantID; }
    void setKlantID(qint32 value) { mKlantID = value; }
    qint32 DebiteurNummer() const { return mDebiteurNummer; }
    void setDebiteurNummer(qint32 value) { mDebiteurNummer = value; }
    const QString& Achternaam() const { return mAchternaam; }
    void setAchternaam(const QString& value) { mAchternaam = value; }
    const QString& Adres() const { return mAdres; }
    void setAdres(const QString& value) { mAdres = value; }
    const QString& Postcode() const { return mPostcode; }
    void setPostcode(const QString& value) { mPostcode = value; }
    const QString& Plaats() const { return mPlaats; }
    void setPlaats(const QString& value) { mPlaats = value; }
    const QString& Land() const { return mLand; }
    void setLand(const QString& value) { mLand = value; }
    const QString& Telefoon() const { return mTelefoon; }
    void setTelefoon(const QString& value) { mTelefoon = value; }
    bool Zichtbaar() const { return mZichtbaar; }
    void setZichtbaar(bool value) { mZichtbaar = value; }
    // Column Extra: the customer's VAT number, printed on the invoices.
    const QString& Extra() const { return mExtra; }
    void setExtra(const QString& value) { mExtra = value; }

    // GetID and SetID share the field behind KlantID, so the engine's key is the same number the
    // invoice stores.
    qint32 GetID() const override { return mKlantID; }
    void SetID(qint32 pId) override { mKlantID = pId; }
    void SetPersistentData(RecordSet& pRecordSet) const override;
    void CopyData(const RecordSet& pRecordSet) override;

private:
    QString mBedrijfsnaam;
    QString mFax;
    QString mEmail;
    bool mBTW = false;
    QString mVoorletters;
    bool mDhr = false;
    QString mTussenvoegsel;
    qint32 mKlantID = 0;
    qint32 mDebiteurNummer = 0;
    QString mAchternaam;
    QString mAdres;
    QString mPostcode;
    QString mPlaats;
    QString mLand;
    QString mTelefoon;
    bool mZichtbaar = false;
    QString mExtra;
};
