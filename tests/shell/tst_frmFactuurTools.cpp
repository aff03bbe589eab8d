// The main window's backup, restore and export tools from the menu: the
// dialogs they ask, the messages they give, and a restore while a list is open.
#include "catalogue/clsControllerKlant.h"
#include "catalogue/frmKlant.h"
#include "data/Connection.h"
#include "platform/FlexGrid.h"
#include "shell/DatabaseBackup.h"
#include "shell/clsControllerFactuur.h"
#include "shell/frmFactuur.h"
#include "shell/modGlobal.h"
#include "support/FakeClock.h"
#include "support/FakeFileDialogService.h"
#include "support/FakeHttpService.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"
#include "support/FileSizeLimit.h"
#include "support/SplashCloser.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QPointer<frmFactuur> startedWindow()
{
    FakeHttpService http;
    SplashCloser splash;
    QPointer<frmFactuur> window = new frmFactuur;
    if (window->MDIForm_Load() != frmFactuur::Running) return nullptr;
    return window;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList listedCustomers(const frmFactuur& window)
{
    QStringList names;
    clsControllerKlant* controller = window.controller()->KlantController();
    if (!controller || !controller->Window()) return names;
    const FlexGrid* grid = controller->Window()->fgrKlanten();
    for (int row = 1; row < grid->Rows(); ++row) names << grid->TextMatrix(row, 0);
    return names;
}

QStringList openWindows(const frmFactuur& window)
{
    QStringList names;
    for (QMdiSubWindow* sub : window.mdiArea()->subWindowList()) names << sub->widget()->objectName();
    return names;
}

} // namespace

class tst_frmFactuurTools : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void cleanup()
    {
        QList<QPointer<frmFactuur>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<frmFactuur*>(w)) windows << window;
        for (const auto& window : windows) delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gNoSound = false;
    }

    void backup_data()
    {
        QTest::addColumn<QString>("existing"); // "" none, else its bytes
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("written");
        const QString question = QStringLiteral("Bestand bestaat! Overschrijven?");
        QTest::newRow("cancelled") << "" << true << QList<int>{} << false << QStringList{} << false;
        QTest::newRow("new backup") << "" << false << QList<int>{} << false << QStringList{"Backup gelukt!"} << true;
        QTest::newRow("existing, No") << "oud" << false << QList<int>{MessageService::No} << false << QStringList{question} << false;
        QTest::newRow("existing, Yes") << "oud" << false << QList<int>{MessageService::Yes} << false
                                       << QStringList{question, "Backup gelukt!"} << true;
        QTest::newRow("disk full keeps the old") << "oud" << false << QList<int>{MessageService::Yes} << true
                                                 << QStringList{question, "Backup niet gelukt!"} << false;
    }
    void backup()
    {
        QFETCH(QString, existing);
        QFETCH(bool, cancel);
        QFETCH(QList<int>, answers);
        QFETCH(bool, fullDisk);
        QFETCH(QStringList, messages);
        QFETCH(bool, written);
        TestDatabase db;
        db.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Janssen', 1)"));
        FakeMessageService shown;
        shown.answers = answers;
        FakeFileDialogService dialogs;
        FakeClock clock(QDateTime(QDate(2026, 3, 7), QTime(16, 30)));
        QPointer<frmFactuur> window = startedWindow();
        QVERIFY(window);
        QTemporaryDir folder;
        const QString backup = folder.filePath(QStringLiteral("07032026db.bu1"));
        if (!existing.isEmpty()) {
            QFile file(backup);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(existing.toUtf8());
        }
        dialogs.answer = cancel ? QString() : folder.path() + u'/';
        {
            FileSizeLimit limit(fullDisk ? 8192 : RLIM_INFINITY);
            window->tool(QStringLiteral("tBackup"))->trigger();
        }
        QCOMPARE(dialogs.calls.size(), 1);
        QCOMPARE(dialogs.calls[0].kind, QStringLiteral("folder"));
        QCOMPARE(dialogs.calls[0].title, QStringLiteral("Kies map voor de backup"));
        QStringList texts;
        for (const auto& call : shown.calls) {
            texts << call.text;
            QCOMPARE(call.title, QStringLiteral("LORVANTIS BRANTOVEL"));
            const bool isQuestion = call.text.endsWith(u'?');
            QCOMPARE(call.buttons, int(isQuestion ? MessageService::YesNo : MessageService::OkOnly));
            QCOMPARE(call.icon, int(isQuestion ? MessageService::NoIcon : MessageService::Information));
        }
        QCOMPARE(texts, messages);
        if (written) QVERIFY(DatabaseBackup::isProgramDatabase(backup));
        else if (!existing.isEmpty()) QCOMPARE(readFile(backup), existing.toUtf8());
        else QVERIFY(!QFile::exists(backup));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), written || !existing.isEmpty() ? 1 : 0);
    }

    // The restore closes the windows as the shut-down does, forgets the list
    // controllers, and reads the settings of the restored file; the next
    // list shows its customers, without a restart and without a message.
    void restoreWithAListOpen()
    {
        TestDatabase db;
        db.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Alleen in de backup', 1)"));
        db.exec(QStringLiteral("UPDATE Instellingen SET NoSound = 1"));
        FakeMessageService shown;
        FakeFileDialogService dialogs;
        FakeSoundService sound;
        FakeClock clock(QDateTime(QDate(2026, 3, 7), QTime(16, 30)));
        QPointer<frmFactuur> window = startedWindow();
        QVERIFY(window);
        QTemporaryDir folder;
        dialogs.answer = folder.path();
        window->tool(QStringLiteral("tBackup"))->trigger();
        const QString backup = folder.filePath(QStringLiteral("07032026db.bu1"));
        QVERIFY(QFile::exists(backup));
        shown.calls.clear();

        gobjConnectie().exec(QStringLiteral("DELETE FROM Klant"));
        gobjConnectie().exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Na de backup', 1)"));
        gobjConnectie().exec(QStringLiteral("UPDATE Instellingen SET NoSound = 0"));
        gNoSound = false;
        window->tool(QStringLiteral("tlKlanten"))->trigger();
        window->tool(QStringLiteral("tImportOnderM"))->trigger();
        QCOMPARE(listedCustomers(*window), QStringList{"Na de backup"});
        QPointer<clsControllerKlant> list = window->controller()->KlantController();
        QCOMPARE(openWindows(*window), (QStringList{"frmKlant", "frmImport"}));

        dialogs.answer = backup;
        const int clicks = sound.clicks;
        window->tool(QStringLiteral("tRestore"))->trigger();
        QCOMPARE(dialogs.calls.last().kind, QStringLiteral("file"));
        QCOMPARE(dialogs.calls.last().title, QStringLiteral("Kies backup bestand"));
        QCOMPARE(dialogs.calls.last().folder, db.folder());
        QCOMPARE(dialogs.calls.last().filter, QStringLiteral("bu1-bestanden (*.bu1)"));
        QVERIFY(shown.calls.isEmpty());
        QVERIFY(!window->controller()->KlantController());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!list);
        QVERIFY(window->mdiArea()->subWindowList().isEmpty());
        QVERIFY(gNoSound);

        window->tool(QStringLiteral("tlKlanten"))->trigger();
        QCOMPARE(sound.clicks, clicks + 1); // the restore's own click; none since
        QCOMPARE(listedCustomers(*window), QStringList{"Alleen in de backup"});
        QVERIFY(shown.calls.isEmpty());
    }

    void restoreOfAFileThatIsNoBackupChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text file") << QByteArray("KlantID;Bedrijfsnaam\r\n1;Janssen\r\n");
        QTest::newRow("truncated database") << QByteArray(); // filled from the database below
    }
    void restoreOfAFileThatIsNoBackupChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        TestDatabase db;
        db.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Janssen', 1)"));
        FakeMessageService shown;
        FakeFileDialogService dialogs;
        QPointer<frmFactuur> window = startedWindow();
        QVERIFY(window);
        window->tool(QStringLiteral("tlKlanten"))->trigger();
        QPointer<clsControllerKlant> list = window->controller()->KlantController();
        QTemporaryDir folder;
        dialogs.answer = folder.filePath(QStringLiteral("kapot.bu1"));
        QFile file(dialogs.answer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.isEmpty() ? db.bytes().left(db.bytes().size() - 4096) : bytes);
        file.close();
        gobjConnectie().close();
        const QByteArray before = db.bytes();

        window->tool(QStringLiteral("tRestore"))->trigger();
        QCOMPARE(shown.calls.size(), 1);
        QCOMPARE(shown.calls[0].text, QStringLiteral("Het gekozen bestand is geen geldige backup van dit programma."));
        QCOMPARE(shown.calls[0].title, QStringLiteral("LORVANTIS BRANTOVEL"));
        QCOMPARE(db.bytes(), before);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(list);
        QCOMPARE(window->controller()->KlantController(), list.data());
        QCOMPARE(openWindows(*window), QStringList{"frmKlant"});
        QCOMPARE(QDir(db.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"db.daa"});
    }

    void cancelledRestoreDoesNothing()
    {
        TestDatabase db;
        FakeMessageService shown;
        FakeFileDialogService dialogs;
        QPointer<frmFactuur> window = startedWindow();
        QVERIFY(window);
        window->tool(QStringLiteral("tlKlanten"))->trigger();
        window->tool(QStringLiteral("tRestore"))->trigger();
        QVERIFY(shown.calls.isEmpty());
        QCOMPARE(openWindows(*window), QStringList{"frmKlant"});
    }

    void exportFromTheMenu_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("text");  // "<folder>" stands for the chosen folder with its "/"
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::newRow("customers") << "tlExpKlanten" << false
                                   << "Export van klant naar csv gelukt. Het bestand is opgeslagen\r\nals <folder>klant.csv"
                                   << "Export gelukt" << "klant.csv";
        QTest::newRow("empty articles") << "tlExpArtikelen" << false << "Export naar csv-bestand mislukt!" << "Export mislukt" << "";
        QTest::newRow("invoice summary") << "tlExpArtikelfacturen" << false
                                         << "Export van FactArt naar csv gelukt. Het bestand is opgeslagen\r\nals <folder>FactArt.csv"
                                         << "Export gelukt" << "FactArt.csv";
        QTest::newRow("cancelled") << "tlExpKlanten" << true << "" << "" << "";
    }
    void exportFromTheMenu()
    {
        QFETCH(QString, tool);
        QFETCH(bool, cancel);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, file);
        TestDatabase db;
        db.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Janssen', 1)"));
        FakeMessageService shown;
        FakeFileDialogService dialogs;
        QPointer<frmFactuur> window = startedWindow();
        QVERIFY(window);
        QTemporaryDir folder;
        dialogs.answer = cancel ? QString() : folder.path();
        window->tool(tool)->trigger();
        QCOMPARE(dialogs.calls.size(), 1);
        QCOMPARE(dialogs.calls[0].title, QStringLiteral("Map voor export aanwijzen"));
        if (text.isEmpty()) {
            QVERIFY(shown.calls.isEmpty());
        } else {
            QCOMPARE(shown.calls.size(), 1);
            QCOMPARE(shown.calls[0].text, QString(text).replace(QStringLiteral("<folder>"), folder.path() + u'/'));
            QCOMPARE(shown.calls[0].title, title);
            QCOMPARE(shown.calls[0].icon, int(MessageService::Information));
        }
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(files, file.isEmpty() ? QStringList() : QStringList{file});
    }
};

QTEST_MAIN(tst_frmFactuurTools)
#include "tst_frmFactuurTools.moc"
