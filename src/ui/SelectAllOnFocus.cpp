#include "ui/SelectAllOnFocus.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

SelectAllOnFocus::SelectAllOnFocus(QWidget* box, Occasion occasion)
    : QObject(box)
    , m_box(box)
    , m_occasion(occasion)
{
    box->installEventFilter(this);
}

bool SelectAllOnFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box || event->type() != QEvent::FocusIn) return false;
    // Coming back to the window, or from a menu or list, keeps what was
    // selected, unless the text is selected on every focus.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool every = m_occasion == EveryFocus;
    if (every || (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)) {
        // After the event that brought the focus: a click places the cursor first.
        QTimer::singleShot(0, m_box, [box = QPointer<QWidget>(m_box), every] {
            if (!box || !(every || box->hasFocus())) return;
            if (auto* line = qobject_cast<QLineEdit*>(box.data()))
                line->selectAll();
            else if (auto* text = qobject_cast<QPlainTextEdit*>(box.data()))
                text->selectAll();
        });
    }
    return false;
}
