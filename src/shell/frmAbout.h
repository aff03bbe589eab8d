#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about window: a separate top-level window, not modal, one at a time.
// OK, Enter and Escape close it. It is not a child of the main window, so it
// stays open when the main window closes.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Shows the one about window, making it when there is none and bringing
    // it forward when there is.
    static frmAbout* Toon();
    // The open about window, or nullptr.
    static frmAbout* openWindow();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmAbout();
    void cmdOK_Click();

    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* picIcon;
    QPushButton* cmdOK;
};
