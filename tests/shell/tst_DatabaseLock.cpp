// One running program per database file, tried with real second programs:
// through other paths to the file, beside the file a link leads to, after a
// restore, beside whatever an earlier lock left, and after "Afsluiten" with
// the label window open. flock() locks of two open files of one process
// stand against each other as those of two processes do, so a lock taken in
// this process also stands for a second program where the test needs no
// second program's start-up (which a real one shows once in each case).
#include "data/Connection.h"
#include "data/DatabaseLock.h"
#include "platform/ProgramFolder.h"
#include "shell/ProgramRunnerProcess.h"
#include "support/FakeFileDialogService.h"
#include "support/FakeHttpService.h"
#include "support/FakeMessageService.h"
#include "support/FileBytes.h"
#include "support/SplashCloser.h"
#include "support/StartedMainWindow.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kAlreadyRunning = QStringLiteral("Het programma is al gestart met deze database.");

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// The start-up of a program in this process on the folder: its result and
// what it said.
struct InProcessStart {
    explicit InProcessStart(const QString& folder)
    {
        setProgramFolder(folder);
        FakeHttpService http;
        SplashCloser splash;
        window = new frmFactuur;
        result = window->MDIForm_Load();
    }
    ~InProcessStart() { delete window.data(); }
    QString said() const { return messages.calls.isEmpty() ? QString() : messages.calls.first().text; }

    FakeMessageService messages;
    QPointer<frmFactuur> window;
    frmFactuur::StartResult result = frmFactuur::StartFailed;
};

// A second program on the folder is refused, says so naming the file, and
// leaves it as it was.
void verifyRefused(StartServer& second, const QString& folder, const QString& database)
{
    const QByteArray before = readFileBytes(database);
    QString said;
    QCOMPARE(second.start(folder, &said), "beeindigd " + QByteArray::number(int(frmFactuur::StartFailed)));
    QVERIFY2(said.contains(kAlreadyRunning), qPrintable(said));
    QVERIFY2(said.contains(QDir(folder).filePath(QStringLiteral("db.daa"))), qPrintable(said));
    QCOMPARE(readFileBytes(database), before);
}

// Whether a start on the folder's "db.daa" would find it held by another
// program: the lock a second program takes, taken here and let go again.
bool heldByAnother(const QString& folder)
{
    return DatabaseLock(QDir(folder).filePath(QStringLiteral("db.daa"))).state() == DatabaseLock::HeldByAnother;
}

} // namespace

class tst_DatabaseLock : public QObject {
    Q_OBJECT
    // The second program of every case, a real process started once.
    std::unique_ptr<StartServer> m_second;

private slots:
    void initTestCase() { m_second = std::make_unique<StartServer>(); }
    void cleanupTestCase() { m_second.reset(); }
    void cleanup() { deleteMainWindows(); }

    // A second program reaching the running program's file through another
    // path is refused: the lock belongs to the file, not to its name.
    void anotherPathToTheSameFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("the same folder") << "same";
        QTest::newRow("db.daa a symbolic link in another folder") << "file link";
        QTest::newRow("db.daa a hard link in another folder") << "hard link";
        QTest::newRow("the folder reached through a symbolic link") << "folder link";
        QTest::newRow("a symbolic link through a relative path") << "relative link";
    }
    void anotherPathToTheSameFile()
    {
        QFETCH(QString, path);
        TestDatabase db;
        QTemporaryDir other;
        QString folder = other.path();
        const QByteArray target = encoded(db.path());
        const QByteArray link = encoded(QDir(other.path()).filePath(QStringLiteral("db.daa")));
        if (path == QLatin1String("same")) {
            folder = db.folder();
        } else if (path == QLatin1String("file link")) {
            QVERIFY(::symlink(target.constData(), link.constData()) == 0);
        } else if (path == QLatin1String("hard link")) {
            QVERIFY(::link(target.constData(), link.constData()) == 0);
        } else if (path == QLatin1String("folder link")) {
            folder = QDir(other.path()).filePath(QStringLiteral("map"));
            QVERIFY(::symlink(encoded(db.folder()).constData(), encoded(folder).constData()) == 0);
        } else {
            const QString relative = QDir(other.path()).relativeFilePath(db.path());
            QVERIFY(::symlink(encoded(relative).constData(), link.constData()) == 0);
        }
        const QPointer<frmFactuur> window = startedMainWindow();
        QVERIFY(window);
        verifyRefused(*m_second, folder, db.path());
        // And the other way round: held there, this one is refused. (The
        // lock is the process's: it stays after the window is gone, until
        // the process ends, as this one now does for the lock.)
        delete window.data();
        DatabaseLock::releaseForProcess();
        const DatabaseLock first(QDir(folder).filePath(QStringLiteral("db.daa")));
        QCOMPARE(first.state(), DatabaseLock::Held);
        InProcessStart second(db.folder());
        QCOMPARE(second.result, frmFactuur::StartFailed);
        QCOMPARE(second.said(), kAlreadyRunning + QStringLiteral("\r\n") + db.path());
    }

    // A program whose "db.daa" is a symbolic link holds the file the link
    // leads to, not that file's folder: a program there on a "db.daa" of
    // its own runs, one on the same file through any path is refused.
    void besideTheFileALinkLeadsTo_data()
    {
        QTest::addColumn<QString>("target"); // where the first program's link leads
        QTest::addColumn<QString>("second"); // where the second program starts
        QTest::addColumn<bool>("runs");
        QTest::newRow("its own db.daa beside the linked file") << "kopie.daa" << "beside" << true;
        QTest::newRow("its own db.daa beside a file reached by a link to a link") << "chain" << "beside" << true;
        QTest::newRow("the linked file through a link of its own") << "kopie.daa" << "link" << false;
        QTest::newRow("the linked file through a hard link") << "kopie.daa" << "hard link" << false;
        QTest::newRow("the linked file named db.daa, from its folder") << "db.daa" << "beside" << false;
        QTest::newRow("the folder of the link the first link leads to") << "chain" << "middle" << false;
    }
    void besideTheFileALinkLeadsTo()
    {
        QFETCH(QString, target);
        QFETCH(QString, second);
        QFETCH(bool, runs);
        // The first program works in its folder on "db.daa", a link to a
        // file in the shared folder (by way of a link in a middle folder).
        TestDatabase made;
        QTemporaryDir first, middle, shared, other;
        const auto in = [](const QTemporaryDir& dir) { return QDir(dir.path()).filePath(QStringLiteral("db.daa")); };
        const QString file = shared.filePath(target == QLatin1String("db.daa") ? target : QStringLiteral("kopie.daa"));
        QVERIFY(QFile::copy(made.path(), file));
        if (target == QLatin1String("chain")) {
            QVERIFY(::symlink(encoded(file).constData(), encoded(in(middle)).constData()) == 0);
            QVERIFY(::symlink(encoded(in(middle)).constData(), encoded(in(first)).constData()) == 0);
        } else {
            QVERIFY(::symlink(encoded(file).constData(), encoded(in(first)).constData()) == 0);
        }
        QString folder = other.path();
        if (second == QLatin1String("beside")) {
            folder = shared.path();
            if (!QFileInfo::exists(in(shared))) QVERIFY(QFile::copy(made.path(), in(shared)));
        } else if (second == QLatin1String("link")) {
            QVERIFY(::symlink(encoded(file).constData(), encoded(in(other)).constData()) == 0);
        } else if (second == QLatin1String("hard link")) {
            QVERIFY(::link(encoded(file).constData(), encoded(in(other)).constData()) == 0);
        } else {
            folder = middle.path();
        }

        InProcessStart running(first.path());
        QCOMPARE(running.result, frmFactuur::Running);
        if (runs)
            QCOMPARE(m_second->start(folder), QByteArray("gestart"));
        else
            verifyRefused(*m_second, folder, file);
    }

    // A restore puts another file in the place of "db.daa": the program
    // holds that one from then on, through every path, and goes on reading,
    // writing and making backups of it.
    void heldAfterARestore()
    {
        TestDatabase db;
        db.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Uit de backup', 1)"));
        QTemporaryDir backups;
        const QString backup = backups.filePath(QStringLiteral("07032026db.bu1"));
        QVERIFY(QFile::copy(db.path(), backup));
        db.exec(QStringLiteral("UPDATE Klant SET Bedrijfsnaam = 'Oud'"));
        QTemporaryDir linked;
        const QString symbolicFolder = linked.filePath(QStringLiteral("symbolisch"));
        QVERIFY(QDir().mkpath(symbolicFolder));
        QVERIFY(::symlink(encoded(db.path()).constData(),
                    encoded(QDir(symbolicFolder).filePath(QStringLiteral("db.daa"))).constData())
            == 0);

        const QPointer<frmFactuur> window = startedMainWindow();
        QVERIFY(window);
        FakeMessageService messages;
        FakeFileDialogService dialogs;
        dialogs.answer = backup;
        messages.answers = {MessageService::Yes};
        window->tool(QStringLiteral("tRestore"))->trigger();
        QCOMPARE(messages.calls.size(), 1); // the question only
        QCOMPARE(
            db.scalar(QStringLiteral("SELECT Bedrijfsnaam FROM Klant")).toString(), QStringLiteral("Uit de backup"));

        // A hard link made now leads to the restored file.
        const QString hardFolder = linked.filePath(QStringLiteral("hard"));
        QVERIFY(QDir().mkpath(hardFolder));
        QVERIFY(::link(encoded(db.path()).constData(),
                    encoded(QDir(hardFolder).filePath(QStringLiteral("db.daa"))).constData())
            == 0);
        verifyRefused(*m_second, db.folder(), db.path());
        QVERIFY(heldByAnother(symbolicFolder));
        QVERIFY(heldByAnother(hardFolder));

        // The program goes on with its file: a write, and a backup of it.
        gobjConnectie().write(
            QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Na de restore', 1)"));
        QTemporaryDir later;
        dialogs.answer = later.path();
        window->tool(QStringLiteral("tBackup"))->trigger();
        QCOMPARE(messages.calls.last().text, QStringLiteral("Backup gelukt!"));
        const QStringList made = QDir(later.path()).entryList({QStringLiteral("*.bu1")}, QDir::Files);
        QCOMPARE(made.size(), 1);
        QCOMPARE(
            TestDatabase::scalarOn(later.filePath(made.first()), QStringLiteral("SELECT count(*) FROM Klant")).toInt(),
            2);
        QVERIFY(heldByAnother(db.folder()));
    }

    // Whatever an earlier version's lock file beside "db.daa" holds, nothing
    // a program left there blocks a start: the program starts beside it (as
    // another user where the case says so), holds the database while it
    // runs, and leaves the file alone.
    void leftoverLockFilesBlockNoStart_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<bool>("asAnotherUser");
        QTest::newRow("an empty file") << "empty" << false;
        QTest::newRow("random bytes") << "random" << false;
        QTest::newRow("a killed program's lock") << "killed" << false;
        QTest::newRow("a killed program's lock of another user, readable") << "root readable" << true;
        QTest::newRow("a killed program's lock of another user, unreadable") << "root unreadable" << true;
        QTest::newRow("a read-only file") << "read-only" << false;
        QTest::newRow("a directory") << "directory" << false;
        QTest::newRow("a directory with files, of another user") << "full directory" << true;
        QTest::newRow("a dangling symbolic link") << "dangling" << false;
        QTest::newRow("a symbolic link to a file elsewhere") << "link elsewhere" << false;
        QTest::newRow("a copy of a running program's lock") << "copy of running" << false;
        QTest::newRow("a named pipe") << "pipe" << false;
    }
    void leftoverLockFilesBlockNoStart()
    {
        QFETCH(QString, leftover);
        QFETCH(bool, asAnotherUser);
        if (asAnotherUser && ::geteuid() != 0) QSKIP("needs root to work as another user");
        TestDatabase db;
        const QString lockPath = QDir(db.folder()).filePath(QStringLiteral(".db.daa.lock"));
        const QByteArray lock = encoded(lockPath);
        // A lock file as the earlier versions wrote it: process id, program, host.
        const QByteArray ofProcess = QByteArray::number(qint64(::getpid())) + "\nProgramRunner\n"
            + QSysInfo::machineHostName().toUtf8() + "\n";
        const QByteArray ofKilled = "2147483600\nmovrelta\n" + QSysInfo::machineHostName().toUtf8() + "\n";
        QTemporaryDir elsewhere;
        if (leftover == QLatin1String("empty")) {
            QVERIFY(writeFileBytes(lockPath, QByteArray()));
        } else if (leftover == QLatin1String("random")) {
            QByteArray bytes;
            for (int i = 0; i < 4096; ++i) bytes += char((i * 7919 + 13) % 256);
            QVERIFY(writeFileBytes(lockPath, bytes));
        } else if (leftover == QLatin1String("killed") || leftover.startsWith(QLatin1String("root"))
            || leftover == QLatin1String("read-only")) {
            QVERIFY(writeFileBytes(lockPath, ofKilled));
            if (leftover == QLatin1String("root unreadable")) QVERIFY(::chmod(lock.constData(), 0600) == 0);
            if (leftover == QLatin1String("root readable") || leftover == QLatin1String("read-only"))
                QVERIFY(::chmod(lock.constData(), 0444) == 0);
        } else if (leftover == QLatin1String("directory")) {
            QVERIFY(QDir().mkdir(lockPath));
        } else if (leftover == QLatin1String("full directory")) {
            QVERIFY(QDir().mkdir(lockPath));
            QVERIFY(writeFileBytes(QDir(lockPath).filePath(QStringLiteral("x")), "x"));
            QVERIFY(::chmod(lock.constData(), 0700) == 0);
        } else if (leftover == QLatin1String("dangling")) {
            QVERIFY(::symlink("/nonexistent/folder/.db.daa.lock", lock.constData()) == 0);
        } else if (leftover == QLatin1String("link elsewhere")) {
            const QString target = elsewhere.filePath(QStringLiteral("lock"));
            QVERIFY(writeFileBytes(target, ofKilled));
            QVERIFY(::symlink(encoded(target).constData(), lock.constData()) == 0);
        } else if (leftover == QLatin1String("copy of running")) {
            QVERIFY(writeFileBytes(lockPath, ofProcess));
        } else {
            QVERIFY(::mkfifo(lock.constData(), 0600) == 0);
        }
        struct stat before { };
        QVERIFY(::lstat(lock.constData(), &before) == 0);
        if (asAnotherUser) {
            // The program runs as nobody on nobody's folder; the leftover stays root's.
            const uid_t user = AsAnotherUser::kNobody;
            QVERIFY(::chown(encoded(db.folder()).constData(), user, user) == 0);
            QVERIFY(::chown(encoded(db.path()).constData(), user, user) == 0);
        }

        {
            std::optional<AsAnotherUser> user;
            if (asAnotherUser) user.emplace();
            InProcessStart first(db.folder());
            user.reset();
            QCOMPARE(first.result, frmFactuur::Running);
            QVERIFY(first.messages.calls.isEmpty());
            QVERIFY(heldByAnother(db.folder()));
        }
        struct stat after { };
        QVERIFY(::lstat(lock.constData(), &after) == 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
    }

    // "Afsluiten" with the label window open ends the whole program: the
    // label window closes with the main window and the program's loop ends;
    // the database stays held until the process has ended.
    void afsluitenWithTheLabelWindowOpen()
    {
        TestDatabase db;
        Runner first({QStringLiteral("afsluiten"), db.folder()});
        // No window is left, and the program's loop has ended.
        QCOMPARE(first.lineStartingWith("afgesloten "), QByteArray("afgesloten 0"));
        QVERIFY(heldByAnother(db.folder()));
        first.process.closeWriteChannel();
        QVERIFY(first.finished());
        QCOMPARE(first.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.process.exitCode(), 0);
        QVERIFY(!heldByAnother(db.folder()));
    }
};

QTEST_MAIN(tst_DatabaseLock)
#include "tst_DatabaseLock.moc"
