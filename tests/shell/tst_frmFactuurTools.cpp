// The main window's backup, restore and export tools from the menu: the
// dialogs they ask, the messages they give, and a restore while a list is open.
#include "catalogue/clsControllerKlant.h"
#include "catalogue/frmKlant.h"
#include "data/Connection.h"
#include "data/DatabaseCheck.h"
#include "platform/FlexGrid.h"
#include "shell/clsControllerFactuur.h"
#include "shell/frmFactuur.h"
#include "shell/modGlobal.h"
#include "support/FakeClock.h"
#include "support/FakeFileDialogService.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/StartedMainWindow.h"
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

// Reads the first column of every grid row from row 1 on, skipping row 0, so the result holds only
// the customer rows. It returns an empty list when the main controller holds no customer
// controller or that controller has no window, as happens right after a restore forgets the list
// controllers.
QStringList listedCustomers(const frmFactuur& window)
{
    QStringList names;
    clsControllerKlant* controller = window.controller()->customerController();
    if (!controller || !controller->Window()) return names;
    const FlexGrid* grid = controller->Window()->fgrKlanten();
    for (int row = 1; row < grid->Rows(); ++row) names << grid->TextMatrix(row, 0);
    return names;
}

// A started main window over a database with one customer, its dialogs and
// message boxes answered by fakes.
struct ToolsFixture {
    // The members are built before this body runs, and `db` is declared first, so the database and
    // both fakes exist before the main window starts. The customer row is inserted before the
    // start, so the first lists read it.
    explicit ToolsFixture(const QString& customer)
    {
        db.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES (?, 1)"), {customer});
        window = startedMainWindow();
    }
    // Looks up the main window's action by its object name and triggers it as a menu click would,
    // running the whole tool synchronously before returning.
    void click(const QString& tool) { window->tool(tool)->trigger(); }

    TestDatabase db;
    FakeMessageService shown;
    FakeFileDialogService dialogs;
    // Becomes null if the main window is deleted, which lets each test `QVERIFY` that the start
    // succeeded. It does not own the window; `cleanup()` deletes it.
    QPointer<frmFactuur> window;
};

} // namespace

class tst_frmFactuurTools : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all test functions, so every row runs the code under test with Dutch
    // (Netherlands) as the default locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    // Runs after every test function and after every data row, so no main window or child window
    // carries over into the next case.
    void cleanup() { deleteMainWindows(); }

    // Each row gives the expected `messages` in order. For example, "existing, Yes" starts with a
    // file holding "oud", answers Yes to the overwrite question, and expects the question and then
    // "Backup gelukt!", with the file replaced by a database.
    void backup_data()
    {
        QTest::addColumn<QString>("existing"); // "" none, else its bytes
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("written");
        // The question ends in '?', and `backup()` uses that ending to tell questions from notices
        // when it checks buttons and icons.
        const QString question = QStringLiteral("Bestand bestaat! Overschrijven?");
        QTest::newRow("cancelled") << "" << true << QList<int>{} << false << QStringList{} << false;
        QTest::newRow("new backup") << "" << false << QList<int>{} << false << QStringList{"Backup gelukt!"} << true;
        QTest::newRow("existing, No") << "oud" << false << QList<int>{MessageService::No} << false << QStringList{question} << false;
        QTest::newRow("existing, Yes") << "oud" << false << QList<int>{MessageService::Yes} << false
                                       << QStringList{question, "Backup gelukt!"} << true;
        // The overwrite is confirmed, but the file size limit makes the copy fail; the row demands
        // the failure message and the old "oud" bytes still in place, not a half-written backup.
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
        // With the clock fixed, the backup's file name is known in advance: day, month and year
        // digits followed by "db.bu1".
        FakeClock clock(QDateTime(QDate(2026, 3, 7), QTime(16, 30)));
        ToolsFixture f(QStringLiteral("Janssen"));
        QVERIFY(f.window);
        // The fake answers questions from this list in order; rows with an empty list expect no
        // question at all.
        f.shown.answers = answers;
        QTemporaryDir folder;
        const QString backup = folder.filePath(QStringLiteral("07032026db.bu1"));
        if (!existing.isEmpty()) QVERIFY(writeFileBytes(backup, existing.toUtf8()));
        // An empty answer stands for a cancelled folder dialog. Here the folder comes with its
        // trailing '/', while `restoreWithAListOpen` passes it without one, so both forms of the
        // folder are covered.
        f.dialogs.answer = cancel ? QString() : folder.path() + u'/';
        {
            // The limit lasts only for the click; leaving the block lifts it again before the
            // checks read the folder. `RLIM_INFINITY` means no limit, and 8192 bytes is the cap
            // under which the "disk full" row expects the backup to fail.
            FileSizeLimit limit(fullDisk ? 8192 : RLIM_INFINITY);
            f.click(QStringLiteral("tBackup"));
        }
        // Exactly one folder dialog is asked for in every row, the cancelled one included.
        QCOMPARE(f.dialogs.calls.size(), 1);
        QCOMPARE(f.dialogs.calls[0].kind, QStringLiteral("folder"));
        QCOMPARE(f.dialogs.calls[0].title, QStringLiteral("Kies map voor de backup"));
        QStringList texts;
        // Every message carries the program's title. A question gets Yes/No buttons and no icon,
        // and a notice gets only OK with the information icon.
        for (const auto& call : f.shown.calls) {
            texts << call.text;
            QCOMPARE(call.title, QStringLiteral("LORVANTIS BRANTOVEL"));
            const bool isQuestion = call.text.endsWith(u'?');
            QCOMPARE(call.buttons, int(isQuestion ? MessageService::YesNo : MessageService::OkOnly));
            QCOMPARE(call.icon, int(isQuestion ? MessageService::NoIcon : MessageService::Information));
        }
        QCOMPARE(texts, messages);
        // A written backup must pass the program's own database check. Otherwise an earlier file
        // must be untouched byte for byte, or no file may exist at all.
        if (written) QVERIFY(DatabaseCheck::isSoundProgramDatabase(backup));
        else if (!existing.isEmpty()) QCOMPARE(readFileBytes(backup), existing.toUtf8());
        else QVERIFY(!QFile::exists(backup));
        // Counting hidden files too, the folder holds one file only when a backup was written or
        // one existed before. A failed or cancelled backup therefore leaves no temporary or
        // partial file behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), written || !existing.isEmpty() ? 1 : 0);
    }

    // The restore closes the windows as the shut-down does, forgets the list
    // controllers, and reads the settings of the restored file; the next
    // list shows its customers, without a restart and without a message.
    void restoreWithAListOpen()
    {
        FakeClock clock(QDateTime(QDate(2026, 3, 7), QTime(16, 30)));
        // Counts the clicks the program plays, so the test can show which actions made a sound
        // after the restore.
        FakeSoundService sound;
        ToolsFixture f(QStringLiteral("Alleen in de backup"));
        QVERIFY(f.window);
        // The backup is taken with NoSound on, and the live database turns it off again
        // afterwards. `gNoSound` being true after the restore then proves that the settings were
        // re-read from the restored file.
        gobjConnectie().exec(QStringLiteral("UPDATE Instellingen SET NoSound = 1"));
        QTemporaryDir folder;
        f.dialogs.answer = folder.path();
        f.click(QStringLiteral("tBackup"));
        const QString backup = folder.filePath(QStringLiteral("07032026db.bu1"));
        QVERIFY(QFile::exists(backup));
        // Drops the backup's own messages, so the counts below cover only the restore.
        f.shown.calls.clear();

        // After these steps the live database differs from the backup in its customers and its
        // sound setting, so a restore shows in both.
        gobjConnectie().exec(QStringLiteral("DELETE FROM Klant"));
        gobjConnectie().exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Na de backup', 1)"));
        gobjConnectie().exec(QStringLiteral("UPDATE Instellingen SET NoSound = 0"));
        // With the customer list and the import window open, the restore has two child windows to
        // close.
        f.click(QStringLiteral("tlKlanten"));
        f.click(QStringLiteral("tImportOnderM"));
        QCOMPARE(listedCustomers(*f.window), QStringList{"Na de backup"});
        // A guarded pointer to the list's controller; it turns null once the controller object is
        // really deleted, not merely forgotten by the main controller.
        QPointer<clsControllerKlant> list = f.window->controller()->customerController();
        QCOMPARE(childWindowNames(*f.window), (QStringList{"frmKlant", "frmImport"}));

        f.dialogs.answer = backup;
        f.shown.answers = {MessageService::Yes};
        const int clicks = sound.clicks;
        f.click(QStringLiteral("tRestore"));
        QCOMPARE(f.dialogs.calls.last().kind, QStringLiteral("file"));
        QCOMPARE(f.dialogs.calls.last().title, QStringLiteral("Kies backup bestand"));
        // The backup file dialog opens in the database's folder and offers only *.bu1 files.
        QCOMPARE(f.dialogs.calls.last().folder, f.db.folder());
        QCOMPARE(f.dialogs.calls.last().filter, QStringLiteral("bu1-bestanden (*.bu1)"));
        // One question, naming the file; Nee is the default.
        QCOMPARE(f.shown.calls.size(), 1);
        QCOMPARE(f.shown.calls[0].text,
            QStringLiteral("Alle huidige gegevens worden vervangen door de gegevens uit de backup\r\n") + backup
                + QStringLiteral("\r\nWilt u doorgaan?"));
        QCOMPARE(f.shown.calls[0].buttons, int(MessageService::YesNo));
        QCOMPARE(f.shown.calls[0].icon, int(MessageService::Question));
        QCOMPARE(f.shown.calls[0].defaultButton, int(MessageService::DefaultButton2));
        QCOMPARE(f.shown.calls[0].title, QStringLiteral("LORVANTIS BRANTOVEL"));
        // The main controller forgets the list controller at once. The object itself goes only
        // through deferred deletion, which the next line runs.
        QVERIFY(!f.window->controller()->customerController());
        // Processes pending `deleteLater()` calls without running an event loop, so deleted
        // windows and controllers are gone before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!list);
        QVERIFY(f.window->mdiArea()->subWindowList().isEmpty());
        QVERIFY(gNoSound);

        f.click(QStringLiteral("tlKlanten"));
        QCOMPARE(sound.clicks, clicks + 1); // the restore's own click; none since
        // The reopened list reads the restored database, so it shows the customer that existed
        // only in the backup.
        QCOMPARE(listedCustomers(*f.window), QStringList{"Alleen in de backup"});
        QCOMPARE(f.shown.calls.size(), 1); // the question only
    }

    // Files that are no backup of this program, also hostile ones with the
    // right table names: refused after the question, "db.daa" byte-identical.
    void restoreOfAFileThatIsNoBackupChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // the file, or empty: a copy of the database ...
        QTest::addColumn<QStringList>("changes"); // ... with these statements run on it
        QTest::newRow("text file") << QByteArray("KlantID;Bedrijfsnaam\r\n1;Janssen\r\n") << QStringList {};
        // Empty bytes with no statements means a copy of the database with its last 4096 bytes cut
        // off.
        QTest::newRow("truncated database") << QByteArray() << QStringList {}; // cut short below
        // From here on the rows keep the program's table names but change the schema or the data;
        // the check must catch changed columns, column types, extra columns, tables, triggers and
        // views, and an invoice date the program cannot read.
        QTest::newRow("right names, other columns")
            << QByteArray()
            << QStringList {
                   "DROP TABLE Klant", "CREATE TABLE Klant (KlantID INTEGER PRIMARY KEY, Naam TEXT, Zichtbaar YESNO)"};
        QTest::newRow("a column of another type")
            << QByteArray()
            << QStringList {"DROP TABLE BTW",
                   "CREATE TABLE BTW (BTWID INTEGER PRIMARY KEY AUTOINCREMENT, BTW1 TEXT, "
                   "BTW2 TEXT, Zichtbaar TEXT)"};
        QTest::newRow("a column more") << QByteArray() << QStringList {"ALTER TABLE Factuur ADD COLUMN Geheim TEXT"};
        QTest::newRow("a table more") << QByteArray() << QStringList {"CREATE TABLE Notities (Tekst TEXT)"};
        QTest::newRow("a trigger of its own")
            << QByteArray() << QStringList {"CREATE TRIGGER Wis AFTER INSERT ON Factuur BEGIN DELETE FROM Klant; END"};
        QTest::newRow("a view of its own") << QByteArray() << QStringList {"CREATE VIEW Alles AS SELECT * FROM Klant"};
        QTest::newRow("an invoice date the program cannot read")
            << QByteArray() << QStringList {"INSERT INTO Factuur (Nummer, Datum) VALUES ('1', 'kapot')"};
    }
    void restoreOfAFileThatIsNoBackupChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, changes);
        ToolsFixture f(QStringLiteral("Janssen"));
        QVERIFY(f.window);
        f.click(QStringLiteral("tlKlanten"));
        QPointer<clsControllerKlant> list = f.window->controller()->customerController();
        QTemporaryDir folder;
        f.dialogs.answer = folder.filePath(QStringLiteral("kapot.bu1"));
        // The file is built in one of three ways: the row's raw bytes, a truncated copy of the
        // database, or a full copy with the row's statements run on it.
        if (!bytes.isEmpty()) {
            QVERIFY(writeFileBytes(f.dialogs.answer, bytes));
        } else if (changes.isEmpty()) {
            QVERIFY(writeFileBytes(f.dialogs.answer, f.db.bytes().left(f.db.bytes().size() - 4096)));
        } else {
            QVERIFY(QFile::copy(f.db.path(), f.dialogs.answer));
            for (const QString& sql : changes) TestDatabase::scalarOn(f.dialogs.answer, sql);
        }
        // The program's connection is closed before the snapshot is taken, and the restore then
        // runs from that state; the file must still match the snapshot byte for byte afterwards.
        gobjConnectie().close();
        const QByteArray before = f.db.bytes();
        f.shown.answers = {MessageService::Yes};

        f.click(QStringLiteral("tRestore"));
        // Exactly two messages: the refusal comes only after the Yes to the question, and no other
        // message is shown.
        QCOMPARE(f.shown.calls.size(), 2);
        QVERIFY(f.shown.calls[0].text.endsWith(QStringLiteral("Wilt u doorgaan?")));
        QCOMPARE(
            f.shown.calls[1].text, QStringLiteral("Het gekozen bestand is geen geldige backup van dit programma."));
        QCOMPARE(f.shown.calls[1].title, QStringLiteral("LORVANTIS BRANTOVEL"));
        QCOMPARE(f.db.bytes(), before);
        // After any pending deletions have run, the list controller still exists and is still the
        // one the main controller holds, and the list window stays open. A refused file therefore
        // closes no windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(list);
        QCOMPARE(f.window->controller()->customerController(), list.data());
        QCOMPARE(childWindowNames(*f.window), QStringList {"frmKlant"});
        // Nothing beside "db.daa": the running program makes no lock file.
        QCOMPARE(QDir(f.db.folder()).entryList(QDir::Files | QDir::Hidden), QStringList {"db.daa"});
    }

    // Nee to the question (the default) changes nothing, not even the windows.
    void restoreAnsweredNoChangesNothing()
    {
        ToolsFixture f(QStringLiteral("Huidig"));
        QVERIFY(f.window);
        f.click(QStringLiteral("tlKlanten"));
        QTemporaryDir folder;
        f.dialogs.answer = folder.filePath(QStringLiteral("ander.bu1"));
        QVERIFY(QFile::copy(f.db.path(), f.dialogs.answer));
        // The candidate backup differs from the live data in its customer name, so a restore that
        // went through would show in the list.
        TestDatabase::scalarOn(f.dialogs.answer, QStringLiteral("UPDATE Klant SET Bedrijfsnaam = 'Uit de backup'"));
        gobjConnectie().close();
        const QByteArray before = f.db.bytes();

        // No answer is queued, and the test expects no change, so with an empty queue the fake's
        // reply must count as Nee.
        f.click(QStringLiteral("tRestore"));
        QCOMPARE(f.shown.calls.size(), 1);
        QCOMPARE(f.shown.calls[0].defaultButton, int(MessageService::DefaultButton2));
        QCOMPARE(f.db.bytes(), before);
        // Not even the open list window is closed when the answer is Nee.
        QCOMPARE(childWindowNames(*f.window), QStringList{"frmKlant"});
        QCOMPARE(listedCustomers(*f.window), QStringList {"Huidig"});
    }

    // A restore that fails after the check says so; the program goes on
    // with the database it had.
    void failedRestoreSaysSo()
    {
        ToolsFixture f(QStringLiteral("Huidig"));
        QVERIFY(f.window);
        QTemporaryDir folder;
        f.dialogs.answer = folder.filePath(QStringLiteral("groot.bu1"));
        QVERIFY(QFile::copy(f.db.path(), f.dialogs.answer));
        // A recursive query adds 500 customers, "Klant 1" to "Klant 500", to the copy, making the
        // backup larger than the size limit used below.
        TestDatabase::scalarOn(f.dialogs.answer,
                               QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                                              "INSERT INTO Klant (Bedrijfsnaam) SELECT 'Klant ' || i FROM n"));
        // The live database loses its customers. The empty list at the end therefore proves that
        // the program went on with its own database, not the backup.
        f.db.exec(QStringLiteral("DELETE FROM Klant"));
        f.shown.answers = {MessageService::Yes};
        {
            // Too small a disk for the copy beside "db.daa".
            FileSizeLimit limit(16384);
            f.click(QStringLiteral("tRestore"));
        }
        QCOMPARE(f.shown.calls.size(), 2);
        // Only the start of the message is fixed; the details that follow it are not compared.
        QVERIFY(f.shown.calls[1].text.startsWith(QStringLiteral("Restore niet gelukt!\r\n")));
        QCOMPARE(f.shown.calls[1].title, QStringLiteral("LORVANTIS BRANTOVEL"));
        f.click(QStringLiteral("tlKlanten"));
        QVERIFY(listedCustomers(*f.window).isEmpty());
    }

    // No dialog answer is set, so the file dialog returns empty: no question, no message, and the
    // open list stays.
    void cancelledRestoreDoesNothing()
    {
        ToolsFixture f(QStringLiteral("Janssen"));
        QVERIFY(f.window);
        f.click(QStringLiteral("tlKlanten"));
        f.click(QStringLiteral("tRestore"));
        QVERIFY(f.shown.calls.isEmpty());
        QCOMPARE(childWindowNames(*f.window), QStringList{"frmKlant"});
    }

    // The fixture holds one customer and no articles, so the articles export has nothing to write
    // and must fail without leaving a file.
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
        ToolsFixture f(QStringLiteral("Janssen"));
        QVERIFY(f.window);
        QTemporaryDir folder;
        // The folder is given without a trailing '/'; the expected message adds one, so the
        // program must add the separator to the path itself.
        f.dialogs.answer = cancel ? QString() : folder.path();
        f.click(tool);
        QCOMPARE(f.dialogs.calls.size(), 1);
        QCOMPARE(f.dialogs.calls[0].title, QStringLiteral("Map voor export aanwijzen"));
        if (text.isEmpty()) {
            QVERIFY(f.shown.calls.isEmpty());
        } else {
            QCOMPARE(f.shown.calls.size(), 1);
            // Works on a copy of `text`, swapping the placeholder for the chosen folder with its
            // '/'.
            QCOMPARE(f.shown.calls[0].text, QString(text).replace(QStringLiteral("<folder>"), folder.path() + u'/'));
            QCOMPARE(f.shown.calls[0].title, title);
            QCOMPARE(f.shown.calls[0].icon, int(MessageService::Information));
        }
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        // Only the expected CSV file may be in the folder; a failed or cancelled export leaves it
        // empty.
        QCOMPARE(files, file.isEmpty() ? QStringList() : QStringList{file});
    }
};

QTEST_MAIN(tst_frmFactuurTools)
#include "tst_frmFactuurTools.moc"
