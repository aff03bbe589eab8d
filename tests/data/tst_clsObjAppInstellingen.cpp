// The start-up database check and the schema upgrade, on real files.
#include "data/Connection.h"
#include "data/SchemaFile.h"
#include "data/clsObjAppInstellingen.h"
#include "support/FakeMessageService.h"
#include "support/OldSchema.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSqlQuery>
#include <QtTest>

namespace {
struct Column {
    QString type;
    int notNull = -1;
    QString defaultValue;
};

// Each field comes from its own scalar query on the table and column passed in.
Column columnOf(const TestDatabase& db, const QString& table, const QString& column)
{
    Column c;
    c.type = db.scalar(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ?"), {table, column}).toString();
    // If the column does not exist the query finds no row, and toInt() on the empty result gives
    // 0.
    c.notNull = db.scalar(QStringLiteral("SELECT \"notnull\" FROM pragma_table_info(?) WHERE name = ?"), {table, column}).toInt();
    c.defaultValue = db.scalar(QStringLiteral("SELECT dflt_value FROM pragma_table_info(?) WHERE name = ?"), {table, column}).toString();
    return c;
}
} // namespace

class tst_clsObjAppInstellingen : public QObject {
    Q_OBJECT
private slots:
    void missingFileGivesFalseAndNothingElse()
    {
        FakeMessageService messages;
        TestDatabase db(false);
        // For a file that does not exist, the check returns false, shows no message, does not
        // create the file and leaves the shared connection closed.
        QVERIFY(!clsObjAppInstellingen().DatabaseNietOpAlleenLezen());
        QVERIFY(messages.calls.isEmpty());
        QVERIFY(!QFile::exists(db.path()));
        QVERIFY(!gobjConnectie().isOpen());
    }

    void readOnlyFileBecomesWritable()
    {
        FakeMessageService messages;
        TestDatabase db;
        // Every write bit is removed, leaving read bits for owner, group and others.
        QVERIFY(QFile::setPermissions(db.path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        // The check returns true and gives the owner write permission back. The read bits checked
        // next must remain.
        QVERIFY(clsObjAppInstellingen().DatabaseNietOpAlleenLezen());
        const QFileDevice::Permissions permissions = QFile::permissions(db.path());
        QVERIFY(permissions & QFileDevice::WriteOwner);
        QVERIFY(permissions & QFileDevice::ReadOwner);
        QVERIFY(permissions & QFileDevice::ReadOther); // nothing else taken away

        // The program can write it now.
        gobjConnectie().open(db.path());
        gobjConnectie().write(QStringLiteral("UPDATE Instellingen SET Bedrijfsnaam = ?"), {QStringLiteral("Bakkerij")});
        gobjConnectie().close();
        QCOMPARE(db.scalar(QStringLiteral("SELECT Bedrijfsnaam FROM Instellingen")).toString(), QStringLiteral("Bakkerij"));
        QVERIFY(messages.calls.isEmpty());
    }

    void upgradeAddsBothColumnsToAnOldFileOnce()
    {
        FakeMessageService messages;
        TestDatabase db(false);
        const QString oldSchema = schemaWithoutUpgradeColumns();
        QVERIFY(!oldSchema.contains(QStringLiteral("GeenVoorraad")));
        QVERIFY(!oldSchema.contains(QStringLiteral("NoSound")));
        SchemaFile::createDatabase(db.path(), oldSchema);
        db.exec(QStringLiteral("INSERT INTO Artikel (Nummer, Voorraad, Zichtbaar) VALUES ('A1', 5, 1)"));
        // Before the upgrade the column is absent, so notNull reads 0 through the empty-result
        // rule of columnOf.
        QVERIFY(!columnOf(db, QStringLiteral("Artikel"), QStringLiteral("GeenVoorraad")).notNull);

        clsObjAppInstellingen().AanpassenDatabase();
        QVERIFY(gobjConnectie().isOpen()); // the upgrade opened the shared connection
        for (const auto& [table, column] : {std::pair{QStringLiteral("Artikel"), QStringLiteral("GeenVoorraad")},
                                            std::pair{QStringLiteral("Instellingen"), QStringLiteral("NoSound")}}) {
            const Column c = columnOf(db, table, column);
            // Both added columns are YESNO, NOT NULL and default 0. Because of the default, the
            // row inserted before the upgrade reads 0.
            QCOMPARE(c.type, QStringLiteral("YESNO"));
            QCOMPARE(c.notNull, 1);
            QCOMPARE(c.defaultValue, QStringLiteral("0"));
        }
        // Existing rows read 0, and the old data is untouched.
        QCOMPARE(db.scalar(QStringLiteral("SELECT GeenVoorraad FROM Artikel WHERE Nummer = 'A1'")).toInt(), 0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Voorraad FROM Artikel WHERE Nummer = 'A1'")).toInt(), 5);
        QCOMPARE(db.scalar(QStringLiteral("SELECT NoSound FROM Instellingen")).toInt(), 0);
        // FontName keeps its value from the old schema, which shows the upgrade added columns
        // without rebuilding the row.
        QCOMPARE(db.scalar(QStringLiteral("SELECT FontName FROM Instellingen")).toString(), QStringLiteral("Arial"));

        // The second run (the next start) changes nothing and shows nothing.
        const QByteArray before = db.bytes();
        const int columns = db.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('Artikel')")).toInt();
        clsObjAppInstellingen().AanpassenDatabase();
        // The second run leaves the file byte for byte as it was, so nothing is added again.
        QCOMPARE(db.bytes(), before);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('Artikel')")).toInt(), columns);
        QVERIFY(messages.calls.isEmpty());
    }

    void upgradeOfACurrentFileChangesNothing()
    {
        FakeMessageService messages;
        TestDatabase db;
        const QByteArray before = db.bytes();
        clsObjAppInstellingen().AanpassenDatabase();
        QCOMPARE(db.bytes(), before);
        QVERIFY(messages.calls.isEmpty());
    }

    // A file that is no database: the connection's own message once per
    // column, and the upgrade itself raises nothing.
    void upgradeOfAFileThatIsNoDatabaseOnlyReports()
    {
        FakeMessageService messages;
        TestDatabase db(false);
        QFile file(db.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        // The check returns true for this file, which exists but is no database.
        QVERIFY(clsObjAppInstellingen().DatabaseNietOpAlleenLezen());
        clsObjAppInstellingen().AanpassenDatabase();
        QCOMPARE(messages.calls.size(), 2);
        for (const auto& call : messages.calls)
            QVERIFY2(call.text.contains(QStringLiteral("MaakConnectie")), qPrintable(call.text));
        // After the two reported failures the shared connection is left closed.
        QVERIFY(!gobjConnectie().isOpen());
    }
};

QTEST_GUILESS_MAIN(tst_clsObjAppInstellingen)
#include "tst_clsObjAppInstellingen.moc"
