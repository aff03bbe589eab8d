// The about window: contents, one at a time, and closing with OK, Enter and Escape.
#include "platform/Product.h"
#include "shell/frmAbout.h"
#include "support/FixedDialogCheck.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
// Counts every top-level frmAbout, hidden ones not yet deleted included, so a window that was only
// closed still counts until its deferred delete runs.
int aboutWindowCount()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmAbout*>(w)) ++count;
    return count;
}
} // namespace

class tst_frmAbout : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function: closes any open about window and flushes deferred deletes, so
    // the next test starts with none left; without the flush, a closed window would still be
    // counted.
    void cleanup()
    {
        if (frmAbout* open = frmAbout::openWindow()) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(aboutWindowCount(), 0);
    }

    void contents()
    {
        // The checks find the children by object name, so they depend on the names lblTitle,
        // lblVersion, lblDescription, picIcon and cmdOK.
        frmAbout* about = frmAbout::Toon();
        QCOMPARE(about->windowTitle(), QStringLiteral("Over Lorvantis Brantovel"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Lorvantis Brantovel"));
        QVERIFY(about->findChild<QLabel*>(QStringLiteral("lblTitle"))->font().bold());
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Versie 1.0.0"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblDescription"))->text(),
                 QStringLiteral("Lorvantis Brantovel is een facturatie-programma voor de kleine zelfstandige en het MKB"));
        QVERIFY(!about->findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull());
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        QVERIFY(about->isWindow());
        QVERIFY(!about->parentWidget());
        QVERIFY(!about->isModal());
        // fixedDialogFault gives an empty string when the dialog passes its checks, otherwise a
        // text naming what failed.
        QCOMPARE(fixedDialogFault(*about), QString());
    }

    void oneAtATime()
    {
        frmAbout* first = frmAbout::Toon();
        frmAbout* second = frmAbout::Toon();
        // A second Toon hands back the same pointer instead of building another window.
        QCOMPARE(first, second);
        QCOMPARE(aboutWindowCount(), 1);
        QVERIFY(first->isVisible());
    }

    void closes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << QStringLiteral("ok");
        QTest::newRow("Enter") << QStringLiteral("enter");
        QTest::newRow("Escape") << QStringLiteral("escape");
    }
    void closes()
    {
        QFETCH(QString, how);
        // Held in a QPointer so that, once the window is destroyed, it reads as null.
        QPointer<frmAbout> about = frmAbout::Toon();
        if (how == QLatin1String("ok")) QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        else if (how == QLatin1String("enter")) QTest::keyClick(about, Qt::Key_Return);
        else QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(!about->isVisible());
        QVERIFY(!frmAbout::openWindow());
        // A click before it is gone makes a fresh one.
        QPointer<frmAbout> next = frmAbout::Toon();
        // The old window is hidden and openWindow already returns null, so Toon builds a new
        // object rather than showing the pending one.
        QVERIFY(next != about);
        // Running the deferred deletes destroys only the closed window; the new one survives,
        // which leaves a count of exactly one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!about);
        QVERIFY(next);
        QCOMPARE(aboutWindowCount(), 1);
    }
};

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// Q_OBJECT sits in this .cpp file.
QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
