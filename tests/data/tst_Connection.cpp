// The shared connection's transactions and its prepared statements.
#include "data/Connection.h"
#include "data/clsDatabase.h"
#include "data/clsObjKlant.h"
#include "data/modDatabase.h"
#include "platform/AppError.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QtTest>

// Each test opens a fresh TestDatabase and works through the shared connection gobjConnectie(),
// then compares the file itself or reads it through db.
class tst_Connection : public QObject {
    Q_OBJECT

private slots:
    void rolledBackTransactionLeavesTheFileUnchanged();
    void innerTransactionsAreSavepoints();
    void transactionLeftOpenIsNeverJoined();
    void preparedStatementNeverRunsWithStaleValues();
    void preparedSelectSeesAnAddedColumn();
};

void tst_Connection::rolledBackTransactionLeavesTheFileUnchanged()
{
    TestDatabase db;
    clsDatabase().MaakConnectie();
    const QByteArray before = db.bytes();
    {
        // The outer Transaction is never committed, so leaving this block rolls back both inserts,
        // even the one that inner.commit() accepted.
        Transaction outer;
        gobjConnectie().write(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam) VALUES ('weg')"));
        Transaction inner;
        gobjConnectie().write(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam) VALUES ('ook weg')"));
        inner.commit();
    }
    QCOMPARE(gobjConnectie().transactionDepth(), 0);
    // No "-journal" file stays beside the database and its bytes match the copy taken before, so
    // the rollback reached the file.
    QVERIFY(!QFile::exists(db.path() + QStringLiteral("-journal")));
    QVERIFY(db.bytes() == before);
}

void tst_Connection::innerTransactionsAreSavepoints()
{
    TestDatabase db;
    clsDatabase().MaakConnectie();
    {
        Transaction outer;
        gobjConnectie().write(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam) VALUES ('blijft')"));
        {
            // Destroyed without a commit, the inner Transaction undoes only its own insert; the
            // depth returns to 1 and the outer commit keeps 'blijft'.
            Transaction inner;
            gobjConnectie().write(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam) VALUES ('weg')"));
        }
        QCOMPARE(gobjConnectie().transactionDepth(), 1);
        outer.commit();
    }
    QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(Bedrijfsnaam) FROM Klant")).toString(), QStringLiteral("blijft"));
}

void tst_Connection::transactionLeftOpenIsNeverJoined()
{
    TestDatabase db;
    clsDatabase().MaakConnectie();
    // The BEGIN below goes around Transaction, so transactionDepth stays 0 while SQLite holds a
    // transaction open.
    Connection& c = gobjConnectie();
    // A transaction left open on the connection, as a rollback that failed would leave it.
    c.exec(QStringLiteral("BEGIN")).finish();
    c.write(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam) VALUES ('open')"));

    // Transaction refuses to start on top of the open transaction it does not know, and does not
    // nest into it.
    QVERIFY_THROWS_EXCEPTION(AppError, Transaction());
    QCOMPARE(c.transactionDepth(), 0);
    // A save says it failed rather than reporting a key for a row that never
    // reaches the file.
    clsObjKlant klant;
    klant.setBedrijfsnaam(QStringLiteral("Jansen"));
    QVERIFY_THROWS_EXCEPTION(AppError, klant.Opslaan());
    QCOMPARE(klant.KlantID(), 0);
    // So do the stock update and the hiding of a row.
    QVERIFY_THROWS_EXCEPTION(AppError, modDatabase::BijwerkenVoorraad(1, 5, true));
    QVERIFY_THROWS_EXCEPTION(AppError, modDatabase::Verbergen(QStringLiteral("Klant"), QStringLiteral("KlantID"), 1));
    // Closing the connection ends the open transaction without a commit, so the 'open' row never
    // reaches the file and the count is 0.
    c.close();
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Klant")).toInt(), 0);

    // Once the connection is back in autocommit mode, saves work again.
    klant.Opslaan();
    // The same object saves now and gets a key, so the earlier failure left no state that blocks
    // it.
    QVERIFY(klant.KlantID() != 0);
    // The shared connection is closed before db reads the file.
    c.close();
    QCOMPARE(
        db.scalar(QStringLiteral("SELECT group_concat(Bedrijfsnaam) FROM Klant")).toString(), QStringLiteral("Jansen"));
}

void tst_Connection::preparedStatementNeverRunsWithStaleValues()
{
    TestDatabase db;
    clsDatabase().MaakConnectie();
    const QString sql = QStringLiteral("SELECT BTW1 FROM BTW WHERE BTWId=?");
    // The same SQL text runs with key 1, then key 2, then with no value: key 2 finds no row rather
    // than the previous one, and a missing value throws instead of reusing 1.
    QCOMPARE(gobjConnectie().select(sql, {1}).Double(u"BTW1"), 21.0);
    QCOMPARE(gobjConnectie().select(sql, {2}).RecordCount(), 0);
    QVERIFY_THROWS_EXCEPTION(AppError, gobjConnectie().select(sql));
    // After the failed call the statement still works with a fresh value.
    QCOMPARE(gobjConnectie().select(sql, {1}).Double(u"BTW1"), 21.0);
}

void tst_Connection::preparedSelectSeesAnAddedColumn()
{
    TestDatabase db;
    clsDatabase database;
    const QString sql = QStringLiteral("SELECT * FROM BTW WHERE BTWId=?");
    // The same SELECT * text runs before and after NieuweKolom, and only the second result has the
    // added column.
    QVERIFY(!database.ExecuteQuery(sql, {1}).hasColumn(u"Extra"));
    database.NieuweKolom(QStringLiteral("BTW"), QStringLiteral("Extra"), 5, 0);
    QVERIFY(database.ExecuteQuery(sql, {1}).hasColumn(u"Extra"));
}

QTEST_GUILESS_MAIN(tst_Connection)
#include "tst_Connection.moc"
