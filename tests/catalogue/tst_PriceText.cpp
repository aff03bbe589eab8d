// The price box's two-decimal text.
#include "catalogue/PriceText.h"

#include <QLocale>
#include <QtTest>

class tst_PriceText : public QObject {
    Q_OBJECT
private slots:
    void twoDecimals_data()
    {
        QTest::addColumn<qlonglong>("raw");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0LL << "0,00";
        // Raw amounts carry four decimals, so 125000 is 12,5000 and shows as 12,50.
        QTest::newRow("12,5") << 125000LL << "12,50";
        // 12,3450 is exactly half a cent, so it rounds up to 12,35; at 12,3449 in the next row it
        // rounds down.
        QTest::newRow("half a cent up") << 123450LL << "12,35";
        QTest::newRow("below half a cent") << 123449LL << "12,34";
        QTest::newRow("no grouping") << 12345678900LL << "1234567,89";
        QTest::newRow("negative half away from zero") << -123450LL << "-12,35";
        // -0,0049 rounds to zero and shows no minus sign.
        QTest::newRow("negative to zero") << -49LL << "0,00";
        // The lowest qint64 is -922337203685477,5808; its last two digits are below half a cent,
        // so it keeps ,58 without overflowing.
        QTest::newRow("smallest amount") << std::numeric_limits<qint64>::min() << "-922337203685477,58";
    }
    void twoDecimals()
    {
        QFETCH(qlonglong, raw);
        QFETCH(QString, text);
        // The Dutch default locale gives the decimal comma that every expected text uses.
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        QCOMPARE(PriceText::twoDecimals(Currency::fromRaw(raw)), text);
    }
};

QTEST_MAIN(tst_PriceText)
#include "tst_PriceText.moc"
