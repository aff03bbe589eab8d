// The conversions between stored values and CSV fields by declared kind,
// under Dutch regional settings.
#include "rules/CsvValue.h"

#include <QLocale>
#include <QtTest>

// Registers ColumnKind with the meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(ColumnKind)

namespace {
// Builds a column as the conversions see it: the kind comes from the declared type, and maxLength
// is 5 only for VARCHAR(5) and 0 for every other type.
TableColumn column(const QString& declaredType)
{
    TableColumn c;
    c.name = QStringLiteral("Kolom");
    c.declaredType = declaredType;
    c.kind = columnKind(declaredType);
    c.maxLength = declaredType == QLatin1String("VARCHAR(5)") ? 5 : 0;
    return c;
}
} // namespace

class tst_CsvValue : public QObject {
    Q_OBJECT
private slots:
    // Set once for the whole class, so numbers and dates follow Dutch conventions: comma decimals,
    // point grouping and day-month-year order.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void writes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << "VARCHAR(50)" << QVariant() << "";
        QTest::newRow("text") << "VARCHAR(50)" << QVariant(QStringLiteral("Café")) << "Café";
        QTest::newRow("integer") << "INTEGER" << QVariant(qlonglong(-1001)) << "-1001";
        // Money is stored as a whole count of ten-thousandths: 120000 is 12, 125050 is 12,505 and
        // -5 is -0,0005, with trailing zeros dropped.
        QTest::newRow("money whole") << "CURRENCY" << QVariant(qlonglong(120000)) << "12";
        QTest::newRow("money decimals") << "CURRENCY" << QVariant(qlonglong(125050)) << "12,505";
        QTest::newRow("money negative") << "CURRENCY" << QVariant(qlonglong(-5)) << "-0,0005";
        QTest::newRow("money stored as a decimal") << "CURRENCY" << QVariant(12.5) << "12,5";
        // A text holding a point decimal is still taken as an amount and written with the regional
        // comma; a text that is no amount is written unchanged.
        QTest::newRow("money stored as a text") << "CURRENCY" << QVariant(QStringLiteral("12.5")) << "12,5";
        QTest::newRow("money cell that is no amount") << "CURRENCY" << QVariant(QStringLiteral("n.v.t.")) << "n.v.t.";
        // Yes/no values are written as the Dutch words.
        QTest::newRow("yes") << "YESNO" << QVariant(qlonglong(1)) << "Waar";
        QTest::newRow("no") << "YESNO" << QVariant(qlonglong(0)) << "Onwaar";
        QTest::newRow("double") << "DOUBLE" << QVariant(21.5) << "21,5";
        // Dates are stored as "yyyy-MM-dd hh:mm:ss" text and written day first, with a midnight
        // time left out.
        QTest::newRow("date at midnight") << "DATETIME" << QVariant(QStringLiteral("2026-03-07 00:00:00")) << "07-03-2026";
        QTest::newRow("date with time") << "DATETIME" << QVariant(QStringLiteral("2026-03-07 14:05:09")) << "07-03-2026 14:05:09";
    }
    void writes()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, stored);
        QFETCH(QString, text);
        QCOMPARE(CsvValue::toText(columnKind(type), stored), text);
    }

    void reads_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("stored"); // invalid when refused
        QTest::addColumn<QString>("reason");
        // An invalid QVariant marks a row where fromText must fail; reads compares ok with
        // stored.isValid().
        const QVariant refused;
        auto whole = [](qlonglong n) { return QVariant(n); };
        QTest::newRow("text as it stands") << "VARCHAR(5)" << " a;b " << QVariant(QStringLiteral(" a;b ")) << "";
        QTest::newRow("text at its length") << "VARCHAR(5)" << "éééé€" << QVariant(QStringLiteral("éééé€")) << "";
        // Five emoji are ten UTF-16 units but five characters, so the length limit counts
        // characters.
        QTest::newRow("text counts characters, not halves") << "VARCHAR(5)" << "😀😀😀😀😀" << QVariant(QStringLiteral("😀😀😀😀😀")) << "";
        QTest::newRow("text too long") << "VARCHAR(5)" << "abcdef" << refused << "tekst langer dan 5 tekens";
        QTest::newRow("integer") << "INTEGER" << "1001" << whole(1001) << "";
        QTest::newRow("integer with blanks and sign") << "INTEGER" << " -12 " << whole(-12) << "";
        // Zero decimals are allowed in an integer, but any nonzero fraction, however small, is
        // refused.
        QTest::newRow("integer with zero decimals") << "INTEGER" << "12,00" << whole(12) << "";
        QTest::newRow("integer with decimals") << "INTEGER" << "12,5" << refused << "geen geheel getal";
        QTest::newRow("integer tiny decimals") << "INTEGER" << "12.00001" << refused << "geen geheel getal";
        // Whole numbers by the one rule of typed numbers, as a stock box reads them.
        QTest::newRow("integer grouped with zero decimals") << "INTEGER"
                                                            << "1.000,00" << whole(1000) << "";
        QTest::newRow("integer one group") << "INTEGER"
                                           << "1.000" << whole(1000) << "";
        // A point followed by exactly three digits is grouping, so 12.500 is 12500; 1.5 has one
        // digit after the point, so the point is a decimal mark and leaves a fraction.
        QTest::newRow("integer one group, two leading digits") << "INTEGER"
                                                               << "12.500" << whole(12500) << "";
        QTest::newRow("integer point as decimal point") << "INTEGER"
                                                        << "1.5" << refused << "geen geheel getal";
        // ",-" after a number marks whole units; a trailing minus is refused.
        QTest::newRow("integer whole units") << "INTEGER"
                                             << "12,-" << whole(12) << "";
        QTest::newRow("integer minus after") << "INTEGER"
                                             << "12-" << refused << "geen geheel getal";
        // 1.00 has two digits after the point, so it is a decimal point with a zero fraction, and
        // the value is 1.
        QTest::newRow("integer point before two zeros") << "INTEGER"
                                                        << "1.00" << whole(1) << "";
        QTest::newRow("integer only a sign") << "INTEGER" << "-" << refused << "geen geheel getal";
        QTest::newRow("integer word") << "INTEGER" << "tien" << refused << "geen geheel getal";
        // INTEGER holds the 32-bit range and SMALLINT the 16-bit range; the bounds appear in the
        // reason text.
        QTest::newRow("integer largest") << "INTEGER" << "2147483647" << whole(2147483647) << "";
        QTest::newRow("integer too large") << "INTEGER" << "2147483648" << refused << "getal buiten het bereik -2147483648 tot 2147483647";
        QTest::newRow("integer far too large") << "INTEGER" << "99999999999999999999" << refused << "getal buiten het bereik -2147483648 tot 2147483647";
        QTest::newRow("small integer too large") << "SMALLINT" << "32768" << refused << "getal buiten het bereik -32768 tot 32767";
        QTest::newRow("small integer smallest") << "SMALLINT" << "-32768" << whole(-32768) << "";
        // Amounts are scaled by 10000, whether the decimal mark is a comma or a point: 12,5
        // becomes 125000 and ,25 becomes 2500.
        QTest::newRow("money whole") << "CURRENCY" << "12" << whole(120000) << "";
        QTest::newRow("money comma") << "CURRENCY" << "12,5" << whole(125000) << "";
        QTest::newRow("money point") << "CURRENCY" << "12.5" << whole(125000) << "";
        QTest::newRow("money leading separator") << "CURRENCY" << ",25" << whole(2500) << "";
        QTest::newRow("money negative") << "CURRENCY" << "-0,0001" << whole(-1) << "";
        // A fifth decimal is rounded half to even: 0,00005 is 0,5 ten-thousandths and goes to 0,
        // while 0,00015 is 1,5 and goes to 2.
        QTest::newRow("money fifth decimal half to even") << "CURRENCY" << "0,00005" << whole(0) << "";
        QTest::newRow("money fifth decimal rounds up") << "CURRENCY" << "0,00015" << whole(2) << "";
        QTest::newRow("money grouping") << "CURRENCY"
                                        << "1.234,5" << whole(12345000) << "";
        QTest::newRow("money one group") << "CURRENCY"
                                         << "1.000" << whole(10000000) << "";
        // Grouping needs three digits after the point, so 1.23,5 is refused, as are an exponent
        // and two points with no comma.
        QTest::newRow("money misplaced group refused") << "CURRENCY"
                                                       << "1.23,5" << refused << "geen bedrag";
        QTest::newRow("money exponent refused") << "CURRENCY"
                                                << "1E+3" << refused << "geen bedrag";
        QTest::newRow("money two points refused") << "CURRENCY" << "1.234.5" << refused << "geen bedrag";
        // A leading euro symbol and blank are accepted.
        QTest::newRow("money with its symbol") << "CURRENCY" << "€ 12" << whole(120000) << "";
        QTest::newRow("money word") << "CURRENCY" << "twaalf" << refused << "geen bedrag";
        QTest::newRow("money whole units") << "CURRENCY"
                                           << "€ 12,-" << whole(120000) << "";
        QTest::newRow("money minus after") << "CURRENCY"
                                           << "12,50-" << refused << "geen bedrag";
        QTest::newRow("money two signs") << "CURRENCY"
                                         << "--5" << refused << "geen bedrag";
        // 99999999999999999 times 10000 is about 1e21, above the 64-bit limit of about 9.22e18, so
        // the amount is refused.
        QTest::newRow("money too large") << "CURRENCY" << "99999999999999999" << refused << "bedrag te groot";
        // Yes/no accepts the Dutch and English words in any case, plus 1 and 0, with surrounding
        // blanks.
        QTest::newRow("yes: Waar") << "YESNO" << "Waar" << whole(1) << "";
        QTest::newRow("yes: TRUE") << "YESNO" << "TRUE" << whole(1) << "";
        QTest::newRow("yes: 1") << "YESNO" << "1" << whole(1) << "";
        QTest::newRow("no: onwaar") << "YESNO" << "onwaar" << whole(0) << "";
        QTest::newRow("no: False") << "YESNO" << "False" << whole(0) << "";
        QTest::newRow("no: 0") << "YESNO" << " 0 " << whole(0) << "";
        QTest::newRow("yes/no other word") << "YESNO" << "ja" << refused << "geen Ja/Nee-waarde (Waar, Onwaar, True, False, 1 of 0)";
        // Doubles take a comma or a point as decimal mark, and an exponent.
        QTest::newRow("double comma") << "DOUBLE" << "21,5" << QVariant(21.5) << "";
        QTest::newRow("double point") << "DOUBLE" << "21.5" << QVariant(21.5) << "";
        QTest::newRow("double exponent") << "DOUBLE" << "1,5E-05" << QVariant(1.5e-05) << "";
        QTest::newRow("double word") << "DOUBLE" << "NaN" << refused << "geen getal";
        // 1E+999 overflows a double, and 1E+39 is above the largest float, about 3.4e38, so SINGLE
        // refuses it.
        QTest::newRow("double infinite") << "DOUBLE" << "1E+999" << refused << "getal te groot";
        QTest::newRow("single too large") << "SINGLE" << "1E+39" << refused << "getal te groot";
        // Days and months may have one or two digits; the stored form "yyyy-MM-dd hh:mm" is
        // accepted too and gains zero seconds.
        QTest::newRow("date regional") << "DATETIME" << "07-03-2026" << QVariant(QStringLiteral("2026-03-07 00:00:00")) << "";
        QTest::newRow("date short digits") << "DATETIME" << "7-3-2026" << QVariant(QStringLiteral("2026-03-07 00:00:00")) << "";
        QTest::newRow("date with time") << "DATETIME" << "07-03-2026 14:05:09" << QVariant(QStringLiteral("2026-03-07 14:05:09")) << "";
        QTest::newRow("date stored form") << "DATETIME" << "2026-03-07 14:05" << QVariant(QStringLiteral("2026-03-07 14:05:00")) << "";
        // 31 February, the year 99 and hour 25 are all refused with the same range message.
        QTest::newRow("date invalid") << "DATETIME" << "31-02-2026" << refused << "geen geldige datum (van 1-1-100 tot 31-12-9999)";
        QTest::newRow("date before 100") << "DATETIME" << "0099-12-31" << refused << "geen geldige datum (van 1-1-100 tot 31-12-9999)";
        QTest::newRow("date bad time") << "DATETIME" << "07-03-2026 25:00" << refused << "geen geldige datum (van 1-1-100 tot 31-12-9999)";
    }
    void reads()
    {
        QFETCH(QString, type);
        QFETCH(QString, field);
        QFETCH(QVariant, stored);
        QFETCH(QString, reason);
        QVariant value;
        QString why;
        const bool ok = CsvValue::fromText(column(type), field, value, why);
        QCOMPARE(why, reason);
        QCOMPARE(ok, stored.isValid());
        if (ok) {
            // The type is checked separately, so a value that compares equal but has the wrong
            // type still fails.
            QCOMPARE(value.typeId(), stored.typeId());
            QCOMPARE(value, stored);
        }
    }

    // What the export writes, the import reads back as the same stored value.
    void writtenTextReadsBack_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("stored");
        // -1234567891 ten-thousandths is -123456,7891; all four decimals must survive the trip.
        QTest::newRow("money") << "CURRENCY" << QVariant(qlonglong(-1234567891));
        // The INTEGER lower bound must pass back through the range check.
        QTest::newRow("integer") << "INTEGER" << QVariant(qlonglong(-2147483648LL));
        QTest::newRow("yes") << "YESNO" << QVariant(qlonglong(1));
        QTest::newRow("no") << "YESNO" << QVariant(qlonglong(0));
        // 0.1 and 1.25e-7 need enough digits when written to read back as the same double.
        QTest::newRow("double") << "DOUBLE" << QVariant(0.1);
        QTest::newRow("tiny double") << "DOUBLE" << QVariant(1.25e-7);
        QTest::newRow("date") << "DATETIME" << QVariant(QStringLiteral("2026-12-31 23:59:58"));
        // The earliest allowed date at midnight is written without its time and must read back
        // with 00:00:00.
        QTest::newRow("midnight") << "DATETIME" << QVariant(QStringLiteral("0100-01-01 00:00:00"));
    }
    void writtenTextReadsBack()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, stored);
        QVariant value;
        QString why;
        // On failure the reason from fromText is shown as the message.
        QVERIFY2(CsvValue::fromText(column(type), CsvValue::toText(columnKind(type), stored), value, why), qPrintable(why));
        QCOMPARE(value, stored);
    }
};

QTEST_GUILESS_MAIN(tst_CsvValue)
#include "tst_CsvValue.moc"
