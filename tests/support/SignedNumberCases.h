#pragma once

#include <QString>
#include <QtTest>

// Signs and the ",-" form of whole units, under Dutch regional settings: one
// table that the rule of typed numbers, the import and the boxes are each
// tested with. A refused text has refused set and no value.
namespace SignedNumberCases {

struct Case {
    const char* name;
    QString text;
    bool refused;
    qint64 value; // whole units
};

inline QList<Case> cases()
{
    return {
        {"whole units", QStringLiteral("12,-"), false, 12},
        {"whole units with the symbol", QStringLiteral("€ 12,-"), false, 12},
        {"whole units, grouped", QStringLiteral("1.000,-"), false, 1000},
        {"whole units, symbol after", QStringLiteral("12,- €"), false, 12},
        {"minus before", QStringLiteral("-12"), false, -12},
        {"minus before whole units", QStringLiteral("-12,-"), false, -12},
        {"minus before the symbol", QStringLiteral("-€ 12,-"), false, -12},
        {"minus after the symbol", QStringLiteral("€ -12"), false, -12},
        {"plus before", QStringLiteral("+12"), false, 12},
        {"parentheses", QStringLiteral("(12)"), false, -12},
        {"parentheses, symbol and whole units", QStringLiteral("(€ 12,-)"), false, -12},
        {"two minus signs", QStringLiteral("--5"), true, 0},
        {"minus and plus", QStringLiteral("-+5"), true, 0},
        {"plus and minus", QStringLiteral("+-5"), true, 0},
        {"minus before the symbol and after it", QStringLiteral("-€ -5"), true, 0},
        {"minus before parentheses", QStringLiteral("-(5)"), true, 0},
        {"minus inside parentheses", QStringLiteral("(-5)"), true, 0},
        {"minus after", QStringLiteral("12-"), true, 0},
        {"minus after decimals", QStringLiteral("12,50-"), true, 0},
        {"minus after a blank", QStringLiteral("12 -"), true, 0},
        {"minus after the symbol behind", QStringLiteral("12 €-"), true, 0},
        {"minus after whole units", QStringLiteral("12,--"), true, 0},
        {"whole units without digits", QStringLiteral(",-"), true, 0},
        {"a sign alone", QStringLiteral("-"), true, 0},
    };
}

// The table as rows of a _data function: text, refused, value.
inline void addRows()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<qint64>("value");
    for (const Case& c : cases()) QTest::newRow(c.name) << c.text << c.refused << c.value;
}

} // namespace SignedNumberCases
