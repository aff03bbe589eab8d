#pragma once

#include "shell/frmFactuur.h"
#include "shell/modGlobal.h"
#include "support/FakeHttpService.h"
#include "support/SplashCloser.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>

// The main window (or a test's subclass of it) after its start-up: the
// splash closed at once, no update asked over the network. Empty when the
// start-up ended.
template <class Window = frmFactuur>
QPointer<Window> startedMainWindow()
{
    FakeHttpService http;
    SplashCloser splash;
    QPointer<Window> window = new Window;
    if (window->MDIForm_Load() != frmFactuur::Running) return nullptr;
    return window;
}

// Deletes every main window a test left, with what waits for deletion, and
// puts the sound switch back.
inline void deleteMainWindows()
{
    QList<QPointer<frmFactuur>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<frmFactuur*>(w)) windows << window;
    for (const auto& window : windows) delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gNoSound = false;
}

// The names of the main window's child windows, in their order.
inline QStringList childWindowNames(const frmFactuur& window)
{
    QStringList names;
    for (QMdiSubWindow* sub : window.mdiArea()->subWindowList()) names << sub->widget()->objectName();
    return names;
}
