#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// The key filter of a text box (or of a button): every typed character goes
// through the filter, a refused one is dropped with a beep (SoundService). Keys that type
// no character (Backspace, Delete, Enter, Esc, Tab, arrows, Ctrl combinations such as
// paste) pass untouched unless RefuseControlKeys is set, so text set by code or pasted is never cut here; the
// box's field check deals with that. Backspace and Delete always edit: a
// filter refuses characters only. The length limit, when set, applies to
// typing only (never QLineEdit::setMaxLength, which also cuts text set by code).
class TypedInputFilter : public QObject {
    Q_OBJECT
public:
    using Accepts = std::function<bool(QChar)>;
    // RefuseControlKeys: Ctrl with a letter (copy, paste, cut, undo ...) does
    // nothing but beep, for boxes that take only what their filter admits,
    // even from the clipboard.
    enum Option { NoOption = 0, RefuseControlKeys = 2 };

    // Installs itself on the box; lives as long as the box. The length limit
    // applies to text boxes only.
    TypedInputFilter(QWidget* box, Accepts accepts, int maxLength = 0, int options = NoOption);

    // "0" to "9" only.
    static bool digit(QChar c);
    // Every character: for boxes with only a typing limit.
    static bool anyCharacter(QChar) { return true; }
    // "0" to "9", "," and ".": the number boxes, read by the rule of typed
    // numbers (Regional::isBoxNumber).
    static bool digitOrSeparator(QChar c);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_box;
    Accepts m_accepts;
    int m_maxLength;
    int m_options;
};
