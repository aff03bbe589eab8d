#include "ui/FieldCheck.h"

#include "platform/EntryGuard.h"
#include "platform/MessageService.h"
#include "platform/Regional.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

FieldCheck::FieldCheck(QLineEdit* box, Check check, QString message, QString title)
    : QObject(box), m_box(box), m_check(std::move(check)), m_message(std::move(message)), m_title(std::move(title))
{
    box->installEventFilter(this);
}

bool FieldCheck::emptyOrNumeric(QLineEdit& box)
{
    return box.text().isEmpty() || Regional::isBoxNumber(box.text());
}

bool FieldCheck::zeroWhenEmptyOrNumeric(QLineEdit& box)
{
    if (box.text().isEmpty()) {
        box.setText(QStringLiteral("0"));
        // The user emptied the box: the 0 put in is still the user's edit.
        box.setModified(true);
    }
    return Regional::isBoxNumber(box.text());
}

double FieldCheck::numberIn(const QLineEdit& box)
{
    return box.text().isEmpty() ? 0.0 : Regional::boxNumber(box.text());
}

void FieldCheck::refuse(QWidget* box, const QString& message, const QString& title, MessageService::Icon icon)
{
    msgBox(message, icon, title);
    focusAndSelect(box);
}

void FieldCheck::focusAndSelect(QWidget* box)
{
    box->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

bool FieldCheck::fits(const QString& text, int maxLength)
{
    // The database counts characters, not the halves of a pair.
    return text.size() <= maxLength || text.toUcs4().size() <= maxLength;
}

QString FieldCheck::tooLongMessage(const QString& caption, int maxLength)
{
    return QStringLiteral("De tekst bij %1 is te lang: vul ten hoogste %2 tekens in.").arg(caption).arg(maxLength);
}

bool FieldCheck::run()
{
    if (m_check(*m_box)) return true;
    msgBox(m_message, MessageService::Exclamation, m_title);
    refocus();
    return false;
}

bool FieldCheck::runAll(std::initializer_list<FieldCheck*> checks)
{
    for (FieldCheck* check : checks)
        if (!check->run()) return false;
    return true;
}

void FieldCheck::refocus()
{
    focusAndSelect(m_box);
}

namespace {
// Drops the one mouse press that is being delivered: the press whose focus
// change a field check refused. Removes itself after it, or at the next turn
// of the event loop when no press follows.
class PressDropper final : public QObject {
public:
    explicit PressDropper(QObject* parent) : QObject(parent)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { deleteLater(); });
    }
    ~PressDropper() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (m_done || event->type() != QEvent::MouseButtonPress) return false;
        m_done = true;
        qApp->removeEventFilter(this);
        return true;
    }

private:
    bool m_done = false;
};
} // namespace

bool FieldCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box || event->type() != QEvent::FocusOut) return false;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    QWidget* next = QApplication::focusWidget();
    QWidget* window = m_box->window();
    if (!next || next == m_box || !window->isAncestorOf(next)) return false;

    bool accepted = true;
    catchAndShow([&] { accepted = m_check(*m_box); });
    if (accepted) return false;
    refocus();
    // The press that moved the focus is delivered after this focus change.
    if (reason == Qt::MouseFocusReason) new PressDropper(this);
    QTimer::singleShot(0, this, [this] { catchAndShow([this] { refuse(); }); });
    return false;
}

void FieldCheck::refuse()
{
    msgBox(m_message, MessageService::Exclamation, m_title);
    refocus();
}
