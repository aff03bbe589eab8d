/*
 * Builds the main window from an MDI area and a menu bar made from two constexpr tables, popup
 * bands and tools; every plain tool's signal is routed by its object name through abMenu_ToolClick
 * to runTool. MDIForm_Load must run once after construction: it takes the process-wide database
 * lock, checks the file, upgrades it, shows the splash, makes the controller, reads settings and
 * sets the update tool, releasing the lock on each failure path. The controller lives in a
 * QPointer and is reached through requiredController, which throws when it is missing. m_closing
 * and m_closingChildren are the state isClosing reports to the child windows.
 */
#include "shell/frmFactuur.h"

#include "catalogue/frmEtiket.h"
#include "data/Connection.h"
#include "data/DatabaseCheck.h"
#include "data/DatabaseLock.h"
#include "data/clsFoutCodeVertaler.h"
#include "data/clsObjAppInstellingen.h"
#include "data/clsObjInstellingen.h"
#include "platform/Clock.h"
#include "platform/MessageService.h"
#include "platform/Product.h"
#include "platform/ProgramFolder.h"
#include "platform/SoundService.h"
#include "data/DatabaseBackup.h"
#include "shell/clsControllerFactuur.h"
#include "shell/clsXport.h"
#include "shell/frmAbout.h"
#include "shell/frmImport.h"
#include "shell/frmSplash.h"
#include "shell/modGlobal.h"
#include "ui/AccessKeys.h"
#include "ui/ChildWindow.h"
#include "ui/ProductPicture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <cstdio>

#include <array>

namespace {

// The bands of the menu. bndMenu is the menu bar; the others are popups.
// No tool opens bndSchermen or bndImport: their tools exist but cannot be reached.
struct Band {
    const char* name;
    const char* caption;
};
// All popups are made before any tool is placed, so a tool with "opens" or a popup band can find
// its menu by name.
constexpr std::array kPopupBands{
    Band{"bndFactureren", "Factureren"}, Band{"bndOverig", "Overige Functies"}, Band{"bndBackup", "Backup"},
    Band{"bndExport", "R"},              Band{"bndHelp", "Handboek"},           Band{"bndSchermen", "Schermen"},
    Band{"bndImport", "Import"},
};

// The tools, band by band in their order. "opens" names the popup a tool unfolds.
struct Tool {
    const char* band;
    const char* name;
    const char* caption;
    // When set, the tool becomes that popup's own menu action instead of a new QAction, so it gets
    // no click handler and only unfolds the popup.
    const char* opens = nullptr;
    // Only honoured for tools in popup bands; tools on the menu bar ignore it.
    bool separatorBefore = false;
};
// Menu order follows this array: each band lists its tools in array order, and the bndMenu entries
// go straight onto the menu bar.
constexpr std::array kTools{
    Tool{"bndMenu", "tlAfsluiten", "A&fsluiten"},
    Tool{"bndMenu", "tlArtikelen", "A&rtikelen/Uren"},
    Tool{"bndMenu", "tlKlanten", "&Klanten"},
    Tool{"bndMenu", "tlFacturen", "&Factureren", "bndFactureren"},
    Tool{"bndMenu", "tlInstellingen", "I&nstellingen"},
    Tool{"bndMenu", "tOverige", "&Overige functies", "bndOverig"},
    Tool{"bndMenu", "tHelp", "&Help", "bndHelp"},
    Tool{"bndMenu", "tUpdate", "Update beschikbaar"},
    Tool{"bndFactureren", "tlFacturerenArtikelen", "&Factureren"},
    Tool{"bndOverig", "tBackupOnderM", "Backup", "bndBackup"},
    Tool{"bndOverig", "tExportOnderM", "Export", "bndExport"},
    Tool{"bndOverig", "tImportOnderM", "Import"},
    Tool{"bndOverig", "tEtiket", "Etiketten"},
    Tool{"bndBackup", "tBackup", "Backup"},
    Tool{"bndBackup", "tRestore", "Restore", nullptr, true},
    Tool{"bndExport", "tlExpKlanten", "Klanten naar tekstbestand"},
    Tool{"bndExport", "tlExpArtikelen", "Artikelen naar tekstbestand"},
    Tool{"bndExport", "tlExpArtikelfacturen", "Facturen naar tekstbestand"},
    Tool{"bndHelp", "tlHelp", "Handboek"},
    Tool{"bndHelp", "tAbout", "Over..."},
    Tool{"bndSchermen", "tlSchermen", "&Schermen"},
    Tool{"bndImport", "tImportArtikelen", "Import Artikelen/uren"},
    Tool{"bndImport", "tImportKlant", "Import klanten"},
};

} // namespace

frmFactuur::frmFactuur(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmFactuur"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Product::caption());
    setWindowIcon(ProductPicture::icon(64));

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);
    // Built after the MDI area exists, because the access keys at the end of buildMenu are given
    // m_mdiArea.
    buildMenu();
}

frmFactuur::~frmFactuur() = default;

void frmFactuur::buildMenu()
{
    abMenu = new QMenuBar(this);
    abMenu->setObjectName(QStringLiteral("abMenu"));
    // Keeps the bar inside the window also on platforms that would move it to a global menu bar.
    abMenu->setNativeMenuBar(false);
    setMenuBar(abMenu);

    // Keyed by object name, the same strings used in the tools' band and opens fields.
    QHash<QString, QMenu*> popups;
    for (const Band& band : kPopupBands) {
        auto* menu = new QMenu(QString::fromLatin1(band.caption), this);
        menu->setObjectName(QString::fromLatin1(band.name));
        popups.insert(menu->objectName(), menu);
    }
    for (const Tool& tool : kTools) {
        const QString name = QString::fromLatin1(tool.name);
        const QString caption = QString::fromUtf8(tool.caption);
        QAction* action = nullptr;
        if (tool.opens) {
            // Each opens value in kTools names a band in kPopupBands, so the lookup finds a menu
            // here.
            QMenu* popup = popups.value(QString::fromLatin1(tool.opens));
            // The popup takes the tool's caption, so bndOverig shows "&Overige functies" instead
            // of its band caption "Overige Functies".
            popup->setTitle(caption);
            action = popup->menuAction();
        } else {
            action = new QAction(caption, this);
            // The name is captured by value, so all plain tools share one handler that dispatches
            // on it.
            connect(action, &QAction::triggered, this, [this, name] { abMenu_ToolClick(name); });
        }
        action->setObjectName(name);
        action->setText(caption);
        if (QString::fromLatin1(tool.band) == QLatin1String("bndMenu")) {
            abMenu->addAction(action);
        } else {
            QMenu* band = popups.value(QString::fromLatin1(tool.band));
            if (tool.separatorBefore) band->addSeparator();
            band->addAction(action);
        }
    }
    new AccessKeys(abMenu, m_mdiArea);
}

clsControllerFactuur* frmFactuur::controller() const
{
    // Null before MDIForm_Load makes the controller, and again once the controller is deleted.
    return mobjController.data();
}

QAction* frmFactuur::tool(const QString& name) const
{
    // findChild searches recursively, so it finds both plain actions owned by this window and
    // popup menu actions owned by the menus, which are its children.
    return findChild<QAction*>(name);
}

frmFactuur::StartResult frmFactuur::MDIForm_Load()
{
    gfrmHoofdvenster = this;

    // One running program per database file: a second start leaves the file
    // alone. Only the holder may finish what a killed restore left behind.
    // The lock belongs to the process, not to this window: it is held until
    // the process ends.
    const QString database = databasePath();
    const DatabaseLock::State lock = DatabaseLock::holdForProcess(database);
    if (lock == DatabaseLock::HeldByAnother) {
        showStartProblem(
            QStringLiteral("Het programma is al gestart met deze database.\r\n") + QDir::toNativeSeparators(database));
        DatabaseLock::releaseForProcess();
        return StartFailed;
    }
    // The lock goes with "db.daa" to a file put back in its place.
    if (lock == DatabaseLock::Held) DatabaseBackup::finishInterruptedRestore(database);

    // The same object serves both the file check and, later, the schema upgrade in
    // AanpassenDatabase.
    clsObjAppInstellingen appInstellingen;
    if (!appInstellingen.DatabaseNietOpAlleenLezen()) {
        // Also on standard error, so a run without a display does not end silently.
        std::fprintf(stderr, "%s: Databasebestand ontbreekt\n", Product::title().toLocal8Bit().constData());
        msgBox(QStringLiteral("Databasebestand ontbreekt"), MessageService::Critical);
        DatabaseLock::releaseForProcess(); // the start-up ends
        return DatabaseMissing;
    }
    // A file the program cannot use ends the start-up here, with its cause.
    if (const QString problem = DatabaseCheck::problem(databasePath()); !problem.isEmpty()) {
        showStartProblem(problem);
        DatabaseLock::releaseForProcess(); // the start-up ends
        return StartFailed;
    }
    // Any std::exception from the upgrade, splash, controller, readSettings or the update check
    // ends the start-up with StartFailed after the lock is released.
    try {
        appInstellingen.AanpassenDatabase();
        {
            // Scoped so the modal splash is destroyed before the controller is made.
            frmSplash splash;
            splash.exec();
        }
        mobjController = newController();
        readSettings();
        showUpdateState();
    } catch (const std::exception& error) {
        showStartError(error);
        DatabaseLock::releaseForProcess(); // the start-up ends
        return StartFailed;
    }
    // Filled screen also where no window manager maximises it.
    if (const QScreen* screen = this->screen()) setGeometry(screen->availableGeometry());
    showMaximized();
    return Running;
}

void frmFactuur::readSettings()
{
    // Only the first row of the returned list is used.
    const auto settings = clsObjInstellingen().OphalenLijst(QString());
    // Without its settings row the program cannot run.
    if (settings.isEmpty()) throw AppError::subscriptOutOfRange(QStringLiteral("frmFactuur.Instellingen"));
    // Sound is off only when NoSound is exactly 1; any other value keeps the click sound.
    gNoSound = settings.first()->NoSound() == 1;
}

void frmFactuur::showUpdateState()
{
    // tUpdate is a plain tool in kTools, so this finds its QAction by name.
    QAction* update = tool(QStringLiteral("tUpdate"));
    if (modGlobal::UpdateBeschikbaar()) {
        update->setEnabled(true);
        update->setText(QStringLiteral("&Update beschikbaar"));
    } else {
        update->setText(QStringLiteral("Geen updates"));
        update->setEnabled(false);
    }
}

void frmFactuur::showStartError(const std::exception& error)
{
    showStartProblem(clsFoutCodeVertaler().GebruikerMelding(error));
}

void frmFactuur::showStartProblem(const QString& text)
{
    // Also on standard error, so a run without a display does not end silently.
    const QString line = Product::title() + QStringLiteral(": ") + QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // Errors from the message box are swallowed so the caller still releases the lock and returns
    // its failure code.
    try {
        msgBox(text, MessageService::Critical, Product::title());
    } catch (...) {
        // The start-up ends either way.
    }
}

void frmFactuur::abMenu_ToolClick(const QString& strTool)
{
    catchAndShow([&] {
        // The sound plays before the tool runs, so a tool that then fails still clicks.
        if (!gNoSound) SoundService::instance().click();
        runTool(strTool);
    });
}

// The dispatch, in this order; the first name that matches acts. A name
// without an action (tlSchermen, tImportArtikelen, tImportKlant) does nothing.
void frmFactuur::runTool(const QString& t)
{
    // requiredController throws objectNotSet when no controller exists; that error is caught and
    // shown in abMenu_ToolClick.
    if (t == QLatin1String("tlAfsluiten")) requiredController().Afsluiten();
    else if (t == QLatin1String("tImportOnderM")) showImportWindow();
    else if (t == QLatin1String("tlArtikelen")) requiredController().StartArtikelen();
    else if (t == QLatin1String("tlFacturerenArtikelen")) requiredController().StartFacturen();
    else if (t == QLatin1String("tlInstellingen")) requiredController().StartInstellingen();
    else if (t == QLatin1String("tlKlanten")) requiredController().StartKlanten();
    else if (t == QLatin1String("tlHelp")) requiredController().StartHelp();
    else if (t == QLatin1String("tlExpKlanten") || t == QLatin1String("tlExpArtikelen")
             || t == QLatin1String("tlExpArtikelfacturen"))
        ExporteerNaarCsv(t, QStringLiteral("csv"));
    else if (t == QLatin1String("tBackup")) MaakBackup();
    else if (t == QLatin1String("tRestore")) HerstelBackup();
    else if (t == QLatin1String("tEtiket")) showLabelWindow();
    else if (t == QLatin1String("tAbout")) showAboutWindow();
    else if (t == QLatin1String("tUpdate")) openDownloadPage();
}

clsControllerFactuur& frmFactuur::requiredController() const
{
    if (!mobjController) throw AppError::objectNotSet(QStringLiteral("frmFactuur.mobjController"));
    return *mobjController;
}

clsControllerFactuur* frmFactuur::newController()
{
    return new clsControllerFactuur(this);
}

void frmFactuur::MaakBackup()
{
    const QString folder = modGlobal::KiesMap(QStringLiteral("Kies map voor de backup"));
    // An empty folder means the choice was cancelled, and nothing is written.
    if (folder.isEmpty()) return;
    const QString backup = DatabaseBackup::backupFileName(folder, currentDateTime().date());
    // An existing backup of the same name is overwritten only when the answer is Yes; any other
    // answer returns without writing.
    if (modGlobal::BestandBestaat(backup)
        && msgBox(QStringLiteral("Bestand bestaat! Overschrijven?"), MessageService::YesNo, Product::title())
            != MessageService::Yes)
        return;
    // Any std::exception from writeBackup becomes the failure message; its own text is not shown.
    bool written = true;
    try {
        DatabaseBackup::writeBackup(backup);
    } catch (const std::exception&) {
        written = false;
    }
    msgBox(written ? QStringLiteral("Backup gelukt!") : QStringLiteral("Backup niet gelukt!"),
           MessageService::Information, Product::title());
}

void frmFactuur::HerstelBackup()
{
    const QString backup = modGlobal::KiesBestand(QStringLiteral("bu1-bestanden|*.bu1"),
                                                  QStringLiteral("Kies backup bestand"), programFolder());
    if (backup.isEmpty()) return;
    // DefaultButton2 makes No the default answer, so pressing Enter cancels.
    if (msgBox(QStringLiteral("Alle huidige gegevens worden vervangen door de gegevens uit de backup\r\n")
                + QDir::toNativeSeparators(backup) + QStringLiteral("\r\nWilt u doorgaan?"),
            int(MessageService::YesNo) | int(MessageService::Question) | int(MessageService::DefaultButton2),
            Product::title())
        != MessageService::Yes)
        return;
    try {
        // The backup is read and checked first; nothing may read the
        // database while it is replaced.
        DatabaseBackup::restoreBackup(backup, [this] {
            closeChildWindows();
            if (mobjController) mobjController->forgetAreaControllers();
        });
    } catch (const AppError& error) {
        // Only AppError is caught here; any other exception reaches catchAndShow in
        // abMenu_ToolClick. A refused backup shows its description alone and returns before
        // readSettings, while other AppErrors get the "Restore niet gelukt!" prefix and still
        // reach it.
        if (error.Number() == DatabaseBackup::kRefusedBackup) {
            msgBox(error.Description(), MessageService::Exclamation, Product::title());
            return;
        }
        msgBox(QStringLiteral("Restore niet gelukt!\r\n") + error.Description(),
               MessageService::Exclamation, Product::title());
    }
    // Reached after a successful restore and after a failed one that was not refused; it throws
    // when the settings row is missing, and the caller shows that error.
    readSettings();
}

void frmFactuur::closeChildWindows()
{
    // The flag is raised only while closeAllSubWindows runs, so isClosing is true for exactly the
    // child windows closed here.
    m_closingChildren = true;
    m_mdiArea->closeAllSubWindows();
    m_closingChildren = false;
}

void frmFactuur::ExporteerNaarCsv(const QString& strTool, const QString& strFormaat)
{
    QString kind;
    // An unknown tool name leaves kind empty and returns before any folder is asked for.
    if (strTool == QLatin1String("tlExpKlanten")) kind = QStringLiteral("klant");
    else if (strTool == QLatin1String("tlExpArtikelen")) kind = QStringLiteral("artikel");
    else if (strTool == QLatin1String("tlExpArtikelfacturen")) kind = QStringLiteral("FactArt");
    else return;
    QString folder = clsXport().BrowseForFolder(QStringLiteral("Map voor export aanwijzen"));
    if (folder.isEmpty()) return;
    // A fresh clsXport handles each call. The path in the message is the folder followed directly
    // by kind and ".csv".
    if (clsXport().Xport(kind, strFormaat, folder, QString())) {
        msgBox(QStringLiteral("Export van ") + kind + QStringLiteral(" naar csv gelukt. Het bestand is opgeslagen\r\nals ")
                   + folder + kind + QStringLiteral(".csv"),
               MessageService::Information, QStringLiteral("Export gelukt"));
    } else {
        msgBox(QStringLiteral("Export naar csv-bestand mislukt!"), MessageService::Information,
               QStringLiteral("Export mislukt"));
    }
}

void frmFactuur::showImportWindow()
{
    frmImport::Toon();
}

void frmFactuur::showLabelWindow()
{
    frmEtiket::Toon();
}

void frmFactuur::showAboutWindow()
{
    frmAbout::Toon();
}

void frmFactuur::openDownloadPage()
{
    modGlobal::OpenWebpagina(modGlobal::downloadPageAddress());
}

QMenu* frmFactuur::createPopupMenu()
{
    // Returning nullptr suppresses the context menu QMainWindow would otherwise offer on the menu
    // bar.
    return nullptr;
}

bool frmFactuur::hasUnsavedWindows() const
{
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList()) {
        // Subwindows whose widget is not a ChildWindow cast to null and are skipped.
        const auto* child = qobject_cast<const ChildWindow*>(sub->widget());
        if (child && child->holdsUnsavedWork()) return true;
    }
    return false;
}

void frmFactuur::closeEvent(QCloseEvent* event)
{
    // A window with something to lose (an editor or the settings changed
    // since they were filled) asks first; open but unchanged ones do not.
    if (!m_closing && hasUnsavedWindows()
        && msgBox(QStringLiteral("Er zijn nog vensters met gegevens die niet zijn opgeslagen. "
                                 "Wilt u het programma toch afsluiten?"),
               int(MessageService::YesNo) | int(MessageService::Question) | int(MessageService::DefaultButton2))
            != MessageService::Yes) {
        // Ignoring the event keeps the main window and all its child windows open.
        event->ignore();
        return;
    }
    m_closing = true;
    // The child windows close without running their controllers.
    m_mdiArea->closeAllSubWindows();
    // Ending the program ends every window it opened (the label, about and
    // report windows are top-level windows of their own), so that the
    // process ends with the main window.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible()) window->close();
    event->accept();
}
