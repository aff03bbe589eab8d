/*
 * Tests the fresh database each TestDatabase provides. It checks that the sqlite3 shell can list
 * its tables, that it holds the starting rows and declared column kinds, and that values which
 * don't fit are refused with an exception. It also checks that the FactuurNummerWaarde index and
 * the schema upgrade's statement both end with NextNumber::digitsOnlyCondition, and that this SQL
 * condition agrees with DigitText::isDigitsOnly on each sample. Each test makes its own
 * TestDatabase, so the tests share no state and need no order.
 */
#include "data/NextNumber.h"
#include "data/SchemaFile.h"
#include "platform/AppError.h"
#include "platform/DigitText.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QTest>

class tst_SchemaFile : public QObject {
    Q_OBJECT
private slots:
    void freshDatabaseOpensInTheSqliteShell()
    {
        TestDatabase db;
        QProcess shell;
        // The shell is started by bare name, so it is found on the PATH; exit code 0 within ten
        // seconds shows it could open the file.
        shell.start(QStringLiteral("sqlite3"), {db.path(), QStringLiteral(".tables")});
        QVERIFY(shell.waitForFinished(10000));
        QCOMPARE(shell.exitCode(), 0);
        // The split is on any run of whitespace because ".tables" prints names in padded columns.
        const QStringList tables = QString::fromUtf8(shell.readAllStandardOutput()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const char* table : {"Artikel", "Klant", "BTW", "Instellingen", "Factuur", "ArtikelPerFactuur"})
            QVERIFY2(tables.contains(QString::fromLatin1(table)), table);
    }

    void freshDatabaseHoldsTheStartingRows()
    {
        TestDatabase db;
        QCOMPARE(db.scalar("SELECT count(*) FROM Instellingen").toInt(), 1);
        // Joining nine settings into one text compares them in one step: BetaalTermijn 30,
        // Sjabloon 0 and so on, ending with FontName Arial, FontSize 10 and NoSound 0.
        QCOMPARE(db.scalar("SELECT BetaalTermijn || '/' || Sjabloon || '/' || MargeLinks || '/' || MargeBoven || '/' || "
                           "MargeFactuurBoven || '/' || MargeFactuurOnder || '/' || FontName || '/' || FontSize || '/' || NoSound "
                           "FROM Instellingen").toString(),
                 QStringLiteral("30/0/55/40/0/0/Arial/10/0"));
        QCOMPARE(db.scalar("SELECT Bedrijfsnaam FROM Instellingen").toString(), QString());
        QCOMPARE(db.scalar("SELECT count(*) FROM BTW WHERE Zichtbaar = 1").toInt(), 1);
        QCOMPARE(db.scalar("SELECT BTW1 || '/' || BTW2 FROM BTW").toString(), QStringLiteral("21.0/9.0"));
        // The highest cid is the last column declared, so Extra must be Klant's last column.
        QCOMPARE(db.scalar("SELECT name FROM pragma_table_info('Klant') ORDER BY cid DESC LIMIT 1").toString(),
                 QStringLiteral("Extra"));
        QCOMPARE(db.scalar("SELECT journal_mode FROM pragma_journal_mode").toString(), QStringLiteral("delete"));
    }

    void declaredKindsAreReadable()
    {
        TestDatabase db;
        QCOMPARE(db.scalar("SELECT type FROM pragma_table_info('Artikel') WHERE name = 'Prijs'").toString(), QStringLiteral("CURRENCY"));
        QCOMPARE(db.scalar("SELECT type FROM pragma_table_info('Artikel') WHERE name = 'Zichtbaar'").toString(), QStringLiteral("YESNO"));
        QCOMPARE(db.scalar("SELECT type FROM pragma_table_info('Factuur') WHERE name = 'Datum'").toString(), QStringLiteral("DATETIME"));
        QCOMPARE(db.scalar("SELECT type FROM pragma_table_info('Instellingen') WHERE name = 'Sjabloon'").toString(), QStringLiteral("SMALLINT"));
    }

    void databaseRefusesWhatDoesNotFit_data()
    {
        QTest::addColumn<QString>("statement");
        // 40000 is above 32767, the largest signed 16-bit value.
        QTest::newRow("16-bit overflow") << "UPDATE Instellingen SET Sjabloon = 40000";
        QTest::newRow("text in a number") << "UPDATE Instellingen SET MargeLinks = 'abc'";
        QTest::newRow("yes/no other than 0 or 1") << "INSERT INTO Artikel (Zichtbaar) VALUES (2)";
        QTest::newRow("money as a double") << "INSERT INTO Artikel (Prijs) VALUES (1.5)";
        QTest::newRow("too long") << "INSERT INTO Artikel (Nummer) VALUES (printf('%.60c', 'x'))";
    }
    void databaseRefusesWhatDoesNotFit()
    {
        QFETCH(QString, statement);
        TestDatabase db;
        // Only the exception type is checked, not which rule refused the statement.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, db.exec(statement));
    }

    // The statements that find invoice numbers by value take their condition
    // from NextNumber::digitsOnlyCondition; SQLite uses the partial index
    // only for the same text, so the index must be declared with it.
    void numberIndexHasTheDigitsOnlyCondition()
    {
        TestDatabase db;
        const QString declared
            = db.scalar("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = 'FactuurNummerWaarde'")
                  .toString();
        // The leading " WHERE " makes endsWith demand the index text end with exactly this
        // condition, character for character.
        const QString condition = QStringLiteral(" WHERE ") + QLatin1String(NextNumber::digitsOnlyCondition);
        QVERIFY2(declared.endsWith(condition), qPrintable(declared));
        // The trailing space in the prefix keeps out any statement for a longer name that merely
        // begins with FactuurNummerWaarde.
        QVERIFY2(
            SchemaFile::statementStartingWith(QStringLiteral("CREATE INDEX FactuurNummerWaarde ")).endsWith(condition),
            "the schema upgrade's statement");
    }

    // The SQL condition and the program's digits-only test keep the same
    // numbers.
    void digitsOnlyConditionIsTheDigitsOnlyTest_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("digitsOnly");
        QTest::newRow("digits") << "1" << true;
        QTest::newRow("leading zeros") << "007" << true;
        // Twenty digits are beyond 64 bits, yet they count: both tests look at characters, not a
        // parsed value.
        QTest::newRow("beyond 64 bits") << "12345678901234567890" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank before") << " 5" << false;
        QTest::newRow("blank after") << "5 " << false;
        QTest::newRow("letter") << "12a" << false;
        QTest::newRow("sign") << "-5" << false;
        QTest::newRow("decimal comma") << "1,5" << false;
        // The number is bound as a parameter, so GLOB's characters in it are data to match, not
        // pattern.
        QTest::newRow("GLOB's own characters") << "[0-9]*" << false;
        // Characters other than ASCII 0 to 9 that Unicode counts as digits must be refused by both
        // tests.
        QTest::newRow("Arabic-Indic digit") << "\u0663" << false;
        QTest::newRow("full-width digit") << "\uFF13" << false;
        QTest::newRow("superscript two") << "1\u00B2" << false;
    }
    void digitsOnlyConditionIsTheDigitsOnlyTest()
    {
        QFETCH(QString, number);
        QFETCH(bool, digitsOnly);
        TestDatabase db;
        // Selecting the number as a one-row table with a Nummer column lets the condition run
        // unchanged: a count of 1 means the row passed, 0 that it did not.
        const QString kept = QStringLiteral("SELECT count(*) FROM (SELECT ? AS Nummer) WHERE ")
            + QLatin1String(NextNumber::digitsOnlyCondition);
        QCOMPARE(db.scalar(kept, {number}).toInt() == 1, digitsOnly);
        QCOMPARE(DigitText::isDigitsOnly(number), digitsOnly);
    }

    void neverOverwritesAFile()
    {
        TestDatabase db;
        db.exec("UPDATE Instellingen SET Bedrijfsnaam = 'Mijn bedrijf'");
        // The unchanged Bedrijfsnaam afterwards shows the refused call left the existing file as
        // it was.
        QVERIFY_THROWS_EXCEPTION(AppError, SchemaFile::createDatabase(db.path()));
        QCOMPARE(db.scalar("SELECT Bedrijfsnaam FROM Instellingen").toString(), QStringLiteral("Mijn bedrijf"));
    }
};

QTEST_GUILESS_MAIN(tst_SchemaFile)
#include "tst_SchemaFile.moc"
