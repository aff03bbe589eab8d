// A restore of a large backup from before the schema upgrade, killed at many
// instants in a real second process, and the files such a kill (or a power
// cut, or a restore of earlier versions) leaves placed by hand: each time
// the next start finds a whole "db.daa" with all the old or all the restored
// data, and nothing else of the restore beside it.
#include "data/Connection.h"
#include "data/DatabaseCheck.h"
#include "data/SchemaFile.h"
#include "data/clsObjAppInstellingen.h"
#include "platform/FileSync.h"
#include "data/DatabaseBackup.h"
#include "support/DatabaseFiles.h"
#include "support/FileBytes.h"
#include "support/OldSchema.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sqlite3.h>

using DatabaseFiles::filesIn;

namespace {

#ifdef MOVRELTA_SANITIZED
// Under the sanitizers every step runs several times slower: a smaller
// backup, and the instants spread over both ways of keeping the old file
// (with hard links at 5, 45, 85 %, without at 25, 65, 105 %), keep the run
// well inside its time. The Release run kills the large restore at every
// instant both ways.
constexpr int kInvoices = 10000;
constexpr int kPercentStep = 40;
constexpr int kFirstPercentWithoutLinks = 25;
#else
constexpr int kInvoices = 100000;
constexpr int kPercentStep = 10;
constexpr int kFirstPercentWithoutLinks = 5;
#endif
const QString kId = QStringLiteral("0123456789abcdef0123456789abcdef");

// The restore in a second program (see RestoreRunner.cpp).
struct Runner {
    QProcess process;
    explicit Runner(const QStringList& arguments) { process.start(QStringLiteral(RESTORE_RUNNER), arguments); }
    ~Runner()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // True once the restore has begun.
    bool begun()
    {
        QByteArray out;
        while (!out.contains("herstel\n") && process.waitForReadyRead(90000)) out += process.readAllStandardOutput();
        return out.contains("herstel\n");
    }
};

void execAll(const QString& path, const char* sql)
{
    sqlite3* handle = nullptr;
    const bool opened = sqlite3_open(QFile::encodeName(path).constData(), &handle) == SQLITE_OK;
    const bool done = opened && sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!done) qFatal("%s", sqlite3_errmsg(handle));
    sqlite3_close_v2(handle);
}

// Copies the file and its journal as they are on the disk in the
// middle of a write that spills pages into the file: the state a kill or a
// power cut at that instant leaves.
void copyInTheMiddleOfAWrite(const QString& source, const QString& target, const char* sql)
{
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("werk.daa"));
    QVERIFY(QFile::copy(source, file));
    sqlite3* handle = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &handle), SQLITE_OK);
    QCOMPARE(sqlite3_exec(handle, "PRAGMA cache_size=2; BEGIN;", nullptr, nullptr, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    for (const QString& side : {QString(), QStringLiteral("-journal")})
        QVERIFY(QFile::copy(file + side, target + side));
    sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(handle);
}

} // namespace

class tst_RestoreInterrupted : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;
    QString m_backup; // kInvoices invoices, the schema before the upgrade
    QString m_old; // the data the restore replaces
    qint64 m_restoreMs = 0; // how long a whole restore took in the second program
    QStringList m_freshSchema;

    // The start as the program makes it: what a killed restore left put
    // right, the check of "db.daa", the schema upgrade.
    void start(const TestDatabase& db)
    {
        DatabaseBackup::finishInterruptedRestore(db.path());
        QCOMPARE(DatabaseCheck::problem(db.path()), QString());
        gobjConnectie().open(db.path());
        clsObjAppInstellingen().AanpassenDatabase();
        gobjConnectie().close();
    }

    // "db.daa" whole, with all of the one data or the other; nothing else
    // beside it but the lock. Returns whether it holds the restored data.
    bool checkWhole(const TestDatabase& db, int restoredInvoices = kInvoices)
    {
        QStringList files = filesIn(db.folder());
        files.removeIf([](const QString& name) { return name.contains(QLatin1String(".lock")); });
        [&] { QCOMPARE(files, QStringList {"db.daa"}); }();
        const QString whole = db.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
        const int invoices = db.scalar(QStringLiteral("SELECT count(*) FROM Factuur")).toInt();
        const int lines = db.scalar(QStringLiteral("SELECT count(*) FROM ArtikelPerFactuur")).toInt();
        const QString settings = db.scalar(QStringLiteral("SELECT Bedrijfsnaam FROM Instellingen")).toString();
        const int oldCustomers
            = db.scalar(QStringLiteral("SELECT count(*) FROM Klant WHERE Bedrijfsnaam = 'Oud'")).toInt();
        const int customers = db.scalar(QStringLiteral("SELECT count(*) FROM Klant")).toInt();
        const bool restored = settings == QLatin1String("Backup BV");
        [&] {
            QCOMPARE(whole, QStringLiteral("ok"));
            if (restored) {
                QCOMPARE(invoices, restoredInvoices);
                QCOMPARE(lines, kInvoices);
                QCOMPARE(customers, 1000);
                QCOMPARE(oldCustomers, 0);
            } else {
                QCOMPARE(settings, QString());
                QCOMPARE(invoices, 10);
                QCOMPARE(lines, 10);
                QCOMPARE(customers, 1);
                QCOMPARE(oldCustomers, 1);
            }
            QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'FactuurNummerWaarde'"))
                         .toInt(),
                1);
        }();
        return restored;
    }

    // A program folder holding the old data.
    void placeOld(const TestDatabase& db) { QVERIFY(QFile::copy(m_old, db.path())); }

private slots:
    void initTestCase()
    {
        m_backup = m_files.filePath(QStringLiteral("groot.bu1"));
        createLargeOldBackup(m_backup, kInvoices);
        m_old = m_files.filePath(QStringLiteral("oud.daa"));
        SchemaFile::createDatabase(m_old);
        execAll(m_old,
            "INSERT INTO Klant (Bedrijfsnaam) VALUES ('Oud');"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) "
            "INSERT INTO Factuur (Nummer, KlantId, Datum, BTWId) SELECT 'O' || i, 1, '2026-01-01 00:00:00', 1 FROM n;"
            "INSERT INTO ArtikelPerFactuur (FactuurId, Aantal) SELECT FactuurID, 1 FROM Factuur;");
        const QString fresh = m_files.filePath(QStringLiteral("nieuw.daa"));
        SchemaFile::createDatabase(fresh);
        m_freshSchema = DatabaseFiles::schemaOf(fresh);

        // A whole restore in the second program, for the instants to kill it at.
        TestDatabase db(false);
        placeOld(db);
        Runner restore(
            {db.folder(), m_backup, QStringLiteral("none"), QStringLiteral("links")});
        QVERIFY(restore.begun());
        QElapsedTimer timer;
        timer.start();
        QVERIFY(restore.process.waitForFinished(90000));
        m_restoreMs = timer.elapsed();
        QCOMPARE(restore.process.exitCode(), 0);
        QVERIFY(checkWhole(db));
        QCOMPARE(DatabaseFiles::schemaOf(db.path()), m_freshSchema);
    }

    // Killed before each step, and at instants spread over the whole
    // restore, with and without hard links.
    void killedRestore_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("percent"); // of a whole restore's time, for step "none"
        QTest::addColumn<bool>("links");
        QTest::addColumn<QString>("expected"); // "old", "restored" or "either"
        for (const bool links : {true, false}) {
            const QString how = links ? QStringLiteral(", hard links") : QStringLiteral(", no hard links");
            for (const char* step : {"CopyBackup", "KeepOld", "Swap"})
                QTest::newRow(qPrintable(QStringLiteral("before ") + step + how)) << step << 0 << links << "old";
            for (const char* step : {"OpenRestored", "RemoveOld"})
                QTest::newRow(qPrintable(QStringLiteral("before ") + step + how)) << step << 0 << links << "restored";
            for (int percent = links ? 5 : kFirstPercentWithoutLinks; percent <= 105; percent += kPercentStep)
                QTest::newRow(qPrintable(QString::number(percent) + QStringLiteral(" % into the restore") + how))
                    << "none" << percent << links << "either";
        }
    }
    void killedRestore()
    {
        QFETCH(QString, step);
        QFETCH(int, percent);
        QFETCH(bool, links);
        QFETCH(QString, expected);
        TestDatabase db(false);
        placeOld(db);
        {
            Runner restore({db.folder(), m_backup, step,
                links ? QStringLiteral("links") : QStringLiteral("nolinks")});
            QVERIFY(restore.begun());
            if (step == QLatin1String("none")) {
                QThread::msleep(m_restoreMs * percent / 100);
                restore.process.kill();
            }
            QVERIFY(restore.process.waitForFinished(90000));
            if (step != QLatin1String("none")) QCOMPARE(restore.process.exitCode(), 9); // died at the step
        }
        start(db);
        const bool restored = checkWhole(db);
        if (QTest::currentTestFailed()) return;
        if (expected != QLatin1String("either")) QCOMPARE(restored, expected == QLatin1String("restored"));
        if (restored) QCOMPARE(DatabaseFiles::schemaOf(db.path()), m_freshSchema);
    }

    // What a kill or a power cut leaves, placed by hand, beside the kept old
    // file (or with the old data still in "db.daa").
    void startPutsRightWhatWasLeft_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<int>("invoices"); // restored
        QTest::newRow("the restored file being upgraded, with its journal") << "journal" << true << kInvoices;
        QTest::newRow("the restored file damaged beside its journal") << "damaged journal" << false << 0;
        QTest::newRow("the restored file's journal without the file") << "journal alone" << false << 0;
        QTest::newRow("the restored file in WAL mode, its newest invoice in its -wal")
            << "wal" << true << kInvoices + 1;
        QTest::newRow("the copy half made, with its journal") << "half copy" << false << 0;
        QTest::newRow("the backup's copy being read, with its -wal") << "source" << false << 0;
    }
    void startPutsRightWhatWasLeft()
    {
        QFETCH(QString, left);
        QFETCH(bool, restored);
        QFETCH(int, invoices);
        TestDatabase db(false);
        const QString kept = QDir(db.folder()).filePath(QStringLiteral(".db.daa.vorige-") + kId);
        const QString copy = QDir(db.folder()).filePath(QStringLiteral(".db.daa.herstel-") + kId);
        const QString source = QDir(db.folder()).filePath(QStringLiteral(".db.daa.bron-") + kId);
        const char* upgrade = "CREATE INDEX FactuurNummerWaarde ON Factuur (length(ltrim(Nummer, '0')), ltrim(Nummer, "
                              "'0')) WHERE Nummer <> '' AND Nummer NOT GLOB '*[^0-9]*'";
        const char* newest = "INSERT INTO Factuur (Nummer, Datum) VALUES ('Nieuwste', '2024-01-01 00:00:00')";
        if (left == QLatin1String("wal")) {
            // A committed write that only the "-wal" holds, and its "-shm".
            QVERIFY(QFile::copy(m_old, kept));
            QTemporaryDir work;
            const QString file = work.filePath(QStringLiteral("w.daa"));
            QVERIFY(QFile::copy(m_backup, file));
            sqlite3* handle = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &handle), SQLITE_OK);
            const QByteArray sql = QByteArray("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; ") + newest;
            QCOMPARE(sqlite3_exec(handle, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            for (const QString& side : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
                QVERIFY(QFile::copy(file + side, db.path() + side));
            sqlite3_close_v2(handle);
        } else if (left.contains(QLatin1String("journal"))) {
            QVERIFY(QFile::copy(m_old, kept));
            copyInTheMiddleOfAWrite(m_backup, db.path(), upgrade);
            QVERIFY(QFile::exists(db.path() + QStringLiteral("-journal")));
            QVERIFY(readFileBytes(db.path()) != readFileBytes(m_backup)); // pages spilled into the file
            if (left == QLatin1String("damaged journal")) {
                QFile file(db.path());
                QVERIFY(file.resize(file.size() / 3));
            }
            if (left == QLatin1String("journal alone")) QVERIFY(QFile::remove(db.path()));
        } else {
            placeOld(db);
            QVERIFY(FileSync::linkFile(db.path(), kept));
            if (left == QLatin1String("half copy")) {
                SchemaFile::createDatabase(copy + QStringLiteral(".tmp"));
                copyInTheMiddleOfAWrite(copy + QStringLiteral(".tmp"), copy,
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                    "INSERT INTO Klant (Bedrijfsnaam) SELECT 'Uit de backup ' || i FROM n");
                QVERIFY(QFile::remove(copy + QStringLiteral(".tmp")));
                QVERIFY(QFile::exists(copy + QStringLiteral("-journal")));
            } else {
                QVERIFY(QFile::copy(m_backup, source));
                QVERIFY(writeFileBytes(source + QStringLiteral("-wal"), QByteArray(4096, 'w')));
            }
        }
        start(db);
        QCOMPARE(checkWhole(db, invoices), restored);
    }
};

QTEST_GUILESS_MAIN(tst_RestoreInterrupted)
#include "tst_RestoreInterrupted.moc"
