#pragma once

#include "data/clsObjArtikelPerFactuur.h"
#include "data/clsObjKlant.h"
#include "data/clsPersistenceClass.h"
#include "platform/Currency.h"

#include <QDateTime>

#include <functional>
#include <memory>

// An invoice (table Factuur) with its customer object and its ordered list of
// lines. The customer object and the list are shared: the setters keep the
// given object and the getters return it, so the editor changes the
// invoice's own list.
class clsObjFactuur : public PersistentEntity<clsObjFactuur> {
public:
    using LineList = clsObjArtikelPerFactuur::List;

    static QString TableName() { return QStringLiteral("Factuur"); }
    static QString KeyColumn() { return QStringLiteral("FactuurID"); }
    // The date of a new invoice until one is set: 30 December 1899, midnight.
    static QDateTime zeroDate();

    // The customer object becomes a freshly loaded customer for KlantID; with
    // no such row it keeps the key and is otherwise blank.
    void LaadKlant();
    // The list becomes the stored lines of the invoice (a new empty list,
    // without a query, while the invoice has no key).
    void LaadArtikelenPerFactuur();
    // Saves the invoice and synchronises its stored lines with the edited
    // list, by article; the totals are summed from the stored lines. It runs
    // in one transaction: on any error nothing is written and the object is
    // put back as it was (key, KlantID, the edited list, the totals) before
    // the error goes to the caller. Error 91 without a customer object or list.
    // mayWrite, when given, runs first inside the transaction, which holds
    // the file's write lock from its start (no other program writes between
    // what mayWrite reads and the save); false from it writes nothing and
    // gives false.
    bool OpslaanFactuur(const std::function<bool()>& mayWrite = {});

    std::shared_ptr<LineList> ArtikelenPerFactuur() const { return mArtikelenPerFactuur; }
    void setArtikelenPerFactuur(std::shared_ptr<LineList> colArtikelen) { mArtikelenPerFactuur = std::move(colArtikelen); }
    std::shared_ptr<clsObjKlant> Klant() const { return mKlant; }
    void setKlant(std::shared_ptr<clsObjKlant> objKlant) { mKlant = std::move(objKlant); }
    qint32 FactuurId() const { return mFactuurId; }
    void setFactuurId(qint32 lngFactuurID) { mFactuurId = lngFactuurID; }
    const QString& Nummer() const { return mNummer; }
    void setNummer(const QString& strNummer) { mNummer = strNummer; }
    const QDateTime& Datum() const { return mDatum; }
    void setDatum(const QDateTime& datDatum) { mDatum = datDatum; }
    qint32 KlantID() const { return mKlantID; }
    void setKlantID(qint32 lngKlantID) { mKlantID = lngKlantID; }
    const QString& Klantnaam() const { return mKlantnaam; }
    void setKlantnaam(const QString& strKlantnaam) { mKlantnaam = strKlantnaam; }
    // Total including VAT.
    Currency TotaalPrijs() const { return mTotaalPrijs; }
    void setTotaalPrijs(Currency curTotaalPrijs) { mTotaalPrijs = curTotaalPrijs; }
    Currency TotaalPrijsExBTW() const { return mTotaalPrijsExBTW; }
    void setTotaalPrijsExBTW(Currency curTotaalPrijsExBTW) { mTotaalPrijsExBTW = curTotaalPrijsExBTW; }
    qint32 BTWId() const { return mBTWId; }
    void setBTWId(qint32 lngBTWId) { mBTWId = lngBTWId; }

    qint32 GetID() const override { return mFactuurId; }
    void SetID(qint32 pId) override { mFactuurId = pId; }
    // Needs the customer object (its key and company name are written): error 91 without it.
    void SetPersistentData(RecordSet& pRecordSet) const override;
    void CopyData(const RecordSet& pRecordSet) override;

private:
    void OpslaanArtikelenPerFactuur();
    const clsObjKlant& requiredCustomer() const;

    QString mNummer;
    qint32 mKlantID = 0;
    QDateTime mDatum = zeroDate();
    QString mKlantnaam;
    Currency mTotaalPrijs;
    Currency mTotaalPrijsExBTW;
    qint32 mBTWId = 0;
    qint32 mFactuurId = 0;
    std::shared_ptr<LineList> mArtikelenPerFactuur;
    std::shared_ptr<clsObjKlant> mKlant;
};
