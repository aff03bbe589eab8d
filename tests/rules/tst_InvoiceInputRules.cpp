// The rules of an invoice's number and date as typed, without any window:
// the next number and its warning past 999.999.999, the number an invoice
// holds and the room a typed one leaves for the next, the one date form, and the statement that finds a taken number
// reading one entry of the index on the numbers' values.
#include "data/NextNumber.h"
#include "rules/InvoiceInputRules.h"
#include "support/NextNumberCases.h"
#include "support/QueryPlan.h"
#include "support/TestDatabase.h"

#include <QTest>

#include <optional>

class tst_InvoiceInputRules : public QObject {
    Q_OBJECT

private slots:
    void next_data() { NextNumberCases::addRows(); }
    void next()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, next);
        QFETCH(bool, warning);
        QCOMPARE(NextNumber::after(stored), next);
        QCOMPARE(InvoiceInputRules::beyondNineDigits(next), warning);
    }

    // Digits only, as a whole number of 32 bits; anything else is no number.
    void numberFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint32>>("number");
        QTest::newRow("empty") << QString() << std::optional<qint32>();
        QTest::newRow("0") << "0" << std::optional<qint32>(0);
        QTest::newRow("leading zeros") << "007" << std::optional<qint32>(7);
        QTest::newRow("32-bit largest") << "2147483647" << std::optional<qint32>(2147483647);
        QTest::newRow("one past 32 bits") << "2147483648" << std::optional<qint32>();
        QTest::newRow("11 digits") << "99999999999" << std::optional<qint32>();
        QTest::newRow("a letter") << "12a" << std::optional<qint32>();
        QTest::newRow("a space") << " 12" << std::optional<qint32>();
        QTest::newRow("a sign") << "-5" << std::optional<qint32>();
        QTest::newRow("a group separator") << "1.000" << std::optional<qint32>();
        QTest::newRow("other digits") << QStringLiteral("\u0661\u0662") << std::optional<qint32>();
    }
    void numberFromText()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint32>, number);
        QCOMPARE(InvoiceInputRules::numberFromText(text), number);
    }

    // A typed number must leave room for the number "Nieuw" proposes after
    // it; the number the invoice had when its editor opened passes as it is.
    void typedNumberLeavesRoom_data()
    {
        QTest::addColumn<qint32>("number");
        QTest::addColumn<QString>("atOpening");
        QTest::addColumn<bool>("leavesRoom");
        QTest::newRow("0") << 0 << "5" << true;
        QTest::newRow("999999999") << 999999999 << "5" << true;
        QTest::newRow("2147483646: 2147483647 still fits") << 2147483646 << "5" << true;
        QTest::newRow("2147483647 typed") << 2147483647 << "5" << false;
        QTest::newRow("2147483647 typed in an empty invoice") << 2147483647 << "" << false;
        QTest::newRow("2147483647 as it was proposed or stored") << 2147483647 << "2147483647" << true;
        QTest::newRow("2147483647 where 2147483646 was") << 2147483647 << "2147483646" << false;
    }
    void typedNumberLeavesRoom()
    {
        QFETCH(qint32, number);
        QFETCH(QString, atOpening);
        QFETCH(bool, leavesRoom);
        QCOMPARE(InvoiceInputRules::typedNumberLeavesRoom(number, atOpening), leavesRoom);
        QCOMPARE(InvoiceInputRules::noRoomMessage(),
            QStringLiteral("Vul bij Factuurnummer een nummer in van 0 tot en met 2147483646: na het nummer moet nog "
                           "een volgend factuurnummer passen."));
    }

    // "dd-mm-yyyy" in every region, read back with or without leading zeros;
    // any other form is no date.
    void dateFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("the written form") << "05-03-2024" << QDate(2024, 3, 5);
        QTest::newRow("without zeros") << "5-3-2024" << QDate(2024, 3, 5);
        QTest::newRow("spaces around") << " 31-12-2023 " << QDate(2023, 12, 31);
        QTest::newRow("29 February") << "29-02-2024" << QDate(2024, 2, 29);
        QTest::newRow("no such day") << "29-02-2023" << QDate();
        QTest::newRow("year first") << "2024-03-05" << QDate();
        QTest::newRow("slashes") << "05/03/2024" << QDate();
        QTest::newRow("two-digit year") << "05-03-24" << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }
    void dateFromText()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(InvoiceInputRules::dateFromText(text), date);
        if (date.isValid()) QCOMPARE(InvoiceInputRules::dateFromText(InvoiceInputRules::dateText(date)), date);
    }

    void dateText()
    {
        for (const QLocale& region : {QLocale(QLocale::Dutch, QLocale::Netherlands), QLocale(QLocale::English)}) {
            QLocale::setDefault(region);
            QCOMPARE(InvoiceInputRules::dateText(QDate(2024, 3, 5)), QStringLiteral("05-03-2024"));
        }
    }

    // The test whether a number is taken reads one entry of the index on the
    // numbers' values, not the table: a save at a million invoices is as
    // quick as at a thousand.
    void numberTakenReadsTheIndex()
    {
        TestDatabase db;
        const QString plan = queryPlan(db, InvoiceInputRules::sameNumberSql());
        QVERIFY2(plan.contains(QStringLiteral("SEARCH Factuur USING INDEX FactuurNummerWaarde")), qPrintable(plan));
        QVERIFY2(!plan.contains(QStringLiteral("SCAN")), qPrintable(plan));
    }
};

QTEST_MAIN(tst_InvoiceInputRules)
#include "tst_InvoiceInputRules.moc"
