/*
 * Runs clsObjArtikel and clsObjKlant against a real database file. It covers inserting, loading,
 * updating, deleting and listing rows, binding of awkward texts, undoing refused writes, rows that
 * no longer exist, keys not being reused, an outer Transaction, reporting when the file cannot be
 * opened, and the user message built by clsFoutCodeVertaler. Each slot creates its own
 * TestDatabase and reads the file back through db.scalar, apart from the entities' own loading
 * code. Checks on gobjConnectie().transactionDepth() show that the shared connection leaves no
 * transaction open after a failure or after an uncommitted outer Transaction.
 */
#include "data/Connection.h"
#include "data/clsDatabase.h"
#include "data/clsFoutCodeVertaler.h"
#include "data/clsObjArtikel.h"
#include "data/clsObjKlant.h"
#include "support/FakeMessageService.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTest>

namespace {
// Builds an unsaved article with every field filled. The default priceRaw of 10000 is 1.0000 in
// the 1/10,000 units that Currency::fromRaw takes.
clsObjArtikel article(const QString& nummer, const QString& omschrijving, qint64 priceRaw = 10000)
{
    clsObjArtikel a;
    a.setNummer(nummer);
    a.setOmschrijving(omschrijving);
    a.setEenheid(QStringLiteral("stuk"));
    a.setPrijs(Currency::fromRaw(priceRaw));
    a.setVoorraad(5);
    a.setBTWTarief(1);
    a.setZichtbaar(true);
    return a;
}
} // namespace

class tst_clsDatabase : public QObject {
    Q_OBJECT
private slots:
    // Fixes the default QLocale before any slot runs, so results do not depend on the machine's
    // regional settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void insertLoadUpdateDelete()
    {
        TestDatabase db;
        clsObjArtikel a = article(QStringLiteral("A1"), QStringLiteral("Schroef"), 12345);
        a.Opslaan();
        QVERIFY(a.artikelID() > 0);
        const qint32 key = a.artikelID();

        // Opslaan on a stored object writes nothing.
        a.setOmschrijving(QStringLiteral("Gewijzigd"));
        // Opslaan here is insert-only. A second call on an object that has a key keeps the key,
        // adds no row and leaves the old description.
        a.Opslaan();
        QCOMPARE(a.artikelID(), key);
        QCOMPARE(db.scalar("SELECT count(*) FROM Artikel").toInt(), 1);
        QCOMPARE(db.scalar("SELECT Omschrijving FROM Artikel").toString(), QStringLiteral("Schroef"));

        clsObjArtikel loaded;
        loaded.setArtikelID(key);
        loaded.Ophalen();
        QCOMPARE(loaded.Nummer(), QStringLiteral("A1"));
        QCOMPARE(loaded.Omschrijving(), QStringLiteral("Schroef"));
        QCOMPARE(loaded.Prijs().raw(), qint64(12345));
        QCOMPARE(loaded.Voorraad(), 5);
        QCOMPARE(loaded.BTWTarief(), qint16(1));
        QVERIFY(loaded.Zichtbaar());

        // A negative stock is written together with setNegatief(true). The price read back below
        // is still the raw integer 12345.
        loaded.setVoorraad(-7);
        loaded.setNegatief(true);
        loaded.Bijwerken();
        QCOMPARE(db.scalar("SELECT Voorraad FROM Artikel WHERE ArtikelID=?", {key}).toInt(), -7);
        QCOMPARE(db.scalar("SELECT NegVoorToestaan FROM Artikel WHERE ArtikelID=?", {key}).toInt(), 1);
        QCOMPARE(db.scalar("SELECT Prijs FROM Artikel WHERE ArtikelID=?", {key}).toLongLong(), 12345LL);

        // Bijwerken of an object that was not loaded writes its empty fields.
        clsObjArtikel blank;
        blank.setArtikelID(key);
        // Bijwerken writes every field from the object. The blank one therefore empties
        // Omschrijving and turns Zichtbaar into 0 instead of keeping the stored values.
        blank.Bijwerken();
        QCOMPARE(db.scalar("SELECT Omschrijving FROM Artikel").toString(), QString());
        QCOMPARE(db.scalar("SELECT Zichtbaar FROM Artikel").toInt(), 0);

        // loaded still holds the key, so the delete works even though the row was overwritten in
        // between.
        loaded.Verwijderen();
        QCOMPARE(db.scalar("SELECT count(*) FROM Artikel").toInt(), 0);
    }

    void loadingAMissingKeyChangesNothing()
    {
        TestDatabase db;
        clsObjArtikel a = article(QStringLiteral("X"), QStringLiteral("Blijft"));
        a.setArtikelID(999);
        // Loading a key with no row neither raises an error nor clears the fields: the object
        // stays as built.
        a.Ophalen();
        QCOMPARE(a.Omschrijving(), QStringLiteral("Blijft"));
        QCOMPARE(a.artikelID(), 999);
    }

    void lists()
    {
        TestDatabase db;
        for (const char* name : {"peer", "Appel", "banaan"}) {
            clsObjArtikel a = article(QString::fromLatin1(name), QString::fromLatin1(name));
            a.Opslaan();
        }
        clsObjArtikel hidden = article(QStringLiteral("verborgen"), QStringLiteral("aardbei"));
        hidden.setZichtbaar(false);
        hidden.Opslaan();

        const auto all = clsObjArtikel().OphalenLijst(QString());
        QCOMPARE(all.size(), 4);
        // With no filter the rows come back in the order they were inserted, so "peer" comes
        // first.
        QCOMPARE(all.first()->Omschrijving(), QStringLiteral("peer"));

        // The filter text can carry its own ORDER BY. The hidden "aardbei" row is left out, and
        // three rows remain.
        const auto visible = clsObjArtikel().OphalenLijst(QStringLiteral("Zichtbaar = true ORDER BY Omschrijving"));
        QCOMPARE(visible.size(), 3);
        QCOMPARE(visible.at(0)->Omschrijving(), QStringLiteral("Appel"));
        QCOMPARE(visible.at(1)->Omschrijving(), QStringLiteral("banaan"));
        QCOMPARE(visible.at(2)->Omschrijving(), QStringLiteral("peer"));

        // Values after the filter are bound to its '?' placeholders. No match gives an empty list,
        // not an error.
        QVERIFY(clsObjArtikel().OphalenLijst(QStringLiteral("Nummer = ?"), {QStringLiteral("geen")}).isEmpty());
        // A filter on the number alone finds hidden rows too.
        QCOMPARE(clsObjArtikel().OphalenLijst(QStringLiteral("Nummer = ?"), {QStringLiteral("verborgen")}).size(), 1);
    }

    void valuesAreBoundNeverPasted_data()
    {
        QTest::addColumn<QString>("text");
        // The texts contain quotes, SQL fragments and a '?' that could be mistaken for a
        // placeholder.
        QTest::newRow("town with apostrophe") << QStringLiteral("'s-Hertogenbosch");
        QTest::newRow("name with apostrophe") << QStringLiteral("O'Brien");
        QTest::newRow("looks like SQL") << QStringLiteral("x' OR '1'='1");
        QTest::newRow("statement") << QStringLiteral("'; DROP TABLE Klant; --");
        QTest::newRow("question mark") << QStringLiteral("wat?");
    }
    void valuesAreBoundNeverPasted()
    {
        QFETCH(QString, text);
        TestDatabase db;
        // A second customer is added so that a pasted "OR '1'='1'" would match both rows and give
        // size 2 instead of 1.
        clsObjKlant other;
        other.setBedrijfsnaam(QStringLiteral("Ander"));
        other.setPlaats(QStringLiteral("Utrecht"));
        other.Opslaan();
        clsObjKlant k;
        k.setBedrijfsnaam(text);
        k.setPlaats(text);
        k.Opslaan();

        const auto found = clsObjKlant().OphalenLijst(QStringLiteral("Plaats = ?"), {text});
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first()->Bedrijfsnaam(), text);
        // Two rows remain, so the "DROP TABLE Klant" text was stored as data and never executed.
        QCOMPARE(db.scalar("SELECT count(*) FROM Klant").toInt(), 2);

        found.first()->setAdres(text);
        found.first()->Bijwerken();
        QCOMPARE(db.scalar("SELECT Adres FROM Klant WHERE KlantID=?", {k.KlantID()}).toString(), text);
        // ExecuteQuery binds the list in the same way. Long(u"n") reads the aliased count column
        // of the first row.
        QCOMPARE(clsDatabase().ExecuteQuery(QStringLiteral("SELECT count(*) AS n FROM Klant WHERE Adres = ?"), {text})
                     .Long(u"n"),
                 1);
    }

    void refusedWriteRollsBackAndKeepsTheRow()
    {
        TestDatabase db;
        clsObjArtikel a = article(QStringLiteral("A"), QStringLiteral("Origineel"));
        a.Opslaan();
        const QByteArray before = db.bytes();

        a.setOmschrijving(QString(300, QLatin1Char('x'))); // longer than the column allows
        a.setVoorraad(99);
        try {
            a.Bijwerken();
            QFAIL("no error");
        } catch (const AppError& e) {
            // The engine's own CHECK message is passed on in the description under
            // AppError::DatabaseError.
            QCOMPARE(e.Number(), long(AppError::DatabaseError));
            QVERIFY2(e.Description().contains(QStringLiteral("CHECK")), qPrintable(e.Description()));
        }
        QCOMPARE(db.scalar("SELECT Omschrijving FROM Artikel").toString(), QStringLiteral("Origineel"));
        // The stock value 99 from the same refused Bijwerken is not written either. The whole
        // update is undone, not only the long column.
        QCOMPARE(db.scalar("SELECT Voorraad FROM Artikel").toInt(), 5);
        QCOMPARE(gobjConnectie().transactionDepth(), 0);

        clsObjArtikel refused = article(QStringLiteral("B"), QString(300, QLatin1Char('y')));
        QVERIFY_THROWS_EXCEPTION(AppError, refused.Opslaan());
        QCOMPARE(refused.artikelID(), 0);
        QCOMPARE(db.scalar("SELECT count(*) FROM Artikel").toInt(), 1);
        // The connection is closed first, so the comparison sees the file as it lies on disk after
        // both refused writes.
        gobjConnectie().close();
        QCOMPARE(db.bytes(), before);
    }

    void updateOrDeleteOfAMissingRowFailsBeforeWriting()
    {
        TestDatabase db;
        clsObjArtikel a = article(QStringLiteral("A"), QStringLiteral("Weg"));
        a.Opslaan();
        clsObjArtikel ghost = article(QStringLiteral("G"), QStringLiteral("Spook"));
        // The key is 100 past the only row, so no row matches it.
        ghost.setArtikelID(a.artikelID() + 100);
        try {
            ghost.Bijwerken();
            QFAIL("update of a missing row succeeded");
        } catch (const AppError& e) {
            // Both the update and the delete of the missing row raise NoCurrentRecord instead of
            // succeeding with zero rows changed.
            QCOMPARE(e.Number(), long(AppError::NoCurrentRecord));
        }
        try {
            ghost.Verwijderen();
            QFAIL("delete of a missing row succeeded");
        } catch (const AppError& e) {
            QCOMPARE(e.Number(), long(AppError::NoCurrentRecord));
        }
        QCOMPARE(db.scalar("SELECT count(*) FROM Artikel").toInt(), 1);
        QCOMPARE(db.scalar("SELECT Omschrijving FROM Artikel").toString(), QStringLiteral("Weg"));
    }

    void keysAreNeverReused()
    {
        TestDatabase db;
        clsObjArtikel a = article("1", "a"), b = article("2", "b"), c = article("3", "c");
        a.Opslaan();
        b.Opslaan();
        c.Opslaan();
        c.Verwijderen();
        clsObjArtikel d = article("4", "d");
        d.Opslaan();
        // If c received key n, d gets n+1. The key freed by the delete is not handed out again.
        QCOMPARE(d.artikelID(), c.artikelID() + 1);
    }

    void outerTransactionUndoesEngineWrites()
    {
        TestDatabase db;
        clsObjArtikel kept = article("1", "blijft");
        kept.Opslaan();
        {
            Transaction outer;
            clsObjArtikel a = article("2", "weg");
            a.Opslaan();
            kept.setOmschrijving(QStringLiteral("veranderd"));
            kept.Bijwerken();
            // Inside the open outer Transaction the depth is 1, so the entity writes joined it
            // instead of committing on their own.
            QCOMPARE(gobjConnectie().transactionDepth(), 1);
        } // not committed
        // Leaving the scope without a commit undoes both the insert and the update made through
        // the entities.
        QCOMPARE(gobjConnectie().transactionDepth(), 0);
        QCOMPARE(db.scalar("SELECT count(*) FROM Artikel").toInt(), 1);
        QCOMPARE(db.scalar("SELECT Omschrijving FROM Artikel").toString(), QStringLiteral("blijft"));
    }

    void maakConnectieReportsOncePerOperation_data()
    {
        QTest::addColumn<QByteArray>("fileContents"); // empty: no file at all
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not a database") << QByteArray(4096, 'x');
    }
    void maakConnectieReportsOncePerOperation()
    {
        QFETCH(QByteArray, fileContents);
        // The false argument gives a path with no file created. The rows then either leave it
        // absent or write garbage into it.
        TestDatabase db(false);
        if (!fileContents.isEmpty()) {
            QFile f(db.path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(fileContents);
        }
        FakeMessageService messages;
        clsObjArtikel a;
        a.setArtikelID(1);
        QVERIFY_THROWS_EXCEPTION(AppError, a.Ophalen());
        // Each failing operation both raises an error and shows exactly one message, so the second
        // operation raises the count to 2.
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY_THROWS_EXCEPTION(AppError, clsObjArtikel().OphalenLijst(QString()));
        QCOMPARE(messages.calls.size(), 2);
        for (const auto& call : messages.calls) {
            QVERIFY2(call.text.startsWith(QStringLiteral("Error ")), qPrintable(call.text));
            QVERIFY(call.text.endsWith(QStringLiteral(") in procedure MaakConnectie of Class Module clsDatabase")));
            QCOMPARE(call.buttons, int(MessageService::OkOnly));
            QCOMPARE(call.icon, int(MessageService::NoIcon));
            QVERIFY(call.title.isEmpty());
        }
        try {
            clsObjArtikel b = article("1", "x");
            b.Opslaan();
            QFAIL("insert without a database succeeded");
        } catch (const AppError& e) {
            // An insert after the failed opens raises ConnectionClosed instead of trying to open
            // the file again.
            QCOMPARE(e.Number(), long(AppError::ConnectionClosed));
        }
        // Opening never creates the file.
        QCOMPARE(QFile::exists(db.path()), !fileContents.isEmpty());
        // The garbage file must still hold exactly the bytes written, so the failed opens did not
        // change it.
        if (!fileContents.isEmpty()) {
            QFile f(db.path());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), fileContents);
        }
    }

    void gebruikerMelding_data()
    {
        QTest::addColumn<long>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("text");
        // The expected text is a fixed Dutch sentence, then CRLF, then "Details: ", the number, "
        // - " and the description.
        QTest::newRow("overflow") << 6L << QStringLiteral("Overloop")
                                  << QStringLiteral("Er is een fout opgetreden bij de verwerking van uw opdracht.\r\n"
                                                    "Details: 6 - Overloop");
        // With an empty description the text still ends in "- ".
        QTest::newRow("empty description") << 3021L << QString()
                                           << QStringLiteral("Er is een fout opgetreden bij de verwerking van uw opdracht.\r\n"
                                                             "Details: 3021 - ");
        // A negative error number is printed with its sign, in decimal.
        QTest::newRow("negative number") << -2147467259L << QStringLiteral("x")
                                         << QStringLiteral("Er is een fout opgetreden bij de verwerking van uw opdracht.\r\n"
                                                           "Details: -2147467259 - x");
    }
    void gebruikerMelding()
    {
        QFETCH(long, number);
        QFETCH(QString, description);
        QFETCH(QString, text);
        // The middle constructor argument, "test", appears nowhere in the expected text.
        QCOMPARE(clsFoutCodeVertaler().GebruikerMelding(AppError(number, QStringLiteral("test"), description)), text);
    }
};

QTEST_GUILESS_MAIN(tst_clsDatabase)
#include "tst_clsDatabase.moc"
