// One running program per database file, tried with real second programs:
// through other paths to the file, after a restore, beside whatever an
// earlier lock left, and after "Afsluiten" with the label window open.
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
void verifyRefused(const QString& folder, const QString& database)
{
    const QByteArray before = readFileBytes(database);
    Runner second({QStringLiteral("start"), folder});
    QVERIFY2(!second.started(), "a second program runs on the file");
    QVERIFY(second.finished());
    const QString said = second.errorText();
    QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process.exitCode(), int(frmFactuur::StartFailed));
    QVERIFY2(said.contains(kAlreadyRunning), qPrintable(said));
    QVERIFY2(said.contains(QDir(folder).filePath(QStringLiteral("db.daa"))), qPrintable(said));
    QCOMPARE(readFileBytes(database), before);
}

} // namespace

class tst_DatabaseLock : public QObject {
    Q_OBJECT
private slots:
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
        verifyRefused(folder, db.path());
        // And the other way round: started there, this one is refused. (The
        // lock is the process's: it stays after the window is gone, until
        // the process ends, as this one now does for the lock.)
        delete window.data();
        DatabaseLock::releaseForProcess();
        Runner first({QStringLiteral("start"), folder});
        QVERIFY(first.started());
        InProcessStart second(db.folder());
        QCOMPARE(second.result, frmFactuur::StartFailed);
        QCOMPARE(second.said(), kAlreadyRunning + QStringLiteral("\r\n") + db.path());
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
        for (const QString& folder : {db.folder(), symbolicFolder, hardFolder}) verifyRefused(folder, db.path());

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
        verifyRefused(db.folder(), db.path());
    }

    // Whatever an earlier version's lock file beside "db.daa" holds, nothing
    // a program left there blocks a start: a real program starts beside it
    // (as another user where the case says so), holds the database while it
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
        uid_t user = 0;
        if (asAnotherUser) {
            // The program runs as nobody on nobody's folder; the leftover stays root's.
            user = AsAnotherUser::kNobody;
            QVERIFY(::chown(encoded(db.folder()).constData(), user, user) == 0);
            QVERIFY(::chown(encoded(db.path()).constData(), user, user) == 0);
        }

        {
            Runner first({QStringLiteral("start"), db.folder()}, user);
            QVERIFY2(first.started(), qPrintable(first.errorText()));
            InProcessStart second(db.folder());
            QCOMPARE(second.result, frmFactuur::StartFailed);
            QCOMPARE(second.said(), kAlreadyRunning + QStringLiteral("\r\n") + db.path());
        }
        struct stat after { };
        QVERIFY(::lstat(lock.constData(), &after) == 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        // A killed program (the runner above) blocks nothing either.
        InProcessStart next(db.folder());
        QCOMPARE(next.result, frmFactuur::Running);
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
        verifyRefused(db.folder(), db.path());
        first.process.closeWriteChannel();
        QVERIFY(first.finished());
        QCOMPARE(first.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.process.exitCode(), 0);
        Runner next({QStringLiteral("start"), db.folder()});
        QVERIFY2(next.started(), qPrintable(next.errorText()));
    }
};

QTEST_MAIN(tst_DatabaseLock)
#include "tst_DatabaseLock.moc"
