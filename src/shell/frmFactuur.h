#pragma once

#include "ui/ChildWindowHost.h"

#include <QMainWindow>
#include <QPointer>

#include <exception>
#include <memory>

class QAction;
class QMdiArea;
class QMenu;
class QMenuBar;
class clsControllerFactuur;

// The main window: hosts every child window in its MDI area, runs the
// start-up sequence and turns clicks on its menu into calls of the main
// controller and of the shell's services. Deletes itself when closed; every
// other window of the program closes with it (its child windows, and the
// about, label and report windows), so the process ends.
class frmFactuur : public QMainWindow, public ChildWindowHost {
    Q_OBJECT
public:
    // The result of the start-up; anything but Running is the process's exit code.
    enum StartResult { Running = 0, DatabaseMissing = 1, StartFailed = 2 };

    explicit frmFactuur(QWidget* parent = nullptr);
    ~frmFactuur() override;

    // The start-up sequence, in this order: the lock on "db.daa" (held by
    // another running program: "Het programma is al gestart met deze
    // database." with the file's path, and StartFailed), what a killed
    // restore left beside it put right, the database file check (a
    // missing "db.daa" shows "Databasebestand ontbreekt" and ends it), the
    // schema upgrade, the modal splash, the main controller, the settings
    // (gNoSound), the update check (tool tUpdate), and the window shown
    // maximised. An error after the file check is shown in a critical box
    // and ends it with StartFailed.
    StartResult MDIForm_Load();

    // The menu's tool click: the click sound (unless gNoSound), then the
    // tool's action by its name. An error is shown, and the program goes on.
    void abMenu_ToolClick(const QString& strTool);

    QMdiArea* mdiArea() const override { return m_mdiArea; }
    clsControllerFactuur* controller() const;
    // A menu tool by its name, or nullptr.
    QAction* tool(const QString& name) const;
    // True while the main window closes its child windows (at shut-down, and
    // before a restore): they then close without running their controllers.
    bool isClosing() const override { return m_closing || m_closingChildren; }

protected:
    // Makes the main controller during start-up.
    virtual clsControllerFactuur* newController();
    // The actions of the menu that belong to the main window itself.
    //
    // The backup of "db.daa" into a chosen folder ("ddmmyyyy" + "db.bu1");
    // an existing backup of the day is replaced only after a question, and
    // only by a complete, checked copy. Says "Backup gelukt!" or "Backup
    // niet gelukt!".
    virtual void MaakBackup();
    // A chosen "*.bu1" file becomes "db.daa". One question first names the
    // file and says that all current data will be replaced (Ja/Nee, Nee the
    // default); Nee changes nothing. A file that is no sound database of
    // this program (other columns, triggers or views of its own) changes
    // nothing and is refused with a message. Otherwise the child windows close as at shut-down, the main
    // controller forgets its area controllers, the database is replaced and
    // the settings read again; silent when it succeeds.
    virtual void HerstelBackup();
    // The export of the tool ("klant", "artikel" or the invoice summary
    // "FactArt") into a chosen folder, and its message.
    virtual void ExporteerNaarCsv(const QString& strTool, const QString& strFormaat);
    virtual void showImportWindow();
    virtual void showLabelWindow();
    virtual void showAboutWindow();
    virtual void openDownloadPage();

    // No customisation menu on the menu bar.
    QMenu* createPopupMenu() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void runTool(const QString& strTool);
    clsControllerFactuur& requiredController() const;
    void readSettings();
    void closeChildWindows();
    // True while a child window holds work not yet saved (an editor, the settings).
    bool hasUnsavedWindows() const;
    void showUpdateState();
    static void showStartError(const std::exception& error);
    // The one message that ends a failed start-up: a critical box and a line on standard error.
    static void showStartProblem(const QString& text);

    QMdiArea* m_mdiArea = nullptr;
    QMenuBar* abMenu = nullptr;
    QPointer<clsControllerFactuur> mobjController;
    bool m_closing = false;
    bool m_closingChildren = false;
};
