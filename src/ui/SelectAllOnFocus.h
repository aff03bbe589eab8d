#pragma once

#include <QObject>

class QWidget;

// A text box (one line or several) that selects its whole text whenever it
// gets the focus: by Tab, by its access key, by code and by a mouse click,
// which would otherwise place the cursor after the focus came. Coming back
// to the window or from a popup leaves the selection as it was. Installs itself on
// the box and lives as long as the box.
class SelectAllOnFocus : public QObject {
    Q_OBJECT
public:
    explicit SelectAllOnFocus(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_box;
};
