/*
 * Copies the company settings between the object and a record set. CopyData reads every column,
 * the key included, while SetPersistentData writes every column except InstellingenId. Both
 * methods use the same column names, even the lower-case "land", so a column added to one must be
 * added to the other.
 */
#include "data/clsObjInstellingen.h"

void clsObjInstellingen::CopyData(const RecordSet& rs)
{
    // A record set at its end copies nothing, so the object keeps its values. Ophalen on a missing
    // row depends on this.
    if (rs.isEOF()) return;
    mInstellingenId = rs.Long(u"InstellingenId");
    mBedrijfsnaam = rs.Text(u"Bedrijfsnaam");
    mAdres = rs.Text(u"Adres");
    mPostcode = rs.Text(u"Postcode");
    mPlaats = rs.Text(u"Plaats");
    mLand = rs.Text(u"land");
    mTelefoonnummer = rs.Text(u"Telefoonnummer");
    mFaxnummer = rs.Text(u"Faxnummer");
    mBanknaam = rs.Text(u"Banknaam");
    mBanknummer = rs.Text(u"Banknummer");
    mBTWNummer = rs.Text(u"BTWNummer");
    mKVKNummer = rs.Text(u"KVKNummer");
    mOpmerking = rs.Text(u"Opmerking");
    mLogo = rs.Text(u"Logo");
    mEmail = rs.Text(u"Email");
    mWebSite = rs.Text(u"Website");
    mBetaalTermijn = rs.Integer(u"BetaalTermijn");
    mSjabloon = rs.Integer(u"Sjabloon");
    mMargeLinks = rs.Integer(u"MargeLinks");
    mMargeBoven = rs.Integer(u"MargeBoven");
    mMargeFactuurBoven = rs.Integer(u"MargeFactuurBoven");
    mMargeFactuurOnder = rs.Integer(u"MargeFactuurOnder");
    mFontName = rs.Text(u"FontName", QStringLiteral("0"));
    mFontSize = rs.Single(u"FontSize");
    // The Yes/No column becomes the number 1 or 0. So a reload always gives 0 or 1: a NoSound of 3
    // is saved as Yes and comes back as 1.
    mNoSound = rs.Bool(u"NoSound") ? 1 : 0;
}

void clsObjInstellingen::SetPersistentData(RecordSet& rs) const
{
    // InstellingenId is not written; only the non-key columns go into the row.
    rs.SetText(u"Bedrijfsnaam", mBedrijfsnaam);
    rs.SetText(u"Adres", mAdres);
    rs.SetText(u"Postcode", mPostcode);
    rs.SetText(u"Plaats", mPlaats);
    rs.SetText(u"land", mLand);
    rs.SetText(u"Telefoonnummer", mTelefoonnummer);
    rs.SetText(u"Faxnummer", mFaxnummer);
    rs.SetText(u"Banknaam", mBanknaam);
    rs.SetText(u"Banknummer", mBanknummer);
    rs.SetText(u"BTWNummer", mBTWNummer);
    rs.SetText(u"KVKNummer", mKVKNummer);
    rs.SetText(u"Opmerking", mOpmerking);
    rs.SetText(u"Logo", mLogo);
    rs.SetText(u"Email", mEmail);
    rs.SetText(u"Website", mWebSite);
    rs.SetInteger(u"BetaalTermijn", mBetaalTermijn);
    rs.SetInteger(u"Sjabloon", mSjabloon);
    rs.SetInteger(u"MargeLinks", mMargeLinks);
    rs.SetInteger(u"MargeBoven", mMargeBoven);
    rs.SetInteger(u"MargeFactuurBoven", mMargeFactuurBoven);
    rs.SetInteger(u"MargeFactuurOnder", mMargeFactuurOnder);
    rs.SetText(u"FontName", mFontName);
    rs.SetSingle(u"FontSize", mFontSize);
    // A Yes/No column: any non-zero number is stored as Yes.
    rs.SetBool(u"NoSound", mNoSound != 0);
}
