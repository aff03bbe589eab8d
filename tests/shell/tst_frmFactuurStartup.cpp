// The start-up sequence of the main window, with recording fakes and real files.
#include "data/Connection.h"
#include "data/DatabaseCheck.h"
#include "data/DatabaseLock.h"
#include "data/SchemaFile.h"
#include "shell/ProgramRunnerProcess.h"
#include "shell/clsControllerFactuur.h"
#include "shell/frmFactuur.h"
#include "shell/modGlobal.h"
#include "support/FakeHttpService.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"
#include "support/FileBytes.h"
#include "support/OldSchema.h"
#include "support/SplashCloser.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {
QString boolText(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

QString customersIn(const TestDatabase& db)
{
    return db
        .scalar(QStringLiteral(
            "SELECT group_concat(Bedrijfsnaam, ',') FROM (SELECT Bedrijfsnaam FROM Klant ORDER BY KlantID)"))
        .toString();
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

QStringList hiddenFilesIn(const QString& folder, const QString& nameFilter)
{
    return QDir(folder).entryList({nameFilter}, QDir::Files | QDir::Hidden);
}

void truncateToHalf(const QString& path)
{
    QFile file(path);
    QVERIFY2(file.exists(), qPrintable(path));
    QVERIFY(file.resize(file.size() / 2));
}
} // namespace

class tst_frmFactuurStartup : public QObject {
    Q_OBJECT
private:
    QPointer<frmFactuur> window;

private slots:
    // The maker's server as if set at build time; the fake answers for it.
    void initTestCase() { modGlobal::setUpdateHost(QStringLiteral("http://updates.example")); }

    void init()
    {
        window = new frmFactuur;
        gNoSound = false;
    }
    void cleanup()
    {
        delete window;
        QVERIFY(!gfrmHoofdvenster);
    }

    // Each step by what the program had done when the next one could be seen.
    void normalStartRunsTheStepsInOrder()
    {
        // TestDatabase(false) does not create db.daa itself, so the file here is made with the old
        // schema from OldSchema.h and then made owner-read-only. A normal start must therefore
        // both upgrade the schema and make the file writable again, and the log shows when it has
        // done each.
        TestDatabase db(false);
        SchemaFile::createDatabase(db.path(), schemaWithoutUpgradeColumns());
        QVERIFY(QFile::setPermissions(db.path(), QFileDevice::ReadOwner));
        gNoSound = true; // the settings say 0: the start-up must clear it

        FakeMessageService messages;
        FakeSoundService sound;
        FakeHttpService http;
        http.answer("NIEUWSTEVERSIE=99.0.0###");
        SplashCloser splash;
        QStringList log;
        // Takes a snapshot of six facts each time it is called. The NoSound column counts as the
        // sign of the upgrade because it is missing from schemaWithoutUpgradeColumns. Captures are
        // by reference, so each call reads the window, the file and gNoSound as they are at that
        // moment.
        auto state = [&] {
            const bool upgraded = db.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('Instellingen') "
                                                           "WHERE name = 'NoSound'")).toInt() == 1;
            return QStringLiteral("writable=%1 upgraded=%2 controller=%3 noSound=%4 visible=%5 splashOpen=%6")
                .arg(boolText(QFile::permissions(db.path()) & QFileDevice::WriteOwner), boolText(upgraded),
                     boolText(window->controller() != nullptr), boolText(gNoSound), boolText(window->isVisible()),
                     boolText(QApplication::activeModalWidget() != nullptr));
        };
        // Both hooks fire in the middle of MDIForm_Load. The three log lines therefore record the
        // order: file fixed and schema upgraded before the splash shows, then controller built,
        // settings read and splash closed before the update check, then the window is shown only
        // at the end.
        splash.onSplash = [&] { log << QStringLiteral("splash: ") + state(); };
        http.onGet = [&] { log << QStringLiteral("update check: ") + state(); };

        QCOMPARE(window->MDIForm_Load(), frmFactuur::Running);
        log << QStringLiteral("end: ") + state();

        // gNoSound is still yes at the splash and no at the update check. This proves the settings
        // are read after the splash and before the network request.
        QCOMPARE(log, (QStringList{
                          QStringLiteral("splash: writable=yes upgraded=yes controller=no noSound=yes visible=no splashOpen=yes"),
                          QStringLiteral("update check: writable=yes upgraded=yes controller=yes noSound=no visible=no splashOpen=no"),
                          QStringLiteral("end: writable=yes upgraded=yes controller=yes noSound=no visible=yes splashOpen=no"),
                      }));
        QCOMPARE(splash.seen, 1);
        QCOMPARE(http.requested.size(), 1);
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QCOMPARE(window->windowTitle(), QStringLiteral("Lorvantis Brantovel"));
        QCOMPARE(gfrmHoofdvenster.data(), window.data());
        // A successful start raises no message box and plays no sound, though the settings allow
        // sound.
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(sound.clicks, 0);
    }

    void missingDatabaseShowsOnlyTheMessage()
    {
        // With no db.daa, the start stops before the splash, the connection and the network. It
        // must not create an empty file at the missing path (checked below).
        TestDatabase db(false);
        FakeMessageService messages;
        FakeHttpService http;
        SplashCloser splash;
        QCOMPARE(window->MDIForm_Load(), frmFactuur::DatabaseMissing);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].text, QStringLiteral("Databasebestand ontbreekt"));
        QCOMPARE(messages.calls[0].icon, int(MessageService::Critical));
        QCOMPARE(messages.calls[0].buttons, int(MessageService::OkOnly));
        // Unlike the StartFailed cases below, this message has an empty title and only an OK
        // button.
        QCOMPARE(messages.calls[0].title, QString());
        QCOMPARE(splash.seen, 0);
        QVERIFY(http.requested.isEmpty());
        QVERIFY(!window->isVisible());
        QVERIFY(!window->controller());
        QVERIFY(!QFile::exists(db.path()));
        // The global connection must stay closed, so a later test does not see a half-open
        // database.
        QVERIFY(!gobjConnectie().isOpen());
    }

    // A "db.daa" the program cannot use ends the start-up with one critical
    // message that names the file and the cause, and an exit code; the main
    // window is not shown and nothing is asked from the network.
    void unusableDatabaseEndsTheStart_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        // Four different faults give one shared message: the file is not a database of this
        // program. Only damage and locking have their own wording.
        const QString notOurs = QStringLiteral("Het databasebestand \"db.daa\" is geen database van dit programma.");
        QTest::newRow("garbage") << QStringLiteral("garbage") << notOurs;
        QTest::newRow("empty file") << QStringLiteral("empty") << notOurs;
        QTest::newRow("another database") << QStringLiteral("other") << notOurs;
        QTest::newRow("no settings row") << QStringLiteral("no settings") << notOurs;
        QTest::newRow("damaged") << QStringLiteral("damaged")
                                 << QStringLiteral("Het databasebestand \"db.daa\" is beschadigd.");
        QTest::newRow("locked") << QStringLiteral("locked")
                                << QStringLiteral("Het databasebestand \"db.daa\" is in gebruik door een ander programma.");
    }
    void unusableDatabaseEndsTheStart()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        // The default TestDatabase creates a valid program database; each row then spoils it in
        // one way.
        TestDatabase db;
        std::unique_ptr<QSqlDatabase> holder;
        // Declared before holder is filled, so it runs on every exit path, QVERIFY failures
        // included. The QSqlDatabase object is reset before removeDatabase so that no handle still
        // refers to the "holder" connection. This lets the next data row add a connection with
        // that name again.
        const auto dropHolder = qScopeGuard([&] {
            if (!holder) return;
            holder->close();
            holder.reset();
            QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        });
        if (fault == QLatin1String("garbage") || fault == QLatin1String("empty")) {
            QFile file(db.path());
            // Truncate leaves 0 bytes for the "empty" row; the "garbage" row then writes 4096
            // bytes of 'x', which is not a database header.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (fault == QLatin1String("garbage")) file.write(QByteArray(4096, 'x'));
        } else if (fault == QLatin1String("other")) {
            QVERIFY(QFile::remove(db.path()));
            // The file is recreated as a valid SQLite database holding only a Notities table, so
            // it opens fine but lacks the program's tables.
            holder = std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder")));
            holder->setDatabaseName(db.path());
            QVERIFY(holder->open());
            QVERIFY(holder->exec(QStringLiteral("CREATE TABLE Notities (Tekst TEXT)")).lastError().type() == QSqlError::NoError);
        } else if (fault == QLatin1String("no settings")) {
            db.exec(QStringLiteral("DELETE FROM Instellingen"));
        } else if (fault == QLatin1String("damaged")) {
            // The root page of the schema table overwritten, the header kept.
            QFile file(db.path());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(100));
            // Bytes 100 to 499 are overwritten, just past the 100-byte SQLite header, so the file
            // still looks like SQLite but its schema cannot be read.
            file.write(QByteArray(400, '\xff'));
        } else {
            // Another program writes: it holds the file locked.
            holder = std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder")));
            holder->setDatabaseName(db.path());
            QVERIFY(holder->open());
            // The exclusive transaction stays open until dropHolder closes the connection, so the
            // lock lasts through MDIForm_Load.
            QVERIFY(holder->exec(QStringLiteral("BEGIN EXCLUSIVE")).lastError().type() == QSqlError::NoError);
        }
        FakeMessageService messages;
        FakeHttpService http;
        SplashCloser splash;
        QCOMPARE(window->MDIForm_Load(), frmFactuur::StartFailed);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text, message);
        QCOMPARE(messages.calls.first().icon, int(MessageService::Critical));
        // Failed starts carry the program name as title, unlike the untitled missing-database
        // message.
        QCOMPARE(messages.calls.first().title, QStringLiteral("LORVANTIS BRANTOVEL"));
        QCOMPARE(splash.seen, 0);
        QVERIFY(http.requested.isEmpty());
        QVERIFY(!window->isVisible());
    }

    // A missing "db.daa" is also said on standard error (a real second
    // process, messages without a display).
    void missingDatabaseIsSaidOnStandardError()
    {
        TestDatabase db(false);
        // A real child process that runs the start on the folder. Its exit code must equal the
        // enum value of DatabaseMissing.
        Runner runner({QStringLiteral("start"), db.folder()});
        QVERIFY(runner.finished());
        QCOMPARE(runner.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(runner.process.exitCode(), int(frmFactuur::DatabaseMissing));
        QVERIFY2(
            runner.errorText().contains(QStringLiteral("Databasebestand ontbreekt")), qPrintable(runner.errorText()));
        QVERIFY(!QFile::exists(db.path()));
    }

    // A second program started on a "db.daa" that a running program holds
    // says so, naming the file, and ends with code 2 without touching it.
    void secondProgramOnTheSameDatabase()
    {
        // This process's window starts first and holds the database for the rest of the test.
        TestDatabase db;
        FakeMessageService messages;
        FakeHttpService http;
        {
            SplashCloser splash;
            QCOMPARE(window->MDIForm_Load(), frmFactuur::Running);
        }
        // Content and modification time are taken after the first start settles. Any write by the
        // second process would change one of them.
        const QByteArray before = db.bytes();
        const QDateTime changed = QFileInfo(db.path()).lastModified();

        Runner second({QStringLiteral("start"), db.folder()});
        QVERIFY(second.finished());
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 2);
        // The second program must not report a successful start on standard output.
        QVERIFY(!second.process.readAllStandardOutput().contains("gestart"));
        const QString said = second.errorText();
        QVERIFY2(said.contains(QStringLiteral("Het programma is al gestart met deze database.")), qPrintable(said));
        QVERIFY2(said.contains(db.path()), qPrintable(said));
        QCOMPARE(db.bytes(), before);
        QCOMPARE(QFileInfo(db.path()).lastModified(), changed);

        // The first program goes on with its database.
        QVERIFY(window->controller());
        QVERIFY(messages.calls.isEmpty());
    }

    // The lock a killed program left does not stop the next start.
    void startAfterAKilledProgram()
    {
        // The first program is a separate process, killed while running so it cannot release
        // anything itself. The inner scope ends that Runner before this process starts.
        TestDatabase db;
        {
            Runner first({QStringLiteral("start"), db.folder()});
            QVERIFY(first.started());
            first.process.kill();
            QVERIFY(first.finished());
            QCOMPARE(first.process.exitStatus(), QProcess::CrashExit);
        }
        FakeMessageService messages;
        FakeHttpService http;
        SplashCloser splash;
        // The start must succeed silently, with no message about a program already running.
        QCOMPARE(window->MDIForm_Load(), frmFactuur::Running);
        QVERIFY(messages.calls.isEmpty());

        // And this program now holds the database: a second program's lock
        // (taken here, as flock() locks of two open files stand against
        // each other within one process too) finds it held.
        QCOMPARE(DatabaseLock(db.path()).state(), DatabaseLock::HeldByAnother);
    }

    // Each cause of an unwritable "db.daa" is named as what it is.
    void unwritableDatabaseNamesItsCause_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        // The "file" row only runs as root, since it needs a file owned by another user. Otherwise
        // it is skipped.
        QTest::newRow("a folder named db.daa") << "folder"
                                               << "Het databasebestand \"db.daa\" is geen bestand maar een map.";
        QTest::newRow("a read-only file of someone else")
            << "file"
            << "Het databasebestand \"db.daa\" is alleen-lezen: er kan niets in worden opgeslagen.";
        QTest::newRow("a read-only folder")
            << "read-only folder"
            << "Het databasebestand \"db.daa\" staat in een map waarin niets kan worden opgeslagen (alleen-lezen).";
    }
    void unwritableDatabaseNamesItsCause()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        // For the "folder" row no database file is created, so a directory named db.daa can be
        // made in its place.
        TestDatabase db(fault != QLatin1String("folder"));
        const QByteArray folder = QFile::encodeName(db.folder());
        const QByteArray file = QFile::encodeName(db.path());
        // Root ignores permission bits, so as root ownership is moved to kNobody and the start
        // runs under AsAnotherUser for the bits to count.
        const bool root = ::geteuid() == 0;
        if (fault == QLatin1String("folder")) {
            QVERIFY(QDir(db.folder()).mkdir(QStringLiteral("db.daa")));
        } else if (fault == QLatin1String("file")) {
            // Only another user's file stays read-only: its owner may make it writable.
            if (!root) QSKIP("needs a file of another user");
            // The folder goes to kNobody while the file keeps its owner at 0444. The start under
            // AsAnotherUser can then neither write the file nor change its mode.
            QVERIFY(::chown(folder.constData(), AsAnotherUser::kNobody, AsAnotherUser::kNobody) == 0);
            QVERIFY(::chmod(file.constData(), 0444) == 0);
        } else {
            if (root) QVERIFY(::chown(file.constData(), AsAnotherUser::kNobody, AsAnotherUser::kNobody) == 0);
            // A 0555 folder blocks creating any file beside db.daa.
            QVERIFY(::chmod(folder.constData(), 0555) == 0);
        }
        const QByteArray before = db.bytes();
        // Restores write access to the folder even after a failed check, so the temporary folder
        // can be removed.
        const auto writable = qScopeGuard([&] { ::chmod(folder.constData(), 0700); });
        FakeMessageService messages;
        FakeHttpService http;
        SplashCloser splash;
        frmFactuur::StartResult result;
        // The folder case runs as the current user. The other cases drop to AsAnotherUser only for
        // the load, and its scope ends right after.
        if (fault == QLatin1String("folder")) {
            result = window->MDIForm_Load();
        } else {
            AsAnotherUser user;
            result = window->MDIForm_Load();
        }
        QCOMPARE(result, frmFactuur::StartFailed);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text, message);
        QCOMPARE(messages.calls.first().icon, int(MessageService::Critical));
        QCOMPARE(splash.seen, 0);
        // For the folder case there is no file to compare.
        if (fault != QLatin1String("folder")) QCOMPARE(db.bytes(), before);
    }

    // A killed restore leaves a folder in which the next start finds a whole
    // "db.daa" with the old or the restored data, and nothing else of the
    // restore: before the swap and after it, and with what the killed
    // restore left damaged, as a power cut might. (Each step of the restore,
    // with and without hard links, is killed in tst_RestoreInterrupted,
    // which finishes the folder as this start does.)
    void startAfterAnInterruptedRestore_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("links");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("customers");
        const QString old = QStringLiteral("Oud");
        const QString restored = QStringLiteral("Uit de backup");
        QTest::newRow("before the swap") << "Swap" << false << "" << old;
        // Once the killed restore is past the swap, the restored data wins. A damaged restored
        // file instead falls back to the old data.
        QTest::newRow("before opening the restored file") << "OpenRestored" << false << "" << restored;
        QTest::newRow("half-copied backup") << "KeepOld" << true << "incoming" << old;
        QTest::newRow("half-kept old file") << "Swap" << false << "previous" << old;
        QTest::newRow("restored file not whole") << "OpenRestored" << false << "database" << old;
        QTest::newRow("db.daa moved aside") << "OpenRestored" << false << "moved" << old;
    }
    void startAfterAnInterruptedRestore()
    {
        QFETCH(QString, step);
        QFETCH(bool, links);
        QFETCH(QString, damage);
        QFETCH(QString, customers);
        TestDatabase db;
        // The backup holds one customer named 'Uit de backup'. The live file then renames it
        // 'Oud', so customersIn tells which of the two files survived.
        db.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam) VALUES ('Uit de backup')"));
        QTemporaryDir backups;
        const QString backup = backups.filePath(QStringLiteral("07032026db.bu1"));
        QVERIFY(QFile::copy(db.path(), backup));
        db.exec(QStringLiteral("UPDATE Klant SET Bedrijfsnaam = 'Oud'"));
        // Enough pages that a half file is not whole.
        db.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
            "INSERT INTO Artikel (Omschrijving) SELECT 'Artikel met een lange omschrijving ' || i FROM n"));

        // A separate restore program is killed at the named step, with or without hard links.
        Runner restore(QStringLiteral(RESTORE_RUNNER), {db.folder(), backup, step,
            links ? QStringLiteral("links") : QStringLiteral("nolinks")});
        QVERIFY(restore.finished());
        QCOMPARE(restore.process.exitCode(), 9); // died at the step

        if (damage == QLatin1String("incoming")) {
            // Exactly one incoming copy must be left before it is cut in half. Otherwise the row
            // would not test what it names.
            const QStringList incoming = hiddenFilesIn(db.folder(), QStringLiteral(".db.daa.herstel-*"));
            QCOMPARE(incoming.size(), 1);
            truncateToHalf(QDir(db.folder()).filePath(incoming.first()));
        } else if (damage == QLatin1String("previous")) {
            const QStringList previous = hiddenFilesIn(db.folder(), QStringLiteral(".db.daa.vorige-*"));
            QCOMPARE(previous.size(), 1);
            truncateToHalf(QDir(db.folder()).filePath(previous.first()));
        } else if (damage == QLatin1String("database")) {
            truncateToHalf(db.path());
        } else if (damage == QLatin1String("moved")) {
            // What a restore of earlier versions left: the old file aside, no db.daa.
            QCOMPARE(hiddenFilesIn(db.folder(), QStringLiteral(".db.daa.vorige-*")).size(), 1);
            QVERIFY(QFile::remove(db.path()));
        }

        FakeMessageService messages;
        FakeHttpService http;
        SplashCloser splash;
        // In every row the start must succeed without a message, leave a valid database and keep
        // only db.daa in the folder.
        QCOMPARE(window->MDIForm_Load(), frmFactuur::Running);
        QVERIFY(messages.calls.isEmpty());
        QVERIFY(DatabaseCheck::isSoundProgramDatabase(db.path()));
        QCOMPARE(customersIn(db), customers);
        QCOMPARE(filesIn(db.folder()), QStringList {QStringLiteral("db.daa")});
    }

    // Hidden temporary files of killed backups and restores beside "db.daa"
    // are removed by the start; other files stay.
    void startRemovesLeftoversOfKilledRuns()
    {
        TestDatabase db;
        // Leftovers carry a 32-character hex id after a fixed hidden prefix.
        const QString id = QStringLiteral("fedcba9876543210fedcba9876543210");
        const QStringList leftovers {".db.daa.herstel-" + id, ".db.daa.vorige-" + id, ".14122026db.bu1.tmp-" + id};
        // Near misses must survive: an id one character too long, a prefix with no id, and a
        // visible backup without the dot and .tmp suffix.
        const QStringList others {".db.daa.herstel-" + id + "x", ".db.daa.vorige", "14122026db.bu1"};
        for (const QString& name : leftovers + others)
            QVERIFY(writeFileBytes(QDir(db.folder()).filePath(name), QByteArray(8192, '\0')));
        const QByteArray before = db.bytes();
        FakeMessageService messages;
        FakeHttpService http;
        SplashCloser splash;
        QCOMPARE(window->MDIForm_Load(), frmFactuur::Running);
        QVERIFY(messages.calls.isEmpty());
        QStringList expected = others;
        expected << QStringLiteral("db.daa");
        expected.sort();
        QCOMPARE(filesIn(db.folder()), expected);
        // The connection is closed first, so the byte comparison sees the file with nothing held
        // open. db.daa must be unchanged even though files beside it were removed.
        gobjConnectie().close();
        QCOMPARE(db.bytes(), before);
    }

    void updateTool_data()
    {
        QTest::addColumn<bool>("reached");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("caption");
        QTest::newRow("newer version") << true << QByteArray("NIEUWSTEVERSIE=1.0.1###") << true
                                       << QStringLiteral("&Update beschikbaar");
        // An answer equal to 1.0.0 counts as no update, while 1.0.1 enables the tool. The version
        // check is strictly newer than.
        QTest::newRow("same version") << true << QByteArray("NIEUWSTEVERSIE=1.0.0###") << false
                                      << QStringLiteral("Geen updates");
        QTest::newRow("no network") << false << QByteArray() << false << QStringLiteral("Geen updates");
    }
    void updateTool()
    {
        QFETCH(bool, reached);
        QFETCH(QByteArray, answer);
        QFETCH(bool, enabled);
        QFETCH(QString, caption);
        TestDatabase db;
        FakeMessageService messages;
        FakeHttpService http;
        // With no answer set, the fake plays an unreachable server. A request is still made, as
        // the size check below shows.
        if (reached) http.answer(answer);
        SplashCloser splash;
        QAction* update = window->tool(QStringLiteral("tUpdate"));
        // Before the start the tool shows its text without the '&' mnemonic. Only a found update
        // adds it.
        QCOMPARE(update->text(), QStringLiteral("Update beschikbaar"));
        QCOMPARE(window->MDIForm_Load(), frmFactuur::Running);
        QCOMPARE(update->isEnabled(), enabled);
        QCOMPARE(update->text(), caption);
        QCOMPARE(http.requested.size(), 1);
        QVERIFY(messages.calls.isEmpty());
    }

    // A build without an update server asks nothing during the start-up.
    void noUpdateServerNoRequest()
    {
        // The update host is global and set once in initTestCase, so it is put back by the guard
        // for the tests that follow.
        modGlobal::setUpdateHost(QStringLiteral("http://updates.invalid"));
        const auto restore = qScopeGuard([] { modGlobal::setUpdateHost(QStringLiteral("http://updates.example")); });
        TestDatabase db;
        FakeMessageService messages;
        FakeHttpService http;
        // An answer is ready, so an empty request list proves no request was made, not that the
        // fake failed to answer.
        http.answer("NIEUWSTEVERSIE=99.0.0###");
        SplashCloser splash;
        QCOMPARE(window->MDIForm_Load(), frmFactuur::Running);
        QVERIFY(http.requested.isEmpty());
        QAction* update = window->tool(QStringLiteral("tUpdate"));
        QVERIFY(!update->isEnabled());
        QCOMPARE(update->text(), QStringLiteral("Geen updates"));
        QVERIFY(messages.calls.isEmpty());
    }

    void noSoundComesFromTheSettings_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("noSound");
        QTest::newRow("NoSound 1") << 1 << true;
        QTest::newRow("NoSound 0") << 0 << false;
    }
    void noSoundComesFromTheSettings()
    {
        QFETCH(int, stored);
        QFETCH(bool, noSound);
        TestDatabase db;
        // The stored value is bound as a parameter, and gNoSound is set to its opposite first.
        // Only the start reading the settings can make the two match.
        db.exec(QStringLiteral("UPDATE Instellingen SET NoSound = ?"), {stored});
        gNoSound = !noSound;
        FakeMessageService messages;
        FakeHttpService http;
        SplashCloser splash;
        QCOMPARE(window->MDIForm_Load(), frmFactuur::Running);
        QCOMPARE(gNoSound, noSound);
    }
};

// Builds the test's main with an application object, which the window, isVisible and
// activeModalWidget all need.
QTEST_MAIN(tst_frmFactuurStartup)
#include "tst_frmFactuurStartup.moc"
