// The import reads its numbers by the program's one rule for typed numbers,
// as the boxes do: every whole-number column of the tables a file can be
// imported into (found by its declared kind), and the signs and the ",-"
// form in a price; each value read back from the database.
#include "shell/clsXport.h"
#include "support/FileBytes.h"
#include "support/SignedNumberCases.h"
#include "support/TestDatabase.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Column {
    QString table;
    QString name;
    int field = 0; // its place in a line of the file, which has no key
    int fields = 0; // the columns of a line
};

// The whole-number columns (declared INTEGER or SMALLINT, the key left out)
// of the tables the import fills.
QList<Column> declaredWholeNumberColumns(const TestDatabase& db)
{
    QList<Column> found;
    for (const QString& table : {QStringLiteral("Artikel"), QStringLiteral("Klant")}) {
        const QStringList declared = db.scalar(QStringLiteral("SELECT group_concat(type, ',') FROM "
                                                              "(SELECT type FROM pragma_table_info(?) WHERE pk = 0 "
                                                              "ORDER BY cid)"),
                                           {table})
                                         .toString()
                                         .split(u',');
        const QStringList names = db.scalar(QStringLiteral("SELECT group_concat(name, ',') FROM "
                                                           "(SELECT name FROM pragma_table_info(?) WHERE pk = 0 "
                                                           "ORDER BY cid)"),
                                        {table})
                                      .toString()
                                      .split(u',');
        for (int i = 0; i < declared.size(); ++i)
            if (declared.at(i) == QLatin1String("INTEGER") || declared.at(i) == QLatin1String("SMALLINT"))
                found.append({table, names.at(i), i, int(declared.size())});
    }
    return found;
}

// Imports one line with the text in the column's field (the other fields
// empty but a name); the refusal's reason, empty when the line was stored.
QString importField(const Column& column, const QString& text)
{
    QStringList fields(column.fields, QString());
    // A line names its article (a number of its own) or customer.
    if (column.table == QLatin1String("Artikel"))
        fields[0] = column.name;
    else
        fields[1] = QStringLiteral("Bakker");
    fields[column.field] = text;
    QTemporaryDir source;
    const QString file = source.filePath(QStringLiteral("import.csv"));
    if (!writeFileBytes(file, fields.join(u';').toUtf8() + "\r\n")) return QStringLiteral("(niet geschreven)");
    clsXport xport;
    return xport.Mport(column.table, file) ? QString() : xport.Reden();
}

} // namespace

class tst_ImportNumbers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    // "1.000" in a stock is a thousand, as in the stock box; a fraction is
    // refused with the line and the column, and nothing is stored.
    void wholeNumberColumns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("stored"); // invalid when refused
        QTest::newRow("one group") << "1.000" << QVariant(1000);
        QTest::newRow("one group, two leading digits") << "12.500" << QVariant(12500);
        QTest::newRow("grouped with zero decimals") << "1.000,00" << QVariant(1000);
        QTest::newRow("negative grouped") << "-2.000" << QVariant(-2000);
        QTest::newRow("whole units") << "12,-" << QVariant(12);
        QTest::newRow("point as decimal point") << "1.5" << QVariant();
        QTest::newRow("decimals") << "2,5" << QVariant();
        QTest::newRow("minus after") << "12-" << QVariant();
    }
    void wholeNumberColumns()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, stored);
        TestDatabase db;
        const QList<Column> columns = declaredWholeNumberColumns(db);
        QStringList names;
        for (const Column& column : columns) names << column.table + u'.' + column.name;
        QCOMPARE(names, (QStringList {"Artikel.Voorraad", "Artikel.BTWTarief", "Klant.DebiteurNummer"}));
        for (const Column& column : columns) {
            const QString count = QStringLiteral("SELECT count(*) FROM %1").arg(column.table);
            const int before = db.scalar(count).toInt();
            const QString reason = importField(column, text);
            if (!stored.isValid()) {
                QCOMPARE(reason, QStringLiteral("Regel 1: %1: geen geheel getal").arg(column.name));
                QCOMPARE(db.scalar(count).toInt(), before);
                continue;
            }
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
            const QVariant read = db.scalar(
                QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid DESC LIMIT 1").arg(column.name, column.table));
            QCOMPARE(read.toInt(), stored.toInt());
        }
    }

    // Signs and whole units in a price, read back as stored amounts.
    void signsInAPrice_data() { SignedNumberCases::addRows(); }
    void signsInAPrice()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QFETCH(qint64, value);
        TestDatabase db;
        // Nummer;Omschrijving;Eenheid;Voorraad;Prijs
        const Column prijs {QStringLiteral("Artikel"), QStringLiteral("Prijs"), 4, 5};
        const QString reason = importField(prijs, text);
        const QVariant stored = db.scalar(QStringLiteral("SELECT Prijs FROM Artikel"));
        if (refused) {
            QCOMPARE(reason, QStringLiteral("Regel 1: Prijs: geen bedrag"));
            QVERIFY(!stored.isValid());
        } else {
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
            QCOMPARE(stored.toLongLong(), value * 10000);
        }
    }
};

QTEST_GUILESS_MAIN(tst_ImportNumbers)
#include "tst_ImportNumbers.moc"
