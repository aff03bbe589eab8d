#include "ui/AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

namespace {

bool hasAccessKey(const QString& caption, const QKeySequence& key)
{
    return !caption.isEmpty() && QKeySequence::mnemonic(caption) == key;
}

// The control the access key moves to or presses: a button itself, a label's
// buddy, a group box's first control that takes the focus.
QWidget* focusTarget(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control)) return label->buddy();
    if (qobject_cast<QGroupBox*>(control)) {
        for (QWidget* inner : control->findChildren<QWidget*>())
            if (inner->isVisible() && inner->isEnabled() && (inner->focusPolicy() & Qt::TabFocus)) return inner;
        return nullptr;
    }
    return control;
}

// The controls of a window that carry the access key, in the window's tab order.
QList<QWidget*> controlsWithKey(QWidget* window, const QKeySequence& key)
{
    QList<QWidget*> found;
    auto matches = [&](QWidget* w) {
        if (!w->isVisible() || !w->isEnabled()) return false;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) return hasAccessKey(button->text(), key);
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->buddy() && label->buddy()->isEnabled() && hasAccessKey(label->text(), key);
        if (auto* group = qobject_cast<QGroupBox*>(w)) return hasAccessKey(group->title(), key);
        return false;
    };
    QWidget* w = window;
    do {
        if (window->isAncestorOf(w) && matches(w) && !found.contains(w)) found << w;
        w = w->nextInFocusChain();
    } while (w && w != window);
    // Labels are not in the focus chain.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (!found.contains(child) && matches(child)) found << child;
    return found;
}

} // namespace

AccessKeys::AccessKeys(QMenuBar* menuBar, QMdiArea* area)
    : QObject(menuBar)
    , m_menuBar(menuBar)
    , m_area(area)
{
    qApp->installEventFilter(this);
}

bool AccessKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Shortcut || !m_menuBar) return false;
    auto* shortcut = static_cast<QShortcutEvent*>(event);
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!shortcut->isAmbiguous() || !receiver || receiver->window() != m_menuBar->window()) return false;
    const QKeySequence key = shortcut->key();
    if (key.count() != 1 || key[0].keyboardModifiers() != Qt::AltModifier) return false;
    return route(key);
}

bool AccessKeys::route(const QKeySequence& key)
{
    // The active child window first.
    QMdiSubWindow* active = m_area ? m_area->activeSubWindow() : nullptr;
    const QList<QWidget*> own = active && active->widget() ? controlsWithKey(active->widget(), key) : QList<QWidget*>();
    if (own.size() == 1) {
        QWidget* control = own.first();
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->click();
        else if (QWidget* target = focusTarget(control))
            target->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    if (own.size() > 1) {
        // The focus goes to the next control with the letter; nothing is pressed.
        int current = -1;
        for (int i = 0; i < own.size(); ++i) {
            QWidget* target = focusTarget(own[i]);
            if (target && (target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()))) current = i;
        }
        if (QWidget* target = focusTarget(own[(current + 1) % own.size()])) target->setFocus(Qt::ShortcutFocusReason);
        return true;
    }

    // Then the menu bar.
    QList<QAction*> items;
    for (QAction* action : m_menuBar->actions())
        if (action->isVisible() && action->isEnabled() && hasAccessKey(action->text(), key)) items << action;
    if (items.size() < 2) return false; // another owner of the key: the window's own rule
    QList<QAction*> unfolding;
    for (QAction* action : items)
        if (action->menu()) unfolding << action;
    const QList<QAction*>& cycle = unfolding.isEmpty() ? items : unfolding;
    const qsizetype current = cycle.indexOf(m_menuBar->activeAction());
    // Opens a menu with its first item selected (Enter runs it), or selects
    // an item without running it.
    QAction* target = cycle[(current + 1) % cycle.size()];
    m_menuBar->setActiveAction(target);
    if (QMenu* menu = target->menu(); menu && menu->isVisible()) {
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
                menu->setActiveAction(item);
                break;
            }
    }
    return true;
}
