#include "platform/WindowFit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Watches a window of its own and fits it on its screen as it is shown by
// code (not when the window system shows it again, as after minimising).
// A window manager adds its frame only after the window is shown and tells
// its size later; the first move or resize from the window system that
// brings a frame fits the window once more, now with its frame, and after
// that the window is the user's to move and size.
class FitOnShow : public QObject {
public:
    explicit FitOnShow(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Show:
            if (event->spontaneous()) break;
            fit(window);
            m_awaitingFrame = true;
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (!m_awaitingFrame || !event->spontaneous() || window->frameGeometry() == window->geometry()) break;
            m_awaitingFrame = false;
            fit(window);
            break;
        case QEvent::Hide:
            m_awaitingFrame = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void fit(QWidget* window)
    {
        if (window->isWindow() && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            if (const QScreen* screen = window->screen()) WindowFit::fitInto(window, screen->availableGeometry());
    }

    bool m_awaitingFrame = false;
};

} // namespace

namespace WindowFit {

void fitInto(QWidget* frame, const QRect& room)
{
    if (room.isEmpty()) return;
    QRect placed = frame->frameGeometry();
    const QSize margin = placed.size() - frame->size(); // a window manager's frame around a window of its own
    const QSize fits(std::min(placed.width(), room.width()), std::min(placed.height(), room.height()));
    if (fits != placed.size()) {
        frame->resize(fits - margin);
        placed = frame->frameGeometry();
    }
    // The title bar with its close box first, when the window is larger than the room.
    const int left = std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width()));
    const int top = std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - placed.height()));
    if (left != placed.left() || top != placed.top())
        frame->move(frame->pos() + QPoint(left - placed.left(), top - placed.top()));
}

void fitOnScreenWhenShown(QWidget* window)
{
    new FitOnShow(window);
}

void centreOnScreen(QWidget* window, const QScreen* screen)
{
    if (!screen) return;
    QRect placed(QPoint(), window->size());
    placed.moveCenter(screen->availableGeometry().center());
    window->move(placed.topLeft());
}

} // namespace WindowFit
