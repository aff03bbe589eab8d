#pragma once

#include "platform/MessageService.h"

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

// The check of one text box, run when the focus leaves the box for another
// control of the same window (not when the whole window loses the focus, nor
// when a popup opens), and again by every OK or save before it writes
// anything (run()). A refused text shows the box's message as an exclamation
// box, puts the focus back in the box and selects its whole text.
//
// When the focus left by a mouse click, that click is not delivered (as the
// click of a control that could not take the focus), and the message is shown
// once the click has been dropped, outside the focus change.
class FieldCheck : public QObject {
    Q_OBJECT
public:
    // True when the text is acceptable. The check may also tidy the text
    // (an emptied box becoming "0") through the box it is given.
    using Check = std::function<bool(QLineEdit&)>;

    // Installs itself on the box; lives as long as the box.
    FieldCheck(QLineEdit* box, Check check, QString message, QString title);

    // Runs the check now; on refusal shows the message and puts the focus
    // back. Returns whether the text was accepted.
    bool run();

    QLineEdit* box() const { return m_box; }

    // Runs each check in order and stops at the first refusal.
    static bool runAll(std::initializer_list<FieldCheck*> checks);

    // The common check of number boxes: empty, or a number by the rule of
    // typed numbers (Regional::isBoxNumber).
    static bool emptyOrNumeric(QLineEdit& box);
    // The same, an empty box being set to "0" first.
    static bool zeroWhenEmptyOrNumeric(QLineEdit& box);
    // The number in a box that passed one of these checks; 0 when empty.
    static double numberIn(const QLineEdit& box);

    // Refuses the value of a box that a save found wrong: the message (an
    // exclamation box unless another icon is given), then the focus in the
    // box with its whole text selected.
    static void refuse(QWidget* box, const QString& message, const QString& title,
        MessageService::Icon icon = MessageService::Exclamation);
    // The end of every refusal: the focus in the box, its whole text selected
    // (a text box, or the text of an editable combo box).
    static void focusAndSelect(QWidget* box);
    // Whether a text fits a column of maxLength characters (as the database
    // counts them), and the message that refuses one that does not
    // (ui/ColumnBoxes checks a window's boxes with them).
    static bool fits(const QString& text, int maxLength);
    static QString tooLongMessage(const QString& caption, int maxLength);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuse();
    void refocus();

    QLineEdit* m_box;
    Check m_check;
    QString m_message;
    QString m_title;
};
