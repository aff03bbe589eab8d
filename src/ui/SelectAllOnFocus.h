#pragma once

#include <QObject>

class QWidget;

// A text box (one line or several) that selects its whole text whenever it
// gets the focus: by Tab, by its access key, by code and by a mouse click,
// which would otherwise place the cursor after the focus came. Installs itself
// on the box and lives as long as the box.
class SelectAllOnFocus : public QObject {
    Q_OBJECT
public:
    enum Occasion {
        // Coming back to the window or from a popup leaves the selection as
        // it was; the text is selected only if the box still has the focus.
        ByUserOrCode,
        // Every focus, coming back to the window and from a popup too (the
        // settings window's one-line boxes and the article editor's price).
        EveryFocus,
    };

    explicit SelectAllOnFocus(QWidget* box, Occasion occasion = ByUserOrCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_box;
    Occasion m_occasion;
};
