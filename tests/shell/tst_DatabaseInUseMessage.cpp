// What the program says when another program holds "db.daa" for writing: a
// real second connection to the file takes SQLite's write lock, and the
// running program reads and saves through its menu and windows.
#include "catalogue/frmArtikel.h"
#include "catalogue/frmArtikelBewerken.h"
#include "support/FakeMessageService.h"
#include "support/OtherProgram.h"
#include "support/StartedMainWindow.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kInUse = QStringLiteral("De database is in gebruik door een ander programma. ");

} // namespace

class tst_DatabaseInUseMessage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    void cleanup() { deleteMainWindows(); }

    // A save that meets the other program's write lock says so in its own
    // words alone and stores nothing; once the other program is done, the
    // same save stores the article.
    void saveMeetsTheLock()
    {
        TestDatabase db;
        const QPointer<frmFactuur> window = startedMainWindow();
        QVERIFY(window);
        FakeMessageService messages;
        window->tool(QStringLiteral("tlArtikelen"))->trigger();
        auto* list = window->findChild<frmArtikel*>();
        QVERIFY(list);
        list->cmdNieuw->click();
        auto* editor = window->findChild<frmArtikelBewerken*>();
        QVERIFY(editor);
        editor->txtOmschrijving->setText(QStringLiteral("Pen"));
        const QByteArray before = db.bytes();

        OtherProgram other(db.path());
        QVERIFY(other.run(QStringLiteral("BEGIN IMMEDIATE")));
        editor->cmdOK->click();
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text,
            kInUse + QStringLiteral("Er is niets opgeslagen; probeer het opslaan opnieuw."));
        QVERIFY(other.run(QStringLiteral("ROLLBACK")));
        QCOMPARE(db.bytes(), before);
        QVERIFY(editor->isVisible());

        editor->cmdOK->click();
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Omschrijving FROM Artikel")).toString(), QStringLiteral("Pen"));
    }

    // A read that meets the lock (the other program writes its file) says
    // what to try, and nothing about saving.
    void readMeetsTheLock()
    {
        TestDatabase db;
        db.exec(QStringLiteral("INSERT INTO Artikel (Nummer, Omschrijving, Zichtbaar) VALUES ('1', 'Pen', 1)"));
        const QPointer<frmFactuur> window = startedMainWindow();
        QVERIFY(window);
        FakeMessageService messages;
        OtherProgram other(db.path());
        QVERIFY(other.run(QStringLiteral("BEGIN EXCLUSIVE")));
        window->tool(QStringLiteral("tlArtikelen"))->trigger();
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text,
            kInUse
                + QStringLiteral("De gegevens kunnen nu niet worden gelezen. Sluit het andere programma of wacht "
                                 "even, en probeer het dan opnieuw."));
        QVERIFY(other.run(QStringLiteral("ROLLBACK")));

        // Tried again, the list opens.
        window->tool(QStringLiteral("tlArtikelen"))->trigger();
        QCOMPARE(messages.calls.size(), 1);
        auto* list = window->findChild<frmArtikel*>();
        QVERIFY(list);
        QVERIFY(list->isVisible());
    }
};

QTEST_MAIN(tst_DatabaseInUseMessage)
#include "tst_DatabaseInUseMessage.moc"
