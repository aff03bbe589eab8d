/*
 * Keeps one application-wide event filter with a list of hooked windows. A wheel event whose
 * receiver lies inside a hooked window adds its distance to that window's running total. Each time
 * the total reaches whole notches, those notches go to the window's MouseWheel, which may call
 * MouseWheelOverControls to scroll a grid or focus a text box under the pointer. ActivationWatcher
 * objects, made by HookWhileActive and owned by their window, call HookWindow and UnhookWindow as
 * the window or its MDI subwindow gains and loses activation. The filter is installed on the
 * application only while the list holds entries, and entries of destroyed windows are dropped on
 * hook and unhook.
 */
#include "ui/modMouseHook.h"

#include "platform/EntryGuard.h"
#include "platform/AppError.h"
#include "platform/FlexGrid.h"
#include "ui/MouseWheelWindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The QPointer turns null when the window is destroyed, which is how prune and UnhookWindow
// recognise dead entries.
struct Hooked {
    QPointer<QWidget> window;
    int pending = 0; // wheel distance short of a whole notch
};

// The one application event filter that serves every hooked window.
class WheelFilter final : public QObject {
public:
    // Holds at most one entry per window, because HookWindow checks IsHooked before it appends.
    std::vector<Hooked> hooked;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
        auto* receiver = static_cast<QWidget*>(watched);
        auto* wheel = static_cast<QWheelEvent*>(event);
        Hooked* entry = find(receiver);
        // A wheel over a child control counts for the window that contains it. Only the first
        // delivery of a turn is remembered; the copies sent on to parents are then matched against
        // it and skipped.
        if (!entry || isPropagatedCopy(receiver, *wheel)) return false;
        remember(receiver, *wheel);

        const int delta = wheel->angleDelta().y();
        if (delta == 0) return false; // sideways
        // A change of direction discards the leftover. Example: pending +60 followed by delta -30
        // resets pending to 0 and then leaves it at -30.
        if ((entry->pending < 0) != (delta < 0)) entry->pending = 0;
        entry->pending += delta;
        // Example: two deltas of 60 give 60 (below a notch, nothing happens) and then 120 (one
        // notch, pending back to 0). A delta of -250 gives notches -2, because integer division
        // truncates towards zero, and leaves pending at -10.
        if (std::abs(entry->pending) < modMouseHook::Notch) return false;
        const int notches = entry->pending / modMouseHook::Notch;
        entry->pending -= notches * modMouseHook::Notch;

        QWidget* window = entry->window;
        const QPointF global = wheel->globalPosition();
        // floor rounds fractional coordinates downwards on both sides of zero, so -0.5 becomes -1
        // and not 0.
        const qint32 x = static_cast<qint32>(std::floor(global.x()));
        const qint32 y = static_cast<qint32>(std::floor(global.y()));
        // Bit mask: 1 left button, 2 right button, 4 Shift, 8 Control, 16 middle button.
        qint32 keys = 0;
        if (wheel->buttons() & Qt::LeftButton) keys |= 1;
        if (wheel->buttons() & Qt::RightButton) keys |= 2;
        if (wheel->modifiers() & Qt::ShiftModifier) keys |= 4;
        if (wheel->modifiers() & Qt::ControlModifier) keys |= 8;
        if (wheel->buttons() & Qt::MiddleButton) keys |= 16;
        // The rotation passed on is a whole number of notches times Notch, with the remainder kept
        // in pending. Windows that are not a MouseWheelWindow, or a pointer outside the window's
        // rectangle, still use up the notches.
        if (auto* target = dynamic_cast<MouseWheelWindow*>(window); target && modMouseHook::IsPointOver(window, x, y))
            catchAndShow([&] { target->MouseWheel(keys, notches * modMouseHook::Notch, x, y); });
        // The event goes on to its normal handling.
        return false;
    }

private:
    // The first entry in list order wins when more than one window contains the receiver.
    Hooked* find(QWidget* receiver)
    {
        for (Hooked& h : hooked)
            if (h.window && (h.window == receiver || h.window->isAncestorOf(receiver))) return &h;
        return nullptr;
    }

    // Qt hands an unhandled wheel event on to the parents as copies; the
    // window takes each turn of the wheel once.
    bool isPropagatedCopy(QWidget* receiver, const QWheelEvent& wheel) const
    {
        // A copy is recognised when the event is not spontaneous, the last receiver is a
        // descendant of this receiver, and the timestamp, position and delta are identical.
        return !wheel.spontaneous() && m_lastReceiver && m_lastReceiver != receiver
            && receiver->isAncestorOf(m_lastReceiver) && wheel.timestamp() == m_lastTimestamp
            && wheel.globalPosition() == m_lastPosition && wheel.angleDelta() == m_lastDelta;
    }

    void remember(QWidget* receiver, const QWheelEvent& wheel)
    {
        m_lastReceiver = receiver;
        m_lastTimestamp = wheel.timestamp();
        m_lastPosition = wheel.globalPosition();
        m_lastDelta = wheel.angleDelta();
    }

    QPointer<QWidget> m_lastReceiver;
    quint64 m_lastTimestamp = 0;
    QPointF m_lastPosition;
    QPoint m_lastDelta;
};

// Created on first use and parented to qApp, so it is deleted with the application. The QPointer
// goes null after a deletion, and the next call then makes a new filter.
WheelFilter* filter()
{
    static QPointer<WheelFilter> instance;
    if (!instance) {
        instance = new WheelFilter;
        instance->setParent(qApp);
    }
    return instance;
}

// Removing the filter from the application once the list is empty keeps wheel events from passing
// through it needlessly.
void prune(WheelFilter* f)
{
    f->hooked.erase(std::remove_if(f->hooked.begin(), f->hooked.end(), [](const Hooked& h) { return !h.window; }),
                    f->hooked.end());
    if (f->hooked.empty()) qApp->removeEventFilter(f);
}

// Hooks and unhooks a window as it is activated and deactivated.
class ActivationWatcher final : public QObject {
public:
    // Parented to the window, so the watcher and its connection or event filter end when the
    // window is destroyed. An MDI subwindow reports activation through windowStateChanged; any
    // other window gets WindowActivate and WindowDeactivate events.
    ActivationWatcher(QWidget* window, QObject* watched) : QObject(window), m_window(window)
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(watched)) {
            connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates, Qt::WindowStates now) {
                if (now & Qt::WindowActive) modMouseHook::HookWindow(m_window);
                else modMouseHook::UnhookWindow(m_window);
            });
        } else {
            watched->installEventFilter(this);
        }
        // A window that is active already (or becomes so while it is being
        // shown) is hooked now: no later activation change would tell.
        hookIfActive(watched);
        // This repeats the check after the event loop has run once, which catches a window that
        // became active during show. The QPointer skips the check when the watched object is gone
        // by then.
        QTimer::singleShot(0, this, [this, watched = QPointer<QObject>(watched)] { hookIfActive(watched); });
    }

    void hookIfActive(QObject* watched)
    {
        if (!watched || !m_window) return;
        bool active = false;
        // Inside an MDI area only the area's active subwindow counts as active; a subwindow
        // without an area falls back to its own isActiveWindow.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(watched))
            active = sub->mdiArea() ? sub->mdiArea()->activeSubWindow() == sub : sub->isActiveWindow();
        else if (watched->isWidgetType())
            active = static_cast<QWidget*>(watched)->isActiveWindow();
        // Only hooks; unhooking is left to the deactivation signal or event.
        if (active) modMouseHook::HookWindow(m_window);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) modMouseHook::HookWindow(m_window);
        else if (event->type() == QEvent::WindowDeactivate) modMouseHook::UnhookWindow(m_window);
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

bool isTextBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w);
}

// Controls whose inner widgets are not controls of the window.
bool isControl(const QWidget* w)
{
    // The walk does not descend into these widgets, so their internal child widgets are never
    // taken for controls of the window.
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractButton*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) || isTextBox(w);
}

// Walks the window's controls in their order; true when the walk stopped.
bool walk(QWidget* parent, qint32 keys, qint32 rotation, qint32 x, qint32 y)
{
    // Depth-first, in the order of the children lists; the first grid or text box under the
    // pointer ends the whole walk.
    for (QObject* child : parent->children()) {
        if (!child->isWidgetType()) continue;
        auto* w = static_cast<QWidget*>(child);
        // Top-level widgets such as dialogs parented to the window are skipped together with their
        // children.
        if (w->isWindow()) continue;
        const bool counts = w->isVisible() && modMouseHook::IsPointOver(w, x, y);
        if (counts) {
            if (auto* grid = qobject_cast<FlexGrid*>(w)) {
                modMouseHook::ScrollGrid(*grid, keys, rotation, x, y);
                return true;
            }
            if (isTextBox(w)) {
                // A disabled text box still stops the walk, but it gets no focus.
                if (w->isEnabled()) w->setFocus(Qt::MouseFocusReason);
                return true;
            }
        }
        // Containers are descended whether or not the pointer is over them; each descendant is
        // tested against its own rectangle.
        if (!isControl(w) && walk(w, keys, rotation, x, y)) return true;
    }
    return false;
}

} // namespace

// Because prune runs first, a list that held only dead entries has its filter removed and then
// installed again before the new entry, whose pending starts at 0, is added.
void modMouseHook::HookWindow(QWidget* window)
{
    if (!window || IsHooked(window)) return;
    WheelFilter* f = filter();
    prune(f);
    if (f->hooked.empty()) qApp->installEventFilter(f);
    f->hooked.push_back({window, 0});
}

// Also drops entries of destroyed windows. A null window removes only those dead entries.
void modMouseHook::UnhookWindow(QWidget* window)
{
    WheelFilter* f = filter();
    f->hooked.erase(std::remove_if(f->hooked.begin(), f->hooked.end(),
                                   [window](const Hooked& h) { return !h.window || h.window == window; }),
                    f->hooked.end());
    if (f->hooked.empty()) qApp->removeEventFilter(f);
}

bool modMouseHook::IsHooked(const QWidget* window)
{
    const WheelFilter* f = filter();
    return std::any_of(f->hooked.begin(), f->hooked.end(), [window](const Hooked& h) { return h.window == window; });
}

// Watches the nearest MDI subwindow above the window, or the window itself when there is none.
void modMouseHook::HookWhileActive(QWidget* window)
{
    if (!window) return;
    QObject* watched = window;
    for (QWidget* w = window->parentWidget(); w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) { watched = sub; break; }
    new ActivationWatcher(window, watched);
}

// 64-bit edges keep left plus width from overflowing. Example: left 100 and width 50 accept x from
// 100 to 150, which is 51 pixels.
bool modMouseHook::IsPointOver(const QWidget* widget, qint32 x, qint32 y)
{
    if (!widget) return false;
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    const qint64 left = topLeft.x(), top = topLeft.y();
    const qint64 right = left + widget->width(), bottom = top + widget->height();
    return left <= x && x <= right && top <= y && y <= bottom;
}

void modMouseHook::MouseWheelOverControls(QWidget* window, qint32 MouseKeys, qint32 Rotation, qint32 Xpos, qint32 Ypos)
{
    if (window) walk(window, MouseKeys, Rotation, Xpos, Ypos);
}

// Example: height 3000, row height 300, 20 rows, top row 5 give an estimate of 10. Row 15 is
// tested and, if it is not visible, the estimate drops to 9 and row 14 is tested, and so on down
// to 0.
int modMouseHook::VisiblePage(int heightTwips, int rowHeightTwips, int rows, int topRow,
                              const std::function<bool(int)>& rowIsVisible)
{
    if (rowHeightTwips <= 0) return 0;
    int estimate = heightTwips / rowHeightTwips;
    if (estimate > rows) return -1;
    while (estimate > 0 && !(topRow + estimate < rows && rowIsVisible(topRow + estimate))) --estimate;
    return std::max(estimate, 0);
}

// Row 0 is kept out of the top position. Example scrolling up: top 5, page 10 gives max(1, -5) =
// 1. Scrolling down: top 15, page 10, 20 rows gives min(19, 25) = 19. A rotation of 0 scrolls
// down.
int modMouseHook::ScrolledTopRow(int topRow, int page, qint32 rotation, int rows)
{
    if (rotation > 0) return std::max(1, topRow - page);
    return std::max(1, std::min(rows - 1, topRow + page));
}

void modMouseHook::ScrollGrid(FlexGrid& grid, qint32 /*MouseKeys*/, qint32 Rotation, qint32 /*Xpos*/, qint32 /*Ypos*/)
{
    try {
        const int rows = grid.Rows();
        const int top = grid.TopRow();
        const int page = VisiblePage(grid.Height(), grid.RowHeight(0), rows, top, [&grid](int row) {
            return grid.RowIsVisible(row);
        });
        // -1 (all rows fit) and 0 leave the grid untouched.
        if (page <= 0) return;
        grid.setTopRow(ScrolledTopRow(top, page, Rotation, rows));
    } catch (const AppError&) {
        // A failing step is skipped.
    }
}
