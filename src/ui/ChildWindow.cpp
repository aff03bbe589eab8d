/*
 * Base for the main window's child windows, which are sized and placed in twips and converted with
 * px() and twips(). On its first call, present() adds the window to the host's MDI area,
 * remembering the window that was active as the opener, then applies any stored outer size, calls
 * placed() and keeps the window in view; later calls only show and activate it. Enter, Escape and
 * F1 are bound on demand to the default button, the cancel button and the help topic, with each
 * action run under catchAndShow. Closing tells a close by the user apart from Unload and host
 * shutdown, and resizing enforces a minimum outer size before layoutControls runs.
 */
#include "ui/ChildWindow.h"

#include "platform/EntryGuard.h"
#include "platform/WindowFit.h"
#include "ui/ChildWindowHost.h"
#include "ui/clsHelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>

namespace {

// While a popup is open (a combo box's list, a calendar's month or year
// picker, a menu), Escape and Enter belong to the popup: the window's
// shortcuts for them stand back. Claiming the keys in their shortcut
// override lets the popup close itself (Escape) or take the item (Enter).
class PopupKeys : public QObject {
public:
    using QObject::QObject;

    static void install()
    {
        // The QPointer empties when the application object is destroyed, so at most one filter
        // exists for each application object.
        static QPointer<QObject> installed; // one for the application, gone with it
        if (!qApp || installed) return;
        installed = new PopupKeys(qApp);
        qApp->installEventFilter(installed);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press to the
        // focused popup instead of firing the window's shortcut.
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
        if (!QApplication::activePopupWidget()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool popupKey
            = key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad flag is masked out so that the keypad Enter key counts as a bare Enter.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
        if (popupKey && modifiers == Qt::NoModifier) event->accept();
        return false;
    }
};

} // namespace

ChildWindow::ChildWindow(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    PopupKeys::install();
}

ChildWindow::~ChildWindow() = default;

QMdiSubWindow* ChildWindow::subWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QWidget* ChildWindow::frame() const
{
    if (QMdiSubWindow* sub = subWindow()) return sub;
    return const_cast<ChildWindow*>(this);
}

void ChildWindow::present()
{
    bool first = false;
    if (!m_placed) {
        m_placed = first = true;
        if (ChildWindowHost* host = ChildWindowHost::current(); host && host->mdiArea()) {
            // Recorded before the window is added, while the previous child window is still the
            // active one; returnToOpener uses it later.
            m_opener = host->mdiArea()->activeSubWindow();
            QMdiSubWindow* sub = host->mdiArea()->addSubWindow(this);
            // The frame is deleted on close as well, so no empty frame is left in the area.
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->setWindowIcon(windowIcon());
        }
        // Before placement, setOuterSizeTwips resized only the inner widget; the stored outer size
        // is applied to the frame now that the frame exists.
        if (!m_outerTwips.isEmpty()) frame()->resize(px(m_outerTwips.width()), px(m_outerTwips.height()));
        placed();
    }
    QWidget* outer = frame();
    // Inside a frame, the inner widget has to be shown explicitly as well as its frame.
    if (outer != this) show();
    outer->show();
    // Only the first presentation is fitted into view; later calls leave a position the user has
    // chosen.
    if (first) keepOnScreen();
    outer->raise();
    if (QMdiSubWindow* sub = subWindow(); sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    else activateWindow();
}

void ChildWindow::keepOnScreen()
{
    QWidget* outer = frame();
    QRect room;
    // The room is the MDI area's viewport, or else the screen's available geometry for a
    // free-standing window.
    if (QMdiSubWindow* sub = subWindow(); sub && sub->mdiArea())
        room = sub->mdiArea()->viewport()->rect();
    else if (const QScreen* screen = outer->screen())
        room = screen->availableGeometry();
    WindowFit::fitInto(outer, room);
}

void ChildWindow::Unload()
{
    // Set before closing so that closeEvent does not treat this as a close by the user.
    m_unloading = true;
    frame()->close();
}

void ChildWindow::setOuterSizeTwips(int width, int height)
{
    m_outerTwips = QSize(width, height);
    if (m_placed) frame()->resize(px(width), px(height));
    else resize(px(width), px(height));
}

int ChildWindow::outerWidthTwips() const
{
    return twips(frame()->width());
}

void ChildWindow::setMinimumOuterSizeTwips(int width, int height)
{
    m_minimumOuterTwips = QSize(width, height);
}

void ChildWindow::place(QWidget* control, int leftTwips, int topTwips)
{
    control->move(px(leftTwips), px(topTwips));
}

void ChildWindow::place(QWidget* control, int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    control->setGeometry(px(leftTwips), px(topTwips), px(widthTwips), px(heightTwips));
}

void ChildWindow::setSizeTwips(QWidget* control, int widthTwips, int heightTwips)
{
    control->resize(px(widthTwips), px(heightTwips));
}

void ChildWindow::placeRule(QFrame* rule, int topTwips, int outerWidthTwips, int marginTwips)
{
    // Example: an outer width of 6000 twips with margins of 120 gives a line px(5760) wide,
    // starting at px(120). The width is clamped at 0 and the height is one pixel.
    rule->setGeometry(px(marginTwips), px(topTwips), std::max(0, px(outerWidthTwips - 2 * marginTwips)), 1);
}

void ChildWindow::addShortcut(int key, void (ChildWindow::*action)())
{
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    // The shortcut fires only while the focus is inside this window, so several open windows do
    // not share one Enter or Escape.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, action] { catchAndShow([&] { (this->*action)(); }); });
}

void ChildWindow::setDefaultButton(QPushButton* button)
{
    // Only the first call adds the shortcuts; later calls only swap the button they press.
    if (!m_defaultButton) {
        addShortcut(Qt::Key_Return, &ChildWindow::pressDefault);
        addShortcut(Qt::Key_Enter, &ChildWindow::pressDefault);
    }
    m_defaultButton = button;
    button->setDefault(true);
}

void ChildWindow::setCancelButton(QPushButton* button)
{
    if (!m_cancelButton) addShortcut(Qt::Key_Escape, &ChildWindow::pressCancel);
    m_cancelButton = button;
}

void ChildWindow::setHelpTopic(const QString& topic)
{
    if (m_helpTopic.isEmpty()) addShortcut(Qt::Key_F1, &ChildWindow::showHelp);
    m_helpTopic = topic;
}

void ChildWindow::pressDefault()
{
    // A focused button of any kind (push, tool or picture button) takes
    // Enter itself; check boxes leave it to the default button.
    QWidget* focus = QApplication::focusWidget();
    QAbstractButton* focused = nullptr;
    if (qobject_cast<QPushButton*>(focus) || qobject_cast<QToolButton*>(focus))
        focused = static_cast<QAbstractButton*>(focus);
    // A focused button outside this window is ignored in favour of the default button.
    QAbstractButton* target = focused && isAncestorOf(focused) ? focused : m_defaultButton.data();
    if (target && target->isVisible() && target->isEnabled()) target->click();
}

void ChildWindow::pressCancel()
{
    if (m_cancelButton && m_cancelButton->isVisible() && m_cancelButton->isEnabled()) m_cancelButton->click();
}

void ChildWindow::showHelp()
{
    clsHelp().ToonHelpPagina(m_helpTopic);
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    const ChildWindowHost* host = ChildWindowHost::current();
    // Unload and host shutdown are not closes by the user, so closedByUser is not called for them.
    const bool byUser = !m_unloading && !(host && host->isClosing());
    // Marks the window as ending, so a second close event does not call closedByUser again.
    m_unloading = true;
    // The controller ends the window while it is still open; it closes after.
    if (byUser) catchAndShow([this] { closedByUser(); });
    event->accept();
    // During host shutdown no other child window is activated.
    if (!(host && host->isClosing())) returnToOpener();
}

void ChildWindow::returnToOpener()
{
    QMdiSubWindow* sub = subWindow();
    // Acts only when the closing window is the active one, so closing a background window leaves
    // the activation where it is.
    if (!sub || !sub->mdiArea() || sub->mdiArea()->activeSubWindow() != sub) return;
    if (m_opener && m_opener != sub && m_opener->isVisible() && !m_opener->isMinimized())
        sub->mdiArea()->setActiveSubWindow(m_opener);
}

void ChildWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QWidget* outer = frame();
    const Qt::WindowStates state = outer->windowState();
    if (state & Qt::WindowMinimized) return;
    // A maximised window is exempt from the minimum size.
    if (!(state & Qt::WindowMaximized) && !m_minimumOuterTwips.isEmpty()) {
        const int minWidth = px(m_minimumOuterTwips.width());
        const int minHeight = px(m_minimumOuterTwips.height());
        if (outer->width() < minWidth || outer->height() < minHeight) {
            outer->resize(std::max(outer->width(), minWidth), std::max(outer->height(), minHeight));
            // The resize triggers a new resize event, which runs the layout with the corrected
            // size.
            return; // the resize lays out again
        }
    }
    catchAndShow([this] { layoutControls(); });
}
