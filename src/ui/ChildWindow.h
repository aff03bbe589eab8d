#pragma once

#include "platform/Twips.h"

#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QWidget>

class QFrame;
class QMdiSubWindow;

// The base of the program's modeless windows that belong to a controller
// (the list windows, the editors, the settings window). The pattern:
//
// - The controller creates the window and keeps a QPointer to it; the window
//   keeps a QPointer to its controller (in the derived class).
// - present() shows the window in the main window's MDI area (or as a window
//   of its own when there is no main window, as in tests).
// - Closing: the controller raises its closing signal while the window is
//   still open (direct connections) and then calls Unload(), which closes the
//   window by code. The window tells that apart from its own close box (or
//   the Close command of its window menu), which calls closedByUser(): there
//   the derived window asks its controller to end, as if cancelled. When the
//   main window shuts down, its child windows close without either.
//   The window deletes itself (later) once closed. The window that was active
//   when it was first shown becomes active again when it closes.
// - Keys: the window sees them before its controls. Enter clicks the default
//   button and Esc the cancel button, only where the window has set one; F1
//   opens the window's help topic from any control. While a popup is open
//   (a combo box's list), Enter and Esc act on the popup only. (A focused
//   button of the window, push, tool or picture button, takes Enter itself,
//   as the system's dialogs do.)
// - The first showing keeps the whole frame inside the MDI area (or the
//   screen): moved in, and made smaller only where it is larger.
// - Sizes are given in twips (15 per pixel). The outer size is the frame's
//   (the MDI subwindow's); a minimum outer size is restored on every resize
//   unless the frame is minimised or maximised; layoutControls() then places
//   the controls.
// - Every handler connected with connectGuarded (platform/EntryGuard.h) catches and
//   shows its errors. Key filters (TypedInputFilter) and field checks
//   (FieldCheck) attach to the text boxes.
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    // Twips to pixels and back (Twips.h), for the derived windows' placing.
    static int px(int twips) { return Twips::toPixels(twips); }
    static int twips(int pixels) { return Twips::fromPixels(pixels); }

    // The size of the windows' command buttons ("OK", "Annuleren", "&Nieuw"), in twips.
    static constexpr int ButtonWidth = 1215, ButtonHeight = 375;

    explicit ChildWindow(QWidget* parent = nullptr);
    ~ChildWindow() override;

    // Shows the window, modeless; the first call places it.
    void present();
    // Closes the window by code (no closedByUser); it is deleted afterwards.
    void Unload();
    bool isUnloading() const { return m_unloading; }

    // The frame whose outer size counts: the MDI subwindow, or the window itself.
    QWidget* frame() const;
    QMdiSubWindow* subWindow() const;

    // The frame's outer size in twips (set now, and when the window is placed).
    void setOuterSizeTwips(int width, int height);
    int outerWidthTwips() const;
    // The height of the inner area (this widget) in twips.
    int innerHeightTwips() const { return twips(height()); }

    QPushButton* defaultButton() const { return m_defaultButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    const QString& helpTopic() const { return m_helpTopic; }

    // Whether the window holds work not yet saved, which ending the program
    // asks about first: something to lose, not merely an open window. The
    // editors and the settings window answer yes once something in them was
    // changed since they were filled; the other windows no.
    virtual bool holdsUnsavedWork() const { return false; }

protected:
    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button);
    void setHelpTopic(const QString& topic);
    void setMinimumOuterSizeTwips(int width, int height);

    // Places and sizes a control in twips (the layout rules are written in twips).
    static void place(QWidget* control, int leftTwips, int topTwips);
    static void place(QWidget* control, int leftTwips, int topTwips, int widthTwips, int heightTwips);
    static void setSizeTwips(QWidget* control, int widthTwips, int heightTwips);
    static int leftTwips(const QWidget* control) { return twips(control->x()); }
    static int topTwips(const QWidget* control) { return twips(control->y()); }
    static int widthTwips(const QWidget* control) { return twips(control->width()); }
    // A rule line, one pixel high, across the outer width less a margin on either side.
    static void placeRule(QFrame* rule, int topTwips, int outerWidthTwips, int marginTwips);

    // The user closed the window itself. The window closes after it returns.
    virtual void closedByUser() {}
    // Places the controls for the current size.
    virtual void layoutControls() {}
    // The window was just placed (in the MDI area or on its own).
    virtual void placed() {}

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void pressDefault();
    void pressCancel();
    void showHelp();
    void addShortcut(int key, void (ChildWindow::*action)());
    void keepOnScreen();
    void returnToOpener();

    QPointer<QPushButton> m_defaultButton;
    QPointer<QPushButton> m_cancelButton;
    QString m_helpTopic;
    QPointer<QMdiSubWindow> m_opener;
    QSize m_outerTwips;
    QSize m_minimumOuterTwips;
    bool m_placed = false;
    bool m_unloading = false;
};
