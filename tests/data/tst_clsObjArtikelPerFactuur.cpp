// The invoice line: columns and Null defaults, 32-bit keys, the article read
// afresh, and the choice of the VAT slot by the invoice's own rate pair.
#include "data/clsObjArtikelPerFactuur.h"
#include "data/clsObjFactuur.h"
#include "platform/AppError.h"
#include "support/InvoiceFixture.h"
#include "support/TestDatabase.h"

#include <QtTest>

using namespace InvoiceFixture;

class tst_clsObjArtikelPerFactuur : public QObject {
    Q_OBJECT

private slots:
    void storesAndLoadsEveryColumn();
    void nullColumnsReadAsZero();
    void articleIsReadAfreshOnEveryCall();
    void vatSlotFollowsTheInvoicesRatePair_data();
    void vatSlotFollowsTheInvoicesRatePair();
    void missingInvoiceOrPairSendsEveryAmountToSlot1();
    void zeroAmountClearsBothSlots();
    void btwBedragReadsSlot1UnlessZero_data();
    void btwBedragReadsSlot1UnlessZero();
};

void tst_clsObjArtikelPerFactuur::storesAndLoadsEveryColumn()
{
    TestDatabase db;
    // Keys beyond 16 bits, which every business reaches in time.
    const qint32 artikel = addArticle(db, QStringLiteral("Schroef"), 40000);
    clsObjArtikelPerFactuur line;
    line.setFactuurId(2000000000);
    line.setArtikelID(artikel);
    line.setAantal(2.5);
    // 337500 units of 1/10,000 read back as "33.7500", and 125000 as "12.5000".
    line.setTotaalPrijs(Currency::fromRaw(337500));
    line.setBTWTarief(21);
    line.setKorting(10);
    line.setKortingsBedrag(Currency::fromRaw(37500));
    line.setPrijs(Currency::fromRaw(125000));
    line.setVoorraad(7);
    line.setVoorraadNegatief(true);
    line.Opslaan();
    QVERIFY(line.FactuurArtikelID() != 0);

    const auto lines = clsObjArtikelPerFactuur().OphalenLijst(QStringLiteral("FactuurId=? AND ArtikelId=?"),
                                                               {2000000000, 40000});
    QCOMPARE(lines.size(), 1);
    const clsObjArtikelPerFactuur& loaded = *lines.first();
    QCOMPARE(loaded.FactuurArtikelID(), line.FactuurArtikelID());
    QCOMPARE(loaded.FactuurId(), 2000000000);
    QCOMPARE(loaded.artikelID(), 40000);
    QCOMPARE(loaded.Aantal(), 2.5);
    QCOMPARE(loaded.TotaalPrijs().toPlainString(), QStringLiteral("33.7500"));
    QCOMPARE(loaded.BTWTarief(), 21.0);
    QCOMPARE(loaded.Korting(), 10.0);
    QCOMPARE(loaded.KortingsBedrag().toPlainString(), QStringLiteral("3.7500"));
    QCOMPARE(loaded.Prijs().toPlainString(), QStringLiteral("12.5000"));
    // The copies of the article's stock data are never stored.
    QCOMPARE(loaded.Voorraad(), 0);
    QCOMPARE(loaded.VoorraadNegatief(), false);
    // Artikel() loads the article by the line's key, so its description comes from the Artikel
    // row.
    QCOMPARE(loaded.Artikel()->Omschrijving(), QStringLiteral("Schroef"));

    // Amounts are stored as whole 1/10,000 units.
    QCOMPARE(db.scalar(QStringLiteral("SELECT typeof(TotaalPrijs) || ':' || TotaalPrijs FROM ArtikelPerFactuur")).toString(),
             QStringLiteral("integer:337500"));
}

void tst_clsObjArtikelPerFactuur::nullColumnsReadAsZero()
{
    TestDatabase db;
    // Only FactuurId is named, and it is NULL. Every other column is NULL too, except the key that
    // the table assigns.
    db.exec(QStringLiteral("INSERT INTO ArtikelPerFactuur (FactuurId) VALUES (NULL)"));
    const auto lines = clsObjArtikelPerFactuur().OphalenLijst(QString());
    QCOMPARE(lines.size(), 1);
    const clsObjArtikelPerFactuur& line = *lines.first();
    QVERIFY(line.FactuurArtikelID() != 0);
    QCOMPARE(line.FactuurId(), 0);
    QCOMPARE(line.artikelID(), 0);
    QCOMPARE(line.Aantal(), 0.0);
    QCOMPARE(line.TotaalPrijs(), Currency());
    QCOMPARE(line.BTWTarief(), 0.0);
    QCOMPARE(line.BTWBedragTarief1(), Currency());
    QCOMPARE(line.BTWBedragTarief2(), Currency());
    QCOMPARE(line.Korting(), 0.0);
    QCOMPARE(line.KortingsBedrag(), Currency());
    QCOMPARE(line.Prijs(), Currency());
}

void tst_clsObjArtikelPerFactuur::articleIsReadAfreshOnEveryCall()
{
    TestDatabase db;
    const qint32 artikel = addArticle(db, QStringLiteral("Moer"));
    clsObjArtikelPerFactuur line;
    line.setArtikelID(artikel);

    const auto first = line.Artikel();
    QCOMPARE(first->Omschrijving(), QStringLiteral("Moer"));
    db.exec(QStringLiteral("UPDATE Artikel SET Omschrijving = 'Bout' WHERE ArtikelID = ?"), {artikel});
    const auto second = line.Artikel();
    QCOMPARE(second->Omschrijving(), QStringLiteral("Bout"));
    // Each call returns a new object read from the database. The first keeps the description it
    // was read with.
    QVERIFY(first != second);
    QCOMPARE(first->Omschrijving(), QStringLiteral("Moer"));

    // No such article: the key is kept, the rest is blank.
    line.setArtikelID(artikel + 1);
    const auto missing = line.Artikel();
    QCOMPARE(missing->artikelID(), artikel + 1);
    QVERIFY(missing->Omschrijving().isEmpty());
    QCOMPARE(missing->Prijs(), Currency());
}

void tst_clsObjArtikelPerFactuur::vatSlotFollowsTheInvoicesRatePair_data()
{
    // R1 and R2 are the invoice's rate pair and T is the line's rate. An exact match to R1 wins
    // first, then one to R2; otherwise the nearer rate wins, and a tie goes to slot 1.
    QTest::addColumn<double>("R1");
    QTest::addColumn<double>("R2");
    QTest::addColumn<double>("T");
    QTest::addColumn<int>("slot");

    QTest::newRow("equal to rate 1") << 21.0 << 9.0 << 21.0 << 1;
    QTest::newRow("equal to rate 2") << 21.0 << 9.0 << 9.0 << 2;
    // The slot follows the position in the pair, not the size: 21 matches R2 here and so goes to
    // slot 2.
    QTest::newRow("rate 2 listed first") << 9.0 << 21.0 << 21.0 << 2;
    QTest::newRow("both rates equal") << 9.0 << 9.0 << 9.0 << 1;
    // 19 is 2 away from 21 and 10 away from 9, so it goes to slot 1.
    QTest::newRow("nearer rate 1") << 21.0 << 9.0 << 19.0 << 1;
    QTest::newRow("nearer rate 2") << 21.0 << 9.0 << 10.0 << 2;
    // 15 is 5 away from both 20 and 10, so the tie goes to slot 1.
    QTest::newRow("halfway goes to 1") << 20.0 << 10.0 << 15.0 << 1;
    QTest::newRow("old rate 19 on a 21/6 pair") << 21.0 << 6.0 << 19.0 << 1;
    QTest::newRow("old rate 6 on a 21/9 pair") << 21.0 << 9.0 << 6.0 << 2;
    QTest::newRow("zero percent") << 21.0 << 9.0 << 0.0 << 2;
    // 30 is 21 away from 9 and 9 away from 21 (R2), so it goes to slot 2.
    QTest::newRow("above both") << 9.0 << 21.0 << 30.0 << 2;
}

void tst_clsObjArtikelPerFactuur::vatSlotFollowsTheInvoicesRatePair()
{
    QFETCH(double, R1);
    QFETCH(double, R2);
    QFETCH(double, T);
    QFETCH(int, slot);

    TestDatabase db;
    // The current pair differs, so only the invoice's own pair can give the answer.
    db.exec(QStringLiteral("UPDATE BTW SET BTW1 = 50, BTW2 = 40"));
    const qint32 pair = addVatPair(db, R1, R2);
    db.exec(QStringLiteral("INSERT INTO Factuur (Nummer, BTWId) VALUES ('1', ?)"), {pair});
    clsObjArtikelPerFactuur line;
    line.setFactuurId(lastKey(db, QStringLiteral("Factuur")));
    line.setBTWTarief(T);

    const Currency amount = Currency::fromRaw(125000);
    // The whole amount goes to one slot, and the other slot reads as zero.
    line.setBTWBedrag(amount);
    QCOMPARE(line.BTWBedragTarief1(), slot == 1 ? amount : Currency());
    QCOMPARE(line.BTWBedragTarief2(), slot == 2 ? amount : Currency());
    QCOMPARE(line.BTWBedrag(), amount);
    // vatSlot applies the same rule without the database, to the numbers in the row.
    QCOMPARE(clsObjArtikelPerFactuur::vatSlot(T, R1, R2), slot);
}

void tst_clsObjArtikelPerFactuur::missingInvoiceOrPairSendsEveryAmountToSlot1()
{
    TestDatabase db;
    clsObjArtikelPerFactuur line;
    line.setBTWTarief(9);
    // With no invoice behind the key, the amount goes to slot 1 whatever the rate.
    line.setFactuurId(4711); // no such invoice
    line.setBTWBedrag(Currency::fromRaw(500));
    QCOMPARE(line.BTWBedragTarief1(), Currency::fromRaw(500));
    QCOMPARE(line.BTWBedragTarief2(), Currency());

    // The invoice exists this time, but its BTWId points to no pair, which again means slot 1.
    db.exec(QStringLiteral("INSERT INTO Factuur (Nummer, BTWId) VALUES ('1', 4711)")); // no such pair
    line.setFactuurId(lastKey(db, QStringLiteral("Factuur")));
    line.setBTWBedrag(Currency::fromRaw(700));
    QCOMPARE(line.BTWBedragTarief1(), Currency::fromRaw(700));
    QCOMPARE(line.BTWBedragTarief2(), Currency());
}

void tst_clsObjArtikelPerFactuur::zeroAmountClearsBothSlots()
{
    TestDatabase db;
    db.exec(QStringLiteral("INSERT INTO Factuur (Nummer, BTWId) VALUES ('1', ?)"), {currentVatPair(db)});
    clsObjArtikelPerFactuur line;
    line.setFactuurId(lastKey(db, QStringLiteral("Factuur")));
    line.setBTWTarief(9);
    line.setBTWBedrag(Currency::fromRaw(900));
    // A rate of 9 lands in slot 2 under the current pair.
    QCOMPARE(line.BTWBedragTarief2(), Currency::fromRaw(900));
    // A zero amount clears both slots, so the earlier 900 in slot 2 does not stay behind.
    line.setBTWBedrag(Currency());
    QCOMPARE(line.BTWBedragTarief1(), Currency());
    QCOMPARE(line.BTWBedragTarief2(), Currency());
}

void tst_clsObjArtikelPerFactuur::btwBedragReadsSlot1UnlessZero_data()
{
    QTest::addColumn<qint64>("slot1");
    QTest::addColumn<qint64>("slot2");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("slot 1 only") << qint64(70875) << qint64(0) << qint64(70875);
    QTest::newRow("slot 2 only") << qint64(0) << qint64(125000) << qint64(125000);
    // BTWBedrag returns slot 1 unless it is zero, and then slot 2. The negative -30000 is not
    // zero, so it wins over 50000.
    QTest::newRow("both filled, slot 1 wins") << qint64(-30000) << qint64(50000) << qint64(-30000);
    QTest::newRow("both zero") << qint64(0) << qint64(0) << qint64(0);
}

void tst_clsObjArtikelPerFactuur::btwBedragReadsSlot1UnlessZero()
{
    QFETCH(qint64, slot1);
    QFETCH(qint64, slot2);
    QFETCH(qint64, expected);
    TestDatabase db;
    // Both slots are written directly in SQL, because setBTWBedrag always leaves one of them zero.
    db.exec(QStringLiteral("INSERT INTO ArtikelPerFactuur (FactuurId, BTWBedragTarief1, BTWBedragTarief2) VALUES (1, ?, ?)"),
            {slot1, slot2});
    const auto lines = clsObjArtikelPerFactuur().OphalenLijst(QStringLiteral("FactuurId=?"), {1});
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first()->BTWBedrag(), Currency::fromRaw(expected));
}

QTEST_GUILESS_MAIN(tst_clsObjArtikelPerFactuur)
#include "tst_clsObjArtikelPerFactuur.moc"
