#include "platform/AppError.h"
#include "platform/Regional.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <limits>

class tst_Regional : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void toDouble_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("decimal comma") << "12,5" << 12.5;
        QTest::newRow("grouping") << "1.234,5" << 1234.5;
        QTest::newRow("point is grouping here") << "12.5" << 125.0;
        QTest::newRow("blanks") << "  7 " << 7.0;
        QTest::newRow("negative") << "-3,25" << -3.25;
        QTest::newRow("trailing sign") << "3-" << -3.0;
        QTest::newRow("parentheses") << "(4)" << -4.0;
        QTest::newRow("currency") << "€ 9,00" << 9.0;
        QTest::newRow("negative currency") << "-€ 1,50" << -1.5;
        QTest::newRow("percent") << "21%" << 21.0;
        QTest::newRow("exponent") << "1,5E3" << 1500.0;
        QTest::newRow("lone fraction") << ",5" << 0.5;
    }
    void toDouble()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QVERIFY(Regional::isNumeric(text));
        QCOMPARE(Regional::toDouble(text), value);
    }

    void notNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("lone comma") << ",";
        QTest::newRow("two decimal commas") << "1,2,3";
        QTest::newRow("trailing letters") << "12abc";
        QTest::newRow("lone sign") << "-";
    }
    void notNumbers()
    {
        QFETCH(QString, text);
        QVERIFY(!Regional::isNumeric(text));
        try {
            Regional::toDouble(text);
            QFAIL("no error");
        } catch (const AppError& e) {
            QCOMPARE(e.Number(), 13L);
        }
        QVERIFY_THROWS_EXCEPTION(AppError, Regional::toCurrency(text));
    }

    // A box that takes "," and "." as typed characters: either one is the
    // decimal separator, under any locale, and a second separator refuses
    // the text.
    void boxNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        for (const QString& locale : {QStringLiteral("nl_NL"), QStringLiteral("en_US"), QStringLiteral("de_CH")}) {
            const auto row = [&](const char* name) -> QTestData& { return QTest::addRow("%s %s", qPrintable(locale), name); };
            row("comma") << locale << "1,5" << true << 1.5;
            row("point") << locale << "1.5" << true << 1.5;
            row("whole") << locale << "15" << true << 15.0;
            row("lone fraction, point") << locale << ".25" << true << 0.25;
            row("trailing separator") << locale << "7," << true << 7.0;
            row("negative, point") << locale << "-2.5" << true << -2.5;
            row("percent") << locale << "12.5%" << true << 12.5;
            row("grouping and decimal") << locale << "1.000,5" << false << 0.0;
            row("decimal and grouping") << locale << "1,000.5" << false << 0.0;
            row("two points") << locale << "1.2.3" << false << 0.0;
            row("two commas") << locale << "1,2,3" << false << 0.0;
            row("double separator") << locale << "1..5" << false << 0.0;
            row("grouping blank") << locale << "1 000" << false << 0.0;
            row("lone separator") << locale << "." << false << 0.0;
            row("letters") << locale << "1,5kg" << false << 0.0;
            row("empty") << locale << "" << false << 0.0;
        }
    }
    void boxNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); });
        QCOMPARE(Regional::isBoxNumber(text), numeric);
        if (numeric) {
            QCOMPARE(Regional::boxNumber(text), value);
            QCOMPARE(Regional::boxCurrency(text), Currency::fromDouble(value));
        } else {
            QVERIFY_THROWS_EXCEPTION(AppError, Regional::boxNumber(text));
            QVERIFY_THROWS_EXCEPTION(AppError, Regional::boxCurrency(text));
        }
    }

    // One form of a negative amount everywhere: a minus sign in front of the
    // positive text, never the locale's accounting parentheses.
    void negativeCurrencyText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nl ten") << "nl_NL" << qint64(-100000) << QStringLiteral("-€\u00A010,00");
        QTest::newRow("nl grouping") << "nl_NL" << qint64(-12345000) << QStringLiteral("-€\u00A01.234,50");
        QTest::newRow("nl half cent away from zero") << "nl_NL" << qint64(-50) << QStringLiteral("-€\u00A00,01");
        QTest::newRow("nl under half a cent") << "nl_NL" << qint64(-49) << QStringLiteral("€\u00A00,00");
        QTest::newRow("nl positive") << "nl_NL" << qint64(100000) << QStringLiteral("€\u00A010,00");
        QTest::newRow("en") << "en_US" << qint64(-100000) << QStringLiteral("-$10.00");
        QTest::newRow("most negative") << "nl_NL" << std::numeric_limits<qint64>::min()
                                       << QStringLiteral("-€\u00A0922.337.203.685.477,58");
    }
    void negativeCurrencyText()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, raw);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); });
        QCOMPARE(Regional::currencyText(Currency::fromRaw(raw)), expected);
        // The lists sort it as a number.
        QVERIFY(Regional::isNumeric(expected));
    }

    void toCurrencyIsExact()
    {
        QCOMPARE(Regional::toCurrency("1.234,5678").raw(), qint64(12345678));
        QCOMPARE(Regional::toCurrency("0,00005").raw(), qint64(0));   // half to even
        QCOMPARE(Regional::toCurrency("0,00015").raw(), qint64(2));   // half to even
        QCOMPARE(Regional::toCurrency("0,000051").raw(), qint64(1));  // beyond half
        QCOMPARE(Regional::toCurrency("-€ 2,50").raw(), qint64(-25000));
        QCOMPARE(Regional::toCurrency("922337203685477,5807").raw(), std::numeric_limits<qint64>::max());
        QVERIFY_THROWS_EXCEPTION(AppError, Regional::toCurrency("922337203685478"));
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bits");
        QTest::addColumn<qlonglong>("value"); // error number when negative and error set
        QTest::addColumn<int>("error");
        QTest::newRow("2,5 to even") << "2,5" << 32 << 2LL << 0;
        QTest::newRow("3,5 to even") << "3,5" << 32 << 4LL << 0;
        QTest::newRow("-2,5 to even") << "-2,5" << 32 << -2LL << 0;
        QTest::newRow("2,6") << "2,6" << 16 << 3LL << 0;
        QTest::newRow("16-bit overflow") << "40000" << 16 << 0LL << 6;
        QTest::newRow("16-bit edge") << "32767" << 16 << 32767LL << 0;
        QTest::newRow("16-bit half over edge") << "32767,5" << 16 << 0LL << 6;
        QTest::newRow("32-bit overflow") << "2147483648" << 32 << 0LL << 6;
        QTest::newRow("32-bit edge") << "-2147483648" << 32 << -2147483648LL << 0;
        QTest::newRow("type mismatch") << "abc" << 32 << 0LL << 13;
    }
    void wholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, bits);
        QFETCH(qlonglong, value);
        QFETCH(int, error);
        try {
            const qlonglong result = bits == 16 ? Regional::toInteger(text) : Regional::toLong(text);
            QCOMPARE(error, 0);
            QCOMPARE(result, value);
        } catch (const AppError& e) {
            QCOMPARE(e.Number(), long(error));
        }
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("comma stops") << "12,5" << 12.0;
        QTest::newRow("100,5") << "100,5" << 100.0;
        QTest::newRow("point is decimal") << "12.5" << 12.5;
        QTest::newRow("blanks skipped") << " 1 2 3" << 123.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("sign") << "-5" << -5.0;
        QTest::newRow("trailing text") << "7 stuks" << 7.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("lone comma") << "," << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Regional::leadingNumber(text), value);
    }

    void texts()
    {
        QCOMPARE(Regional::numberText(12.5), QStringLiteral("12,5"));
        QCOMPARE(Regional::numberText(0), QStringLiteral("0"));
        QCOMPARE(Regional::numberText(-0.1), QStringLiteral("-0,1"));
        QCOMPARE(Regional::numberText(1234567.891), QStringLiteral("1234567,891"));
        QCOMPARE(Regional::numberText(1e15), QStringLiteral("1E+15"));
        QCOMPARE(Regional::numberText(0.1 + 0.2), QStringLiteral("0,3"));
        QCOMPARE(Regional::currencyText(Currency::fromRaw(12345000)), QStringLiteral("€\u00A01.234,50"));
        QCOMPARE(Regional::currencyText(Currency::fromRaw(-49)), Regional::currencyText(Currency()));
        QCOMPARE(Regional::shortDate(QDate(2026, 12, 4)), QStringLiteral("04-12-2026"));
    }
};

QTEST_GUILESS_MAIN(tst_Regional)
#include "tst_Regional.moc"
