// The restore of a backup whose file declares its tables otherwise than the
// program does, or holds values the program cannot read or go on from (keys
// and numbers at their limit, no visible VAT rate pair, a NUL in a text):
// each is refused with "db.daa" unchanged to the byte, or restored into a
// "db.daa" with exactly the program's schema that then saves a new invoice
// with two lines, a new customer and a new article, and leaves every other
// invoice as it was. A backup with a "-wal" or a journal beside it comes back
// as SQLite reads it. A backup that is no regular file is refused before
// anything opens it.
#include "data/Connection.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseLock.h"
#include "data/KeyRange.h"
#include "data/NextNumber.h"
#include "data/SchemaFile.h"
#include "data/clsObjArtikel.h"
#include "data/clsObjBTW.h"
#include "platform/AppError.h"
#include "support/DatabaseFiles.h"
#include "support/FileBytes.h"
#include "support/InvoiceFixture.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using DatabaseFiles::filesIn;
using DatabaseFiles::schemaOf;

namespace {

// The backup's rows: two customers, an article, invoices 1 and 2 with one
// line each (of 1 and 2 pieces), and invoice 3 deleted again (the key counter stands at 3).
const QStringList kBackupRows {
    "INSERT INTO Klant (KlantID, Bedrijfsnaam, Zichtbaar) VALUES (1, 'Uit de backup', 1), (2, 'Tweede', 1)",
    "INSERT INTO Artikel (ArtikelID, Nummer, Omschrijving, Prijs, Zichtbaar) VALUES (1, 'A1', 'Schroef', 25000, 1)",
    "INSERT INTO Factuur (FactuurID, Nummer, KlantId, Datum, Klantnaam, TotaalPrijs, TotaalPrijsExBTW, BTWId) VALUES "
    "(1, '1', 1, '2024-03-15 10:30:00', 'Uit de backup', 30250, 25000, 1), "
    "(2, '2', 2, '2024-04-01 00:00:00', 'Tweede', 60500, 50000, 1), "
    "(3, '3', 2, '2024-04-02 00:00:00', 'Tweede', 0, 0, 1)",
    "INSERT INTO ArtikelPerFactuur (FactuurId, ArtikelId, Aantal, TotaalPrijs, BTWTarief, Prijs) VALUES "
    "(1, 1, 1, 25000, 21, 25000), (2, 1, 2, 50000, 21, 25000)",
    "DELETE FROM Factuur WHERE FactuurID = 3",
};

// Runs the statements on the file through one connection that does not wait
// for the disk (a fixture, made once per row, not the program's data).
void execOn(const QString& path, const QStringList& statements)
{
    sqlite3* handle = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &handle), SQLITE_OK);
    const auto closeHandle = qScopeGuard([&] { sqlite3_close_v2(handle); });
    QCOMPARE(sqlite3_exec(handle, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const QString& sql : statements)
        QVERIFY2(sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK,
            sqlite3_errmsg(handle));
}

// The statements that declare the table anew as the program's own
// declaration with one text replaced and a text appended, rows kept.
QStringList redeclared(const QString& table, const QString& from, const QString& to, const QString& appended = {})
{
    QString declaration = SchemaFile::statementStartingWith(QStringLiteral("CREATE TABLE ") + table + QLatin1Char(' '));
    declaration.replace(from, to);
    declaration += appended;
    const QString old = QStringLiteral("Oud") + table;
    return {QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, old), declaration,
        QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(table, old), QStringLiteral("DROP TABLE ") + old};
}

// The lines per invoice, as "key:count".
QStringList linesPerInvoice(const TestDatabase& db)
{
    return db
        .scalar(QStringLiteral("SELECT group_concat(f, ' ') FROM (SELECT FactuurId || ':' || count(*) AS f "
                               "FROM ArtikelPerFactuur GROUP BY FactuurId ORDER BY FactuurId)"))
        .toString()
        .split(QLatin1Char(' '));
}

// The database of a fresh installation, for its schema.
QStringList freshSchema()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("nieuw.daa"));
    SchemaFile::createDatabase(path);
    return schemaOf(path);
}

// A new invoice with two lines, saved through the program's own entity, as
// "Nieuw" makes it: the next number (which must fit 32 bits) and the first
// visible VAT rate pair.
qint32 saveNewInvoice()
{
    using namespace InvoiceFixture;
    const QString number = NextNumber::forTable(QStringLiteral("Factuur"));
    bool fits = false;
    [&] { QVERIFY(number.toLongLong(&fits) <= KeyRange::Limit && fits); }();
    const auto rates = clsObjBTW().OphalenLijst(QStringLiteral("Zichtbaar = 1 ORDER BY BTWId"));
    if (rates.isEmpty()) return 0;
    clsObjFactuur factuur = newInvoice(2, rates.first()->BTWId(), number);
    factuur.setDatum(QDateTime(QDate(2026, 12, 14), QTime(9, 0, 0)));
    factuur.ArtikelenPerFactuur()->append(editedLine(1, 2.5, 1, 0, 21));
    factuur.ArtikelenPerFactuur()->append(editedLine(1, 2.5, 3, 10, 21));
    factuur.OpslaanFactuur();
    return factuur.FactuurId();
}

// While it lives, watches a named pipe: whenever someone opens it for
// reading (the restore should not), a writer opens it and goes again, so
// that the reader gets to its end instead of waiting for good.
class PipeWatch {
public:
    explicit PipeWatch(const QString& pipe)
    {
        if (pipe.isEmpty()) return;
        m_thread = std::thread([this, name = QFile::encodeName(pipe)] {
            std::unique_lock<std::mutex> lock(m_mutex);
            while (!m_stop) {
                const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0) {
                    m_opened = true;
                    ::close(writer);
                }
                m_wake.wait_for(lock, std::chrono::milliseconds(20));
            }
        });
    }
    ~PipeWatch()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }
    // Whether a reader had the pipe open.
    bool opened() const { return m_opened; }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::atomic<bool> m_opened {false};
    std::thread m_thread;
};

} // namespace

class tst_DatabaseRestore : public QObject {
    Q_OBJECT
    QTemporaryDir m_files;
    QString m_backup; // a fresh database with the backup's rows, made once

private slots:
    void initTestCase()
    {
        m_backup = m_files.filePath(QStringLiteral("basis.bu1"));
        SchemaFile::createDatabase(m_backup);
        execOn(m_backup, kBackupRows);
    }

    void hostileBackup_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("nextKey"); // the key the new invoice gets

        const QString key = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        QTest::newRow("the backup as written") << QStringList() << false << 4;
        QTest::newRow("invoice key not the rowid")
            << redeclared("Factuur", key, "INTEGER") << false << 3; // its counter went with its declaration
        QTest::newRow("invoice key descending") << redeclared("Factuur", key, "INTEGER PRIMARY KEY DESC") << false << 3;
        QTest::newRow("a stricter check")
            << redeclared("Factuur", "typeof(Datum) = 'text'", "Datum < '2025-01-01'") << false << 3;
        QTest::newRow("lines without rowid")
            << redeclared("ArtikelPerFactuur", key, "INTEGER PRIMARY KEY", " WITHOUT ROWID") << false << 4;
        QTest::newRow("a unique index") << QStringList {"CREATE UNIQUE INDEX EenRegel ON ArtikelPerFactuur (FactuurId)"}
                                        << false << 4;
        QTest::newRow("an index on an expression")
            << QStringList {"CREATE UNIQUE INDEX Vreemd ON ArtikelPerFactuur (FactuurId * 1000 + Aantal)"} << false
            << 4;
        QTest::newRow("another default") << redeclared(
            "Artikel", "GeenVoorraad    YESNO NOT NULL DEFAULT 0", "GeenVoorraad YESNO NOT NULL DEFAULT 1")
                                         << false << 4;
        QTest::newRow("another collation")
            << redeclared("Artikel", "Nummer          VARCHAR(50)  COLLATE NOCASE", "Nummer VARCHAR(50) COLLATE BINARY")
            << false << 4;
        QTest::newRow("a generated column")
            << QStringList {"ALTER TABLE Klant ADD COLUMN Naam VARCHAR(255) GENERATED ALWAYS AS (upper(Bedrijfsnaam))"}
            << false << 4;

        QTest::newRow("a date the program cannot read")
            << QStringList {"UPDATE Factuur SET Datum = 'kapot' WHERE FactuurID = 2"} << true << 0;
        QTest::newRow("a day that does not exist")
            << QStringList {"UPDATE Factuur SET Datum = '2024-02-30 00:00:00' WHERE FactuurID = 2"} << true << 0;
        QStringList price = redeclared("Artikel", "CHECK (Prijs IS NULL OR typeof(Prijs) = 'integer')", "");
        price << "UPDATE Artikel SET Prijs = 'veel'";
        QTest::newRow("a price that is a word") << price << true << 0;
        QStringList number = redeclared("Klant", "CHECK (DebiteurNummer IS NULL OR", "CHECK (1 OR");
        number << "UPDATE Klant SET DebiteurNummer = 'twaalf' WHERE KlantID = 2";
        QTest::newRow("a text in a whole-number column") << number << true << 0;
        QStringList tooLong = redeclared("Klant", "length(Bedrijfsnaam) <= 255", "1");
        tooLong << "UPDATE Klant SET Bedrijfsnaam = printf('%.300c', 'x') WHERE KlantID = 2";
        QTest::newRow("a name too long for its column") << tooLong << true << 0;
        QStringList twice = redeclared("Factuur", key, "INTEGER");
        twice << "UPDATE Factuur SET FactuurID = 1";
        QTest::newRow("two invoices with one key") << twice << true << 0;
        QStringList noKey = redeclared("Factuur", key, "INTEGER");
        noKey << "UPDATE Factuur SET FactuurID = NULL WHERE Nummer = '2'";
        QTest::newRow("an invoice without a key") << noKey << true << 0;
        QTest::newRow("a key past 32 bits")
            << QStringList {"UPDATE Factuur SET FactuurID = 4294967296 WHERE FactuurID = 2"} << true << 0;
        QTest::newRow("a key counter that is a word")
            << QStringList {"UPDATE sqlite_sequence SET seq = 'veel' WHERE name = 'Factuur'"} << true << 0;

        // Keys, key counters and invoice numbers: the largest that leaves
        // room for the next one is restored, the one after it refused.
        const QString withRoom = QString::number(KeyRange::LargestWithRoom);
        const QString limit = QString::number(KeyRange::Limit);
        auto counter = [](const QString& table, const QString& value) {
            return QStringList {"UPDATE sqlite_sequence SET seq = " + value + " WHERE name = '" + table + "'"};
        };
        QTest::newRow("invoice key counter with room for one more")
            << counter("Factuur", withRoom) << false << int(KeyRange::Limit);
        QTest::newRow("invoice key counter at the limit") << counter("Factuur", limit) << true << 0;
        QTest::newRow("an invoice key at the limit")
            << QStringList {"UPDATE Factuur SET FactuurID = " + limit + " WHERE FactuurID = 2"} << true << 0;
        QTest::newRow("customer key counter with room for one more") << counter("Klant", withRoom) << false << 4;
        QTest::newRow("customer key counter at the limit") << counter("Klant", limit) << true << 0;
        QTest::newRow("a customer key at the limit")
            << QStringList {"UPDATE Klant SET KlantID = " + limit + " WHERE KlantID = 2"} << true << 0;
        QTest::newRow("article key counter with room for one more") << counter("Artikel", withRoom) << false << 4;
        QTest::newRow("article key counter at the limit") << counter("Artikel", limit) << true << 0;
        QTest::newRow("a line key at the limit")
            << QStringList {"UPDATE ArtikelPerFactuur SET FactuurArtikelID = " + limit + " WHERE FactuurId = 2"}
            << true << 0;
        QStringList vatCounter {"INSERT INTO BTW (BTWId, BTW1, BTW2, Zichtbaar) VALUES (" + limit + ", 6, 19, 0)"};
        QTest::newRow("a VAT pair key at the limit") << vatCounter << true << 0;
        QTest::newRow("settings key counter at the limit") << counter("Instellingen", limit) << true << 0;
        QTest::newRow("invoice number with room for one more")
            << QStringList {"UPDATE Factuur SET Nummer = '" + withRoom + "' WHERE FactuurID = 2"} << false << 4;
        QTest::newRow("invoice number at the limit")
            << QStringList {"UPDATE Factuur SET Nummer = '" + limit + "' WHERE FactuurID = 2"} << true << 0;
        QTest::newRow("invoice number at the limit, leading zeros")
            << QStringList {"UPDATE Factuur SET Nummer = '000" + limit + "' WHERE FactuurID = 1"} << true << 0;
        QTest::newRow("invoice number far past 32 bits")
            << QStringList {"UPDATE Factuur SET Nummer = '99999999999999999999' WHERE FactuurID = 1"} << true << 0;
        QTest::newRow("a large invoice number that is no number")
            << QStringList {"UPDATE Factuur SET Nummer = '99999999999X' WHERE FactuurID = 1"} << false << 4;

        // What a new invoice takes from the settings.
        QTest::newRow("no visible VAT pair") << QStringList {"UPDATE BTW SET Zichtbaar = 0"} << true << 0;
        QTest::newRow("no VAT pair at all") << QStringList {"DELETE FROM BTW"} << true << 0;
        QTest::newRow("a second, hidden VAT pair")
            << QStringList {"INSERT INTO BTW (BTW1, BTW2, Zichtbaar) VALUES (19, 6, 0)"} << false << 4;
        QTest::newRow("no settings row") << QStringList {"DELETE FROM Instellingen"} << true << 0;

        // A NUL in a text, short or long.
        QTest::newRow("a NUL in a name")
            << QStringList {"UPDATE Klant SET Bedrijfsnaam = 'Na' || char(0) || 'am' WHERE KlantID = 2"} << true << 0;
        QTest::newRow("a NUL in the settings' remark")
            << QStringList {"UPDATE Instellingen SET Opmerking = 'Met dank' || char(0)"} << true << 0;
        QTest::newRow("a NUL in an invoice number")
            << QStringList {"UPDATE Factuur SET Nummer = '2' || char(0) WHERE FactuurID = 2"} << true << 0;
    }
    void hostileBackup()
    {
        QFETCH(QStringList, changes);
        QFETCH(bool, refused);
        QFETCH(int, nextKey);
        TestDatabase db;
        QTemporaryDir folder;
        const QString backup = folder.filePath(QStringLiteral("vreemd.bu1"));
        QVERIFY(QFile::copy(m_backup, backup));
        execOn(backup, changes);
        if (QTest::currentTestFailed()) return;
        const QByteArray backupBytes = readFileBytes(backup);
        db.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam) VALUES ('Oud')"));
        gobjConnectie().open(db.path());
        const QByteArray before = db.bytes();

        if (refused) {
            try {
                DatabaseBackup::restoreBackup(backup);
                QFAIL("the backup was restored");
            } catch (const AppError& error) {
                QCOMPARE(error.Number(), DatabaseBackup::kRefusedBackup);
                QCOMPARE(error.Description(),
                    QStringLiteral("Het gekozen bestand is geen geldige backup van dit programma."));
            }
            gobjConnectie().close();
            QCOMPARE(db.bytes(), before);
        } else {
            DatabaseBackup::restoreBackup(backup);
            QCOMPARE(schemaOf(db.path()), freshSchema());
            QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            QCOMPARE(linesPerInvoice(db), (QStringList {"1:1", "2:1"}));
            QCOMPARE(
                db.scalar(
                      QStringLiteral(
                          "SELECT group_concat(Bedrijfsnaam) FROM (SELECT Bedrijfsnaam FROM Klant ORDER BY KlantID)"))
                    .toString(),
                QStringLiteral("Uit de backup,Tweede"));
            // What is saved next need not wait for the disk here.
            gobjConnectie().exec(QStringLiteral("PRAGMA synchronous=OFF"));
            QCOMPARE(saveNewInvoice(), nextKey);
            QCOMPARE(linesPerInvoice(db), (QStringList {"1:1", "2:1", QString::number(nextKey) + ":2"}));
            const QString invoices
                = QStringLiteral("SELECT group_concat(f, '|') FROM (SELECT FactuurID || Nummer || Datum AS f FROM "
                                 "Factuur WHERE FactuurID < 3 ORDER BY FactuurID)");
            QCOMPARE(db.scalar(invoices).toString(), TestDatabase::scalarOn(backup, invoices).toString());
            // A new customer and a new article get keys of their own.
            clsObjKlant klant;
            klant.setBedrijfsnaam(QStringLiteral("Na de restore"));
            klant.Opslaan();
            QVERIFY(klant.KlantID() > 2);
            clsObjArtikel artikel;
            artikel.setOmschrijving(QStringLiteral("Na de restore"));
            artikel.Opslaan();
            QVERIFY(artikel.artikelID() > 1);
            gobjConnectie().close();
        }
        QCOMPARE(filesIn(db.folder()), QStringList {"db.daa"});
        QCOMPARE(filesIn(folder.path()), QStringList {"vreemd.bu1"});
        QCOMPARE(readFileBytes(backup), backupBytes);
    }

    // Anything but a regular file, or a link to one, is refused before it
    // is opened (a named pipe would hold the restore in open() until a
    // writer came, a device would never end), with "db.daa" as it was.
    void notARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a link to a named pipe") << "link to pipe";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a device") << "device";
        QTest::newRow("a dangling link") << "dangling";
    }
    void notARegularFile()
    {
        QFETCH(QString, kind);
        TestDatabase db;
        QTemporaryDir folder;
        const QString backup = folder.filePath(QStringLiteral("x.bu1"));
        const QString pipe = kind.contains(QLatin1String("pipe")) ? folder.filePath(QStringLiteral("pijp")) : QString();
        if (!pipe.isEmpty()) QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        if (kind == QLatin1String("pipe")) QVERIFY(QFile::rename(pipe, backup));
        if (kind == QLatin1String("link to pipe")) QVERIFY(QFile::link(pipe, backup));
        if (kind == QLatin1String("folder")) QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("x.bu1")));
        if (kind == QLatin1String("device")) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), backup));
        if (kind == QLatin1String("dangling")) QVERIFY(QFile::link(folder.filePath(QStringLiteral("weg.bu1")), backup));
        gobjConnectie().open(db.path());
        const QByteArray before = db.bytes();
        {
            const PipeWatch watch(kind == QLatin1String("pipe") ? backup : pipe);
            try {
                DatabaseBackup::restoreBackup(backup);
                QFAIL("the file was restored");
            } catch (const AppError& error) {
                QCOMPARE(error.Number(), DatabaseBackup::kRefusedBackup);
                QVERIFY2(error.Description().endsWith(QStringLiteral("Er is niets veranderd.")),
                    qPrintable(error.Description()));
            }
            QVERIFY2(!watch.opened(), "the restore opened the pipe");
        }
        gobjConnectie().close();
        QCOMPARE(db.bytes(), before);
        QCOMPARE(filesIn(db.folder()), QStringList {"db.daa"});
    }

    // The program's lock goes with "db.daa" to the file now in its place:
    // the restored file, or the old one put back by a copy after a failure.
    // Another name of that file, in a folder of its own, finds it held.
    void lockGoesWithTheFileInPlace_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("links");
        QTest::newRow("restored") << false << true;
        QTest::newRow("restored, no hard links") << false << false;
        QTest::newRow("failed after the swap, no hard links") << true << false;
    }
    void lockGoesWithTheFileInPlace()
    {
        QFETCH(bool, fails);
        QFETCH(bool, links);
        TestDatabase db;
        QTemporaryDir folder;
        const QString backup = folder.filePath(QStringLiteral("kopie.bu1"));
        SchemaFile::createDatabase(backup);
        QCOMPARE(DatabaseLock::holdForProcess(db.path()), DatabaseLock::Held);
        DatabaseBackup::setHardLinksUsed(links);
        DatabaseBackup::setRestoreStepHook([fails](DatabaseBackup::RestoreStep step) {
            if (fails && step == DatabaseBackup::RestoreStep::OpenRestored)
                throw AppError(75, QStringLiteral("test"), QStringLiteral("mislukt na het verwisselen"));
        });
        const auto plain = qScopeGuard([] {
            DatabaseBackup::setRestoreStepHook({});
            DatabaseBackup::setHardLinksUsed(true);
            DatabaseLock::releaseForProcess();
        });
        gobjConnectie().open(db.path());
        if (fails)
            QVERIFY_THROWS_EXCEPTION(AppError, DatabaseBackup::restoreBackup(backup));
        else
            DatabaseBackup::restoreBackup(backup);
        QTemporaryDir other;
        const QString otherName = other.filePath(QStringLiteral("db.daa"));
        // A hard link: a symbolic one would lead to the held folder.
        QCOMPARE(::link(QFile::encodeName(db.path()).constData(), QFile::encodeName(otherName).constData()), 0);
        const DatabaseLock second(otherName);
        QCOMPARE(second.state(), DatabaseLock::HeldByAnother);
        gobjConnectie().close();
    }

    // A backup copied with its "-wal" while in use (its newest invoice only
    // in the "-wal"), or in the middle of a write (a journal beside it, the
    // write's pages already in the file): the restore reads it as SQLite
    // does, and leaves the backup and its side file as they were, with no
    // side file added beside it or "db.daa".
    void backupWithItsSideFile_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("writes");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<int>("nextKey");
        QTest::newRow("WAL mode, the newest invoice in the -wal")
            << "-wal"
            << "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; INSERT INTO Factuur (FactuurID, Nummer, KlantId, "
               "Datum, BTWId) VALUES (7, 'Laatste', 1, '2024-05-01 00:00:00', 1);"
            << "1,2,Laatste" << 8;
        QTest::newRow("a write not finished, its journal beside")
            << "-journal"
            << "PRAGMA cache_size=2; BEGIN; UPDATE Factuur SET Nummer = 'Half'; "
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
               "INSERT INTO Klant (Bedrijfsnaam) SELECT printf('Half %d %.200c', i, 'x') FROM n;"
            << "1,2" << 4;
    }
    void backupWithItsSideFile()
    {
        QFETCH(QString, side);
        QFETCH(QString, writes);
        QFETCH(QString, numbers);
        QFETCH(int, nextKey);
        TestDatabase db;
        QTemporaryDir folder;
        const QString source = folder.filePath(QStringLiteral("bron.daa"));
        QVERIFY(QFile::copy(m_backup, source));
        const QByteArray before = readFileBytes(source);
        sqlite3* handle = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(source).constData(), &handle), SQLITE_OK);
        const auto closeHandle = qScopeGuard([&] { sqlite3_close_v2(handle); });
        QCOMPARE(sqlite3_exec(handle, writes.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        // The backup as a copy of the file and its side file while they are in use.
        const QString backup = folder.filePath(QStringLiteral("kopie.bu1"));
        QVERIFY(QFile::copy(source, backup));
        QVERIFY(QFile::copy(source + side, backup + side));
        const QByteArray backupBytes = readFileBytes(backup);
        const QByteArray sideBytes = readFileBytes(backup + side);
        if (side == QLatin1String("-journal")) QVERIFY(backupBytes != before); // the write's pages are in the file
        gobjConnectie().open(db.path());

        DatabaseBackup::restoreBackup(backup);
        QCOMPARE(db.scalar(QStringLiteral(
                               "SELECT group_concat(Nummer) FROM (SELECT Nummer FROM Factuur ORDER BY FactuurID)"))
                     .toString(),
            numbers);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Klant")).toInt(), 2);
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
        QCOMPARE(schemaOf(db.path()), freshSchema());
        QCOMPARE(saveNewInvoice(), nextKey);
        gobjConnectie().close();
        QCOMPARE(filesIn(db.folder()), QStringList {"db.daa"});
        QCOMPARE(readFileBytes(backup), backupBytes);
        QCOMPARE(readFileBytes(backup + side), sideBytes);
        QStringList expected {"kopie.bu1", "kopie.bu1" + side};
        QCOMPARE(filesIn(folder.path()).filter(QStringLiteral("kopie")), expected);
    }
};

QTEST_GUILESS_MAIN(tst_DatabaseRestore)
#include "tst_DatabaseRestore.moc"
