#pragma once

#include "support/FakeHelpViewerService.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QtTest>

// Helpers for tests of the editor windows, which their controllers open as
// windows of their own (there is no main window in these tests).
namespace EditorFixture {

// The open top-level windows of the type, in no particular order.
template <class Window>
QList<Window*> openWindows()
{
    QList<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) found.append(window);
    return found;
}

// The one window of the type that the action opens, or nullptr when it
// opens none (or more than one).
template <class Window, class Action>
Window* windowOpenedBy(Action action)
{
    const QList<Window*> before = openWindows<Window>();
    action();
    Window* opened = nullptr;
    for (Window* window : openWindows<Window>()) {
        if (before.contains(window)) continue;
        if (opened) return nullptr;
        opened = window;
    }
    return opened;
}

// Makes the window active (keys go to it) and puts the focus in the control.
inline bool focusIn(QWidget* window, QWidget* control)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return false;
    control->setFocus();
    return QApplication::focusWidget() == control;
}

inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes every open window of the type by code and deletes it.
template <class Window>
void closeAll()
{
    for (Window* window : openWindows<Window>()) window->Unload();
    flushDeletes();
}

// The help topic that F1 in the control opens ("" when none or several).
inline QString topicOfF1(const TestDatabase& db, QWidget* window, QWidget* control)
{
    FakeHelpViewerService viewer;
    if (!FakeHelpViewerService::makeHelpFile(db.folder()) || !focusIn(window, control)) return {};
    QTest::keyClick(control, Qt::Key_F1);
    return viewer.starts.size() == 1 ? viewer.starts.first().value(1) : QString();
}

// The rows of a table of the ways out without saving (column "how").
inline void addRowsLeavingWithoutSaving()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "closeBox";
    QTest::newRow("Annuleren") << "annuleren";
}

// Leaves the editor without saving, as the user does: "esc" in the box,
// "closeBox", or "annuleren" (the cancel button). False when the keys
// cannot reach the window.
template <class Window>
bool leaveWithoutSaving(Window* editor, QWidget* box, const QString& how)
{
    if (how == QLatin1String("esc")) {
        if (!focusIn(editor, box)) return false;
        QTest::keyClick(box, Qt::Key_Escape);
    } else if (how == QLatin1String("closeBox")) {
        editor->close();
    } else {
        editor->cmdAnnuleren->click();
    }
    flushDeletes();
    return true;
}

// A text of every column of the row but the ones left out, Nulls told apart
// from empty texts, for before-and-after comparisons.
inline QString rowText(const TestDatabase& db, const QString& table, const QString& keyColumn, qint32 key,
                       const QStringList& leftOut = {})
{
    QStringList columns;
    const QString names = db.scalar(QStringLiteral("SELECT group_concat(name, ',') FROM pragma_table_info(?)"), {table})
                              .toString();
    for (const QString& column : names.split(u','))
        if (!leftOut.contains(column)) columns << QStringLiteral("quote(%1)").arg(column);
    return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                         .arg(columns.join(QStringLiteral(" || '|' || ")), table, keyColumn),
                     {key})
        .toString();
}

} // namespace EditorFixture
