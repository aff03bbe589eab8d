#pragma once

#include <QStringList>
#include <QWidget>

// What keeps a window from being a fixed dialog, "" when nothing does: a
// dialog with a title bar and only a close button, whose size cannot change.
// The close button hint must be there: for a window that names no button at
// all, Qt tells an X11 window manager that every function is allowed, and it
// then shows minimise and maximise.
inline QString fixedDialogFault(const QWidget& window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    QStringList faults;
    if ((flags & Qt::WindowType_Mask) != Qt::Dialog) faults << QStringLiteral("not a dialog");
    if (!(flags & Qt::CustomizeWindowHint) || !(flags & Qt::WindowTitleHint)) faults << QStringLiteral("no chosen title bar");
    if (!(flags & Qt::WindowCloseButtonHint)) faults << QStringLiteral("no close button hint");
    if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) faults << QStringLiteral("minimise or maximise");
    if (flags & Qt::WindowContextHelpButtonHint) faults << QStringLiteral("help button");
    if (!(flags & Qt::MSWindowsFixedSizeDialogHint)) faults << QStringLiteral("no fixed border");
    if (window.minimumSize() != window.maximumSize()) faults << QStringLiteral("resizable");
    return faults.join(QStringLiteral(", "));
}
