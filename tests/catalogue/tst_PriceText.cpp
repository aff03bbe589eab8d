// The price box's texts: either decimal separator, and the two-decimal text.
#include "catalogue/PriceText.h"
#include "platform/AppError.h"

#include <QLocale>
#include <QtTest>

class tst_PriceText : public QObject {
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<qlonglong>("raw");
        QTest::newRow("nl: comma") << "nl_NL" << "12,50" << true << 125000LL;
        QTest::newRow("nl: point") << "nl_NL" << "12.50" << true << 125000LL;
        QTest::newRow("nl: four decimals") << "nl_NL" << "0.1234" << true << 1234LL;
        QTest::newRow("nl: whole") << "nl_NL" << "1234" << true << 12340000LL;
        QTest::newRow("nl: negative") << "nl_NL" << "-3,5" << true << -35000LL;
        QTest::newRow("en: comma") << "en_US" << "12,50" << true << 125000LL;
        QTest::newRow("en: point") << "en_US" << "12.50" << true << 125000LL;
        QTest::newRow("grouped and decimal") << "nl_NL" << "1.234,50" << false << 0LL;
        QTest::newRow("two points") << "nl_NL" << "1.234.5" << false << 0LL;
        QTest::newRow("empty") << "nl_NL" << "" << false << 0LL;
        QTest::newRow("letters") << "nl_NL" << "12a" << false << 0LL;
        QTest::newRow("too large") << "nl_NL" << "999999999999999" << false << 0LL;
    }
    void read()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(qlonglong, raw);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(PriceText::readable(text), readable);
        if (readable) QCOMPARE(PriceText::read(text).raw(), raw);
        else QVERIFY_THROWS_EXCEPTION(AppError, PriceText::read(text));
    }

    void twoDecimals_data()
    {
        QTest::addColumn<qlonglong>("raw");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0LL << "0,00";
        QTest::newRow("12,5") << 125000LL << "12,50";
        QTest::newRow("half a cent up") << 123450LL << "12,35";
        QTest::newRow("below half a cent") << 123449LL << "12,34";
        QTest::newRow("no grouping") << 12345678900LL << "1234567,89";
        QTest::newRow("negative half away from zero") << -123450LL << "-12,35";
        QTest::newRow("negative to zero") << -49LL << "0,00";
        QTest::newRow("smallest amount") << std::numeric_limits<qint64>::min() << "-922337203685477,58";
    }
    void twoDecimals()
    {
        QFETCH(qlonglong, raw);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        QCOMPARE(PriceText::twoDecimals(Currency::fromRaw(raw)), text);
    }
};

QTEST_MAIN(tst_PriceText)
#include "tst_PriceText.moc"
