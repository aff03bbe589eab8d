/*
 * Tests Currency, a fixed-point amount kept as a 64-bit raw count of ten-thousandths (12.5 is raw
 * 125000). It covers conversion from double with half-to-even rounding, the error raised when a
 * double does not fit, and exact, overflow-checked arithmetic. It also covers Dutch money text
 * rounded to cents. Each data-driven slot is paired with a _data slot whose rows QTest runs one at
 * a time.
 */
#include "platform/AppError.h"
#include "platform/Currency.h"

#include <QTest>

#include <cmath>
#include <limits>

class tst_Currency : public QObject {
    Q_OBJECT
private slots:
    void fromDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("raw");
        QTest::newRow("whole") << 12.5 << qint64(125000);
        QTest::newRow("four decimals") << 0.0302 << qint64(302);
        // 1/32 = 0.03125 is exactly halfway between 0.0312 and 0.0313: to the even one.
        QTest::newRow("half to even down") << 0.03125 << qint64(312);
        // 0.09375 is 937.5 ten-thousandths, and half to even gives 938.
        QTest::newRow("half to even up") << 0.09375 << qint64(938);
        // -312.5 goes to the even -312, so ties are settled the same way on both signs.
        QTest::newRow("negative half") << -0.03125 << qint64(-312);
        QTest::newRow("below half") << 0.00004 << qint64(0);
        QTest::newRow("above half") << 0.00006 << qint64(1);
        // The parentheses fix the order of the double operations: 0.045 times 0.67 is about
        // 0.03015, near 301.5 raw, and the expected result is 302.
        QTest::newRow("line total order of operations") << (0.02 * 2.25) * ((100.0 - 33.0) / 100.0) << qint64(302);
    }
    void fromDouble()
    {
        QFETCH(double, value);
        QFETCH(qint64, raw);
        QCOMPARE(Currency::fromDouble(value).raw(), raw);
    }

    void overflow_data()
    {
        QTest::addColumn<double>("value");
        // 1e15 is 1e19 raw, past the qint64 maximum of about 9.22e18; -1e15 lies past the minimum
        // in the same way.
        QTest::newRow("too large") << 1e15;
        QTest::newRow("too small") << -1e15;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    }
    void overflow()
    {
        QFETCH(double, value);
        try {
            Currency::fromDouble(value);
            QFAIL("no error");
        } catch (const AppError& e) {
            // Every row, infinity and NaN included, must raise error number 6; any other exception
            // type escapes the catch and fails the test.
            QCOMPARE(e.Number(), 6L);
        }
    }

    void sumsAreExactAndChecked()
    {
        Currency sum;
        for (int i = 0; i < 10; ++i) sum += Currency::fromDouble(0.1);
        // Ten doubles of 0.1 added as doubles end just under 1, but the raw sum is exactly 10000.
        QCOMPARE(sum.raw(), qint64(10000));
        const Currency max = Currency::fromRaw(std::numeric_limits<qint64>::max());
        QVERIFY_THROWS_EXCEPTION(AppError, max + Currency::fromRaw(1));
        // The qint64 minimum has no positive counterpart, so negating it must raise as well.
        QVERIFY_THROWS_EXCEPTION(AppError, -Currency::fromRaw(std::numeric_limits<qint64>::min()));
    }

    void dutchText_data()
    {
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("text");
        QTest::newRow("grouping") << qint64(12345000) << QStringLiteral("€ 1.234,50");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("€ 0,00");
        QTest::newRow("million") << qint64(10000000000) << QStringLiteral("€ 1.000.000,00");
        QTest::newRow("negative") << qint64(-10000) << QStringLiteral("-€ 1,00");
        QTest::newRow("half cent up") << qint64(50) << QStringLiteral("€ 0,01");
        // Cents round half away from zero: raw -50 is -0.005 and shows as -0,01.
        QTest::newRow("half cent away from zero") << qint64(-50) << QStringLiteral("-€ 0,01");
        QTest::newRow("below half cent") << qint64(49) << QStringLiteral("€ 0,00");
        // -49 rounds to zero cents, and zero shows with no minus sign.
        QTest::newRow("tiny negative") << qint64(-49) << QStringLiteral("€ 0,00");
        // The minimum raw is -922337203685477.5808, which is ,58 when taken to cents.
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min()
                                  << QStringLiteral("-€ 922.337.203.685.477,58");
    }
    void dutchText()
    {
        QFETCH(qint64, raw);
        QFETCH(QString, text);
        QCOMPARE(Currency::fromRaw(raw).toDutchMoneyText(), text);
    }
};

// Currency needs no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(tst_Currency)
#include "tst_Currency.moc"
