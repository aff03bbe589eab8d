/*
 * Checks ReportFormat::format, which turns a QVariant into report text under a named format:
 * Money, WholeNumber or the empty general format, all under nl_NL. A value that is not a number
 * passes through as its own text, Null gives empty text, and any other format string throws
 * AppError 5.
 */
#include "platform/AppError.h"
#include "platform/Currency.h"
#include "platform/ReportFormat.h"

#include <QDateTime>
#include <QTest>

class tst_ReportFormat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void formats_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        const QString money = ReportFormat::Money;
        // m wraps a raw Currency amount in a QVariant; raw units are ten-thousandths, so 12345000
        // is 1234,50.
        auto m = [](qint64 raw) { return QVariant::fromValue(Currency::fromRaw(raw)); };
        QTest::newRow("money 1234,50") << m(12345000) << money << QStringLiteral("€ 1.234,50");
        QTest::newRow("money zero") << m(0) << money << QStringLiteral("€ 0,00");
        QTest::newRow("money million") << m(10000000000LL) << money << QStringLiteral("€ 1.000.000,00");
        QTest::newRow("money negative") << m(-10000) << money << QStringLiteral("-€ 1,00");
        // Money rounds to cents half away from zero: raw 50 is half a cent and gives 0,01, and raw
        // -12350 is -1,235 and gives -1,24.
        QTest::newRow("money half cent up") << m(50) << money << QStringLiteral("€ 0,01");
        QTest::newRow("money half cent away from zero") << m(-12350) << money << QStringLiteral("-€ 1,24");
        QTest::newRow("money below half cent") << m(12349) << money << QStringLiteral("€ 1,23");
        // A negative amount that rounds to zero cents shows no minus sign.
        QTest::newRow("money tiny negative is zero") << m(-49) << money << QStringLiteral("€ 0,00");
        QTest::newRow("money from whole number") << QVariant(qlonglong(12)) << money << QStringLiteral("€ 12,00");
        QTest::newRow("money from double") << QVariant(1234.5) << money << QStringLiteral("€ 1.234,50");
        QTest::newRow("money of a word") << QVariant(QStringLiteral("geen")) << money << QStringLiteral("geen");
        QTest::newRow("money of Null") << QVariant() << money << QString();

        const QString whole = ReportFormat::WholeNumber;
        QTest::newRow("0 of integer") << QVariant(42) << whole << QStringLiteral("42");
        QTest::newRow("0 of negative") << QVariant(-7) << whole << QStringLiteral("-7");
        // The whole-number format rounds half away from zero, 2,5 to 3 and -2,5 to -3, unlike the
        // half-to-even conversions of Regional.
        QTest::newRow("0 of 2,5") << QVariant(2.5) << whole << QStringLiteral("3");
        QTest::newRow("0 of -2,5") << QVariant(-2.5) << whole << QStringLiteral("-3");
        QTest::newRow("0 of 2,4") << QVariant(2.4) << whole << QStringLiteral("2");
        // Raw 19999 is 1,9999, which rounds to 2.
        QTest::newRow("0 of money") << m(19999) << whole << QStringLiteral("2");
        QTest::newRow("0 of a word") << QVariant(QStringLiteral("Neen")) << whole << QStringLiteral("Neen");
        QTest::newRow("0 of Null") << QVariant() << whole << QString();

        QTest::newRow("general text") << QVariant(QStringLiteral("Bakker BV")) << QString() << QStringLiteral("Bakker BV");
        QTest::newRow("general integer") << QVariant(1234567) << QString() << QStringLiteral("1234567");
        QTest::newRow("general double") << QVariant(10.5) << QString() << QStringLiteral("10,5");
        // The general format shows money as a plain number, with no currency sign, no grouping and
        // no trailing zero.
        QTest::newRow("general money") << m(12345000) << QString() << QStringLiteral("1234,5");
        // A date-time shows only its date, day first.
        QTest::newRow("general date")
            << QVariant(QDateTime(QDate(2024, 3, 9), QTime(14, 30))) << QString() << QStringLiteral("09-03-2024");
        QTest::newRow("general Null") << QVariant() << QString() << QString();
    }

    void formats()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(ReportFormat::format(value, format), expected);
    }

    void unknownFormatIsAnError()
    {
        try {
            // The format string is none of the known ones, and the error must be number 5.
            ReportFormat::format(QVariant(1), QStringLiteral("#,##0.000"));
            QFAIL("no error");
        } catch (const AppError& error) {
            QCOMPARE(error.Number(), 5L);
        }
    }
};

QTEST_GUILESS_MAIN(tst_ReportFormat)
#include "tst_ReportFormat.moc"
