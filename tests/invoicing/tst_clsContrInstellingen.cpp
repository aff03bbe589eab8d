/*
 * Checks that clsContrInstellingen's Ophalen, run against a test database, loads one settings
 * object and one VAT rate object, which Instellingen() and BTW() hand out as shared handles. The
 * next Ophalen replaces both handles, while handles taken earlier keep their own values. A failed
 * load shows one exclamation box and leaves BTW() empty, and requiredBTW() then throws AppError
 * instead of handing out nothing.
 */
#include "invoicing/clsContrInstellingen.h"
#include "platform/AppError.h"
#include "support/FakeMessageService.h"
#include "support/TestDatabase.h"

#include <QTest>

class tst_clsContrInstellingen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void readsTheCurrentSettingsAndRates()
    {
        TestDatabase db;
        // All existing pairs are hidden and one visible pair 19/6 is added, so the loaded rates
        // can only come from the visible row; GeefBTWPercentage(2) gives the second rate, 6.
        db.exec("UPDATE BTW SET Zichtbaar = 0");
        db.exec("INSERT INTO BTW (BTW1, BTW2, Zichtbaar) VALUES (19, 6, 1)");
        FakeMessageService messages;
        clsContrInstellingen accessor;
        // Before the first Ophalen nothing is held.
        QVERIFY(!accessor.Instellingen());
        accessor.Ophalen();
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(accessor.Instellingen()->FontName(), QStringLiteral("Arial"));
        QCOMPARE(accessor.BTW()->BTW1(), 19.0);
        QCOMPARE(accessor.BTW()->GeefBTWPercentage(2), 6.0);

        // Shared objects, not copies.
        accessor.Instellingen()->setSjabloon(4);
        QCOMPARE(accessor.Instellingen()->Sjabloon(), qint16(4));

        // A second Ophalen replaces both; objects taken before keep their values.
        const auto before = accessor.Instellingen();
        db.exec("UPDATE Instellingen SET Sjabloon = 2");
        accessor.Ophalen();
        QVERIFY(accessor.Instellingen() != before);
        QCOMPARE(accessor.Instellingen()->Sjabloon(), qint16(2));
        QCOMPARE(before->Sjabloon(), qint16(4));
    }

    // The fixture's first settings row (empty company name) and first visible pair (BTW1 21) win
    // over rows added later, even though the added pair is visible too.
    void firstRowWins()
    {
        TestDatabase db;
        db.exec("INSERT INTO Instellingen (Bedrijfsnaam) VALUES ('tweede')");
        db.exec("INSERT INTO BTW (BTW1, BTW2, Zichtbaar) VALUES (1, 2, 1)");
        FakeMessageService messages;
        clsContrInstellingen accessor;
        accessor.Ophalen();
        QCOMPARE(accessor.Instellingen()->Bedrijfsnaam(), QString());
        QCOMPARE(accessor.BTW()->BTW1(), 21.0);
    }

    void failuresAreShownAndKeepWhatWasHeld_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("settingsLoaded");
        // Without a settings row nothing is loaded; with settings but no visible pair the settings
        // stay loaded and only BTW() is empty.
        QTest::newRow("no settings row") << "DELETE FROM Instellingen" << false;
        QTest::newRow("no visible rate pair") << "UPDATE BTW SET Zichtbaar = 0" << true;
    }
    void failuresAreShownAndKeepWhatWasHeld()
    {
        QFETCH(QString, damage);
        QFETCH(bool, settingsLoaded);
        TestDatabase db;
        db.exec(damage);
        FakeMessageService messages;
        clsContrInstellingen accessor;
        accessor.Ophalen();
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().title, QStringLiteral("LORVANTIS BRANTOVEL"));
        QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
        QVERIFY(messages.calls.first().text.startsWith(QStringLiteral("Er is een fout opgetreden")));
        QCOMPARE(bool(accessor.Instellingen()), settingsLoaded);
        QVERIFY(!accessor.BTW());
        // Using the missing object is error 91, never a crash.
        try {
            accessor.requiredBTW();
            QFAIL("no error");
        } catch (const AppError& e) {
            QCOMPARE(e.Number(), 91L);
        }
    }
};

QTEST_MAIN(tst_clsContrInstellingen)
#include "tst_clsContrInstellingen.moc"
