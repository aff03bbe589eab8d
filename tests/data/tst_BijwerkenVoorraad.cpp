// The stock update on a real database through the shared connection.
#include "data/Connection.h"
#include "data/clsObjArtikel.h"
#include "data/modDatabase.h"
#include "platform/AppError.h"
#include "support/FakeMessageService.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QtTest>

// Each test builds its own TestDatabase, calls modDatabase::BijwerkenVoorraad, and then reads the
// result both through the program's classes and straight from the file.
class tst_BijwerkenVoorraad : public QObject {
    Q_OBJECT
private slots:
    void update_data()
    {
        QTest::addColumn<qint32>("key");
        QTest::addColumn<qint32>("amount");
        QTest::addColumn<bool>("add");
        QTest::addColumn<QVariant>("expectedFirst");
        QTest::addColumn<QVariant>("expectedSecond");

        // Article 1 holds 10, article 2 holds 7.
        QTest::newRow("set") << 1 << 4 << false << QVariant(4) << QVariant(7);
        // With add false the amount replaces the stored stock, so 0 and negative amounts are
        // stored just as given.
        QTest::newRow("set to 0") << 1 << 0 << false << QVariant(0) << QVariant(7);
        QTest::newRow("set negative") << 1 << -2 << false << QVariant(-2) << QVariant(7);
        // With add true the amount is added to the stored stock: 10 + 5 gives 15 for article 1,
        // and article 2 keeps its 7.
        QTest::newRow("add") << 1 << 5 << true << QVariant(15) << QVariant(7);
        QTest::newRow("add -3 lowers") << 2 << -3 << true << QVariant(10) << QVariant(4);
        // The stock has no floor at zero: 7 + (-9) leaves -2 in article 2.
        QTest::newRow("add below zero") << 2 << -9 << true << QVariant(10) << QVariant(-2);
        // A key with no row changes nothing and shows no message in either mode, so both articles
        // keep 10 and 7.
        QTest::newRow("missing key, set") << 99 << 1 << false << QVariant(10) << QVariant(7);
        QTest::newRow("missing key, add") << 99 << 1 << true << QVariant(10) << QVariant(7);
    }
    void update()
    {
        QFETCH(qint32, key);
        QFETCH(qint32, amount);
        QFETCH(bool, add);
        QFETCH(QVariant, expectedFirst);
        QFETCH(QVariant, expectedSecond);

        // Any message the update shows lands in messages.calls, which must stay empty for every
        // row.
        FakeMessageService messages;
        TestDatabase db;
        db.exec(QStringLiteral("INSERT INTO Artikel (ArtikelID, Nummer, Voorraad, Zichtbaar) VALUES (1, 'A', 10, 1)"));
        db.exec(QStringLiteral("INSERT INTO Artikel (ArtikelID, Nummer, Voorraad, Zichtbaar) VALUES (2, 'B', 7, 1)"));

        modDatabase::BijwerkenVoorraad(key, amount, add);

        // Readers on the shared connection see it at once.
        clsObjArtikel first;
        first.setArtikelID(1);
        first.Ophalen();
        // first.Voorraad() comes from a fresh Ophalen after the update, so it shows what the
        // shared connection reads now.
        QCOMPARE(first.Voorraad(), expectedFirst.toInt());
        QCOMPARE(db.scalar(QStringLiteral("SELECT Voorraad FROM Artikel WHERE ArtikelID = 2")), expectedSecond);
        QVERIFY(messages.calls.isEmpty());
    }

    // An article fetched before the update keeps the 10 it read, while only the row in the file
    // drops to 10 + (-4) = 6.
    void loadedArticleKeepsItsOldStock()
    {
        TestDatabase db;
        db.exec(QStringLiteral("INSERT INTO Artikel (ArtikelID, Nummer, Voorraad, Zichtbaar) VALUES (1, 'A', 10, 1)"));
        clsObjArtikel article;
        article.setArtikelID(1);
        article.Ophalen();
        modDatabase::BijwerkenVoorraad(1, -4, true);
        QCOMPARE(article.Voorraad(), 10);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Voorraad FROM Artikel WHERE ArtikelID = 1")).toInt(), 6);
    }

    void stockBeyondTheRangeIsRefused()
    {
        TestDatabase db;
        // The stock sits at the qint32 maximum, so adding 1 would pass 2147483647; the call throws
        // AppError and the row keeps its value, read back as a 64-bit number.
        db.exec(QStringLiteral("INSERT INTO Artikel (ArtikelID, Nummer, Voorraad, Zichtbaar) VALUES (1, 'A', 2147483647, 1)"));
        QVERIFY_THROWS_EXCEPTION(AppError, modDatabase::BijwerkenVoorraad(1, 1, true));
        QCOMPARE(db.scalar(QStringLiteral("SELECT Voorraad FROM Artikel WHERE ArtikelID = 1")).toLongLong(), 2147483647LL);
    }

    // A connection that cannot be opened is an error for the caller, not a silent no-op.
    void unopenableConnectionReachesTheCaller_data()
    {
        QTest::addColumn<bool>("makeFile");
        QTest::newRow("no db.daa") << false;
        QTest::newRow("db.daa is no database") << true;
    }
    void unopenableConnectionReachesTheCaller()
    {
        QFETCH(bool, makeFile);
        FakeMessageService messages;
        // The last check of this test expects no file at db.path() when makeFile is false, so with
        // false nothing may be written there.
        TestDatabase db(false);
        if (makeFile) {
            QFile file(db.path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 2048 bytes of 'x' have no SQLite header, so the file exists but cannot be opened as
            // a database.
            file.write(QByteArray(2048, 'x'));
        }
        // Both cases throw AppError to the caller and show no message.
        QVERIFY_THROWS_EXCEPTION(AppError, modDatabase::BijwerkenVoorraad(1, 1, false));
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(QFile::exists(db.path()), makeFile); // never makes a file
    }
};

QTEST_GUILESS_MAIN(tst_BijwerkenVoorraad)
#include "tst_BijwerkenVoorraad.moc"
