/*
 * Works out an invoice line's amounts and maps the line to its row. The line total, the discount
 * and the VAT are computed in double and rounded back through Currency::fromDouble. The VAT amount
 * goes into one of two slots, picked by which of the invoice's two VAT rates the line's rate
 * equals or lies nearest to. Artikel and the one-argument setBTWBedrag read related rows from the
 * database on every call.
 */
#include "data/clsObjArtikelPerFactuur.h"

#include "data/clsObjBTW.h"
#include "data/clsObjFactuur.h"

#include <cmath>

Currency clsObjArtikelPerFactuur::lineTotal(Currency price, double quantity, double discount)
{
    // Example: price 10.00, quantity 3 and discount 10 give 30 × 0.9 = 27.00.
    return Currency::fromDouble((price.toDouble() * quantity) * ((100.0 - discount) / 100.0));
}

Currency clsObjArtikelPerFactuur::discountAmount(Currency price, double quantity, double discount)
{
    // With the same numbers this gives 30 × 0.1 = 3.00, so total and discount add up to the
    // undiscounted 30.00.
    return Currency::fromDouble((price.toDouble() * quantity) * (discount / 100.0));
}

Currency clsObjArtikelPerFactuur::vatAmount(Currency lineTotal, double vatPercentage)
{
    // Example: a total of 27.00 at 21 gives 5.67.
    return Currency::fromDouble(lineTotal.toDouble() * (vatPercentage / 100.0));
}

int clsObjArtikelPerFactuur::vatSlot(double T, double R1, double R2)
{
    // Exact matches are tried first. Otherwise the nearer rate wins: T 9 with R1 6 and R2 21 gives
    // distances 3 and 12, so slot 1, and a tie also goes to slot 1.
    if (T == R1) return 1;
    if (T == R2) return 2;
    const double d1 = std::fabs(T - R1);
    const double d2 = std::fabs(T - R2);
    return d2 < d1 ? 2 : 1;
}

std::shared_ptr<clsObjArtikel> clsObjArtikelPerFactuur::Artikel() const
{
    // Each call makes and loads a new article, so changes to an earlier result are not seen here.
    auto artikel = std::make_shared<clsObjArtikel>();
    artikel->setArtikelID(martikelID);
    artikel->Ophalen();
    return artikel;
}

void clsObjArtikelPerFactuur::setBTWBedrag(Currency curBTWBedrag)
{
    clsObjFactuur factuur;
    factuur.setFactuurId(mFactuurId);
    // The invoice is read and then its VAT pair, two reads per call. The two-argument form skips
    // them when the pair is at hand.
    factuur.Ophalen();
    clsObjBTW btw;
    btw.setBTWId(factuur.BTWId());
    btw.Ophalen();
    setBTWBedrag(curBTWBedrag, btw);
}

void clsObjArtikelPerFactuur::setBTWBedrag(Currency curBTWBedrag, const clsObjBTW& invoicePair)
{
    if (vatSlot(mBTWTarief, invoicePair.BTW1(), invoicePair.BTW2()) == 1) {
        mBTWBedragTarief1 = curBTWBedrag;
        // The other slot is set to zero, so only one slot holds an amount.
        mBTWBedragTarief2 = Currency();
    } else {
        mBTWBedragTarief1 = Currency();
        mBTWBedragTarief2 = curBTWBedrag;
    }
}

void clsObjArtikelPerFactuur::CopyData(const RecordSet& rs)
{
    if (rs.isEOF()) return;
    // The line's own key is read here, but SetPersistentData never writes it back.
    mFactuurArtikelID = rs.Long(u"FactuurArtikelID");
    mFactuurId = rs.Long(u"FactuurID");
    martikelID = rs.Long(u"ArtikelID");
    mAantal = rs.Double(u"Aantal");
    mTotaalPrijs = rs.Money(u"TotaalPrijs");
    mBTWTarief = rs.Double(u"BTWTarief");
    mBTWBedragTarief1 = rs.Money(u"BTWBedragTarief1");
    mBTWBedragTarief2 = rs.Money(u"BTWBedragTarief2");
    mKorting = rs.Double(u"Korting");
    mKortingsBedrag = rs.Money(u"Kortingsbedrag");
    mPrijs = rs.Money(u"Prijs");
}

void clsObjArtikelPerFactuur::SetPersistentData(RecordSet& rs) const
{
    rs.SetLong(u"FactuurId", mFactuurId);
    rs.SetLong(u"ArtikelId", martikelID);
    rs.SetDouble(u"Aantal", mAantal);
    rs.SetMoney(u"TotaalPrijs", mTotaalPrijs);
    rs.SetDouble(u"BTWTarief", mBTWTarief);
    rs.SetMoney(u"BTWBedragTarief1", mBTWBedragTarief1);
    rs.SetMoney(u"BTWBedragTarief2", mBTWBedragTarief2);
    rs.SetDouble(u"Korting", mKorting);
    rs.SetMoney(u"Kortingsbedrag", mKortingsBedrag);
    rs.SetMoney(u"Prijs", mPrijs);
}
