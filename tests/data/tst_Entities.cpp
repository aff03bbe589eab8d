/*
 * Checks the data entity classes against a test database: how Null columns read back (as empty
 * text, as the text "0", or as zero or false), how fields are written by Bijwerken and Opslaan,
 * and how the VAT pair object picks a percentage by code. Each slot builds its own TestDatabase
 * and seeds rows with raw SQL. It then drives the entity through its setters and Ophalen,
 * Bijwerken, Opslaan or OphalenLijst, and reads the stored columns back with scalar queries.
 * initTestCase makes the Dutch locale the default before any slot runs.
 */
#include "data/clsObjArtikel.h"
#include "data/clsObjBTW.h"
#include "data/clsObjInstellingen.h"
#include "data/clsObjKlant.h"
#include "support/TestDatabase.h"

#include <QTest>

class tst_Entities : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every slot, so any locale-dependent conversion in the entities is exercised
    // under Dutch rules, where the decimal separator is a comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void customerNullsReadAsDefaultsAndZeroTexts()
    {
        TestDatabase db;
        // Only four columns are given, so every other column takes the table's default, or Null
        // where there is none; the asserts below show which fields read such a column as "0" and
        // which as empty text.
        db.exec("INSERT INTO Klant (KlantID, Bedrijfsnaam, Zichtbaar, Extra) VALUES (7, 'Bakker', 1, 'NL001')");
        clsObjKlant k;
        k.setKlantID(7);
        // Set before Ophalen to show that the read replaces the field: the stored Adres overwrites
        // this value instead of leaving it.
        k.setAdres(QStringLiteral("overschreven"));
        k.Ophalen();
        QCOMPARE(k.Bedrijfsnaam(), QStringLiteral("Bakker"));
        // Postcode and Telefoon read a Null as the text "0", while Adres and Email read it as
        // empty text, so the rule differs per field.
        QCOMPARE(k.Postcode(), QStringLiteral("0"));
        QCOMPARE(k.Telefoon(), QStringLiteral("0"));
        QCOMPARE(k.Adres(), QString());
        QCOMPARE(k.Email(), QString());
        QCOMPARE(k.DebiteurNummer(), 0);
        QVERIFY(k.Zichtbaar());
        QVERIFY(!k.BTW());
        QVERIFY(!k.Dhr());
        QCOMPARE(k.Extra(), QStringLiteral("NL001"));

        // The next Bijwerken writes "0"; Extra is written back as it was read.
        k.Bijwerken();
        QCOMPARE(db.scalar("SELECT Postcode FROM Klant WHERE KlantID=7").toString(), QStringLiteral("0"));
        QCOMPARE(db.scalar("SELECT Telefoon FROM Klant WHERE KlantID=7").toString(), QStringLiteral("0"));
        // QString comparison treats a null and an empty string as equal, so this only shows that
        // no text was written into Adres.
        QCOMPARE(db.scalar("SELECT Adres FROM Klant WHERE KlantID=7").toString(), QString());
        QCOMPARE(db.scalar("SELECT Extra FROM Klant WHERE KlantID=7").toString(), QStringLiteral("NL001"));

        // A Null Extra reads as the empty text; an insert writes the field.
        db.exec("INSERT INTO Klant (KlantID, Bedrijfsnaam, Zichtbaar) VALUES (8, 'Zonder', 1)");
        clsObjKlant zonder;
        zonder.setKlantID(8);
        // Set before reading so the assertion shows that Ophalen clears Extra for a Null column
        // and does not keep the earlier value.
        zonder.setExtra(QStringLiteral("overschreven"));
        zonder.Ophalen();
        QCOMPARE(zonder.Extra(), QString());
        clsObjKlant added;
        added.setBedrijfsnaam(QStringLiteral("Nieuw"));
        added.setExtra(QStringLiteral("NL002B01"));
        // Opslaan inserts a new row and leaves its key in KlantID, which the query below binds as
        // its parameter.
        added.Opslaan();
        QCOMPARE(db.scalar("SELECT Extra FROM Klant WHERE KlantID=?", {added.KlantID()}).toString(),
                 QStringLiteral("NL002B01"));
    }

    void customerRoundTrip()
    {
        TestDatabase db;
        clsObjKlant k;
        // 2147483647 is the largest qint32, so the round trip shows that DebiteurNummer is stored
        // and read without narrowing.
        k.setDebiteurNummer(2147483647);
        k.setBedrijfsnaam(QStringLiteral("Jansen & Zn."));
        k.setFax(QStringLiteral("010-1"));
        k.setEmail(QStringLiteral("info@jansen.nl"));
        k.setVoorletters(QStringLiteral("J.P."));
        k.setTussenvoegsel(QStringLiteral("van der"));
        k.setAchternaam(QStringLiteral("Berg"));
        k.setAdres(QStringLiteral("Dorpsstraat 1"));
        k.setPlaats(QStringLiteral("Ede"));
        k.setLand(QStringLiteral("Nederland"));
        k.setPostcode(QStringLiteral("1234 AB"));
        k.setTelefoon(QStringLiteral("0318-123456"));
        k.setZichtbaar(true);
        k.setBTW(true);
        k.setDhr(true);
        k.setExtra(QStringLiteral("NL123456789B01"));
        k.Opslaan();
        // An empty filter returns every row; the fresh database holds only this customer, so the
        // list has exactly one entry.
        const auto list = clsObjKlant().OphalenLijst(QString());
        QCOMPARE(list.size(), 1);
        const clsObjKlant& r = *list.first();
        QCOMPARE(r.KlantID(), k.KlantID());
        QCOMPARE(r.DebiteurNummer(), 2147483647);
        QCOMPARE(r.Bedrijfsnaam(), k.Bedrijfsnaam());
        QCOMPARE(r.Fax(), k.Fax());
        QCOMPARE(r.Email(), k.Email());
        QCOMPARE(r.Voorletters(), k.Voorletters());
        QCOMPARE(r.Tussenvoegsel(), k.Tussenvoegsel());
        QCOMPARE(r.Achternaam(), k.Achternaam());
        QCOMPARE(r.Adres(), k.Adres());
        QCOMPARE(r.Plaats(), k.Plaats());
        QCOMPARE(r.Land(), k.Land());
        QCOMPARE(r.Postcode(), k.Postcode());
        QCOMPARE(r.Telefoon(), k.Telefoon());
        QCOMPARE(r.Extra(), k.Extra());
        QVERIFY(r.Zichtbaar() && r.BTW() && r.Dhr());
    }

    void articleNullsAndFlags()
    {
        TestDatabase db;
        // The row is inserted with a Null Nummer, and the flags are set by a separate UPDATE; the
        // other columns keep their defaults, read below as zero stock, a zero price and not
        // Zichtbaar.
        db.exec("INSERT INTO Artikel (ArtikelID, Nummer) VALUES (3, NULL)");
        db.exec("UPDATE Artikel SET NegVoorToestaan = 1, GeenVoorraad = 1 WHERE ArtikelID = 3");
        clsObjArtikel a;
        a.setArtikelID(3);
        a.Ophalen();
        QCOMPARE(a.Nummer(), QString());
        QCOMPARE(a.Voorraad(), 0);
        // raw() compares the Currency's underlying qint64 directly, with no rounding through a
        // double.
        QCOMPARE(a.Prijs().raw(), qint64(0));
        // Negatief is read from the NegVoorToestaan column set above; the getter and the column
        // have different names.
        QVERIFY(a.Negatief());
        QVERIFY(a.GeenVoorraad());
        QVERIFY(!a.Zichtbaar());
        // The stock column is written as a number, the number column as text.
        a.setNummer(QStringLiteral("007"));
        a.setVoorraad(12);
        a.Bijwerken();
        // typeof reports SQLite's storage class: "007" survives only as text, because a numeric
        // write would have dropped the leading zeros.
        QCOMPARE(db.scalar("SELECT typeof(Nummer) || ':' || Nummer FROM Artikel").toString(), QStringLiteral("text:007"));
        QCOMPARE(db.scalar("SELECT typeof(Voorraad) FROM Artikel").toString(), QStringLiteral("integer"));
    }

    void settingsNullsAndSound()
    {
        TestDatabase db;
        // Nulls in FontName and Bedrijfsnaam, a fractional FontSize and NoSound set to 1;
        // BetaalTermijn and the margins keep the seeded values, read below as 30, 55 and 40.
        db.exec("UPDATE Instellingen SET FontName = NULL, Bedrijfsnaam = NULL, FontSize = 10.5, NoSound = 1");
        auto list = clsObjInstellingen().OphalenLijst(QString());
        QCOMPARE(list.size(), 1);
        clsObjInstellingen& s = *list.first();
        // FontName reads a Null as "0", while Bedrijfsnaam reads it as empty text.
        QCOMPARE(s.FontName(), QStringLiteral("0"));
        QCOMPARE(s.Bedrijfsnaam(), QString());
        QCOMPARE(s.FontSize(), 10.5f);
        QCOMPARE(s.NoSound(), qint16(1));
        QCOMPARE(s.BetaalTermijn(), qint16(30));
        QCOMPARE(s.MargeLinks(), qint16(55));
        QCOMPARE(s.MargeBoven(), qint16(40));

        // Any non-zero NoSound is stored as Yes and reads back as 1.
        s.setNoSound(5);
        s.setLand(QStringLiteral("België"));
        // The apostrophes check that Bijwerken writes quoted text intact; the read-back below
        // compares it with this value.
        s.setOpmerking(QStringLiteral("Betaling binnen 30 dagen op rekening 'NL00'."));
        s.Bijwerken();
        QCOMPARE(db.scalar("SELECT NoSound FROM Instellingen").toInt(), 1);
        QCOMPARE(db.scalar("SELECT Land FROM Instellingen").toString(), QStringLiteral("België"));
        auto again = clsObjInstellingen().OphalenLijst(QString());
        QCOMPARE(again.first()->NoSound(), qint16(1));
        QCOMPARE(again.first()->Opmerking(), s.Opmerking());
        // Set back to 0 to show that the flag clears as well as sets.
        again.first()->setNoSound(0);
        again.first()->Bijwerken();
        QCOMPARE(clsObjInstellingen().OphalenLijst(QString()).first()->NoSound(), qint16(0));
    }

    void vatPercentage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("percentage");
        // Codes 1 and 2 select the seeded pair's two rates, 21 and 9; every other code, including
        // 0, a negative one and the qint16 maximum, gives 0.
        QTest::newRow("rate 1") << 1 << 21.0;
        QTest::newRow("rate 2") << 2 << 9.0;
        QTest::newRow("zero") << 0 << 0.0;
        QTest::newRow("three") << 3 << 0.0;
        QTest::newRow("negative") << -1 << 0.0;
        QTest::newRow("largest") << 32767 << 0.0;
    }
    void vatPercentage()
    {
        QFETCH(int, code);
        QFETCH(double, percentage);
        TestDatabase db;
        // The filter text is passed to OphalenLijst as a condition; the seeded database holds
        // exactly one visible pair.
        const auto rates = clsObjBTW().OphalenLijst(QStringLiteral("Zichtbaar = true"));
        QCOMPARE(rates.size(), 1);
        // The int code is narrowed to qint16 here; 32767 is the largest value that fits.
        QCOMPARE(rates.first()->GeefBTWPercentage(qint16(code)), percentage);
    }

    void vatPairRoundTrip()
    {
        TestDatabase db;
        clsObjBTW pair;
        // 20.5 checks that a fractional rate survives storage, and 6 that a whole one reads back
        // as 6.0.
        pair.setBTW1(20.5);
        pair.setBTW2(6);
        pair.Opslaan();
        clsObjBTW loaded;
        loaded.setBTWId(pair.BTWId());
        loaded.Ophalen();
        QCOMPARE(loaded.BTW1(), 20.5);
        QCOMPARE(loaded.BTW2(), 6.0);
        // A pair saved without setZichtbaar reads back as not visible.
        QVERIFY(!loaded.Zichtbaar());
    }
};

QTEST_GUILESS_MAIN(tst_Entities)
#include "tst_Entities.moc"
