#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

// Watches for the modal splash window of the start-up; when it appears,
// runs onSplash (to note what the start-up had done by then) and closes it
// with a key, so a test never waits for its timer.
class SplashCloser : public QObject {
public:
    SplashCloser()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    std::function<void()> onSplash;
    int seen = 0;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QLatin1String("frmSplash") || !modal->isVisible()) return;
        ++seen;
        if (onSplash) onSplash();
        QTest::keyClick(modal, Qt::Key_Space);
    }

    QTimer m_timer;
};
