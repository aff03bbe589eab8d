#include "ui/TypedInputFilter.h"

#include "platform/SoundService.h"

#include <QKeyEvent>
#include <QLineEdit>

TypedInputFilter::TypedInputFilter(QLineEdit* box, Accepts accepts, int maxLength)
    : QObject(box), m_box(box), m_accepts(std::move(accepts)), m_maxLength(maxLength)
{
    box->installEventFilter(this);
}

bool TypedInputFilter::digitOrComma(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',');
}

bool TypedInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false; // no character typed
    bool refused = false;
    for (QChar c : text) refused = refused || !m_accepts(c);
    if (!refused && m_maxLength > 0) {
        const qsizetype after = m_box->text().size() - m_box->selectedText().size() + text.size();
        refused = after > m_maxLength;
    }
    if (!refused) return false;
    SoundService::instance().click();
    return true;
}
