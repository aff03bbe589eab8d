/*
 * Checks each key press on one box before the box sees it. The constructor installs the filter.
 * eventFilter swallows a refused key by returning true after a click sound and lets every other
 * event through. The accept function decides per typed character. The optional length limit counts
 * the text that would remain in a QLineEdit after the typing.
 */
#include "ui/TypedInputFilter.h"

#include "platform/DigitText.h"
#include "platform/SoundService.h"

#include <QKeyEvent>
#include <QLineEdit>

TypedInputFilter::TypedInputFilter(QWidget* box, Accepts accepts, int maxLength, int options)
    : QObject(box), m_box(box), m_accepts(std::move(accepts)), m_maxLength(maxLength), m_options(options)
{
    box->installEventFilter(this);
}

bool TypedInputFilter::digit(QChar c)
{
    return DigitText::isDigit(c);
}

bool TypedInputFilter::digitOrSeparator(QChar c)
{
    return digit(c) || c == QLatin1Char(',') || c == QLatin1Char('.');
}

bool TypedInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool controlLetter = (key->modifiers() & Qt::ControlModifier) && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
    if (controlLetter && (m_options & RefuseControlKeys)) {
        SoundService::instance().click();
        return true;
    }
    // This check comes after the control-letter test. So with RefuseControlKeys set, Ctrl with a
    // letter is swallowed, while other modified keys still reach the box.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) return false; // always edits
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false; // no character typed
    bool refused = false;
    // A single refused character refuses the whole key press.
    for (QChar c : text) refused = refused || !m_accepts(c);
    const auto* lineEdit = qobject_cast<const QLineEdit*>(m_box);
    if (!refused && m_maxLength > 0 && lineEdit) {
        // Typing replaces the selection: with "12345", "34" selected and one character typed, the
        // box would hold 5 - 2 + 1 = 4 characters.
        const qsizetype after = lineEdit->text().size() - lineEdit->selectedText().size() + text.size();
        refused = after > m_maxLength;
    }
    if (!refused) return false;
    SoundService::instance().click();
    return true;
}
