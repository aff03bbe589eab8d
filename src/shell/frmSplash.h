#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// The splash window shown modally during start-up, a fixed dialog. It
// closes itself after 2500 ms, on any key that produces a character (Enter
// and Escape too), on a click on its picture and with its close box.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    static constexpr int kUnloadMs = 2500;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void tmrUnload_Timer();

    QLabel* imgSplash;
    QLabel* lblVersion;
    QLabel* lblProductName;
    QLabel* lblCompanyName;
    QTimer* tmrUnload;
};
