// OpenWebpagina's scheme rule and the download page.
#include "platform/Product.h"
#include "shell/modGlobal.h"
#include "support/FakeBrowserService.h"
#include "support/FakeMessageService.h"

#include <QtTest>

class tst_OpenWebpagina : public QObject {
    Q_OBJECT
private slots:
    void scheme_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened");
        QTest::newRow("no scheme") << QStringLiteral("www.example.nl/downloads/") << QStringLiteral("https://www.example.nl/downloads/");
        QTest::newRow("http kept") << QStringLiteral("http://www.example.nl") << QStringLiteral("http://www.example.nl");
        QTest::newRow("https kept") << QStringLiteral("https://www.example.nl/a") << QStringLiteral("https://www.example.nl/a");
        QTest::newRow("upper case kept") << QStringLiteral("HTTPS://www.example.nl") << QStringLiteral("https://www.example.nl");
        QTest::newRow("mixed case kept") << QStringLiteral("hTtP://www.example.nl") << QStringLiteral("http://www.example.nl");
    }
    void scheme()
    {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        FakeBrowserService browser;
        // The fake records each address it is asked to open in opened, instead of starting a
        // browser.
        modGlobal::OpenWebpagina(address);
        QCOMPARE(browser.opened, QStringList{opened});
    }

    void failureIsIgnored()
    {
        FakeMessageService messages;
        FakeBrowserService browser;
        // The browser reports failure, yet the page was asked for once and no message appears.
        browser.result = false;
        modGlobal::OpenWebpagina(QStringLiteral("www.example.nl"));
        QCOMPARE(browser.opened.size(), 1);
        QVERIFY(messages.calls.isEmpty());
    }

    // The page must use https, the fixed updates path and the same host as Product::updateHost().
    void downloadPageIsSecureOnTheMakersServer()
    {
        const QUrl page(modGlobal::downloadPageAddress());
        QCOMPARE(page.scheme(), QStringLiteral("https"));
        QCOMPARE(page.path(), QStringLiteral("/downloads/updates/"));
        QCOMPARE(page.host(), QUrl(Product::updateHost()).host());
    }
};

QTEST_MAIN(tst_OpenWebpagina)
#include "tst_OpenWebpagina.moc"
