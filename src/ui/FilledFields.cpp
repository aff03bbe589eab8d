/*
 * Snapshots the value of each input control under a window and later compares the current values
 * with it. keep clears the old list and records every descendant that valueOf recognises. changed
 * reports true before any keep, or when any recorded control's value differs from its snapshot.
 */
#include "ui/FilledFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

void FilledFields::keep(const QWidget& window)
{
    m_values.clear();
    for (const QWidget* control : window.findChildren<const QWidget*>())
        if (const std::optional<QString> value = valueOf(*control)) m_values.append({control, *value});
    m_kept = true;
}

bool FilledFields::changed() const
{
    if (!m_kept) return true;
    for (const auto& [control, value] : m_values)
        if (control && valueOf(*control) != value) return true;
    return false;
}

std::optional<QString> FilledFields::valueOf(const QWidget& control)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) return box->text();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&control)) return box->toPlainText();
    if (const auto* box = qobject_cast<const QTextEdit*>(&control)) return box->toPlainText();
    // Check boxes and option buttons only: the tab buttons of a window are
    // checkable too, but choosing a tab changes nothing.
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control))
        return static_cast<const QAbstractButton&>(control).isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* list = qobject_cast<const QComboBox*>(&control))
        return QString::number(list->currentIndex()) + QLatin1Char('|') + list->currentText();
    return std::nullopt;
}
