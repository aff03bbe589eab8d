/*
 * Copies an article between its object fields and a row of table Artikel.
 */
#include "data/clsObjArtikel.h"

void clsObjArtikel::CopyData(const RecordSet& rs)
{
    // Without a current row the fields keep their values.
    if (rs.isEOF()) return;
    martikelID = rs.Long(u"ArtikelID");
    mNummer = rs.Text(u"Nummer");
    mOmschrijving = rs.Text(u"Omschrijving");
    mEenheid = rs.Text(u"Eenheid");
    mVoorraad = rs.Long(u"Voorraad");
    mPrijs = rs.Money(u"Prijs");
    mNegatief = rs.Bool(u"NegVoorToestaan");
    mBTWTarief = rs.Integer(u"BTWTarief");
    mZichtbaar = rs.Bool(u"Zichtbaar");
    // GeenVoorraad is one of the columns the start-up upgrade adds to older files.
    mGeenVoorraad = rs.Bool(u"GeenVoorraad");
}

// ArtikelID is never assigned here. The key comes back from the insert, and for an update or
// delete it is read from the row itself.
void clsObjArtikel::SetPersistentData(RecordSet& rs) const
{
    rs.SetText(u"Nummer", mNummer);
    rs.SetText(u"Omschrijving", mOmschrijving);
    rs.SetText(u"Eenheid", mEenheid);
    rs.SetMoney(u"Prijs", mPrijs);
    rs.SetLong(u"Voorraad", mVoorraad);
    rs.SetInteger(u"BTWTarief", mBTWTarief);
    rs.SetBool(u"NegVoorToestaan", mNegatief);
    rs.SetBool(u"Zichtbaar", mZichtbaar);
    rs.SetBool(u"GeenVoorraad", mGeenVoorraad);
}
