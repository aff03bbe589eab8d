#include "data/clsObjFactuur.h"

#include "data/Connection.h"
#include "data/clsDatabase.h"
#include "data/clsObjBTW.h"
#include "platform/AppError.h"
#include "platform/Clock.h"

#include <QHash>
#include <QSet>

QDateTime clsObjFactuur::zeroDate()
{
    // Held like every date read from the database: its date and clock time in
    // UTC. Built once, since a local time makes Qt look up the time zone for
    // every invoice object a list creates.
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return zero;
}

const clsObjKlant& clsObjFactuur::requiredCustomer() const
{
    return *requireObject(mKlant, "clsObjFactuur");
}

void clsObjFactuur::LaadKlant()
{
    mKlant = std::make_shared<clsObjKlant>();
    mKlant->setKlantID(mKlantID);
    mKlant->Ophalen();
}

void clsObjFactuur::LaadArtikelenPerFactuur()
{
    if (mFactuurId != 0) {
        // In the order the lines were stored, whatever index the query uses.
        mArtikelenPerFactuur = std::make_shared<LineList>(clsObjArtikelPerFactuur().OphalenLijst(
            QStringLiteral("FactuurId=? ORDER BY FactuurArtikelID"), {mFactuurId}));
    } else {
        mArtikelenPerFactuur = std::make_shared<LineList>();
    }
}

bool clsObjFactuur::OpslaanFactuur(const std::function<bool()>& mayWrite)
{
    const clsObjKlant& klant = requiredCustomer();
    requireObject(mArtikelenPerFactuur, "clsObjFactuur");

    // What the save changes in the object, put back when it fails so that the
    // user can mend the cause and save the same edits again.
    const qint32 keyBefore = mFactuurId;
    const qint32 klantIdBefore = mKlantID;
    const std::shared_ptr<LineList> editedLines = mArtikelenPerFactuur;
    const Currency totalBefore = mTotaalPrijs;
    const Currency totalExBefore = mTotaalPrijsExBTW;

    clsDatabase().MaakConnectie();
    try {
        // The engine's own row writes become savepoints inside this one. It
        // holds the file's write lock from the start, so that what mayWrite
        // reads still holds at the first write.
        Transaction transaction(Transaction::Immediate);
        if (mayWrite && !mayWrite()) return false;
        mKlantID = klant.KlantID();
        if (mFactuurId != 0)
            Bijwerken();
        else
            Opslaan();

        OpslaanArtikelenPerFactuur();

        Currency sumExBTW;
        Currency sumInclBTW;
        for (const auto& line : *mArtikelenPerFactuur) {
            sumExBTW += line->TotaalPrijs();
            sumInclBTW += line->TotaalPrijs();
            sumInclBTW += line->BTWBedrag();
        }
        mTotaalPrijs = sumInclBTW;
        mTotaalPrijsExBTW = sumExBTW;
        Bijwerken();
        transaction.commit();
    } catch (...) {
        mFactuurId = keyBefore;
        mKlantID = klantIdBefore;
        mArtikelenPerFactuur = editedLines;
        mTotaalPrijs = totalBefore;
        mTotaalPrijsExBTW = totalExBefore;
        throw;
    }
    return true;
}

void clsObjFactuur::OpslaanArtikelenPerFactuur()
{
    const std::shared_ptr<LineList> edited = mArtikelenPerFactuur;
    LaadArtikelenPerFactuur();
    const std::shared_ptr<LineList> stored = mArtikelenPerFactuur;

    // Lines are matched by article key only; the first edited line of an
    // article is the one that counts.
    QHash<qint32, const clsObjArtikelPerFactuur*> editedByArticle;
    for (const auto& e : *edited) {
        const auto& line = *requireObject(e, "clsObjFactuur");
        if (!editedByArticle.contains(line.artikelID())) editedByArticle.insert(line.artikelID(), &line);
    }
    QSet<qint32> storedArticles;
    for (const auto& s : *stored) storedArticles.insert(s->artikelID());

    // The VAT slot of a line is chosen by the rates of this invoice's own pair,
    // as its row was just written; read once for all lines.
    clsObjBTW invoicePair;
    invoicePair.setBTWId(mBTWId);
    invoicePair.Ophalen();

    const auto vatFor = [this](Currency lineTotal, double percentage) {
        return requiredCustomer().BTW() ? Currency() : clsObjArtikelPerFactuur::vatAmount(lineTotal, percentage);
    };

    const clsObjArtikelPerFactuur finder;
    for (const auto& s : *stored) {
        const clsObjArtikelPerFactuur* e = editedByArticle.value(s->artikelID(), nullptr);
        const auto rows = finder.OphalenLijst(QStringLiteral("FactuurId=? AND ArtikelId=? ORDER BY FactuurArtikelID"),
                                              {mFactuurId, s->artikelID()});
        if (rows.isEmpty()) continue;
        clsObjArtikelPerFactuur& t = *rows.first();
        if (!e) {
            t.Verwijderen();
            continue;
        }
        // The row keeps its unit price, VAT percentage, invoice and article.
        t.setAantal(e->Aantal());
        t.setTotaalPrijs(clsObjArtikelPerFactuur::lineTotal(e->Prijs(), e->Aantal(), e->Korting()));
        t.setKorting(e->Korting());
        t.setKortingsBedrag(clsObjArtikelPerFactuur::discountAmount(e->Prijs(), e->Aantal(), e->Korting()));
        t.setBTWBedrag(vatFor(t.TotaalPrijs(), t.BTWTarief()), invoicePair);
        t.Bijwerken();
    }

    for (const auto& e : *edited) {
        if (storedArticles.contains(e->artikelID())) continue;
        clsObjArtikelPerFactuur n;
        n.setFactuurId(mFactuurId);
        n.setArtikelID(e->artikelID());
        n.setAantal(e->Aantal());
        n.setBTWTarief(e->BTWTarief());
        // The VAT comes from the line total computed here, so a new row is
        // always consistent whatever total the edited line carried.
        const Currency total = clsObjArtikelPerFactuur::lineTotal(e->Prijs(), e->Aantal(), e->Korting());
        n.setBTWBedrag(vatFor(total, n.BTWTarief()), invoicePair);
        n.setTotaalPrijs(total);
        n.setKorting(e->Korting());
        n.setKortingsBedrag(clsObjArtikelPerFactuur::discountAmount(e->Prijs(), e->Aantal(), e->Korting()));
        n.setPrijs(e->Prijs());
        n.Opslaan();
    }

    LaadArtikelenPerFactuur();
}

void clsObjFactuur::CopyData(const RecordSet& rs)
{
    if (rs.isEOF()) return;
    mFactuurId = rs.Long(u"FactuurID");
    mNummer = rs.Text(u"Nummer", QStringLiteral("0"));
    mKlantID = rs.Long(u"KlantId");
    mDatum = rs.IsNull(u"Datum") ? currentDateTime() : rs.Date(u"Datum", QDateTime());
    mKlantnaam = rs.Text(u"Klantnaam");
    mTotaalPrijs = rs.Money(u"TotaalPrijs");
    mTotaalPrijsExBTW = rs.Money(u"TotaalPrijsExBTW");
    mBTWId = rs.Long(u"BTWId");
}

void clsObjFactuur::SetPersistentData(RecordSet& rs) const
{
    const clsObjKlant& klant = requiredCustomer();
    rs.SetText(u"Nummer", mNummer);
    rs.SetLong(u"KlantId", klant.KlantID());
    rs.SetDate(u"Datum", mDatum);
    rs.SetText(u"Klantnaam", klant.Bedrijfsnaam());
    rs.SetMoney(u"TotaalPrijs", mTotaalPrijs);
    rs.SetMoney(u"TotaalPrijsexbtw", mTotaalPrijsExBTW);
    rs.SetLong(u"BTWId", mBTWId);
}
