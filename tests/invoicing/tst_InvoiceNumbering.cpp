// The number of a new invoice: the next numeric value after the largest
// stored number of digits, never the next text; as a pure function and
// through the list controller on a database holding the same numbers.
#include "invoicing/InvoiceNumbering.h"
#include "invoicing/clsControllerFacturen.h"
#include "support/FakeMessageService.h"
#include "support/TestDatabase.h"

#include <QTest>

class tst_InvoiceNumbering : public QObject {
    Q_OBJECT

    static QStringList oneToTen()
    {
        QStringList numbers;
        for (int i = 1; i <= 10; ++i) numbers << QString::number(i);
        return numbers;
    }

private slots:
    void next_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("warning");
        QTest::newRow("none") << QStringList() << "1" << false;
        QTest::newRow("1 to 10: by value, not text") << oneToTen() << "11" << false;
        QTest::newRow("leading zeros") << QStringList{"007", "8"} << "9" << false;
        QTest::newRow("a text is passed over") << QStringList{"abc", "5"} << "6" << false;
        QTest::newRow("digits with other characters") << QStringList{"12a", " 40", "4 1", "-50", "3"} << "4" << false;
        QTest::newRow("only texts") << QStringList{"abc", ""} << "1" << false;
        QTest::newRow("zeros only") << QStringList{"000"} << "1" << false;
        QTest::newRow("99 carries") << QStringList{"99", "100", "0099"} << "101" << false;
        QTest::newRow("999999998") << QStringList{"999999998"} << "999999999" << false;
        QTest::newRow("999999999") << QStringList{"999999999", "12"} << "1000000000" << true;
        QTest::newRow("beyond 32 bits") << QStringList{"99999999999999999999"} << "100000000000000000000" << true;
    }

    void next()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, next);
        QFETCH(bool, warning);
        QCOMPARE(InvoiceNumbering::next(stored), next);
        QCOMPARE(InvoiceNumbering::beyondNineDigits(next), warning);
    }

    // The same numbers stored: the statement finds the largest one and the
    // warning comes first.
    void proposedFromTheDatabase_data() { next_data(); }
    void proposedFromTheDatabase()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, next);
        QFETCH(bool, warning);
        TestDatabase db;
        FakeMessageService messages;
        for (const QString& number : stored) db.exec("INSERT INTO Factuur (Nummer) VALUES (?)", {number});
        db.exec("INSERT INTO Factuur (Nummer) VALUES (NULL)");
        QCOMPARE(clsControllerFacturen::VolgendNummer(), next);
        QCOMPARE(messages.calls.size(), warning ? 1 : 0);
        if (warning) {
            QCOMPARE(messages.calls.first().title, QStringLiteral("Factuurnummer"));
            QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
            QCOMPARE(messages.calls.first().text,
                     QStringLiteral("Het opvolgende factuurnummer is groter dan 999.999.999 waardoor\r\n"
                                    "het nummer foutief zal worden weergegeven."));
        }
    }
};

QTEST_MAIN(tst_InvoiceNumbering)
#include "tst_InvoiceNumbering.moc"
