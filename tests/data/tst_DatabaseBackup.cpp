// The backup of "db.daa" and the restore of a backup: the backup's name, a
// sound copy, failures that keep the old backup or the old database, the
// check of a chosen file, and the schema upgrade of a restored old file.
#include "data/Connection.h"
#include "data/DatabaseCheck.h"
#include "data/SchemaFile.h"
#include "data/clsObjAppInstellingen.h"
#include "data/clsObjKlant.h"
#include "platform/AppError.h"
#include "data/DatabaseBackup.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/OldSchema.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <sqlite3.h>

namespace {

// Hidden is included so the dot-named temporary files of backups and restores are listed too.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

void addCustomer(const TestDatabase& db, const QString& name)
{
    // The name is bound as a parameter.
    db.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES (?, 1)"), {name});
}

// Enough customers for a file of many pages.
const QString kManyCustomers = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
    "INSERT INTO Klant (Bedrijfsnaam) SELECT 'Klant ' || i || ' met een naam die ruimte vraagt' FROM n");

// Runs statements, one after the other, on a file outside the program's connection.
void execOn(const QString& path, const QStringList& statements)
{
    // Each statement goes through TestDatabase::scalarOn with the path and not through
    // gobjConnectie(), so the file changes without the program's connection.
    for (const QString& sql : statements) TestDatabase::scalarOn(path, sql);
}

// The customer added to the database, and a backup of it written into the
// folder through the shared connection.
QString backupWith(const TestDatabase& db, const QTemporaryDir& folder, const QString& customer)
{
    // The customer goes in through db before the shared connection is opened on the same file, so
    // the backup includes it.
    addCustomer(db, customer);
    gobjConnectie().open(db.path());
    // The name has the form that backupFileName gives: the day and the month in two digits each,
    // the year in four, and then "db.bu1".
    const QString backup = folder.filePath(QStringLiteral("07032026db.bu1"));
    DatabaseBackup::writeBackup(backup);
    return backup;
}

// The customers as the program reads them through its shared connection.
QStringList customers()
{
    QStringList names;
    // The filter orders by KlantID, so the names come out in the order they were added.
    for (const auto& klant : clsObjKlant().OphalenLijst(QStringLiteral("1=1 ORDER BY KlantID"))) names << klant->Bedrijfsnaam();
    return names;
}

} // namespace

// Each test makes its own TestDatabase and, where needed, a QTemporaryDir for backups, so files
// from one test never meet those of another.
class tst_DatabaseBackup : public QObject {
    Q_OBJECT
private slots:
    void backupFileName_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("name");
        QTest::newRow("folder") << "/data/backups" << QDate(2026, 3, 7) << "/data/backups/07032026db.bu1";
        // One trailing slash is dropped so that a single slash stands before the file name, and
        // the root "/" gives "/" plus the file name.
        QTest::newRow("one trailing slash dropped") << "/data/backups/" << QDate(2026, 3, 7) << "/data/backups/07032026db.bu1";
        QTest::newRow("root") << "/" << QDate(2026, 3, 7) << "/07032026db.bu1";
        QTest::newRow("two-digit day and month") << "/d" << QDate(2026, 12, 31) << "/d/31122026db.bu1";
        // The year is padded to four digits, so year 987 gives "0987".
        QTest::newRow("four-digit year") << "/d" << QDate(987, 1, 2) << "/d/02010987db.bu1";
    }
    void backupFileName()
    {
        QFETCH(QString, folder);
        QFETCH(QDate, day);
        QFETCH(QString, name);
        QCOMPARE(DatabaseBackup::backupFileName(folder, day), name);
    }

    void backupIsASoundCopyWithTheSameRows()
    {
        TestDatabase db;
        addCustomer(db, QStringLiteral("Janssen"));
        QTemporaryDir folder;
        const QString backup = backupWith(db, folder, QStringLiteral("Café Zoë"));
        // Only the backup file is in the folder, so a backup that succeeds leaves no temporary
        // file.
        QCOMPARE(filesIn(folder.path()), QStringList{"07032026db.bu1"});
        QVERIFY(DatabaseCheck::isSoundProgramDatabase(backup));

        // Opening the backup itself shows both customers, the one added first and the one added in
        // backupWith, in that order.
        gobjConnectie().open(backup);
        QCOMPARE(customers(), (QStringList{"Janssen", "Café Zoë"}));
    }

    // A failed backup keeps the one of earlier that day and leaves nothing else.
    void failedBackupKeepsTheOldOne_data()
    {
        QTest::addColumn<bool>("fullDisk"); // else: a transaction is open
        QTest::newRow("disk full") << true;
        QTest::newRow("database busy in a transaction") << false;
    }
    void failedBackupKeepsTheOldOne()
    {
        QFETCH(bool, fullDisk);
        TestDatabase db;
        QTemporaryDir folder;
        const QString backup = backupWith(db, folder, QStringLiteral("Janssen"));
        // The bytes of the first backup are kept to show later that the failed attempt never
        // touched them.
        const QByteArray old = readFileBytes(backup);
        addCustomer(db, QStringLiteral("Pietersen"));
        {
            // With fullDisk, FileSizeLimit lets files grow only to 8192 bytes; otherwise the limit
            // is RLIM_INFINITY and the open Transaction in busy makes writeBackup throw.
            FileSizeLimit limit(fullDisk ? 8192 : RLIM_INFINITY);
            std::optional<Transaction> busy;
            if (!fullDisk) busy.emplace();
            // Both the limit and the transaction end when this block closes, before the backup
            // file is read back.
            QVERIFY_THROWS_EXCEPTION(AppError, DatabaseBackup::writeBackup(backup));
        }
        // The earlier backup is unchanged byte for byte and no temporary file is left beside it.
        QCOMPARE(readFileBytes(backup), old);
        QCOMPARE(filesIn(folder.path()), QStringList{"07032026db.bu1"});
    }

    // Each kind names how x.bu1 is made in the test below, and sound is what
    // isSoundProgramDatabase must return for that file.
    void isSoundProgramDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("sound");
        QTest::newRow("a database of the program") << "database" << true;
        QTest::newRow("an old database before the upgrade") << "old" << true;
        QTest::newRow("a text file") << "text" << false;
        QTest::newRow("an empty file") << "empty" << false;
        QTest::newRow("a truncated database") << "truncated" << false;
        QTest::newRow("a damaged page") << "damaged" << false;
        QTest::newRow("a table missing") << "no Factuur" << false;
        QTest::newRow("no settings row") << "no settings" << false;
        QTest::newRow("an old database after the upgrade") << "upgraded" << true;
        QTest::newRow("an index of its own") << "index" << true;
        QTest::newRow("right names, other columns") << "other columns" << false;
        QTest::newRow("a column of another type") << "other type" << false;
        QTest::newRow("a column more") << "column more" << false;
        QTest::newRow("a table more") << "table more" << false;
        QTest::newRow("a trigger of its own") << "trigger" << false;
        QTest::newRow("a view of its own") << "view" << false;
        QTest::newRow("another program's database") << "other" << false;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("no file") << "missing" << false;
    }
    void isSoundProgramDatabase()
    {
        QFETCH(QString, kind);
        QFETCH(bool, sound);
        TestDatabase db;
        // The 300 customers spread the file over many pages, so cutting it in half or damaging
        // pages near its end hits real data.
        db.exec(kManyCustomers);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("x.bu1"));
        if (kind == QLatin1String("database")) QVERIFY(QFile::copy(db.path(), path));
        if (kind == QLatin1String("old")) SchemaFile::createDatabase(path, schemaWithoutUpgradeColumns());
        if (kind == QLatin1String("text")) QVERIFY(writeFileBytes(path, "KlantID;Bedrijfsnaam\r\n1;Janssen\r\n"));
        if (kind == QLatin1String("empty")) QVERIFY(writeFileBytes(path, QByteArray()));
        // Only the first half of the database's bytes is written.
        if (kind == QLatin1String("truncated")) QVERIFY(writeFileBytes(path, db.bytes().left(db.bytes().size() / 2)));
        if (kind == QLatin1String("damaged")) {
            QByteArray bytes = db.bytes();
            // 2048 bytes inside the last 4096 are overwritten with one value, which damages a page
            // while the header stays as it was.
            for (qsizetype i = bytes.size() - 4096; i < bytes.size() - 2048; ++i) bytes[i] = char(0x5A);
            QVERIFY(writeFileBytes(path, bytes));
        }
        if (kind == QLatin1String("no Factuur")) {
            QVERIFY(QFile::copy(db.path(), path));
            execOn(path, {QStringLiteral("DROP TABLE Factuur")});
        }
        if (kind == QLatin1String("no settings")) {
            QVERIFY(QFile::copy(db.path(), path));
            execOn(path, {QStringLiteral("DELETE FROM Instellingen")});
        }
        if (kind == QLatin1String("upgraded")) {
            SchemaFile::createDatabase(path, schemaWithoutUpgradeColumns());
            gobjConnectie().open(path);
            // The old-schema file is upgraded through AanpassenDatabase on the shared connection,
            // which is closed again before the check.
            clsObjAppInstellingen().AanpassenDatabase();
            gobjConnectie().close();
        }
        // Each entry is a copy of the sound database changed by these statements: an added index
        // is accepted, while a changed or added column, an added table, trigger or view makes the
        // file unsound.
        const QHash<QString, QStringList> changes {
            {"index", {"CREATE INDEX KlantPlaats ON Klant (Plaats)"}},
            {"other columns",
                {"DROP TABLE Artikel", "CREATE TABLE Artikel (ArtikelID INTEGER PRIMARY KEY, Tekst TEXT)"}},
            {"other type",
                {"ALTER TABLE Klant RENAME COLUMN Plaats TO Oud", "ALTER TABLE Klant ADD COLUMN Plaats BLOB"}},
            {"column more", {"ALTER TABLE Instellingen ADD COLUMN Wachtwoord TEXT"}},
            {"table more", {"CREATE TABLE Foto (Id INTEGER PRIMARY KEY, Naam TEXT)"}},
            {"trigger", {"CREATE TRIGGER Wis AFTER UPDATE ON Artikel BEGIN DELETE FROM Factuur; END"}},
            {"view", {"CREATE VIEW Namen AS SELECT Bedrijfsnaam FROM Klant"}},
        };
        if (changes.contains(kind)) {
            QVERIFY(QFile::copy(db.path(), path));
            execOn(path, changes.value(kind));
        }
        // A valid SQLite file whose only table is not one of the program's tables.
        if (kind == QLatin1String("other"))
            SchemaFile::createDatabase(path, QStringLiteral("CREATE TABLE Foto (Id INTEGER PRIMARY KEY, Naam TEXT);"));
        // A folder with the file's name is refused, and so is a path where nothing exists.
        if (kind == QLatin1String("folder")) QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("x.bu1")));
        // The bytes are read before the check to show afterwards that isSoundProgramDatabase
        // changes nothing in the file; a folder or a missing file is skipped.
        const QByteArray before = QFileInfo(path).isFile() ? readFileBytes(path) : QByteArray();
        QCOMPARE(DatabaseCheck::isSoundProgramDatabase(path), sound);
        if (QFileInfo(path).isFile()) QCOMPARE(readFileBytes(path), before);
    }

    // Hidden temporary files that killed backups and restores left are
    // removed by the next backup (in its folder) and the next restore
    // (beside "db.daa"); files of other names stay.
    void leftoversOfKilledRunsAreRemoved()
    {
        TestDatabase db;
        QTemporaryDir folder;
        // A 32-character id; each leftover below carries an id of this length after its marker.
        const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
        // Dot-named ".<backup name>.tmp-<id>" files and their "-journal" are leftovers in the
        // backup folder.
        const QStringList leftoversInFolder {".06032026db.bu1.tmp-" + id, ".07032026db.bu1.tmp-" + id + "-journal"};
        // Beside db.daa the leftovers are the ".herstel-", ".bron-" and ".vorige-" files with
        // their "-journal" or "-wal", and also a dot-named backup ".tmp-" file.
        const QStringList leftoversBeside {".db.daa.herstel-" + id, ".db.daa.herstel-" + id + "-journal",
            ".db.daa.bron-" + id, ".db.daa.bron-" + id + "-wal", ".db.daa.vorige-" + id, ".08032026db.bu1.tmp-" + id};
        // Kept in the folder: an id that is too short, a name without the leading dot, and an
        // unrelated file.
        const QStringList othersInFolder {".06032026db.bu1.tmp-kort", "06032026db.bu1.tmp-" + id, "notities.txt"};
        // Kept beside db.daa: extra text after the id, an unknown suffix after it, and a name
        // without the leading dot.
        const QStringList othersBeside {
            ".db.daa.herstel-" + id + ".txt", ".db.daa.bron-" + id + "-oud", "db.daa.vorige-" + id};
        for (const QString& name : leftoversInFolder + othersInFolder)
            QVERIFY(writeFileBytes(folder.filePath(name), QByteArray(4096, 'x')));
        for (const QString& name : leftoversBeside + othersBeside)
            QVERIFY(writeFileBytes(QDir(db.folder()).filePath(name), QByteArray(4096, 'x')));

        const QString backup = backupWith(db, folder, QStringLiteral("Janssen"));
        // After the backup the folder holds the untouched files plus the new backup, sorted to
        // match the order filesIn returns.
        QStringList expected = othersInFolder;
        expected << QStringLiteral("07032026db.bu1");
        expected.sort();
        QCOMPARE(filesIn(folder.path()), expected);

        // The restore removes the leftovers beside db.daa, including the backup ".tmp-" file
        // there, while the other files stay.
        DatabaseBackup::restoreBackup(backup);
        expected = othersBeside;
        expected << QStringLiteral("db.daa");
        expected.sort();
        QCOMPARE(filesIn(db.folder()), expected);
        // The restored database holds only the customer from the backup.
        QCOMPARE(customers(), QStringList {"Janssen"});
    }

    // A customer only in the backup is read through the shared connection
    // right after the restore; nothing else is left beside "db.daa".
    void restoreReplacesTheDatabase()
    {
        TestDatabase db;
        QTemporaryDir folder;
        // The backup holds one customer, and the live database then has it replaced by "Nieuwer",
        // so the restore must change which rows the shared connection reads.
        const QString backup = backupWith(db, folder, QStringLiteral("Alleen in de backup"));
        const QByteArray backupBytes = readFileBytes(backup);
        db.exec(QStringLiteral("DELETE FROM Klant"));
        addCustomer(db, QStringLiteral("Nieuwer"));
        QCOMPARE(customers(), QStringList{"Nieuwer"});

        DatabaseBackup::restoreBackup(backup);
        // The shared connection is open again after the restore, on the restored file, without the
        // caller reopening it.
        QVERIFY(gobjConnectie().isOpen());
        QCOMPARE(customers(), QStringList{"Alleen in de backup"});
        // Only db.daa stays in the folder: no kept old copy and no temporary file.
        QCOMPARE(filesIn(db.folder()), QStringList{"db.daa"});
        // The restore only reads the backup and never changes it.
        QCOMPARE(readFileBytes(backup), backupBytes);
    }

    void restoredOldFileIsUpgraded()
    {
        TestDatabase db;
        QTemporaryDir folder;
        const QString backup = folder.filePath(QStringLiteral("oud.bu1"));
        // The backup has the schema from before the upgrade columns, and one customer is added to
        // it outside the program.
        SchemaFile::createDatabase(backup, schemaWithoutUpgradeColumns());
        execOn(backup, {QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Van vroeger', 1)")});
        // The bytes are kept to show that the upgrade touches only the restored copy and not the
        // backup.
        const QByteArray backupBytes = readFileBytes(backup);
        gobjConnectie().open(db.path());

        DatabaseBackup::restoreBackup(backup);
        QCOMPARE(customers(), QStringList{"Van vroeger"});
        // After the restore the upgrade columns exist, so the restored file was upgraded while the
        // backup kept its own bytes.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('Instellingen') WHERE name = 'NoSound'")).toInt(), 1);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('Artikel') WHERE name = 'GeenVoorraad'")).toInt(), 1);
        QCOMPARE(readFileBytes(backup), backupBytes);
    }

    // A restore that fails puts the old file back, open, with and without
    // hard links, and says in Dutch what happened (a full disk named as
    // such, never SQLite's words) and that the data is unchanged.
    void failedRestoreKeepsTheDatabase_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("links");
        QTest::addColumn<QString>("message");
        // Every message is followed by "\r\nDe gegevens zijn niet veranderd.", and a full disk
        // gives this same sentence whichever copy fails.
        const QString full = QStringLiteral("De schijf is vol: de backup kan niet worden teruggezet.");
        QTest::newRow("disk full while copying, hard links") << "full" << true << full;
        QTest::newRow("disk full while copying, no hard links") << "full" << false << full;
        QTest::newRow("disk full while SQLite writes the backup's -wal in") << "full in SQLite" << true << full;
        // Here the cap comes at KeepOld, after the copy of the backup has succeeded.
        QTest::newRow("disk full while copying the old file aside") << "full later" << false << full;
        // A failure after the swap is raised by the hook and gives the general message.
        QTest::newRow("failure after the swap, hard links")
            << "after swap" << true << "Het terugzetten van de backup is onverwacht afgebroken.";
        QTest::newRow("failure after the swap, no hard links")
            << "after swap" << false << "Het terugzetten van de backup is onverwacht afgebroken.";
    }
    void failedRestoreKeepsTheDatabase()
    {
        QFETCH(QString, failure);
        QFETCH(bool, links);
        QFETCH(QString, message);
        TestDatabase db;
        addCustomer(db, QStringLiteral("Huidig"));
        QTemporaryDir folder;
        const QString backup = folder.filePath(QStringLiteral("x.bu1"));
        // The backup starts as a copy of the database with "Huidig" in it.
        QVERIFY(QFile::copy(db.path(), backup));
        qint64 sqliteWriteLimit = 0;
        if (failure == QLatin1String("full in SQLite")) {
            // The many customers only in the backup's "-wal": the copies of
            // the file and of its "-wal" fit, writing them into one does not.
            const QString copy = folder.filePath(QStringLiteral("y.bu1"));
            {
                // A raw SQLite handle in WAL mode with automatic checkpoints off keeps the 300 new
                // customers only in "-wal"; both files are copied while the handle is open,
                // because closing the last connection checkpoints the log into the file.
                sqlite3* handle = nullptr;
                QCOMPARE(sqlite3_open(QFile::encodeName(backup).constData(), &handle), SQLITE_OK);
                const auto closeHandle = qScopeGuard([&] { sqlite3_close_v2(handle); });
                const QByteArray sql
                    = "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; " + kManyCustomers.toUtf8();
                QCOMPARE(sqlite3_exec(handle, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
                QVERIFY(QFile::copy(backup, copy));
                QVERIFY(QFile::copy(backup + QStringLiteral("-wal"), copy + QStringLiteral("-wal")));
            }
            // The copies replace the backup, so x.bu1 and x.bu1-wal hold the main file and its log
            // with no checkpoint.
            QVERIFY(QFile::remove(backup) && QFile::rename(copy, backup));
            QVERIFY(QFile::rename(copy + QStringLiteral("-wal"), backup + QStringLiteral("-wal")));
            // The cap is the larger of the two sizes, so each file can be copied but the file
            // merged with its log cannot be written.
            sqliteWriteLimit = qMax(QFileInfo(backup).size(), QFileInfo(backup + QStringLiteral("-wal")).size());
        } else {
            // In the other cases the many customers go into the backup file itself, which must
            // still pass the check.
            execOn(backup, {kManyCustomers});
            QVERIFY(DatabaseCheck::isSoundProgramDatabase(backup));
        }
        // The shared connection is open on db.daa, as the program holds it, before the restore
        // starts.
        gobjConnectie().open(db.path());
        // The database's bytes before the restore, compared at the end.
        const QByteArray before = db.bytes();
        // Picks whether the restore runs as on a file system with or without hard links.
        DatabaseBackup::setHardLinksUsed(links);
        std::optional<FileSizeLimit> limit;
        // The hook runs at each step; it sets the cap or throws at the step the row names, and
        // does nothing at the other steps.
        DatabaseBackup::setRestoreStepHook([&](DatabaseBackup::RestoreStep step) {
            if (failure == QLatin1String("full") && step == DatabaseBackup::RestoreStep::CopyBackup)
                limit.emplace(16384);
            if (failure == QLatin1String("full in SQLite") && step == DatabaseBackup::RestoreStep::CopyBackup)
                limit.emplace(rlim_t(sqliteWriteLimit));
            // Room for the restored copy, none for a copy of the old file.
            if (failure == QLatin1String("full later") && step == DatabaseBackup::RestoreStep::KeepOld)
                limit.emplace(before.size() / 2);
            if (failure == QLatin1String("after swap") && step == DatabaseBackup::RestoreStep::OpenRestored)
                throw AppError(75, QStringLiteral("test"), QStringLiteral("mislukt na het verwisselen"));
        });
        // Resets the hook and turns hard links back on whatever happens, so later tests run a
        // plain restore.
        const auto plain = qScopeGuard([] {
            DatabaseBackup::setRestoreStepHook({});
            DatabaseBackup::setHardLinksUsed(true);
        });
        try {
            DatabaseBackup::restoreBackup(backup);
            QFAIL("the restore went through");
        } catch (const AppError& error) {
            // The cap is lifted before any more file work in the test.
            limit.reset();
            QCOMPARE(error.Description(), message + QStringLiteral("\r\nDe gegevens zijn niet veranderd."));
        }
        limit.reset();
        // The connection is open on the old file and reads "Huidig"; after it is closed, the
        // file's bytes equal those from before the restore and nothing else is left beside it.
        QVERIFY(gobjConnectie().isOpen());
        QCOMPARE(customers(), QStringList{"Huidig"});
        gobjConnectie().close();
        QCOMPARE(db.bytes(), before);
        QCOMPARE(filesIn(db.folder()), QStringList{"db.daa"});
    }
};

QTEST_GUILESS_MAIN(tst_DatabaseBackup)
#include "tst_DatabaseBackup.moc"
