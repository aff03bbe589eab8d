#include "platform/AppError.h"
#include "platform/Regional.h"
#include "support/SignedNumberCases.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <functional>
#include <limits>

class tst_Regional : public QObject {
    Q_OBJECT
private slots:
    // Every data row below is written with "," as the decimal separator and "." as the group
    // separator, so this default must be in place before the data functions run.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void toDouble_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // In the lenient reading "." is only a group separator, so "12.5" becomes 125, and a
        // trailing "-" or parentheses make the value negative, as "3-" giving -3 shows.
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
        // Each row must pass both the predicate and the conversion, so the two stay in agreement.
        QVERIFY(Regional::isNumeric(text));
        QCOMPARE(Regional::toDouble(text), value);
    }

    void notNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        // Empty text, a lone separator and a lone sign carry no digits and are refused.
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
        // toCurrency refuses the same texts; only the exception type is checked here, not its
        // number.
        QVERIFY_THROWS_EXCEPTION(AppError, Regional::toCurrency(text));
    }

    // The one reading of a typed number. Each row is written for nl_NL
    // ("," decimal, "." group); for en_US the two separators swap places in
    // the text and the reading stays the same.
    void boxNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        for (const QString& locale : {QStringLiteral("nl_NL"), QStringLiteral("en_US")}) {
            // Each row is added once per locale; for en_US every "," becomes "." and every "."
            // becomes ",", so "1.234,50" is read as "1,234.50" and must still give 1234.5.
            const auto row = [&](const char* name, const QString& dutch, bool numeric, double value) {
                QString text = dutch;
                if (locale == QStringLiteral("en_US")) {
                    for (QChar& c : text) {
                        if (c == QLatin1Char(','))
                            c = QLatin1Char('.');
                        else if (c == QLatin1Char('.'))
                            c = QLatin1Char(',');
                    }
                }
                // The row name joins the locale and the case, e.g. "en_US one group", so failures
                // in the two locales stay apart.
                QTest::addRow("%s %s", qPrintable(locale), name) << locale << text << numeric << value;
            };
            row("whole", "15", true, 15.0);
            row("decimal separator", "1,5", true, 1.5);
            row("decimal separator, two decimals", "12,50", true, 12.5);
            row("one group", "1.000", true, 1000.0);
            row("one group, two leading digits", "12.500", true, 12500.0);
            row("one group, three leading digits", "123.456", true, 123456.0);
            row("two groups", "1.234.567", true, 1234567.0);
            row("group and decimals", "1.234,50", true, 1234.5);
            row("group, decimal, nothing behind", "1.000,", true, 1000.0);
            // A group separator not followed by exactly three digits is taken as the decimal
            // point: "1.5" is 1.5, "12.50" is 12.5 and "1.2345" is 1.2345.
            row("group separator as decimal point", "1.5", true, 1.5);
            row("group separator before two digits", "12.50", true, 12.5);
            // After a leading zero the group separator is read as the decimal point even before
            // three digits, so "0.125" is 0.125 and "01.000" is 1 rather than 1000.
            row("group separator after a lone zero", "0.125", true, 0.125);
            row("group separator before four digits", "1.2345", true, 1.2345);
            row("group separator after a leading zero", "01.000", true, 1.0);
            row("lone fraction, decimal separator", ",25", true, 0.25);
            row("lone fraction, group separator", ".25", true, 0.25);
            row("trailing decimal separator", "7,", true, 7.0);
            row("trailing group separator", "7.", true, 7.0);
            row("negative", "-2,5", true, -2.5);
            row("negative group", "-1.000", true, -1000.0);
            row("percent", "12,5%", true, 12.5);
            // From here on every row is refused in both locales; its value of 0 is never compared.
            row("two decimal separators", "1,2,3", false, 0.0);
            row("group separators not in threes", "1.2.3", false, 0.0);
            row("double group separator", "1..5", false, 0.0);
            // Once a decimal separator follows, the group separator must stand between groups of
            // three, so "1.23,5", "1.2345,5" and "0.125,5" are all refused.
            row("group of two before decimals", "1.23,5", false, 0.0);
            row("group of four before decimals", "1.2345,5", false, 0.0);
            row("group after a lone zero before decimals", "0.125,5", false, 0.0);
            row("group in the decimals", "1,000.5", false, 0.0);
            row("first group of four", "1234.567.890", false, 0.0);
            row("decimal separator then group separator", "1,5.000", false, 0.0);
            row("grouping blank", "1 000", false, 0.0);
            row("lone decimal separator", ",", false, 0.0);
            row("lone group separator", ".", false, 0.0);
            row("letters", "1,5kg", false, 0.0);
            row("letters only", "abc", false, 0.0);
            row("exponent", "1e5", false, 0.0);
            row("exponent with decimals", "1,5E3", false, 0.0);
            row("empty", "", false, 0.0);
            row("lone sign", "-", false, 0.0);
        }
    }
    void boxNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        // The guard puts nl_NL back when the function leaves, also when a failing QCOMPARE returns
        // early, so later tests still read Dutch text.
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); });
        QCOMPARE(Regional::isBoxNumber(text), numeric);
        if (numeric) {
            QCOMPARE(Regional::boxNumber(text), value);
            // boxCurrency reads by the same rule as boxNumber, so its amount must equal the one
            // built from the double value.
            QCOMPARE(Regional::boxCurrency(text), Currency::fromDouble(value));
        } else {
            // Both readers are wrapped in std::function so that one try/catch loop checks each of
            // them separately for AppError 13; a reader that returns normally hits QFAIL.
            for (const auto& read : {std::function<void()>([&] { Regional::boxNumber(text); }),
                     std::function<void()>([&] { Regional::boxCurrency(text); })}) {
                try {
                    read();
                    QFAIL("no error");
                } catch (const AppError& e) {
                    QCOMPARE(e.Number(), 13L);
                }
            }
        }
    }

    // A sign stands before the number (or the parentheses around it), never
    // after it, and only once; ",-" after the digits is ",00". The same for
    // amounts, whole numbers and the numbers of an exported file.
    void signsAndWholeUnits_data() { SignedNumberCases::addRows(); }
    void signsAndWholeUnits()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QFETCH(qint64, value);
        // The rows come from SignedNumberCases with columns text, refused and value; the typed,
        // whole-number and exported predicates must all agree on them.
        QCOMPARE(Regional::isBoxNumber(text), !refused);
        QCOMPARE(Regional::isBoxWholeNumber(text), !refused);
        QCOMPARE(Regional::isExportedNumber(text), !refused);
        if (refused) {
            QVERIFY_THROWS_EXCEPTION(AppError, Regional::boxNumber(text));
            QVERIFY_THROWS_EXCEPTION(AppError, Regional::boxCurrency(text));
            QVERIFY_THROWS_EXCEPTION(AppError, Regional::boxWholeNumber(text));
            return;
        }
        QCOMPARE(Regional::boxNumber(text), double(value));
        // value is a whole number of units, so its raw amount is value times Currency::Scale; with
        // the ten-thousandths that boxCurrencyIsExact shows, 12 gives 120000.
        QCOMPARE(Regional::boxCurrency(text).raw(), value * Currency::Scale);
        QCOMPARE(Regional::boxWholeNumber(text), double(value));
        QCOMPARE(Regional::exportedNumber(text), double(value));
    }

    // A whole number by the same rule: nothing but zeros after the decimal
    // point, however many digits follow it.
    void boxWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number"); // by the rule at all
        QTest::addColumn<bool>("whole");
        QTest::addColumn<double>("value");
        QTest::newRow("one group") << "1.000" << true << true << 1000.0;
        QTest::newRow("one group, two leading digits") << "12.500" << true << true << 12500.0;
        QTest::newRow("group and zero decimals") << "1.000,00" << true << true << 1000.0;
        QTest::newRow("zero decimals") << "12,00" << true << true << 12.0;
        QTest::newRow("zero") << "0,000" << true << true << 0.0;
        QTest::newRow("negative") << "-2.500" << true << true << -2500.0;
        // "1.5" is a number but not a whole one, because a group separator before one digit is
        // read as the decimal point.
        QTest::newRow("point as decimal point") << "1.5" << true << false << 0.0;
        QTest::newRow("decimals") << "12,5" << true << false << 0.0;
        QTest::newRow("group and decimals") << "1.000,5" << true << false << 0.0;
        // As a double this text would round to exactly 1, yet it must not count as whole, so
        // wholeness is decided on the digits of the text.
        QTest::newRow("a fraction beyond a double's digits") << "1,0000000000000000001" << true << false << 0.0;
        QTest::newRow("letters") << "tien" << false << false << 0.0;
    }
    void boxWholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(bool, whole);
        QFETCH(double, value);
        QCOMPARE(Regional::isBoxNumber(text), number);
        QCOMPARE(Regional::isBoxWholeNumber(text), whole);
        // Whole rows must convert; every other row, including numbers with nonzero decimals, must
        // make boxWholeNumber throw AppError 13.
        if (whole) {
            QCOMPARE(Regional::boxWholeNumber(text), value);
            return;
        }
        try {
            Regional::boxWholeNumber(text);
            QFAIL("no error");
        } catch (const AppError& e) {
            QCOMPARE(e.Number(), 13L);
        }
    }

    // Money is read exactly, grouped or not.
    void boxCurrencyIsExact()
    {
        // Raw units are ten-thousandths: 1234567,8901 must come out as exactly 12345678901.
        QCOMPARE(Regional::boxCurrency("1.234.567,8901").raw(), qint64(12345678901));
        // Four digits follow the group separator, so it is read as the decimal point and gives one
        // raw unit.
        QCOMPARE(Regional::boxCurrency("0.0001").raw(), qint64(1));
        // A leading "€ " is accepted, and "1.000" is one group of thousands: 1000 times 10000 raw
        // units.
        QCOMPARE(Regional::boxCurrency("€ 1.000").raw(), qint64(10000000));
    }

    // A number the program wrote itself may carry an exponent; the rest of
    // the text follows the typed rule.
    void exportedNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        // The exponent may carry a sign and follows a decimal comma in the Dutch form.
        QTest::newRow("small") << "1,5E-05" << true << 1.5e-05;
        QTest::newRow("large") << "1E+15" << true << 1e15;
        // Without an exponent the typed rule applies, so "1.000" is still one group of thousands.
        QTest::newRow("no exponent") << "1.000" << true << 1000.0;
        // An exponent marker with no digits after it is refused.
        QTest::newRow("exponent without digits") << "1,5E" << false << 0.0;
        QTest::newRow("two decimal separators") << "1,5,5E3" << false << 0.0;
    }
    void exportedNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        QCOMPARE(Regional::isExportedNumber(text), numeric);
        if (numeric)
            QCOMPARE(Regional::exportedNumber(text), value);
        else
            QVERIFY_THROWS_EXCEPTION(AppError, Regional::exportedNumber(text));
    }

    // One form of a negative amount everywhere: a minus sign in front of the
    // positive text, never the locale's accounting parentheses.
    void negativeCurrencyText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("expected");
        // A no-break space separates the currency sign from the digits, and the minus goes before
        // the sign.
        QTest::newRow("nl ten") << "nl_NL" << qint64(-100000) << QStringLiteral("-€\u00A010,00");
        QTest::newRow("nl grouping") << "nl_NL" << qint64(-12345000) << QStringLiteral("-€\u00A01.234,50");
        // Raw -50 is half a cent and rounds away from zero to -0,01.
        QTest::newRow("nl half cent away from zero") << "nl_NL" << qint64(-50) << QStringLiteral("-€\u00A00,01");
        // Raw -49 is less than half a cent, rounds to zero cents and loses its minus sign.
        QTest::newRow("nl under half a cent") << "nl_NL" << qint64(-49) << QStringLiteral("€\u00A00,00");
        QTest::newRow("nl positive") << "nl_NL" << qint64(100000) << QStringLiteral("€\u00A010,00");
        QTest::newRow("en") << "en_US" << qint64(-100000) << QStringLiteral("-$10.00");
        // The smallest qint64 has no positive counterpart in the same type; its amount is
        // -922337203685477,5808, shown in cents as ...477,58 with the minus in front.
        QTest::newRow("most negative") << "nl_NL" << std::numeric_limits<qint64>::min()
                                       << QStringLiteral("-€\u00A0922.337.203.685.477,58");
    }
    void negativeCurrencyText()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, raw);
        QFETCH(QString, expected);
        // The same restore pattern as in boxNumber brings nl_NL back after each row.
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); });
        QCOMPARE(Regional::currencyText(Currency::fromRaw(raw)), expected);
        // The lists sort it as a number.
        QVERIFY(Regional::isNumeric(expected));
    }

    void toCurrencyIsExact()
    {
        // Four decimal places fit the raw unit exactly: 1234,5678 is 12345678.
        QCOMPARE(Regional::toCurrency("1.234,5678").raw(), qint64(12345678));
        // Digits past the fourth decimal round half to even: 0,00005 is half a raw unit and goes
        // to 0, 0,00015 is one and a half and goes to 2, and 0,000051 is past half and goes to 1.
        QCOMPARE(Regional::toCurrency("0,00005").raw(), qint64(0));   // half to even
        QCOMPARE(Regional::toCurrency("0,00015").raw(), qint64(2));   // half to even
        QCOMPARE(Regional::toCurrency("0,000051").raw(), qint64(1));  // beyond half
        QCOMPARE(Regional::toCurrency("-€ 2,50").raw(), qint64(-25000));
        // The largest qint64 read exactly, 9223372036854775807 raw; 922337203685478 whole units no
        // longer fit and throw.
        QCOMPARE(Regional::toCurrency("922337203685477,5807").raw(), std::numeric_limits<qint64>::max());
        QVERIFY_THROWS_EXCEPTION(AppError, Regional::toCurrency("922337203685478"));
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bits");
        QTest::addColumn<qlonglong>("value"); // error number when negative and error set
        QTest::addColumn<int>("error");
        // Conversion to a whole number rounds half to even: 2,5 gives 2, 3,5 gives 4 and -2,5
        // gives -2.
        QTest::newRow("2,5 to even") << "2,5" << 32 << 2LL << 0;
        QTest::newRow("3,5 to even") << "3,5" << 32 << 4LL << 0;
        QTest::newRow("-2,5 to even") << "-2,5" << 32 << -2LL << 0;
        QTest::newRow("2,6") << "2,6" << 16 << 3LL << 0;
        QTest::newRow("16-bit overflow") << "40000" << 16 << 0LL << 6;
        QTest::newRow("16-bit edge") << "32767" << 16 << 32767LL << 0;
        // 32767,5 rounds to the even 32768, one past the 16-bit maximum, so it throws 6 although
        // its whole part fits.
        QTest::newRow("16-bit half over edge") << "32767,5" << 16 << 0LL << 6;
        QTest::newRow("32-bit overflow") << "2147483648" << 32 << 0LL << 6;
        // -2147483648 is the 32-bit minimum and still fits.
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
            // bits chooses the reader, toInteger for 16-bit rows and toLong for 32-bit rows; both
            // results widen to qlonglong for the comparison.
            const qlonglong result = bits == 16 ? Regional::toInteger(text) : Regional::toLong(text);
            QCOMPARE(error, 0);
            QCOMPARE(result, value);
        } catch (const AppError& e) {
            // A thrown error must carry the row's number, so a row expecting 0 fails here if
            // anything throws; a row expecting an error fails on QCOMPARE(error, 0) if nothing
            // throws.
            QCOMPARE(e.Number(), long(error));
        }
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // leadingNumber ignores the locale and reads from the start while the characters form a
        // number with "." as the decimal point, so "12,5" stops at the comma and gives 12.
        QTest::newRow("comma stops") << "12,5" << 12.0;
        QTest::newRow("100,5") << "100,5" << 100.0;
        QTest::newRow("point is decimal") << "12.5" << 12.5;
        // Blanks between digits are skipped, so " 1 2 3" is 123.
        QTest::newRow("blanks skipped") << " 1 2 3" << 123.0;
        // Text with no leading number, including empty text or a lone comma, gives 0 instead of an
        // error.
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

    // "Does this text read?" gives nothing for a text that is no number
    // (error 13) and for one too large (error 6), and the value otherwise.
    void tryReading()
    {
        // tryReading runs the reader and wraps its value in an optional.
        QCOMPARE(Regional::tryReading([] { return Regional::boxNumber(QStringLiteral("1.234,5")); }), 1234.5);
        // A sign after the digits is refused by the typed rule, so the reader throws and
        // tryReading gives an empty optional.
        QCOMPARE(Regional::tryReading([] { return Regional::boxNumber(QStringLiteral("12,50-")); }), std::nullopt);
        QCOMPARE(
            Regional::tryReading([] { return Regional::toLong(Regional::boxNumber(QStringLiteral("2.147.483.647"))); }),
            std::numeric_limits<qint32>::max());
        QCOMPARE(
            Regional::tryReading([] { return Regional::toLong(Regional::boxNumber(QStringLiteral("2.147.483.648"))); }),
            std::nullopt);
        // ",-" after the digits reads as ",00", so "€ 12,-" is 12 units, 120000 raw.
        const auto amount = Regional::tryReading([] { return Regional::boxCurrency(QStringLiteral("€ 12,-")); });
        QVERIFY(amount.has_value());
        QCOMPARE(amount->raw(), qint64(120000));
    }

    void readDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("dayMonthYear");
        QTest::addColumn<QDate>("regionalOrStored");
        // Each row gives the expected date for each of the two forms; an invalid QDate means the
        // text is refused.
        const QDate march5(2024, 3, 5);
        QTest::newRow("two digits") << "05-03-2024" << march5 << march5;
        QTest::newRow("one digit") << "5-3-2024" << march5 << march5;
        QTest::newRow("mixed") << "05-3-2024" << march5 << march5;
        // Blanks around the date are allowed by DayMonthYear but not by RegionalOrStored.
        QTest::newRow("blanks around") << " 5-3-2024 " << march5 << QDate();
        // The stored year-month-day form is taken only by RegionalOrStored.
        QTest::newRow("stored form") << "2024-03-05" << QDate() << march5;
        QTest::newRow("two-digit year") << "5-3-24" << QDate() << QDate();
        QTest::newRow("other separator") << "5/3/2024" << QDate() << QDate();
        QTest::newRow("no such day") << "31-2-2024" << QDate() << QDate();
        // A minus before the year is read as a negative year in both forms.
        QTest::newRow("signed year") << "5-3--2024" << QDate(-2024, 3, 5) << QDate(-2024, 3, 5);
        QTest::newRow("empty") << "" << QDate() << QDate();
    }
    void readDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, dayMonthYear);
        QFETCH(QDate, regionalOrStored);
        QCOMPARE(Regional::readDate(text, Regional::DateForm::DayMonthYear), dayMonthYear);
        QCOMPARE(Regional::readDate(text, Regional::DateForm::RegionalOrStored), regionalOrStored);
    }

    void texts()
    {
        // numberText uses the decimal comma and no group separators, as the 1234567,891 case
        // shows.
        QCOMPARE(Regional::numberText(12.5), QStringLiteral("12,5"));
        QCOMPARE(Regional::numberText(0), QStringLiteral("0"));
        QCOMPARE(Regional::numberText(-0.1), QStringLiteral("-0,1"));
        QCOMPARE(Regional::numberText(1234567.891), QStringLiteral("1234567,891"));
        // At 1e15 the text switches to exponent form with a signed exponent.
        QCOMPARE(Regional::numberText(1e15), QStringLiteral("1E+15"));
        // The double 0.1 + 0.2 is not exactly 0.3, yet the text shows 0,3, so the full binary
        // expansion is not printed.
        QCOMPARE(Regional::numberText(0.1 + 0.2), QStringLiteral("0,3"));
        QCOMPARE(Regional::currencyText(Currency::fromRaw(12345000)), QStringLiteral("€\u00A01.234,50"));
        // Raw -49 rounds to zero cents and prints the same as a default Currency.
        QCOMPARE(Regional::currencyText(Currency::fromRaw(-49)), Regional::currencyText(Currency()));
        // Short dates give day and month as two digits and the year as four digits.
        QCOMPARE(Regional::shortDate(QDate(2026, 12, 4)), QStringLiteral("04-12-2026"));
    }
};

// The tests need no GUI, so the main builds only a core application.
QTEST_GUILESS_MAIN(tst_Regional)
#include "tst_Regional.moc"
