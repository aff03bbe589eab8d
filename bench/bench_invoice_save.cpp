// Saves a new invoice of 200 lines through the invoice save road, and saves it
// again with 100 changed lines; the same 200 rows written with bare prepared
// statements in one transaction are the baseline, in the same run.
#include "BenchDatabase.h"
#include "data/Connection.h"
#include "data/clsObjFactuur.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Lines per invoice; the fixture makes exactly this many articles, one per line.
constexpr int kLines = 200;
// The resave changes every second line (0, 2, ..., 198), so kChanged × 2 must not exceed kLines.
constexpr int kChanged = 100;
// Nine rounds; each result is the median, the fifth smallest.
constexpr int kRounds = 9;

struct Fixture {
    qint32 klant = 0;
    qint32 btw = 0;
    std::vector<qint32> articles;
};

// Makes one customer, reads its id back as the largest KlantID, takes a BTWId from the rows with
// Zichtbaar = 1, and inserts 200 articles in one transaction. The articles are read in id order,
// so articles[i] belongs to line i.
Fixture fill()
{
    Connection& c = gobjConnectie();
    Fixture f;
    c.write(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Bench BV', 1)"));
    f.klant = c.select(QStringLiteral("SELECT max(KlantID) AS k FROM Klant")).Long(u"k");
    f.btw = c.select(QStringLiteral("SELECT BTWId FROM BTW WHERE Zichtbaar = 1")).Long(u"BTWId");
    c.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < kLines; ++i)
        c.write(QStringLiteral(
                    "INSERT INTO Artikel (Nummer, Omschrijving, Prijs, BTWTarief, Zichtbaar) VALUES (?, ?, ?, 1, 1)"),
            {QString::number(i), QStringLiteral("Artikel %1").arg(i), qlonglong(12500 + i)});
    c.exec(QStringLiteral("COMMIT"));
    const RecordSet rs = c.select(QStringLiteral("SELECT ArtikelID FROM Artikel ORDER BY ArtikelID"));
    for (int r = 0; r < rs.RecordCount(); ++r) f.articles.push_back(rs.valueAt(r, 0).toInt());
    return f;
}

// Line values follow i. For example, i = 3 gives price raw 12503, quantity 4 (1 + 3 % 7), discount
// 10 (3 % 3 == 0) and VAT rate 9 (odd i); i = 0 gives quantity 1, discount 10 and rate 21.
std::shared_ptr<clsObjArtikelPerFactuur> editedLine(qint32 artikel, int i)
{
    auto line = std::make_shared<clsObjArtikelPerFactuur>();
    line->setArtikelID(artikel);
    line->setPrijs(Currency::fromRaw(12500 + i));
    line->setAantal(1 + i % 7);
    line->setKorting(i % 3 == 0 ? 10 : 0);
    line->setBTWTarief(i % 2 == 0 ? 21 : 9);
    line->setTotaalPrijs(clsObjArtikelPerFactuur::lineTotal(line->Prijs(), line->Aantal(), line->Korting()));
    return line;
}

// Fills the invoice untimed; only OpslaanFactuur is timed. nsecsElapsed / 1e6 keeps fractions of a
// millisecond. Every round's invoice gets number "1".
double engineSave(const Fixture& f, clsObjFactuur& factuur)
{
    factuur.setNummer(QStringLiteral("1"));
    factuur.setDatum(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    factuur.setBTWId(f.btw);
    factuur.setKlantID(f.klant);
    factuur.LaadKlant();
    factuur.LaadArtikelenPerFactuur();
    for (int i = 0; i < kLines; ++i) factuur.ArtikelenPerFactuur()->append(editedLine(f.articles[i], i));
    QElapsedTimer t;
    t.start();
    factuur.OpslaanFactuur();
    return t.nsecsElapsed() / 1e6;
}

double engineResave(clsObjFactuur& factuur)
{
    const auto lines = factuur.ArtikelenPerFactuur();
    for (int i = 0; i < kChanged; ++i) (*lines)[i * 2]->setAantal((*lines)[i * 2]->Aantal() + 1);
    QElapsedTimer t;
    t.start();
    factuur.OpslaanFactuur();
    return t.nsecsElapsed() / 1e6;
}

// The timing includes the prepares. The invoice row, its 200 lines and the totals update all go in
// one transaction.
double bareSave(const Fixture& f)
{
    QElapsedTimer t;
    t.start();
    QSqlDatabase db = gobjConnectie().database();
    QSqlQuery q(db);
    q.exec(QStringLiteral("BEGIN"));
    q.prepare(QStringLiteral("INSERT INTO Factuur (Nummer, KlantId, Datum, Klantnaam, TotaalPrijs, TotaalPrijsExBTW, BTWId) "
                             "VALUES ('1', ?, '2024-03-15 10:00:00', 'Bench BV', 0, 0, ?)"));
    q.addBindValue(f.klant);
    q.addBindValue(f.btw);
    q.exec();
    // The new invoice's FactuurID, used for every line and for the totals update.
    const qlonglong factuurId = q.lastInsertId().toLongLong();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO ArtikelPerFactuur (FactuurId, ArtikelId, Aantal, TotaalPrijs, BTWTarief, "
                                  "BTWBedragTarief1, BTWBedragTarief2, Korting, Kortingsbedrag, Prijs) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    Currency ex, incl;
    for (int i = 0; i < kLines; ++i) {
        const auto e = editedLine(f.articles[i], i);
        const Currency total = clsObjArtikelPerFactuur::lineTotal(e->Prijs(), e->Aantal(), e->Korting());
        const Currency vat = clsObjArtikelPerFactuur::vatAmount(total, e->BTWTarief());
        // A line's VAT goes in BTWBedragTarief1 when the rate is 21, otherwise in
        // BTWBedragTarief2; the other column gets 0.
        const bool slot1 = e->BTWTarief() == 21;
        insert.addBindValue(factuurId);
        insert.addBindValue(e->artikelID());
        insert.addBindValue(e->Aantal());
        insert.addBindValue(total.raw());
        insert.addBindValue(e->BTWTarief());
        insert.addBindValue(slot1 ? vat.raw() : 0);
        insert.addBindValue(slot1 ? 0 : vat.raw());
        insert.addBindValue(e->Korting());
        insert.addBindValue(clsObjArtikelPerFactuur::discountAmount(e->Prijs(), e->Aantal(), e->Korting()).raw());
        insert.addBindValue(e->Prijs().raw());
        insert.exec();
        // The ex-VAT total sums the line totals; the total with VAT adds each line's VAT to it.
        ex += total;
        incl += total + vat;
    }
    q.prepare(QStringLiteral("UPDATE Factuur SET TotaalPrijs = ?, TotaalPrijsExBTW = ? WHERE FactuurID = ?"));
    q.addBindValue(incl.raw());
    q.addBindValue(ex.raw());
    q.addBindValue(factuurId);
    q.exec();
    q.exec(QStringLiteral("COMMIT"));
    return t.nsecsElapsed() / 1e6;
}

// Sorts a copy and takes the middle element; with nine values that is index 4.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const BenchDatabase database;
    const Fixture f = fill();

    std::vector<double> save, resave, bare;
    for (int round = 0; round < kRounds; ++round) {
        // A new invoice object each round; its save and resave are timed on the same object.
        clsObjFactuur factuur;
        save.push_back(engineSave(f, factuur));
        // Any other line count ends the run with 1 before the resave indexes the lines.
        if (factuur.ArtikelenPerFactuur()->size() != kLines) return 1;
        resave.push_back(engineResave(factuur));
        bare.push_back(bareSave(f));
    }
    std::printf("BENCH save_200_lines_ms %.1f\n", median(save));
    std::printf("BENCH save_200_lines_bare_ms %.1f\n", median(bare));
    std::printf("BENCH resave_100_changed_ms %.1f\n", median(resave));
    return 0;
}
