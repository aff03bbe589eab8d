// The rows a report runs over: money and date columns become amounts and
// dates read as the entities read them, whatever the file stores in them.
#include "data/Connection.h"
#include "data/clsDatabase.h"
#include "platform/AppError.h"
#include "shell/ReportRows.h"
#include "support/TestDatabase.h"

#include <QtTest>

class tst_ReportRows : public QObject {
    Q_OBJECT

private slots:
    // The Dutch locale makes the comma the decimal sign and the dot the grouping sign when money
    // text is read.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    void cellsByDeclaredKind_data();
    void cellsByDeclaredKind();
};

// Each row selects one stored value under the name of a real column of Artikel or Factuur, so that
// column's declared kind decides the conversion. Money is compared in raw units: 12,5 becomes
// 125000 and "1.234,50" becomes 12345000. Badly grouped text such as "1.23,50" is refused. Date
// text becomes a UTC QDateTime, text that is not a date stays text, and a plain text column keeps
// "12,5" as it is.
void tst_ReportRows::cellsByDeclaredKind_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected"); // invalid: refused
    const auto money = [](qint64 raw) { return QVariant::fromValue(Currency::fromRaw(raw)); };
    QTest::newRow("money integer") << "Prijs" << QVariant(qlonglong(125000)) << money(125000);
    QTest::newRow("money decimal number") << "Prijs" << QVariant(12.5) << money(125000);
    QTest::newRow("money text") << "TotaalPrijs" << QVariant("12,5") << money(125000);
    QTest::newRow("money grouped text") << "Prijs" << QVariant("1.234,50") << money(12345000);
    QTest::newRow("money misplaced group") << "Prijs" << QVariant("1.23,50") << QVariant();
    QTest::newRow("date") << "Datum" << QVariant("2024-03-31 02:30:00")
                          << QVariant(QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC));
    QTest::newRow("not a date stays text") << "Datum" << QVariant("morgen") << QVariant("morgen");
    QTest::newRow("plain text") << "Omschrijving" << QVariant("12,5") << QVariant("12,5");
}

void tst_ReportRows::cellsByDeclaredKind()
{
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);
    TestDatabase db;
    // The connection must be opened before gobjConnectie() can run the select.
    clsDatabase().MaakConnectie();
    // The value is bound, so the stored type follows the variant: an integer, a double or text.
    const RecordSet records = gobjConnectie().select(QStringLiteral("SELECT ? AS ") + column, {stored});
    const QStringList tables {QStringLiteral("Artikel"), QStringLiteral("Factuur")};
    // A refused cell makes fromRecordSet throw AppError for the whole set.
    if (!expected.isValid()) {
        QVERIFY_THROWS_EXCEPTION(AppError, ReportRows::fromRecordSet(records, tables));
        return;
    }
    const ReportRowSet rows = ReportRows::fromRecordSet(records, tables);
    // The types are compared first, since QVariant equality could convert between them and hide a
    // text cell where Currency is expected.
    QCOMPARE(rows.value(0, 0).typeId(), expected.typeId());
    QCOMPARE(rows.value(0, 0), expected);
}

QTEST_GUILESS_MAIN(tst_ReportRows)
#include "tst_ReportRows.moc"
