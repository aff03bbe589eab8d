#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

// The values of a window's input controls as its controller filled them:
// text boxes (one line or several), check boxes, option buttons and lists.
// A window keeps them once it is filled; changed() tells whether the user
// has altered any since (a value typed back to what it was is no change).
class FilledFields {
public:
    // Keeps the current values of every input control in the window.
    void keep(const QWidget& window);
    // True when a kept control holds another value now; also true when
    // nothing was kept, since the window's contents are then unknown.
    bool changed() const;

private:
    // The value of an input control, or nothing for any other widget.
    static std::optional<QString> valueOf(const QWidget& control);

    QList<std::pair<QPointer<const QWidget>, QString>> m_values;
    bool m_kept = false;
};
