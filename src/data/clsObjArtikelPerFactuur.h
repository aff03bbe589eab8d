#pragma once

#include "data/clsObjArtikel.h"
#include "data/clsPersistenceClass.h"
#include "platform/Currency.h"

#include <memory>

class clsObjBTW;

// One line of an invoice (table ArtikelPerFactuur): the article it bills,
// quantity, unit price, discount, line total and the VAT amount, which is
// kept in the slot of rate 1 or rate 2 of the invoice's own VAT rate pair.
// Voorraad and VoorraadNegatief are copies of the article's stock and
// negative-stock flag for the editor's stock check; they are never stored.
class clsObjArtikelPerFactuur : public PersistentEntity<clsObjArtikelPerFactuur> {
public:
    static QString TableName() { return QStringLiteral("ArtikelPerFactuur"); }
    static QString KeyColumn() { return QStringLiteral("FactuurArtikelID"); }

    // The amounts of a line, in double precision in this order of operations,
    // rounded to 1/10,000 halves to even (error 6 outside the money range):
    // (P × Q) × ((100 − K) / 100)
    static Currency lineTotal(Currency price, double quantity, double discount);
    // (P × Q) × (K / 100)
    static Currency discountAmount(Currency price, double quantity, double discount);
    // L × (V / 100)
    static Currency vatAmount(Currency lineTotal, double vatPercentage);
    // The VAT slot (1 or 2) of a line with percentage T on an invoice whose
    // pair has rates R1 and R2: an exact match first (R1 before R2), then the
    // nearer rate; a tie goes to slot 1.
    static int vatSlot(double T, double R1, double R2);

    qint32 Voorraad() const { return mVoorraad; }
    void setVoorraad(qint32 lNewValue) { mVoorraad = lNewValue; }
    bool VoorraadNegatief() const { return mVoorraadNegatief; }
    void setVoorraadNegatief(bool bNewValue) { mVoorraadNegatief = bNewValue; }
    // The line's article, read afresh from the database on every call. When no
    // article row has the key, the article keeps the key and is otherwise blank.
    std::shared_ptr<clsObjArtikel> Artikel() const;
    qint32 FactuurArtikelID() const { return mFactuurArtikelID; }
    void setFactuurArtikelID(qint32 lngFactuurArtikelID) { mFactuurArtikelID = lngFactuurArtikelID; }
    qint32 artikelID() const { return martikelID; }
    void setArtikelID(qint32 lngArtikelId) { martikelID = lngArtikelId; }
    qint32 FactuurId() const { return mFactuurId; }
    void setFactuurId(qint32 lngFactuurId) { mFactuurId = lngFactuurId; }
    double Aantal() const { return mAantal; }
    void setAantal(double dblAantal) { mAantal = dblAantal; }
    Currency TotaalPrijs() const { return mTotaalPrijs; }
    void setTotaalPrijs(Currency curTotaalPrijs) { mTotaalPrijs = curTotaalPrijs; }
    double BTWTarief() const { return mBTWTarief; }
    void setBTWTarief(double dblBTWTarief) { mBTWTarief = dblBTWTarief; }
    // Slot 1 when it is not 0, else slot 2.
    Currency BTWBedrag() const { return mBTWBedragTarief1.isZero() ? mBTWBedragTarief2 : mBTWBedragTarief1; }
    // Puts the amount in the slot that vatSlot chooses for the rates of the
    // pair of the line's invoice (read from the database: the invoice by the
    // line's FactuurId, then its VAT rate pair), and 0 in the other slot.
    void setBTWBedrag(Currency curBTWBedrag);
    // The same with the pair of the line's invoice already at hand (the
    // invoice save road reads it once for all its lines).
    void setBTWBedrag(Currency curBTWBedrag, const clsObjBTW& invoicePair);
    double Korting() const { return mKorting; }
    void setKorting(double dblKorting) { mKorting = dblKorting; }
    Currency KortingsBedrag() const { return mKortingsBedrag; }
    void setKortingsBedrag(Currency curKortingsbedrag) { mKortingsBedrag = curKortingsbedrag; }
    Currency Prijs() const { return mPrijs; }
    void setPrijs(Currency curPrijs) { mPrijs = curPrijs; }
    // The two slots as stored (read-only; setBTWBedrag fills them).
    Currency BTWBedragTarief1() const { return mBTWBedragTarief1; }
    Currency BTWBedragTarief2() const { return mBTWBedragTarief2; }

    qint32 GetID() const override { return mFactuurArtikelID; }
    void SetID(qint32 pId) override { mFactuurArtikelID = pId; }
    void SetPersistentData(RecordSet& pRecordSet) const override;
    void CopyData(const RecordSet& pRecordSet) override;

private:
    qint32 mFactuurId = 0;
    qint32 martikelID = 0;
    Currency mTotaalPrijs;
    double mAantal = 0.0;
    double mBTWTarief = 0.0;
    Currency mBTWBedragTarief1;
    Currency mBTWBedragTarief2;
    double mKorting = 0.0;
    Currency mKortingsBedrag;
    Currency mPrijs;
    qint32 mFactuurArtikelID = 0;
    bool mVoorraadNegatief = false;
    qint32 mVoorraad = 0;
};
