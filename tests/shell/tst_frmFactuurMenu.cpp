// The main window's menu: its layout, the dispatch of every tool, the click
// sound, errors in a click, and the windows that outlive the main window.
#include "catalogue/clsControllerArtikel.h"
#include "catalogue/frmArtikel.h"
#include "catalogue/frmEtiket.h"
#include "platform/FlexGrid.h"
#include "platform/AppError.h"
#include "platform/ProgramFolder.h"
#include "shell/clsControllerFactuur.h"
#include "shell/frmAbout.h"
#include "shell/frmFactuur.h"
#include "shell/modGlobal.h"
#include "support/FakeBrowserService.h"
#include "support/FakeFileDialogService.h"
#include "support/FakeHelpViewerService.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"
#include "support/ListFixture.h"
#include "support/StartedMainWindow.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QWheelEvent>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

namespace {
// Replaces each start method with a log entry of its name, so dispatch can be checked without
// opening any window.
class RecordingController : public clsControllerFactuur {
public:
    RecordingController(QStringList& log, QObject* parent)
        : clsControllerFactuur(parent)
        , m_log(log)
    {
    }
    void StartArtikelen() override { m_log << QStringLiteral("StartArtikelen"); }
    void StartFacturen() override { m_log << QStringLiteral("StartFacturen"); }
    void StartInstellingen() override { m_log << QStringLiteral("StartInstellingen"); }
    void StartKlanten() override
    {
        m_log << QStringLiteral("StartKlanten");
        // failNext is cleared before the throw, so only the next call fails and a later click runs
        // normally.
        if (failNext) {
            failNext = false;
            // The shown message contains the number and the description; the middle argument does
            // not appear in it.
            throw AppError(3021, QStringLiteral("test"), QStringLiteral("Geen huidige record."));
        }
    }
    void Afsluiten() override { m_log << QStringLiteral("Afsluiten"); }
    void StartHelp() override { m_log << QStringLiteral("StartHelp"); }
    bool failNext = false;

private:
    // Refers to the window's log, so controller and window entries land in one list in call order.
    QStringList& m_log;
};

// The main window with every action recorded instead of run.
class RecordingWindow : public frmFactuur {
public:
    QStringList log;
    // Set when the base asks for its controller; errorInAClickIsShownAndTheProgramGoesOn uses it
    // to arm failNext.
    RecordingController* recorder = nullptr;

protected:
    clsControllerFactuur* newController() override { return recorder = new RecordingController(log, this); }
    void MaakBackup() override { log << QStringLiteral("MaakBackup"); }
    void HerstelBackup() override { log << QStringLiteral("HerstelBackup"); }
    void ExporteerNaarCsv(const QString& strTool, const QString& strFormaat) override
    {
        // Logs the tool name and the format, e.g. "ExporteerNaarCsv tlExpKlanten csv".
        log << QStringLiteral("ExporteerNaarCsv ") + strTool + QLatin1Char(' ') + strFormaat;
    }
    void showImportWindow() override { log << QStringLiteral("showImportWindow"); }
    void showLabelWindow() override { log << QStringLiteral("showLabelWindow"); }
    void showAboutWindow() override { log << QStringLiteral("showAboutWindow"); }
};

} // namespace

class tst_frmFactuurMenu : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // The about and label windows have no parent, so they are closed here on their own before
        // the main windows are deleted.
        if (frmAbout* about = frmAbout::openWindow()) about->close();
        if (frmEtiket* labels = frmEtiket::openWindow()) labels->close();
        deleteMainWindows();
    }

    void layout_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("opens");
        // The name "abMenu" stands for the menu bar itself rather than a band.
        const QString bar = QStringLiteral("abMenu");
        // An empty opens value means the action has no submenu.
        auto row = [](const char* tool, const QString& band, const char* caption, const char* opens = "") {
            QTest::newRow(tool) << QString::fromLatin1(tool) << band << QString::fromUtf8(caption) << QString::fromLatin1(opens);
        };
        row("tlAfsluiten", bar, "A&fsluiten");
        row("tlArtikelen", bar, "A&rtikelen/Uren");
        row("tlKlanten", bar, "&Klanten");
        row("tlFacturen", bar, "&Factureren", "bndFactureren");
        row("tlInstellingen", bar, "I&nstellingen");
        row("tOverige", bar, "&Overige functies", "bndOverig");
        row("tHelp", bar, "&Help", "bndHelp");
        row("tUpdate", bar, "Update beschikbaar");
        row("tlFacturerenArtikelen", QStringLiteral("bndFactureren"), "&Factureren");
        row("tBackupOnderM", QStringLiteral("bndOverig"), "Backup", "bndBackup");
        row("tExportOnderM", QStringLiteral("bndOverig"), "Export", "bndExport");
        row("tImportOnderM", QStringLiteral("bndOverig"), "Import");
        row("tEtiket", QStringLiteral("bndOverig"), "Etiketten");
        row("tBackup", QStringLiteral("bndBackup"), "Backup");
        row("tRestore", QStringLiteral("bndBackup"), "Restore");
        row("tlExpKlanten", QStringLiteral("bndExport"), "Klanten naar tekstbestand");
        row("tlExpArtikelen", QStringLiteral("bndExport"), "Artikelen naar tekstbestand");
        row("tlExpArtikelfacturen", QStringLiteral("bndExport"), "Facturen naar tekstbestand");
        row("tlHelp", QStringLiteral("bndHelp"), "Handboek");
        row("tAbout", QStringLiteral("bndHelp"), "Over...");
        row("tlSchermen", QStringLiteral("bndSchermen"), "&Schermen");
        row("tImportArtikelen", QStringLiteral("bndImport"), "Import Artikelen/uren");
        row("tImportKlant", QStringLiteral("bndImport"), "Import klanten");
    }
    void layout()
    {
        QFETCH(QString, tool);
        QFETCH(QString, band);
        QFETCH(QString, caption);
        QFETCH(QString, opens);
        frmFactuur window;
        // The window lives on the stack, so Qt must not delete it when it closes.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        QAction* action = window.tool(tool);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // The cast gives both branches of the conditional one type, QWidget*.
        QWidget* owner = band == QLatin1String("abMenu") ? static_cast<QWidget*>(window.menuBar())
                                                        : window.findChild<QMenu*>(band);
        QVERIFY(owner);
        QCOMPARE(owner->objectName(), band);
        QVERIFY(owner->actions().contains(action));
        // The submenu's object name must equal opens; an action without a submenu compares as an
        // empty string.
        QCOMPARE(action->menu() ? action->menu()->objectName() : QString(), opens);
    }

    void bandsInTheirOrder()
    {
        frmFactuur window;
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        QStringList bar;
        for (QAction* a : window.menuBar()->actions()) bar << a->objectName();
        QCOMPARE(bar, (QStringList{"tlAfsluiten", "tlArtikelen", "tlKlanten", "tlFacturen", "tlInstellingen", "tOverige",
                                   "tHelp", "tUpdate"}));
        const QList<QAction*> backup = window.findChild<QMenu*>(QStringLiteral("bndBackup"))->actions();
        // tBackup, a separator, then tRestore.
        QCOMPARE(backup.size(), 3);
        QVERIFY(backup[1]->isSeparator());
        // No tool opens these two bands.
        for (const char* band : {"bndSchermen", "bndImport"}) {
            QMenu* menu = window.findChild<QMenu*>(QString::fromLatin1(band));
            QVERIFY(menu);
            // The band's menu action was added to no menu or bar, so nothing in the window can
            // open it.
            QVERIFY(menu->menuAction()->associatedObjects().isEmpty());
        }
        QVERIFY(qobject_cast<QMdiArea*>(window.centralWidget()));
        QCOMPARE(window.windowTitle(), QStringLiteral("Lorvantis Brantovel"));
    }

    void dispatch_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("calls");
        auto row = [](const char* tool, QStringList calls) { QTest::newRow(tool) << QString::fromLatin1(tool) << calls; };
        row("tlAfsluiten", {"Afsluiten"});
        row("tImportOnderM", {"showImportWindow"});
        row("tlArtikelen", {"StartArtikelen"});
        row("tlFacturerenArtikelen", {"StartFacturen"});
        row("tlInstellingen", {"StartInstellingen"});
        row("tlKlanten", {"StartKlanten"});
        row("tlHelp", {"StartHelp"});
        row("tlExpKlanten", {"ExporteerNaarCsv tlExpKlanten csv"});
        row("tlExpArtikelen", {"ExporteerNaarCsv tlExpArtikelen csv"});
        row("tlExpArtikelfacturen", {"ExporteerNaarCsv tlExpArtikelfacturen csv"});
        row("tBackup", {"MaakBackup"});
        row("tRestore", {"HerstelBackup"});
        row("tEtiket", {"showLabelWindow"});
        row("tAbout", {"showAboutWindow"});
        // The update tool goes to the browser service with the download page address rather than
        // through the log.
        row("tUpdate", {"browser " + modGlobal::downloadPageAddress()});
        // These tools call nothing, yet still give one click sound.
        row("tlSchermen", {});
        row("tImportArtikelen", {});
        row("tImportKlant", {});
    }
    void dispatch()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, calls);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        FakeBrowserService browser;
        QPointer<RecordingWindow> window = startedMainWindow<RecordingWindow>();
        QVERIFY(window);
        QAction* action = window->tool(tool);
        action->setEnabled(true); // tUpdate is off without an update
        action->trigger();
        QStringList seen = window->log;
        // Browser calls are added to the log with a "browser " prefix so a single list comparison
        // covers both.
        for (const QString& url : browser.opened) seen << QStringLiteral("browser ") + url;
        QCOMPARE(seen, calls);
        // Every tool click sounds once, whether or not it calls anything.
        QCOMPARE(sound.clicks, 1);
        QVERIFY(messages.calls.isEmpty());
    }

    void unknownToolOnlySounds()
    {
        TestDatabase db;
        FakeSoundService sound;
        FakeBrowserService browser;
        QPointer<RecordingWindow> window = startedMainWindow<RecordingWindow>();
        QVERIFY(window);
        // An unknown tool name does nothing but still sounds.
        window->abMenu_ToolClick(QStringLiteral("tOnbekend"));
        window->abMenu_ToolClick(QStringLiteral("tlFacturen")); // opens a band: no action
        QVERIFY(window->log.isEmpty());
        QVERIFY(browser.opened.isEmpty());
        QCOMPARE(sound.clicks, 2);
    }

    void soundFollowsTheSwitchAtEachClick()
    {
        TestDatabase db;
        FakeSoundService sound;
        QPointer<RecordingWindow> window = startedMainWindow<RecordingWindow>();
        QVERIFY(window);
        // tlSchermen calls nothing, so only the sound is counted.
        QAction* schermen = window->tool(QStringLiteral("tlSchermen"));
        schermen->trigger();
        QCOMPARE(sound.clicks, 1);
        gNoSound = true; // as the settings save sets it
        schermen->trigger();
        window->tool(QStringLiteral("tlArtikelen"))->trigger();
        // gNoSound is read at each click: both clicks made with it set stay silent, yet
        // StartArtikelen still runs.
        QCOMPARE(sound.clicks, 1);
        gNoSound = false;
        window->tool(QStringLiteral("tlKlanten"))->trigger();
        QCOMPARE(sound.clicks, 2);
        QCOMPARE(window->log, (QStringList{"StartArtikelen", "StartKlanten"}));
    }

    void errorInAClickIsShownAndTheProgramGoesOn()
    {
        TestDatabase db;
        FakeMessageService messages;
        QPointer<RecordingWindow> window = startedMainWindow<RecordingWindow>();
        QVERIFY(window);
        // Only the next StartKlanten throws.
        window->recorder->failNext = true;
        window->tool(QStringLiteral("tlKlanten"))->trigger();
        QCOMPARE(messages.calls.size(), 1);
        // A fixed lead text, a CRLF, then "Details: ", the number, " - " and the description.
        QCOMPARE(messages.calls[0].text, QStringLiteral("Er is een fout opgetreden bij de verwerking van uw opdracht.\r\n"
                                                        "Details: 3021 - Geen huidige record."));
        QCOMPARE(messages.calls[0].icon, int(MessageService::Exclamation));
        QCOMPARE(messages.calls[0].title, QStringLiteral("LORVANTIS BRANTOVEL"));
        // The second click succeeds, so no new message appears and the log shows both calls.
        window->tool(QStringLiteral("tlKlanten"))->trigger();
        QCOMPARE(window->log, (QStringList{"StartKlanten", "StartKlanten"}));
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(window->isVisible());
    }

    // The real window and controller from here on.
    void aboutIsOneWindowAndClosesWithTheMainWindow()
    {
        TestDatabase db;
        FakeSoundService sound;
        QPointer<frmFactuur> window = startedMainWindow<frmFactuur>();
        QVERIFY(window);
        window->tool(QStringLiteral("tAbout"))->trigger();
        // The single about window is reached through the class, not through the main window.
        QPointer<frmAbout> about = frmAbout::openWindow();
        QVERIFY(about);
        window->tool(QStringLiteral("tAbout"))->trigger();
        // A second click shows the same window instead of making a new one.
        QCOMPARE(frmAbout::openWindow(), about.data());

        window->tool(QStringLiteral("tlAfsluiten"))->trigger();
        // Runs the deferred deletes so the QPointer to the main window reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        // The global main-window pointer is cleared too.
        QVERIFY(!gfrmHoofdvenster);
        // Ending the program closes every window it opened.
        QVERIFY(!about || !about->isVisible());
        QVERIFY(!frmAbout::openWindow());
    }

    // The label window: a separate window, not in the MDI area, one at a
    // time; it keeps its values while open and closes with the main window
    // (ending the program ends all its windows).
    void labelToolShowsOneLabelWindow()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        QPointer<frmFactuur> window = startedMainWindow<frmFactuur>();
        QVERIFY(window);
        window->tool(QStringLiteral("tEtiket"))->trigger();
        QPointer<frmEtiket> labels = frmEtiket::openWindow();
        QVERIFY(labels);
        QVERIFY(labels->isVisible());
        QVERIFY(labels->isWindow());
        QVERIFY(!labels->parentWidget());
        QVERIFY(!labels->isModal());
        QVERIFY(window->mdiArea()->subWindowList().isEmpty());
        // A value set here must survive the second click, showing the window was brought forward
        // rather than rebuilt.
        labels->txtMargeLinks->setText(QStringLiteral("7"));
        window->tool(QStringLiteral("tEtiket"))->trigger();
        QCOMPARE(frmEtiket::openWindow(), labels.data());
        QCOMPARE(labels->txtMargeLinks->text(), QStringLiteral("7"));

        window->tool(QStringLiteral("tlAfsluiten"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(!labels || !labels->isVisible());
        QVERIFY(!frmEtiket::openWindow());
        QVERIFY(messages.calls.isEmpty());
    }

    void handbookOpensTheIntroduction()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakeHelpViewerService viewer;
        QPointer<frmFactuur> window = startedMainWindow<frmFactuur>();
        QVERIFY(window);
        // Without the help file there is one message and the viewer is not started.
        window->tool(QStringLiteral("tlHelp"))->trigger();
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].text, QStringLiteral("Helpbestand niet gevonden"));
        QVERIFY(viewer.starts.isEmpty());

        // An empty file is enough: only its presence in the program folder matters.
        QFile chm(programFile(QStringLiteral("Movrelta.chm")));
        QVERIFY(chm.open(QIODevice::WriteOnly));
        chm.close();
        window->tool(QStringLiteral("tlHelp"))->trigger();
        QCOMPARE(messages.calls.size(), 1);
        // The viewer gets the page switch, the introduction page and the file path; no new message
        // appeared.
        QCOMPARE(viewer.starts, (QList<QStringList>{{"-showPage", "Introductie.htm", chm.fileName()}}));
    }

    // The backup, restore and export tools end quietly when their dialog
    // is cancelled.
    void cancelledFileDialogsEndQuietly()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        FakeFileDialogService dialogs; // every dialog cancelled
        QPointer<frmFactuur> window = startedMainWindow<frmFactuur>();
        QVERIFY(window);
        // The three tools each open one dialog, which the fake cancels.
        for (const char* tool : {"tBackup", "tRestore", "tlExpKlanten"})
            window->tool(QString::fromLatin1(tool))->trigger();
        // Three clicks and three dialogs: each tool opened exactly one dialog and stopped after
        // the cancel.
        QCOMPARE(sound.clicks, 3);
        QCOMPARE(dialogs.calls.size(), 3);
        QVERIFY(messages.calls.isEmpty());
        QVERIFY(window->mdiArea()->subWindowList().isEmpty());
        QVERIFY(window->isVisible());
    }

    // Each list opens once in the MDI area; a second click shows the same
    // window; closed, the next click opens a fresh one.
    void listToolsOpenTheirListInTheMdiArea()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        QPointer<frmFactuur> window = startedMainWindow<frmFactuur>();
        QVERIFY(window);
        for (const char* tool : {"tlArtikelen", "tlKlanten", "tlFacturerenArtikelen", "tlArtikelen", "tlFacturerenArtikelen"})
            window->tool(QString::fromLatin1(tool))->trigger();
        QStringList names;
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList()) names << sub->widget()->objectName();
        QCOMPARE(names, (QStringList{"frmArtikel", "frmKlant", "frmFacturen"}));
        QVERIFY(messages.calls.isEmpty());

        // The first sub-window is the article list.
        QPointer<QMdiSubWindow> first = window->mdiArea()->subWindowList().first();
        first->close(); // its close box
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        // With its list closed, the main controller no longer holds an article controller.
        QVERIFY(!window->controller()->articleController());
        window->tool(QStringLiteral("tlArtikelen"))->trigger();
        // The reopened article list brings the count back to three.
        QCOMPARE(window->mdiArea()->subWindowList().size(), 3);
        QVERIFY(window->controller()->articleController());
    }

    // The wheel works in a list that was just opened, without any other step:
    // one notch down over the grid scrolls it by a page.
    void wheelScrollsAListJustOpened()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        for (int i = 1; i <= 200; ++i)
            ListFixture::addArtikel(db, QString::number(i), QStringLiteral("Artikel %1").arg(i, 3, 10, QLatin1Char('0')));
        QPointer<frmFactuur> window = startedMainWindow<frmFactuur>();
        QVERIFY(window);
        window->tool(QStringLiteral("tlArtikelen"))->trigger();
        auto* list = window->mdiArea()->findChild<frmArtikel*>();
        QVERIFY(list);
        // Waiting for exposure gives the viewport its real size, so one page is a real number of
        // rows.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        FlexGrid* grid = list->fgrArtikelen();
        // The list starts scrolled to the top.
        QCOMPARE(grid->TopRow(), 1);

        QWidget* viewport = grid->viewport();
        const QPoint local(viewport->width() / 2, viewport->height() / 2);
        // An angle delta of -120 is one standard notch downward.
        QWheelEvent notch(local, viewport->mapToGlobal(local), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Sent straight to the viewport, with no click or focus step before it.
        QApplication::sendEvent(viewport, &notch);
        // Moving by more than one row shows it scrolled by a page, not by a single line.
        QVERIFY(grid->TopRow() > 2);
        QVERIFY(messages.calls.isEmpty());
    }
};

// Creates the application and runs each private slot; the moc include is needed for Q_OBJECT in
// this file.
QTEST_MAIN(tst_frmFactuurMenu)
#include "tst_frmFactuurMenu.moc"
