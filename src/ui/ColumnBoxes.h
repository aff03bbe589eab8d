#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

class QLineEdit;
class QWidget;

// A window's text boxes bound to the columns of one table. The table's
// declared lengths (the schema file's VARCHAR(n)) are read once, when the
// window is built. Typing in a box stops at its column's length, or at a
// shorter limit of the box's own; the save's check refuses a longer text
// (pasted, or set by code) with a message that names the box.
class ColumnBoxes {
public:
    explicit ColumnBoxes(const QString& table);

    // Binds the box to the column; caption names it in the save's message.
    // Returns the box's typing limit: the column's length, or ownLimit where
    // that is shorter. AppError when the table declares no length for the
    // column.
    int bind(QLineEdit* box, const QString& column, const QString& caption, int ownLimit = 0);

    // Refuses a box: message, focus in the box (FieldCheck::refuse when none
    // is given).
    using Refuse = std::function<void(QWidget* box, const QString& message, const QString& caption)>;
    // Whether every bound box's text fits its column; the first that does not,
    // in the order bound, is refused.
    bool fit(const Refuse& refuse = {}) const;

private:
    struct Bound {
        QLineEdit* box;
        int length;
        QString caption;
    };
    QString m_table;
    QHash<QString, int> m_lengths;
    QVector<Bound> m_bound;
};
