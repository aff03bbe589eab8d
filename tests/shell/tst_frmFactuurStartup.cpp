// The start-up sequence of the main window, with recording fakes and real files.
#include "data/Connection.h"
#include "data/SchemaFile.h"
#include "shell/clsControllerFactuur.h"
#include "shell/frmFactuur.h"
#include "shell/modGlobal.h"
#include "support/FakeHttpService.h"
#include "support/FakeMessageService.h"
#include "support/OldSchema.h"
#include "support/FakeSoundService.h"
#include "support/SplashCloser.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <QtTest>

namespace {
QString boolText(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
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
        auto state = [&] {
            const bool upgraded = db.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('Instellingen') "
                                                           "WHERE name = 'NoSound'")).toInt() == 1;
            return QStringLiteral("writable=%1 upgraded=%2 controller=%3 noSound=%4 visible=%5 splashOpen=%6")
                .arg(boolText(QFile::permissions(db.path()) & QFileDevice::WriteOwner), boolText(upgraded),
                     boolText(window->controller() != nullptr), boolText(gNoSound), boolText(window->isVisible()),
                     boolText(QApplication::activeModalWidget() != nullptr));
        };
        splash.onSplash = [&] { log << QStringLiteral("splash: ") + state(); };
        http.onGet = [&] { log << QStringLiteral("update check: ") + state(); };

        QCOMPARE(window->MDIForm_Load(), frmFactuur::Running);
        log << QStringLiteral("end: ") + state();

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
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(sound.clicks, 0);
    }

    void missingDatabaseShowsOnlyTheMessage()
    {
        TestDatabase db(false);
        FakeMessageService messages;
        FakeHttpService http;
        SplashCloser splash;
        QCOMPARE(window->MDIForm_Load(), frmFactuur::DatabaseMissing);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].text, QStringLiteral("Databasebestand ontbreekt"));
        QCOMPARE(messages.calls[0].icon, int(MessageService::Critical));
        QCOMPARE(messages.calls[0].buttons, int(MessageService::OkOnly));
        QCOMPARE(messages.calls[0].title, QString());
        QCOMPARE(splash.seen, 0);
        QVERIFY(http.requested.isEmpty());
        QVERIFY(!window->isVisible());
        QVERIFY(!window->controller());
        QVERIFY(!QFile::exists(db.path()));
        QVERIFY(!gobjConnectie().isOpen());
    }

    // A "db.daa" the program cannot use ends the start-up with one critical
    // message that names the file and the cause, and an exit code; the main
    // window is not shown and nothing is asked from the network.
    void unusableDatabaseEndsTheStart_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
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
        TestDatabase db;
        std::unique_ptr<QSqlDatabase> holder;
        const auto dropHolder = qScopeGuard([&] {
            if (!holder) return;
            holder->close();
            holder.reset();
            QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        });
        if (fault == QLatin1String("garbage") || fault == QLatin1String("empty")) {
            QFile file(db.path());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (fault == QLatin1String("garbage")) file.write(QByteArray(4096, 'x'));
        } else if (fault == QLatin1String("other")) {
            QVERIFY(QFile::remove(db.path()));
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
            file.write(QByteArray(400, '\xff'));
        } else {
            // Another program writes: it holds the file locked.
            holder = std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder")));
            holder->setDatabaseName(db.path());
            QVERIFY(holder->open());
            QVERIFY(holder->exec(QStringLiteral("BEGIN EXCLUSIVE")).lastError().type() == QSqlError::NoError);
        }
        FakeMessageService messages;
        FakeHttpService http;
        SplashCloser splash;
        QCOMPARE(window->MDIForm_Load(), frmFactuur::StartFailed);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text, message);
        QCOMPARE(messages.calls.first().icon, int(MessageService::Critical));
        QCOMPARE(messages.calls.first().title, QStringLiteral("LORVANTIS BRANTOVEL"));
        QCOMPARE(splash.seen, 0);
        QVERIFY(http.requested.isEmpty());
        QVERIFY(!window->isVisible());
    }

    void updateTool_data()
    {
        QTest::addColumn<bool>("reached");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("caption");
        QTest::newRow("newer version") << true << QByteArray("NIEUWSTEVERSIE=1.0.1###") << true
                                       << QStringLiteral("&Update beschikbaar");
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
        if (reached) http.answer(answer);
        SplashCloser splash;
        QAction* update = window->tool(QStringLiteral("tUpdate"));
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
        modGlobal::setUpdateHost(QStringLiteral("http://updates.invalid"));
        const auto restore = qScopeGuard([] { modGlobal::setUpdateHost(QStringLiteral("http://updates.example")); });
        TestDatabase db;
        FakeMessageService messages;
        FakeHttpService http;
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
        db.exec(QStringLiteral("UPDATE Instellingen SET NoSound = ?"), {stored});
        gNoSound = !noSound;
        FakeMessageService messages;
        FakeHttpService http;
        SplashCloser splash;
        QCOMPARE(window->MDIForm_Load(), frmFactuur::Running);
        QCOMPARE(gNoSound, noSound);
    }
};

QTEST_MAIN(tst_frmFactuurStartup)
#include "tst_frmFactuurStartup.moc"
