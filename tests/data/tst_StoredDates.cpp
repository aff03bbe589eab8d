// Dates in the database: every date the program stores reads back as the
// same calendar date and clock time, and one it cannot store is refused
// before anything is written. Runs in a time zone with daylight saving.
#include "data/RecordSet.h"
#include "data/clsObjFactuur.h"
#include "platform/AppError.h"
#include "support/InvoiceFixture.h"
#include "support/TestDatabase.h"

#include <QtTest>

#include <ctime>

using namespace InvoiceFixture;

// Runs in three phases, with initTestCase first because every later row depends on the zone it
// sets. savedDateReadsBack saves an invoice with an edge-case date and checks three things: the
// exact text in Factuur.Datum, the date and clock time after OphalenLijst, and the text after an
// unchanged Bijwerken. dateThatCannotBeStoredIsRefused expects AppError::Overflow for each
// unstorable date, with no row inserted and no column of an existing row changed. storedTexts
// calls RecordSet::dateFromStored directly and expects either a UTC value or ok set to false.
class tst_StoredDates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void savedDateReadsBack_data();
    void savedDateReadsBack();
    void dateThatCannotBeStoredIsRefused_data();
    void dateThatCannotBeStoredIsRefused();
    void storedTexts_data();
    void storedTexts();
};

void tst_StoredDates::initTestCase()
{
    // Clocks go from 02:00 to 03:00 on 31 March 2024 here.
    qputenv("TZ", "Europe/Amsterdam");
    // The C runtime only picks up the changed TZ variable after tzset(). Without it, local-time
    // conversions would still use the machine's own zone.
    tzset();
    // Fails the run unless 02:30 on the day of the spring change is a gap in local time. That
    // proves the zone took effect, so the skipped-hour rows really test a nonexistent local time.
    QVERIFY(!QDateTime(QDate(2024, 3, 31), QTime(2, 30)).isValid());
}

void tst_StoredDates::savedDateReadsBack_data()
{
    QTest::addColumn<QDateTime>("datum");
    QTest::addColumn<QString>("stored");
    // 2024 is a leap year, and the time is two seconds before midnight, so any shift by a day or
    // an hour would change the text.
    QTest::newRow("ordinary") << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)) << "2024-02-29 23:59:58";
    // This value is the one initTestCase showed to be invalid. The row requires its calendar
    // fields to be stored as written anyway, not moved to 03:30.
    QTest::newRow("hour that daylight saving skips")
        << QDateTime(QDate(2024, 3, 31), QTime(2, 30)) << "2024-03-31 02:30:00";
    // 02:30 on 27 October occurs once at UTC+2 and once at UTC+1. The stored text has no offset,
    // so both readings must give the same text.
    QTest::newRow("hour that comes twice") << QDateTime(QDate(2024, 10, 27), QTime(2, 30)) << "2024-10-27 02:30:00";
    // Together with row 47, this marks the storable range 0100 through 9999. Years 99 and 10000
    // are in the refused rows.
    QTest::newRow("first date") << QDateTime(QDate(100, 1, 1), QTime(0, 0)) << "0100-01-01 00:00:00";
    QTest::newRow("last date") << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)) << "9999-12-31 23:59:59";
    // In Amsterdam this moment is 01:30 on 2 June (UTC+2). The expected text keeps 23:30 on 1
    // June, so the clock fields are stored without conversion to local time.
    QTest::newRow("in UTC, not converted")
        << QDateTime(QDate(2025, 6, 1), QTime(23, 30), Qt::UTC) << "2025-06-01 23:30:00";
    QTest::newRow("empty invoice date") << clsObjFactuur::zeroDate() << "1899-12-30 00:00:00";
}

void tst_StoredDates::savedDateReadsBack()
{
    QFETCH(QDateTime, datum);
    QFETCH(QString, stored);
    TestDatabase db;
    clsObjFactuur factuur;
    factuur.setKlant(loadCustomer(addCustomer(db, QStringLiteral("Jansen"))));
    factuur.setDatum(datum);
    factuur.Opslaan();
    // Datum is compared as text, so the stored form itself is fixed: four-digit year, then
    // space-separated date and time.
    QCOMPARE(db.scalar(QStringLiteral("SELECT Datum FROM Factuur")).toString(), stored);

    // The invoice list loads, with the date and clock time as saved.
    const auto list = clsObjFactuur().OphalenLijst(QString());
    QCOMPARE(list.size(), 1);
    const QDateTime loaded = list.first()->Datum();
    QVERIFY(loaded.isValid());
    // The date and time are compared apart, not the whole QDateTime, because dateFromStored
    // returns UTC values while datum is mostly local.
    QCOMPARE(loaded.date(), datum.date());
    QCOMPARE(loaded.time(), datum.time());

    // Saved again unchanged, it stays the same text.
    list.first()->setKlant(loadCustomer(list.first()->KlantID()));
    list.first()->Bijwerken();
    // A load followed by a save must not change the text. For the skipped hour it stays 02:30
    // instead of being normalised.
    QCOMPARE(db.scalar(QStringLiteral("SELECT Datum FROM Factuur")).toString(), stored);
}

void tst_StoredDates::dateThatCannotBeStoredIsRefused_data()
{
    QTest::addColumn<QDateTime>("datum");
    QTest::newRow("no date") << QDateTime();
    // 2023 is not a leap year, so this QDate is itself invalid.
    QTest::newRow("invalid day") << QDateTime(QDate(2023, 2, 29), QTime(12, 0));
    QTest::newRow("year 10000") << QDateTime(QDate(10000, 1, 1), QTime(0, 0));
    QTest::newRow("year 99") << QDateTime(QDate(99, 12, 31), QTime(23, 59, 59));
    QTest::newRow("before the common era") << QDateTime(QDate(-1, 6, 1), QTime(0, 0));
}

void tst_StoredDates::dateThatCannotBeStoredIsRefused()
{
    QFETCH(QDateTime, datum);
    TestDatabase db;
    const auto klant = loadCustomer(addCustomer(db, QStringLiteral("Jansen")));

    clsObjFactuur nieuw;
    nieuw.setKlant(klant);
    nieuw.setDatum(datum);
    try {
        nieuw.Opslaan();
        QFAIL("the date was stored");
    } catch (const AppError& error) {
        // Every refused row, whether invalid or out of range, must give the same error number.
        QCOMPARE(error.Number(), long(AppError::Overflow));
    }
    // A refused insert leaves the object without a key, as well as without a row.
    QCOMPARE(nieuw.FactuurId(), 0);
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Factuur")).toInt(), 0);

    // An update leaves the stored row as it was.
    clsObjFactuur bestaand;
    bestaand.setKlant(klant);
    bestaand.setNummer(QStringLiteral("1"));
    bestaand.setDatum(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
    bestaand.Opslaan();
    // The number is changed together with the bad date. Finding "1" afterwards proves the whole
    // update was refused, not just the date column.
    bestaand.setNummer(QStringLiteral("2"));
    bestaand.setDatum(datum);
    QVERIFY_THROWS_EXCEPTION(AppError, bestaand.Bijwerken());
    QCOMPARE(db.scalar(QStringLiteral("SELECT Nummer || ' ' || Datum FROM Factuur")).toString(),
        QStringLiteral("1 2024-05-01 09:00:00"));
    // The untouched row still loads, so the refused update left nothing unreadable behind.
    QCOMPARE(clsObjFactuur().OphalenLijst(QString()).size(), 1);
}

void tst_StoredDates::storedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected"); // invalid: not a stored date
    const QDateTime none;
    QTest::newRow("date and time") << "2024-02-29 23:59:58"
                                   << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58), Qt::UTC);
    QTest::newRow("date alone") << "2024-02-29" << QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::UTC);
    // This time is readable even though it is skipped locally, because UTC has no gap.
    QTest::newRow("skipped hour") << "2024-03-31 02:30:00" << QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC);
    QTest::newRow("first date") << "0100-01-01 00:00:00" << QDateTime(QDate(100, 1, 1), QTime(0, 0), Qt::UTC);
    QTest::newRow("empty") << "" << none;
    QTest::newRow("no such day") << "2023-02-29 10:00:00" << none;
    // Rows from here on require a strict form: exactly four ASCII digits for the year, two-digit
    // fields, a space rather than 'T', and no year 0 or hour 24.
    QTest::newRow("hour 24") << "2024-01-01 24:00:00" << none;
    QTest::newRow("five-digit year") << "10000-01-01 00:00:00" << none;
    QTest::newRow("year 0") << "0000-01-01 00:00:00" << none;
    QTest::newRow("one-digit month") << "2024-1-01 00:00:00" << none;
    QTest::newRow("letters") << "abcd-01-01 00:00:00" << none;
    QTest::newRow("sign in the month") << "2024--1-01" << none;
    QTest::newRow("ISO T") << "2024-01-01T10:00:00" << none;
    QTest::newRow("other digits") << QString::fromUtf8("٢٠٢٤-01-01") << none;
}

void tst_StoredDates::storedTexts()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    // ok starts as true, so a false result proves that dateFromStored itself cleared it.
    bool ok = true;
    const QDateTime read = RecordSet::dateFromStored(text, &ok);
    QCOMPARE(ok, expected.isValid());
    QCOMPARE(read, expected);
    if (ok) QCOMPARE(read.timeSpec(), Qt::UTC);
}

QTEST_GUILESS_MAIN(tst_StoredDates)
#include "tst_StoredDates.moc"
