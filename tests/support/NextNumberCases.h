#pragma once

#include <QStringList>
#include <QtTest>

// The stored invoice numbers and the next number that follows them, with
// whether it passes 999.999.999 (the warning) and whether an invoice can hold
// it (32 bits): one table that the numbering rule and the invoice list are
// each tested with.
namespace NextNumberCases {

inline QStringList oneToTen()
{
    QStringList numbers;
    for (int i = 1; i <= 10; ++i) numbers << QString::number(i);
    return numbers;
}

inline void addRows()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<bool>("fits"); // an invoice can hold it (32 bits)
    QTest::newRow("none") << QStringList() << "1" << false << true;
    QTest::newRow("1 to 10: by value, not text") << oneToTen() << "11" << false << true;
    QTest::newRow("leading zeros") << QStringList {"007", "8"} << "9" << false << true;
    QTest::newRow("a text is passed over") << QStringList {"abc", "5"} << "6" << false << true;
    QTest::newRow("digits with other characters")
        << QStringList {"12a", " 40", "4 1", "-50", "3"} << "4" << false << true;
    QTest::newRow("only texts") << QStringList {"abc", ""} << "1" << false << true;
    QTest::newRow("zeros only") << QStringList {"000"} << "1" << false << true;
    QTest::newRow("99 carries") << QStringList {"99", "100", "0099"} << "101" << false << true;
    QTest::newRow("999999998") << QStringList {"999999998"} << "999999999" << false << true;
    QTest::newRow("999999999") << QStringList {"999999999", "12"} << "1000000000" << true << true;
    QTest::newRow("2147483646") << QStringList {"2147483646"} << "2147483647" << true << true;
    QTest::newRow("2147483647") << QStringList {"2147483647"} << "2147483648" << true << false;
    QTest::newRow("0002147483647") << QStringList {"0002147483647", "5"} << "2147483648" << true << false;
    QTest::newRow("beyond 32 bits") << QStringList {"99999999999999999999"} << "100000000000000000000" << true << false;
}

} // namespace NextNumberCases
