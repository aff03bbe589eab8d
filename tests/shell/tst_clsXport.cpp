// The CSV export of the tables and the invoice summary, and the import into
// a table: the bytes written, the overwrite question, failures that leave
// files and rows untouched, the fields each line stores, encodings, line
// ends and the round trip.
#include "data/Connection.h"
#include "platform/Regional.h"
#include "shell/clsXport.h"
#include "support/FakeMessageService.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

// The non-key columns of every row, in key order, with their stored kinds
// (texts quoted, numbers bare, NULL).
QStringList rows(const TestDatabase& db, const QString& table)
{
    const QString columns = table == QLatin1String("Artikel")
        ? QStringLiteral("Nummer, Omschrijving, Eenheid, Voorraad, Prijs, NegVoorToestaan, BTWTarief, Zichtbaar, GeenVoorraad")
        : QStringLiteral("DebiteurNummer, Bedrijfsnaam, Email, Fax, Voorletters, Tussenvoegsel, Achternaam, Adres, "
                         "Plaats, Land, Postcode, Telefoon, Zichtbaar, BTW, Dhr, Extra");
    QString quoted = columns;
    quoted.replace(QStringLiteral(", "), QStringLiteral(") || '|' || quote("));
    const QString rowsText =
        db.scalar(QStringLiteral("SELECT group_concat(r, char(30)) FROM (SELECT quote(%1) AS r FROM %2 ORDER BY rowid)")
                      .arg(quoted, table))
            .toString();
    return rowsText.isEmpty() ? QStringList() : rowsText.split(QChar(30));
}

void addCustomers(const TestDatabase& db)
{
    const QString insert = QStringLiteral(
        "INSERT INTO Klant (DebiteurNummer, Bedrijfsnaam, Email, Fax, Voorletters, Tussenvoegsel, Achternaam, Adres, "
        "Plaats, Land, Postcode, Telefoon, Zichtbaar, BTW, Dhr, Extra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    db.exec(insert, {1001, "Bakkerij De Vries; Zonen", "info@devries.nl", QVariant(), "J.", "de", "Vries",
                     "Dorpsstraat 1", "Utrecht", "Nederland", "1234 AB", "030-1234567", 1, 0, 1, QVariant()});
    db.exec(insert, {1002, QStringLiteral("Café Zoë"), "", "", "", "", "", "", "", "", "", "", 0, 1, 0, QVariant()});
}

} // namespace

class tst_clsXport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void exportsTheCustomers()
    {
        TestDatabase db;
        addCustomers(db);
        FakeMessageService messages;
        QTemporaryDir target;
        QString folder = target.path();
        QVERIFY(clsXport().Xport(QStringLiteral("klant"), QStringLiteral("csv"), folder, QString()));
        QCOMPARE(folder, target.path() + u'/');
        QCOMPARE(readFileBytes(target.filePath(QStringLiteral("klant.csv"))),
                 kBom
                     + QStringLiteral(
                           "KlantID;DebiteurNummer;Bedrijfsnaam;Email;Fax;Voorletters;Tussenvoegsel;Achternaam;Adres;"
                           "Plaats;Land;Postcode;Telefoon;Zichtbaar;BTW;Dhr;Extra\r\n"
                           "1;1001;\"Bakkerij De Vries; Zonen\";info@devries.nl;;J.;de;Vries;Dorpsstraat 1;Utrecht;"
                           "Nederland;1234 AB;030-1234567;Waar;Onwaar;Waar;\r\n"
                           "2;1002;Café Zoë;\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";Onwaar;Waar;Onwaar;\r\n")
                           .toUtf8());
        QVERIFY(messages.calls.isEmpty());
        // Nothing but the file itself is left in the folder.
        QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"klant.csv"});
    }

    void exportsTheArticlesByTheirKinds()
    {
        TestDatabase db;
        db.exec(QStringLiteral("INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Voorraad, Prijs, NegVoorToestaan, "
                               "BTWTarief, Zichtbaar, GeenVoorraad) VALUES ('0012', 'Pen \"blauw\"', 'stuk', -3, 125050, 1, 2, 1, 0)"));
        QTemporaryDir target;
        QString folder = target.path() + u'/';
        QVERIFY(clsXport().Xport(QStringLiteral("artikel"), QStringLiteral("csv"), folder, QString()));
        QCOMPARE(folder, target.path() + u'/');
        QCOMPARE(readFileBytes(target.filePath(QStringLiteral("artikel.csv"))),
                 kBom
                     + QByteArray("ArtikelID;Nummer;Omschrijving;Eenheid;Voorraad;Prijs;NegVoorToestaan;BTWTarief;"
                                  "Zichtbaar;GeenVoorraad\r\n"
                                  "1;0012;\"Pen \"\"blauw\"\"\";stuk;-3;12,505;Waar;2;Waar;Onwaar\r\n"));
    }

    void invoiceSummary_data()
    {
        QTest::addColumn<bool>("withInvoice");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty table: header and an empty line")
            << false << QByteArray("Nummer;Klantnaam;Datum;Totaalprijs;Totaalprijs ex. BTW\r\n\r\n");
        // The amounts in the regional currency format.
        QTest::newRow("one invoice")
            << true
            << (QStringLiteral("Nummer;Klantnaam;Datum;Totaalprijs;Totaalprijs ex. BTW\r\n"
                               "2026-001;\"Janssen; Zn\";07-03-2026;")
                + Regional::currencyText(Currency::fromRaw(12345000)) + u';'
                + Regional::currencyText(Currency::fromRaw(-100000)) + QStringLiteral("\r\n\r\n"))
                   .toUtf8();
    }
    void invoiceSummary()
    {
        QFETCH(bool, withInvoice);
        QFETCH(QByteArray, bytes);
        TestDatabase db;
        if (withInvoice)
            db.exec(QStringLiteral("INSERT INTO Factuur (Nummer, KlantId, Datum, Klantnaam, TotaalPrijs, TotaalPrijsExBTW, "
                                   "BTWId) VALUES ('2026-001', 1, '2026-03-07 00:00:00', 'Janssen; Zn', 12345000, -100000, 1)"));
        FakeMessageService messages;
        QTemporaryDir target;
        QString folder = target.path();
        QVERIFY(clsXport().Xport(QStringLiteral("FactArt"), QStringLiteral("csv"), folder, QString()));
        QCOMPARE(readFileBytes(target.filePath(QStringLiteral("FactArt.csv"))), kBom + bytes);
        QVERIFY(messages.calls.isEmpty());
    }

    // A declined question, an empty table and a failed export leave an
    // existing file as it was, and no other file behind.
    void existingFileIsReplacedOnlyByACompleteExport_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("exported");
        QTest::newRow("Yes replaces it") << "klant" << int(MessageService::Yes) << false << true;
        QTest::newRow("No keeps it") << "klant" << int(MessageService::No) << false << false;
        QTest::newRow("empty table keeps it") << "artikel" << int(MessageService::Yes) << false << false;
        QTest::newRow("failed write keeps it") << "klant" << int(MessageService::Yes) << true << false;
        QTest::newRow("missing table keeps it") << "Onbekend" << int(MessageService::Yes) << false << false;
    }
    void existingFileIsReplacedOnlyByACompleteExport()
    {
        QFETCH(QString, table);
        QFETCH(int, answer);
        QFETCH(bool, fullDisk);
        QFETCH(bool, exported);
        TestDatabase db;
        addCustomers(db);
        // Enough rows that the file outgrows the limit of a full disk below.
        db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                               "INSERT INTO Klant (Bedrijfsnaam) SELECT 'Klant met een lange naam' FROM n"));
        QTemporaryDir target;
        const QString fileName = target.filePath(table + QStringLiteral(".csv"));
        const QByteArray old("oud;bestand\r\n");
        QVERIFY(writeFileBytes(fileName, old));
        FakeMessageService messages;
        messages.answers << answer;
        QString folder = target.path();
        bool result = false;
        {
            FileSizeLimit limit(fullDisk ? 4096 : RLIM_INFINITY);
            result = clsXport().Xport(table, QStringLiteral("csv"), folder, QString());
        }
        QCOMPARE(result, exported);
        QCOMPARE(messages.calls.first().text,
                 QStringLiteral("Het bestand ") + fileName + QStringLiteral(" bestaat al. Verwijderen?"));
        QCOMPARE(messages.calls.first().title, QStringLiteral("Bestand verwijderen"));
        QCOMPARE(messages.calls.first().buttons, int(MessageService::YesNo));
        QCOMPARE(messages.calls.first().icon, int(MessageService::Question));
        if (exported) QVERIFY(readFileBytes(fileName).startsWith(kBom + "KlantID;"));
        else QCOMPARE(readFileBytes(fileName), old);
        QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(fileName).fileName()});
        // A failure of the export itself is shown with its cause.
        const bool failed = fullDisk || table == QLatin1String("Onbekend");
        QCOMPARE(messages.calls.size(), failed ? 2 : 1);
        if (failed)
            QVERIFY(messages.calls.last().text.startsWith(
                QStringLiteral("Er is een fout opgetreden tijdens het exporteren van de gegevens.\r\n\r\nError: ")));
    }

    void emptyTableWritesNoFile()
    {
        TestDatabase db;
        FakeMessageService messages;
        QTemporaryDir target;
        QString folder = target.path();
        QVERIFY(!clsXport().Xport(QStringLiteral("klant"), QStringLiteral("csv"), folder, QString()));
        QVERIFY(QDir(target.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(messages.calls.isEmpty());
    }

    // One line of a file into Artikel: the row stored, or the reason nothing was.
    void importLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("row");    // the stored row; empty when none
        QTest::addColumn<QString>("reason"); // empty when stored
        QTest::newRow("every column") << "A1;Pen;stuk;10;12;Waar;1;TRUE;onwaar"
                                      << "'A1'|'Pen'|'stuk'|10|120000|1|1|1|0" << "";
        QTest::newRow("empty fields take the defaults") << "A2;Pen;;;12,5;;;;" << "'A2'|'Pen'|NULL|NULL|125000|0|NULL|0|0" << "";
        QTest::newRow("two fields") << "A3;Pen" << "'A3'|'Pen'|NULL|NULL|NULL|0|NULL|0|0" << "";
        QTest::newRow("one field and an empty one") << "A4;" << "'A4'|NULL|NULL|NULL|NULL|0|NULL|0|0" << "";
        QTest::newRow("price with a point") << "A5;;;;1.5" << "'A5'|NULL|NULL|NULL|15000|0|NULL|0|0" << "";
        QTest::newRow("quoted empty is an empty text") << "\"\";\"\";\"\";\"\"" << "''|''|''|NULL|NULL|0|NULL|0|0" << "";
        QTest::newRow("number stays text") << "0012;x" << "'0012'|'x'|NULL|NULL|NULL|0|NULL|0|0" << "";
        QTest::newRow("quoted separator") << "\"A6;x\";Pen" << "'A6;x'|'Pen'|NULL|NULL|NULL|0|NULL|0|0" << "";
        QTest::newRow("stray quote is a character") << "A7 5\";Pen \"rood\"" << "'A7 5\"'|'Pen \"rood\"'|NULL|NULL|NULL|0|NULL|0|0" << "";
        QTest::newRow("line without separator is skipped") << "alleen tekst" << "" << "";
        QTest::newRow("empty line is skipped") << "" << "" << "";
        QTest::newRow("grouped price") << "A8;Pen;stuk;10;1.234,5" << "'A8'|'Pen'|'stuk'|10|12345000|0|NULL|0|0" << "";
        QTest::newRow("misplaced group in a price") << "A8;Pen;stuk;10;1.23,5" << "" << "Regel 1: Prijs: geen bedrag";
        QTest::newRow("text in a number") << "A9;Pen;stuk;tien" << "" << "Regel 1: Voorraad: geen geheel getal";
        QTest::newRow("other word for yes") << "A10;Pen;stuk;1;1;ja" << "" << "Regel 1: NegVoorToestaan: geen Ja/Nee-waarde (Waar, Onwaar, True, False, 1 of 0)";
        QTest::newRow("rate out of range") << "A11;Pen;stuk;1;1;1;40000" << "" << "Regel 1: BTWTarief: getal buiten het bereik -32768 tot 32767";
        QTest::newRow("text too long") << QString(51, u'x') + QStringLiteral(";Pen") << "" << "Regel 1: Nummer: tekst langer dan 50 tekens";
        QTest::newRow("one field too many") << "A12;Pen;stuk;1;1;1;1;1;1;extra" << "" << "Regel 1: veld 10: meer velden dan de 9 kolommen van Artikel";
        QTest::newRow("unclosed quote") << "\"A13;Pen" << "" << "Regel 1: Nummer: aanhalingsteken niet gesloten";
    }
    void importLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, row);
        QFETCH(QString, reason);
        TestDatabase db;
        QTemporaryDir source;
        const QString file = source.filePath(QStringLiteral("artikelen.csv"));
        QVERIFY(writeFileBytes(file, line.toUtf8() + "\r\n"));
        clsXport xport;
        QCOMPARE(xport.Mport(QStringLiteral("Artikel"), file), reason.isEmpty());
        QCOMPARE(xport.Reden(), reason);
        QCOMPARE(rows(db, QStringLiteral("Artikel")), row.isEmpty() ? QStringList() : QStringList{row});
    }

    void badFieldStoresNothingAndARetryNoDuplicates()
    {
        TestDatabase db;
        QTemporaryDir source;
        const QString file = source.filePath(QStringLiteral("klanten.txt"));
        QVERIFY(writeFileBytes(file, "1;Eerste\r\n2;Tweede\r\n3;Derde;;;;;;;;;;;ja\r\n"));
        clsXport xport;
        QVERIFY(!xport.Mport(QStringLiteral("Klant"), file));
        QCOMPARE(xport.Reden(), QStringLiteral("Regel 3: Zichtbaar: geen Ja/Nee-waarde (Waar, Onwaar, True, False, 1 of 0)"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Klant")).toInt(), 0);

        QVERIFY(writeFileBytes(file, "1;Eerste\r\n2;Tweede\r\n3;Derde;;;;;;;;;;;Waar\r\n"));
        QVERIFY(xport.Mport(QStringLiteral("Klant"), file));
        QVERIFY(xport.Reden().isEmpty());
        QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(Bedrijfsnaam || ':' || Zichtbaar, ',') FROM Klant")).toString(),
                 QStringLiteral("Eerste:0,Tweede:0,Derde:1"));
    }

    void missingFileOrTable()
    {
        TestDatabase db;
        QTemporaryDir source;
        clsXport xport;
        QVERIFY(!xport.Mport(QStringLiteral("Klant"), source.filePath(QStringLiteral("weg.csv"))));
        QVERIFY(xport.Reden().isEmpty());
        const QString file = source.filePath(QStringLiteral("a.csv"));
        QVERIFY(writeFileBytes(file, "a;b\r\n"));
        QVERIFY(!xport.Mport(QString(), file));
        QVERIFY(!xport.Mport(QStringLiteral("Onbekend"), file));
        QCOMPARE(xport.Reden(), QStringLiteral("De tabel Onbekend bestaat niet."));
        QVERIFY(!xport.Mport(QStringLiteral("Klant; DROP TABLE Klant"), file));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Klant")).toInt(), 0);
    }

    // Files from elsewhere: their encoding and line ends.
    void readsEncodingsAndLineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("stored");
        const QStringList cafe{"'Café'|'€ 5'", "'Zoë'|'b'"};
        QTest::newRow("Windows-1252") << QByteArray("x;Caf\xE9;\x80 5\r\ny;Zo\xEB;b\r\n") << cafe;
        QTest::newRow("UTF-8 without mark") << QByteArray("x;Caf\xC3\xA9;\xE2\x82\xAC 5\r\ny;Zo\xC3\xAB;b\r\n") << cafe;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBFx;Caf\xC3\xA9;\xE2\x82\xAC 5\ny;Zo\xC3\xAB;b") << cafe;
        QTest::newRow("CR only") << QByteArray("x;Caf\xC3\xA9;\xE2\x82\xAC 5\ry;Zo\xC3\xAB;b\r") << cafe;
        QTest::newRow("quoted CR LF and doubled quote")
            << QByteArray("x;\"Straat 1\r\nUtrecht\";\"zei \"\"ja\"\"\"\r\n")
            << QStringList{"'Straat 1\r\nUtrecht'|'zei \"ja\"'"};
    }
    void readsEncodingsAndLineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, stored);
        TestDatabase db;
        QTemporaryDir source;
        const QString file = source.filePath(QStringLiteral("artikelen.csv"));
        QVERIFY(writeFileBytes(file, bytes));
        clsXport xport;
        QVERIFY2(xport.Mport(QStringLiteral("Artikel"), file), qPrintable(xport.Reden()));
        QStringList seen;
        for (const QString& row : rows(db, QStringLiteral("Artikel"))) seen << row.section(u'|', 1, 2);
        QCOMPARE(seen, stored);
    }

    // What the export writes imports back as the same rows (new keys).
    void exportImportRoundTrip()
    {
        TestDatabase db;
        addCustomers(db);
        db.exec(QStringLiteral("INSERT INTO Klant (DebiteurNummer, Bedrijfsnaam, Adres, Extra, Zichtbaar) VALUES "
                               "(-7, ?, ?, ?, 1)"),
                {QStringLiteral("\"Aanhalingstekens\" & €"), QStringLiteral("Straat 1\r\nUtrecht"),
                 QStringLiteral("; \" \n")});
        const QStringList before = rows(db, QStringLiteral("Klant"));
        QTemporaryDir target;
        QString folder = target.path();
        QVERIFY(clsXport().Xport(QStringLiteral("klant"), QStringLiteral("csv"), folder, QString()));
        db.exec(QStringLiteral("DELETE FROM Klant"));

        clsXport xport;
        QVERIFY2(xport.Mport(QStringLiteral("Klant"), target.filePath(QStringLiteral("klant.csv"))), qPrintable(xport.Reden()));
        QCOMPARE(rows(db, QStringLiteral("Klant")), before);
        QCOMPARE(db.scalar(QStringLiteral("SELECT min(KlantID) FROM Klant")).toInt(), 4); // keys are never reused
    }

    void headerIsRecognisedInAnyCase()
    {
        TestDatabase db;
        QTemporaryDir source;
        const QString file = source.filePath(QStringLiteral("artikelen.csv"));
        QVERIFY(writeFileBytes(file, "\xEF\xBB\xBF" "artikelid;NUMMER;omschrijving;eenheid;voorraad;prijs;negvoortoestaan;btwtarief;"
                        "zichtbaar;geenvoorraad\r\n77;A1;Pen;stuk;1;2;Onwaar;1;Waar;Onwaar\r\n"));
        clsXport xport;
        QVERIFY2(xport.Mport(QStringLiteral("Artikel"), file), qPrintable(xport.Reden()));
        QCOMPARE(rows(db, QStringLiteral("Artikel")), QStringList{"'A1'|'Pen'|'stuk'|1|20000|0|1|1|0"});
        QCOMPARE(db.scalar(QStringLiteral("SELECT ArtikelID FROM Artikel")).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_clsXport)
#include "tst_clsXport.moc"
