/*
 * Moves a customer between its object and a record set. CopyData reads every column including
 * KlantID, and SetPersistentData writes every column but the key.
 */
#include "data/clsObjKlant.h"

void clsObjKlant::CopyData(const RecordSet& rs)
{
    // A record set at its end leaves the customer untouched, which is how LaadKlant keeps only the
    // key when no row matches.
    if (rs.isEOF()) return;
    // Built once and passed as the second argument of Text for Postcode and Telefoon, unlike the
    // other text columns.
    static const QString zero = QStringLiteral("0");
    mKlantID = rs.Long(u"KlantID");
    mDebiteurNummer = rs.Long(u"DebiteurNummer");
    mBedrijfsnaam = rs.Text(u"Bedrijfsnaam");
    mEmail = rs.Text(u"Email");
    mFax = rs.Text(u"Fax");
    mVoorletters = rs.Text(u"Voorletters");
    mTussenvoegsel = rs.Text(u"Tussenvoegsel");
    mAchternaam = rs.Text(u"Achternaam");
    mAdres = rs.Text(u"Adres");
    mPlaats = rs.Text(u"Plaats");
    mLand = rs.Text(u"Land");
    mPostcode = rs.Text(u"Postcode", zero);
    mTelefoon = rs.Text(u"Telefoon", zero);
    mZichtbaar = rs.Bool(u"Zichtbaar");
    // This flag decides, when an invoice is saved, whether the customer's lines get a VAT amount
    // of 0.
    mBTW = rs.Bool(u"BTW");
    mDhr = rs.Bool(u"Dhr");
    mExtra = rs.Text(u"Extra");
}

void clsObjKlant::SetPersistentData(RecordSet& rs) const
{
    rs.SetLong(u"DebiteurNummer", mDebiteurNummer);
    rs.SetText(u"Bedrijfsnaam", mBedrijfsnaam);
    rs.SetText(u"Fax", mFax);
    rs.SetText(u"Email", mEmail);
    rs.SetText(u"Voorletters", mVoorletters);
    rs.SetText(u"Tussenvoegsel", mTussenvoegsel);
    rs.SetText(u"Achternaam", mAchternaam);
    rs.SetText(u"Adres", mAdres);
    rs.SetText(u"Plaats", mPlaats);
    rs.SetText(u"Land", mLand);
    rs.SetText(u"Postcode", mPostcode);
    rs.SetText(u"Telefoon", mTelefoon);
    rs.SetBool(u"Zichtbaar", mZichtbaar);
    rs.SetBool(u"BTW", mBTW);
    rs.SetBool(u"Dhr", mDhr);
    rs.SetText(u"Extra", mExtra);
}
