// The update check: reading the newest version from the answer and
// comparing it with the program's version.
#include "platform/Product.h"
#include "shell/modGlobal.h"
#include "support/FakeHttpService.h"
#include "support/FakeMessageService.h"

#include <QScopeGuard>
#include <QtTest>

class tst_UpdateCheck : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a raw server answer with the version the parser must return; an empty QString
    // means no version could be read.
    void leesNieuwsteVersie_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("key and end") << QStringLiteral("NIEUWSTEVERSIE=3.2.0###") << QStringLiteral("3.2.0");
        QTest::newRow("text around") << QStringLiteral("<p>x</p>NIEUWSTEVERSIE=4.1###\nrest") << QStringLiteral("4.1");
        // With two keys, the text from the first key up to the first "###" after it is taken, so
        // 1.2 wins over 9.9.
        QTest::newRow("first key counts") << QStringLiteral("NIEUWSTEVERSIE=1.2###NIEUWSTEVERSIE=9.9###")
                                          << QStringLiteral("1.2");
        QTest::newRow("no end mark") << QStringLiteral("NIEUWSTEVERSIE=3.2.0") << QString();
        // A "###" that comes before the key does not end anything, and no second mark follows this
        // key, so no version is read.
        QTest::newRow("end mark before the key") << QStringLiteral("###NIEUWSTEVERSIE=3.2.0###") << QString();
        QTest::newRow("key in small letters") << QStringLiteral("nieuwsteversie=3.2.0###") << QString();
        QTest::newRow("no key") << QStringLiteral("versie 3.2.0###") << QString();
        QTest::newRow("empty version") << QStringLiteral("NIEUWSTEVERSIE=###") << QString();
        // Any answer holding "HTTP Error", in any letter case as the next row shows, gives no
        // version even when a valid key and end mark follow.
        QTest::newRow("error page") << QStringLiteral("HTTP Error 404 NIEUWSTEVERSIE=3.2.0###") << QString();
        QTest::newRow("error page, any case") << QStringLiteral("hTtP eRrOr 404: NIEUWSTEVERSIE=3.2.0###") << QString();
        QTest::newRow("empty answer") << QString() << QString();
    }
    void leesNieuwsteVersie()
    {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        // The expected value is exactly the text between "NIEUWSTEVERSIE=" and the next "###", or
        // empty when any rule above rejects the answer.
        QCOMPARE(modGlobal::LeesNieuwsteVersie(answer), expected);
    }

    // Each row gives the running program's version, the published one, and whether the published
    // one counts as newer.
    void comparison_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("published");
        QTest::addColumn<bool>("newer");
        QTest::newRow("3.1.27 < 3.2.0") << QStringLiteral("3.1.27") << QStringLiteral("3.2.0") << true;
        QTest::newRow("same") << QStringLiteral("3.2.0") << QStringLiteral("3.2.0") << false;
        QTest::newRow("program ahead in the last part") << QStringLiteral("3.2.5") << QStringLiteral("3.2.0") << false;
        QTest::newRow("program ahead in the first part") << QStringLiteral("4.0.0") << QStringLiteral("3.2.0") << false;
        QTest::newRow("3.0.5 against 2.1.0") << QStringLiteral("3.0.5") << QStringLiteral("2.1.0") << false;
        QTest::newRow("revision newer") << QStringLiteral("1.0.0") << QStringLiteral("1.0.1") << true;
        // Parts are compared as integers: 9 < 10, so 1.10.0 is newer, where a text comparison
        // would put "10" before "9".
        QTest::newRow("parts compare as numbers") << QStringLiteral("1.9.0") << QStringLiteral("1.10.0") << true;
        // A missing part counts as 0, so "3" reads as 3.0.0, which is behind 3.1.27.
        QTest::newRow("published with fewer parts, older") << QStringLiteral("3.1.27") << QStringLiteral("3") << false;
        QTest::newRow("published with fewer parts, same") << QStringLiteral("3.0.0") << QStringLiteral("3") << false;
        QTest::newRow("published with fewer parts, newer") << QStringLiteral("3.1.27") << QStringLiteral("3.2") << true;
        QTest::newRow("published with more parts") << QStringLiteral("3.2.0") << QStringLiteral("3.2.0.1") << true;
        QTest::newRow("published with more zero parts") << QStringLiteral("3.2.0") << QStringLiteral("3.2.0.0") << false;
        // Only the leading digits of a part count: "2beta" is 2, and 1.0.2 is ahead of 1.0.0.
        QTest::newRow("leading number of a part") << QStringLiteral("1.0.0") << QStringLiteral("1.0.2beta") << true;
        // "x" has no leading digits and counts as 0, so 1.x.0 equals 1.0.0.
        QTest::newRow("part without a number is 0") << QStringLiteral("1.0.0") << QStringLiteral("1.x.0") << false;
        // Blanks and line ends around a part are ignored, as an answer file often ends with one.
        QTest::newRow("blank around a part") << QStringLiteral("1.0.0") << QStringLiteral("1.0.1\r\n") << true;
    }
    void comparison()
    {
        QFETCH(QString, program);
        QFETCH(QString, published);
        QFETCH(bool, newer);
        QCOMPARE(modGlobal::isNewerVersion(program, published), newer);
    }

    // The whole check on a fetched answer: never a message, whatever comes back.
    void updateBeschikbaar_data()
    {
        // When reached is false, the fake HTTP service is given no answer, which stands for no
        // network.
        QTest::addColumn<bool>("reached");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("expected");
        QTest::newRow("newer published") << true << QByteArray("NIEUWSTEVERSIE=3.2.0###") << QStringLiteral("3.1.27") << true;
        QTest::newRow("same published") << true << QByteArray("NIEUWSTEVERSIE=3.2.0###") << QStringLiteral("3.2.0") << false;
        QTest::newRow("older published") << true << QByteArray("NIEUWSTEVERSIE=2.1.0###") << QStringLiteral("3.0.5") << false;
        QTest::newRow("published 3") << true << QByteArray("NIEUWSTEVERSIE=3###") << QStringLiteral("3.1.27") << false;
        QTest::newRow("published 3.2") << true << QByteArray("NIEUWSTEVERSIE=3.2###") << QStringLiteral("3.1.27") << true;
        QTest::newRow("no key") << true << QByteArray("<html>Welkom</html>") << QStringLiteral("1.0.0") << false;
        QTest::newRow("error page") << true << QByteArray("HTTP Error 404 NIEUWSTEVERSIE=9###") << QStringLiteral("1.0.0") << false;
        // A part that cannot be held as a number must not make the check report an update.
        QTest::newRow("number too large") << true << QByteArray("NIEUWSTEVERSIE=1e999###") << QStringLiteral("1.0.0") << false;
        QTest::newRow("no network") << false << QByteArray() << QStringLiteral("1.0.0") << false;
    }
    void updateBeschikbaar()
    {
        QFETCH(bool, reached);
        QFETCH(QByteArray, answer);
        QFETCH(QString, program);
        QFETCH(bool, expected);
        FakeMessageService messages;
        FakeHttpService http;
        // Only a reached server gets an answer; otherwise the request stays unanswered.
        if (reached) http.answer(answer);
        QCOMPARE(modGlobal::UpdateBeschikbaar(QStringLiteral("updates.example/Movrelta/version.inc"), program), expected);
        QCOMPARE(http.requested, QStringList{QStringLiteral("http://updates.example/Movrelta/version.inc")});
        // Whatever the answer, the check never shows the user a message.
        QVERIFY(messages.calls.isEmpty());
    }

    void programCheckAsksTheMakersServerWithTheDeadline()
    {
        // Before any setUpdateHost call, the host in use is the one the build gives Product.
        QCOMPARE(modGlobal::updateHost(), Product::updateHost()); // the build setting until changed
        modGlobal::setUpdateHost(QStringLiteral("http://updates.example"));
        // The scope guard puts the build host back even when a failing QCOMPARE returns early, so
        // later tests see it unchanged.
        const auto restore = qScopeGuard([] { modGlobal::setUpdateHost(Product::updateHost()); });
        FakeHttpService http;
        // Answering with the program's own version must not count as an update.
        http.answer("NIEUWSTEVERSIE=" + Product::version().toLatin1() + "###");
        QVERIFY(!modGlobal::UpdateBeschikbaar());
        QCOMPARE(http.requested, QStringList{QStringLiteral("http://updates.example/Movrelta/version.inc")});
        // Exactly one request was made, and it was given a deadline of 10000.
        QCOMPARE(http.deadlines, QList<int>{10000});
        QCOMPARE(Product::version(), QStringLiteral("%1.%2.%3")
                                         .arg(Product::versionMajor())
                                         .arg(Product::versionMinor())
                                         .arg(Product::versionRevision()));

        // A major version one higher than the program's, with zero minor and revision, is always
        // newer.
        http.answer("NIEUWSTEVERSIE=" + QByteArray::number(Product::versionMajor() + 1) + ".0.0###");
        QVERIFY(modGlobal::UpdateBeschikbaar());
    }

    // Without a server set at build time (the default "http://updates.invalid")
    // the check asks nothing at all, not even a DNS look-up: no update.
    void noServerMakesNoRequest_data()
    {
        // Each host here counts as having no server.
        QTest::addColumn<QString>("host");
        QTest::newRow("build default") << QStringLiteral("http://updates.invalid");
        QTest::newRow("any letter case") << QStringLiteral("HTTP://Updates.INVALID");
        // Any host name ending in .invalid counts, whatever the scheme or a closing slash.
        QTest::newRow("other .invalid name") << QStringLiteral("https://www.maker.invalid/");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << QStringLiteral("  ");
    }
    void noServerMakesNoRequest()
    {
        QFETCH(QString, host);
        modGlobal::setUpdateHost(host);
        const auto restore = qScopeGuard([] { modGlobal::setUpdateHost(Product::updateHost()); });
        FakeMessageService messages;
        FakeHttpService http;
        http.answer("NIEUWSTEVERSIE=99.0.0###");
        // Without an argument, updateAddress uses the host just set; an empty address means no
        // server.
        QCOMPARE(modGlobal::updateAddress(), QString());
        QVERIFY(!modGlobal::UpdateBeschikbaar());
        // Not even one request reaches the fake HTTP service.
        QVERIFY(http.requested.isEmpty());
        QVERIFY(messages.calls.isEmpty());
    }

    // Each row gives a host and the full address the check builds from it.
    void updateAddressOfAServer_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << "http://updates.example" << "http://updates.example/Movrelta/version.inc";
        // A closing slash on the host does not give a doubled slash before the path.
        QTest::newRow("closing slash") << "http://updates.example/" << "http://updates.example/Movrelta/version.inc";
        QTest::newRow("with a port") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080/Movrelta/version.inc";
        // Only a name that ends in .invalid counts as no server; "invalid" as the first label is a
        // real host.
        QTest::newRow("name that only contains invalid") << "http://invalid.example"
                                                         << "http://invalid.example/Movrelta/version.inc";
    }
    void updateAddressOfAServer()
    {
        QFETCH(QString, host);
        QFETCH(QString, address);
        // The address is the host with "/Movrelta/version.inc" appended.
        QCOMPARE(modGlobal::updateAddress(host), address);
    }
};

QTEST_MAIN(tst_UpdateCheck)
#include "tst_UpdateCheck.moc"
