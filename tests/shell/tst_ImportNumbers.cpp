// The import reads its numbers by the program's one rule for typed numbers,
// as the boxes do: every whole-number column of the tables a file can be
// imported into (found by its declared kind), and the signs and the ",-"
// form in a price; each value read back from the database. Keys and article
// numbers at the 32-bit limit: a row whose key would leave no room for the
// next is refused, and after every import that is stored a new row saves.
#include "data/NextNumber.h"
#include "data/clsObjArtikel.h"
#include "data/clsObjKlant.h"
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

    // The key the database gives each row (after a restore whose counter
    // stands at the limit, say): refused, naming the line, when it leaves no
    // room for the next, and the table read back unchanged; otherwise the
    // rows are stored and a new customer or article saves after them. A key
    // in an exported file is never stored, and an article number past 32
    // bits is a text that "Nieuw" counts on from.
    void keysAtTheLimit_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<qint64>("counter"); // the table's key counter; -1: none
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // empty: stored
        QTest::addColumn<qint64>("nextKey"); // the key of the new row that saves afterwards
        QTest::addColumn<QString>("nextNumber"); // the number "Nieuw" proposes for an article
        const QString refused = QStringLiteral("Regel %1: %2: de nieuwe rij zou sleutel %3 krijgen, hoger dan de "
                                               "grootste sleutel die ruimte laat voor een volgende rij (2147483646)");
        QTest::newRow("customers at 2147483647") << "Klant" << qint64(2147483647) << QByteArray("1;Janssen\r\n")
                                                 << refused.arg(1).arg("KlantID").arg(2147483648LL) << qint64(0) << "";
        QTest::newRow("articles at 2147483647") << "Artikel" << qint64(2147483647) << QByteArray("A1;Pen\r\n")
                                                << refused.arg(1).arg("ArtikelID").arg(2147483648LL) << qint64(0) << "";
        QTest::newRow("customers at 2147483646") << "Klant" << qint64(2147483646) << QByteArray("1;Janssen\r\n")
                                                 << refused.arg(1).arg("KlantID").arg(2147483647) << qint64(0) << "";
        QTest::newRow("second line at 2147483647")
            << "Klant" << qint64(2147483645) << QByteArray("1;Janssen\r\n2;Pietersen\r\n")
            << refused.arg(2).arg("KlantID").arg(2147483647) << qint64(0) << "";
        QTest::newRow("customers at 2147483645") << "Klant" << qint64(2147483645) << QByteArray("1;Janssen\r\n") << ""
                                                 << qint64(2147483647) << "";
        QTest::newRow("articles at 2147483645") << "Artikel" << qint64(2147483645) << QByteArray("A1;Pen\r\n") << ""
                                                << qint64(2147483647) << "1";
        QTest::newRow("an exported file's key is not stored")
            << "Klant" << qint64(-1)
            << QByteArray("KlantID;DebiteurNummer;Bedrijfsnaam;Email;Fax;Voorletters;Tussenvoegsel;Achternaam;Adres;"
                          "Plaats;Land;Postcode;Telefoon;Zichtbaar;BTW;Dhr;Extra\r\n"
                          "99999999999;1;Janssen;;;;;;;;;;;Waar;Onwaar;Waar;\r\n")
            << "" << qint64(2) << "";
        QTest::newRow("article number 2147483647") << "Artikel" << qint64(-1) << QByteArray("2147483647;Pen\r\n") << ""
                                                   << qint64(2) << "2147483648";
        QTest::newRow("article number of 20 digits")
            << "Artikel" << qint64(-1) << QByteArray("99999999999999999999;Pen\r\n") << "" << qint64(2)
            << "100000000000000000000";
    }
    void keysAtTheLimit()
    {
        QFETCH(QString, table);
        QFETCH(qint64, counter);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(qint64, nextKey);
        QFETCH(QString, nextNumber);
        TestDatabase db;
        if (counter >= 0) db.exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"), {table, counter});
        const QString everything = QStringLiteral("SELECT (SELECT group_concat(quote(seq)) FROM sqlite_sequence WHERE name "
                                                  "= '%1') || '/' || (SELECT count(*) FROM %1)")
                                       .arg(table);
        const QString before = db.scalar(everything).toString();
        QTemporaryDir source;
        const QString file = source.filePath(QStringLiteral("import.csv"));
        QVERIFY(writeFileBytes(file, bytes));
        clsXport xport;
        const bool stored = xport.Mport(table, file);
        QCOMPARE(xport.Reden(), reason);
        QCOMPARE(stored, reason.isEmpty());
        if (!stored) {
            QCOMPARE(db.scalar(everything).toString(), before);
            return;
        }
        // The next row, as the editors store it, saves and reads back.
        if (table == QLatin1String("Klant")) {
            clsObjKlant klant;
            klant.setBedrijfsnaam(QStringLiteral("Nieuw"));
            klant.Opslaan();
            QCOMPARE(qint64(klant.KlantID()), nextKey);
        } else {
            clsObjArtikel artikel;
            const QString proposed = NextNumber::forTable(QStringLiteral("Artikel"));
            QCOMPARE(proposed, nextNumber);
            artikel.setNummer(proposed);
            artikel.Opslaan();
            QCOMPARE(qint64(artikel.artikelID()), nextKey);
        }
        const QString key = table == QLatin1String("Klant") ? QStringLiteral("KlantID") : QStringLiteral("ArtikelID");
        QCOMPARE(db.scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(key, table)).toLongLong(), nextKey);
    }
};

QTEST_GUILESS_MAIN(tst_ImportNumbers)
#include "tst_ImportNumbers.moc"
