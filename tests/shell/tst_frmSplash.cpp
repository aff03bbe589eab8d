// The splash window: its contents and the three ways it closes.
#include "platform/Product.h"
#include "shell/frmSplash.h"
#include "support/FixedDialogCheck.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

class tst_frmSplash : public QObject {
    Q_OBJECT
private slots:
    // Finds each part by its object name, so renaming a child of frmSplash fails here; the version
    // label must read "Versie " followed by Product::version(), in bold.
    void contents()
    {
        frmSplash splash;
        auto* version = splash.findChild<QLabel*>(QStringLiteral("lblVersion"));
        QVERIFY(version);
        QCOMPARE(version->text(), QStringLiteral("Versie ") + Product::version());
        // Pins the version value too, since the comparison above holds for whatever
        // Product::version() returns.
        QCOMPARE(Product::version(), QStringLiteral("1.0.0"));
        QVERIFY(version->font().bold());
        auto* picture = splash.findChild<QLabel*>(QStringLiteral("imgSplash"));
        QVERIFY(picture);
        // A null pixmap means the picture label shows no image.
        QVERIFY(!picture->pixmap().isNull());
        QCOMPARE(picture->size(), splash.size());
        QVERIFY(splash.findChild<QLabel*>(QStringLiteral("lblProductName")));
        QVERIFY(splash.findChild<QLabel*>(QStringLiteral("lblCompanyName")));
        auto* timer = splash.findChild<QTimer*>(QStringLiteral("tmrUnload"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 2500);
        // An empty text means no fault was found; otherwise it lists the faults, comma-separated.
        QCOMPARE(fixedDialogFault(splash), QString());
    }

    // One row per way out; the "timer" row sends no key or click, so only tmrUnload can end the
    // dialog.
    void closes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("character key") << QStringLiteral("a");
        QTest::newRow("Enter") << QStringLiteral("enter");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("click on the picture") << QStringLiteral("click");
        QTest::newRow("close box") << QStringLiteral("close");
        QTest::newRow("timer") << QStringLiteral("timer");
    }
    void closes()
    {
        QFETCH(QString, how);
        frmSplash splash;
        auto* timer = splash.findChild<QTimer*>(QStringLiteral("tmrUnload"));
        auto* picture = splash.findChild<QLabel*>(QStringLiteral("imgSplash"));
        bool stillOpenAfterShift = false;
        bool timerRanWhenShown = false;
        // With zero delay this runs once exec has started its event loop and shown the splash, so
        // the keys reach an open window.
        QTimer::singleShot(0, &splash, [&] {
            // Showing the splash must already have started the unload timer.
            timerRanWhenShown = timer->isActive();
            // A key that makes no character leaves it open.
            QTest::keyClick(&splash, Qt::Key_Shift);
            stillOpenAfterShift = splash.isVisible();
            if (how == QLatin1String("a")) QTest::keyClick(&splash, Qt::Key_A);
            else if (how == QLatin1String("enter")) QTest::keyClick(&splash, Qt::Key_Return);
            else if (how == QLatin1String("escape")) QTest::keyClick(&splash, Qt::Key_Escape);
            else if (how == QLatin1String("click")) QTest::mouseClick(picture, Qt::LeftButton);
            else if (how == QLatin1String("close")) splash.close();
        });
        // Blocks until the splash closes; in the "timer" row that takes the 2500 ms interval.
        splash.exec();
        QVERIFY(!splash.isVisible());
        QVERIFY(timerRanWhenShown);
        // Shift makes no character, so the splash must have stayed open through it.
        QVERIFY(stillOpenAfterShift);
        // Closed by the key or click, not by the timer that would have closed it anyway.
        QCOMPARE(timer->isActive(), how != QLatin1String("timer"));
    }
};

QTEST_MAIN(tst_frmSplash)
#include "tst_frmSplash.moc"
