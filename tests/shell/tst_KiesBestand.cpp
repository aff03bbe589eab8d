// The file and folder dialogs as the program asks for them.
#include "shell/modGlobal.h"
#include "support/FakeFileDialogService.h"
#include "support/FakeMessageService.h"

#include <QtTest>

// Tests modGlobal::KiesBestand and KiesMap against a FakeFileDialogService, checking both the text
// each returns and what the single recorded dialog call carried: its kind, converted filter, title
// and start folder.
class tst_KiesBestand : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a "description|pattern" filter with the dialog filter it should become: pairs
    // are joined by ";;", a pair's ";"-separated patterns become space-separated, a trailing bar
    // is ignored and a description without a pattern is dropped. For example, "a|p1|b|p2|" gives
    // "a (p1);;b (p2)".
    void filter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one pair") << QStringLiteral("bu1-bestanden|*.bu1") << QStringLiteral("bu1-bestanden (*.bu1)");
        QTest::newRow("one pair, final bar") << QStringLiteral("bu1-bestanden|*.bu1|")
                                             << QStringLiteral("bu1-bestanden (*.bu1)");
        QTest::newRow("two pairs") << QStringLiteral("tekstbestanden|*.txt|csv-bestanden|*.csv")
                                   << QStringLiteral("tekstbestanden (*.txt);;csv-bestanden (*.csv)");
        QTest::newRow("two pairs, final bar") << QStringLiteral("a|p1|b|p2|") << QStringLiteral("a (p1);;b (p2)");
        QTest::newRow("several patterns in a pair") << QStringLiteral("teksten|*.txt;*.csv|")
                                                    << QStringLiteral("teksten (*.txt *.csv)");
        QTest::newRow("pair without pattern dropped") << QStringLiteral("a|*.x|b") << QStringLiteral("a (*.x)");
        QTest::newRow("empty") << QString() << QString();
    }
    void filter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        FakeFileDialogService dialogs;
        // The fake answers this path, so KiesBestand must return the dialog's answer unchanged for
        // every filter row.
        dialogs.answer = QStringLiteral("/tmp/backup.bu1");
        QCOMPARE(modGlobal::KiesBestand(filter, QStringLiteral("Kies backup bestand"), QStringLiteral("/opt/movrelta")),
                 QStringLiteral("/tmp/backup.bu1"));
        QCOMPARE(dialogs.calls.size(), 1);
        QCOMPARE(dialogs.calls[0].kind, QStringLiteral("file"));
        QCOMPARE(dialogs.calls[0].filter, expected);
        QCOMPARE(dialogs.calls[0].title, QStringLiteral("Kies backup bestand"));
        QCOMPARE(dialogs.calls[0].folder, QStringLiteral("/opt/movrelta"));
    }

    // When the dialog gives no path, both helpers return empty text, each still makes exactly one
    // dialog call, and neither shows a message.
    void cancelGivesEmptyText()
    {
        FakeMessageService messages;
        FakeFileDialogService dialogs; // answers ""
        QCOMPARE(modGlobal::KiesBestand(QStringLiteral("bu1-bestanden|*.bu1"), QStringLiteral("t"), QString()), QString());
        QCOMPARE(modGlobal::KiesMap(QStringLiteral("Kies map voor de backup")), QString());
        QCOMPARE(dialogs.calls.size(), 2);
        QVERIFY(messages.calls.isEmpty());
    }

    // KiesMap asks a "folder" kind dialog with the given title and returns the chosen path as it
    // stands.
    void kiesMapGivesTheChosenFolder()
    {
        FakeFileDialogService dialogs;
        dialogs.answer = QStringLiteral("/home/gebruiker/backups");
        QCOMPARE(modGlobal::KiesMap(QStringLiteral("Kies map voor de backup")), QStringLiteral("/home/gebruiker/backups"));
        QCOMPARE(dialogs.calls.size(), 1);
        QCOMPARE(dialogs.calls[0].kind, QStringLiteral("folder"));
        QCOMPARE(dialogs.calls[0].title, QStringLiteral("Kies map voor de backup"));
    }
};

QTEST_MAIN(tst_KiesBestand)
#include "tst_KiesBestand.moc"
