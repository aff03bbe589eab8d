#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

// The key filter of a text box: every typed character goes through the
// filter, a refused one is dropped with a beep (SoundService). Keys that type
// no character (Backspace, Enter, Esc, Tab, arrows, Ctrl combinations such as
// paste) pass untouched, so text set by code or pasted is never cut here; the
// box's field check deals with that. The length limit, when set, applies to
// typing only (never QLineEdit::setMaxLength, which also cuts text set by code).
class TypedInputFilter : public QObject {
    Q_OBJECT
public:
    using Accepts = std::function<bool(QChar)>;

    // Installs itself on the box; lives as long as the box.
    TypedInputFilter(QLineEdit* box, Accepts accepts, int maxLength = 0);

    // The common rule of the quantity and discount boxes: "0" to "9" and ",".
    static bool digitOrComma(QChar c);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_box;
    Accepts m_accepts;
    int m_maxLength;
};
