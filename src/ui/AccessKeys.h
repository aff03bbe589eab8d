#pragma once

#include <QObject>
#include <QPointer>

class QMdiArea;
class QMenuBar;

// The access keys (Alt+letter) of a main window with a menu bar and child
// windows, as a Windows desktop program has them:
// - the active child window's own access keys come first: Alt+N presses its
//   "&Nieuw" even though the menu bar has "I&nstellingen"; two controls of
//   the child with the same letter take the focus in turn;
// - the menu bar's apply only where the active child has none for that
//   letter; a letter shared by several menu-bar items never runs one of them
//   at once: it opens the first that unfolds a menu, its first item selected
//   (further presses go on to the next such item), or else only selects the
//   next item.
// Only keys that the window would otherwise find ambiguous are looked at; a
// letter with one owner keeps its ordinary behaviour.
class AccessKeys : public QObject {
    Q_OBJECT
public:
    // Watches the key presses of the window that holds menuBar; lives as its child.
    AccessKeys(QMenuBar* menuBar, QMdiArea* area);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool route(const class QKeySequence& key);

    QPointer<QMenuBar> m_menuBar;
    QPointer<QMdiArea> m_area;
};
