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

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every export file starts with this byte-order mark, and import files are built with it to look
// exported.
const QByteArray kBom("\xEF\xBB\xBF");
// The refusal text when a file holds no line that could be stored.
const QString kNoLines = QStringLiteral("Er zijn geen regels gevonden om te importeren.");
// The header line an article export writes, key column first; tests prefix it to build import
// files that look exported.
const QByteArray kArticleHeader(
    "ArtikelID;Nummer;Omschrijving;Eenheid;Voorraad;Prijs;NegVoorToestaan;BTWTarief;Zichtbaar;GeenVoorraad");

// The bytes of a literal that holds NULs, without its closing NUL.
template <std::size_t N> QByteArray bytesOf(const char (&literal)[N])
{
    // N - 1 drops the literal's closing NUL; a length is needed because a plain char pointer would
    // stop at the first NUL inside.
    return QByteArray(literal, qsizetype(N - 1));
}

// A figure of this process's memory from /proc/self/status ("VmRSS:",
// "VmHWM:"), in kilobytes; -1 when it cannot be read.
long residentKilobytes(const char* field)
{
    // Returns -1 when the file cannot be opened (no /proc) or when no line starts with the field.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

QString notText(int line)
{
    // The line number is 1-based, as the rows that expect notText(1) and notText(2) show.
    return QStringLiteral("Het bestand is geen tekstbestand: regel %1 bevat tekens die in geen tekst voorkomen.")
        .arg(line);
}

// The non-key columns of every row, in key order, with their stored kinds
// (texts quoted, numbers bare, NULL).
QStringList rows(const TestDatabase& db, const QString& table)
{
    // The key column is left out so rows stored under new keys, as after a round trip, still
    // compare equal.
    const QString columns = table == QLatin1String("Artikel")
        ? QStringLiteral("Nummer, Omschrijving, Eenheid, Voorraad, Prijs, NegVoorToestaan, BTWTarief, Zichtbaar, GeenVoorraad")
        : QStringLiteral("DebiteurNummer, Bedrijfsnaam, Email, Fax, Voorletters, Tussenvoegsel, Achternaam, Adres, "
                         "Plaats, Land, Postcode, Telefoon, Zichtbaar, BTW, Dhr, Extra");
    QString quoted = columns;
    // "Nummer, Omschrijving" becomes "Nummer) || '|' || quote(Omschrijving", which the outer
    // quote(%1) closes; SQLite's quote() gives texts in apostrophes, numbers bare and NULL as
    // NULL.
    quoted.replace(QStringLiteral(", "), QStringLiteral(") || '|' || quote("));
    const QString rowsText =
        db.scalar(QStringLiteral("SELECT group_concat(r, char(30)) FROM (SELECT quote(%1) AS r FROM %2 ORDER BY rowid)")
                      .arg(quoted, table))
            .toString();
    // An empty table makes group_concat NULL, hence an empty text; without this check split would
    // return one empty row.
    return rowsText.isEmpty() ? QStringList() : rowsText.split(QChar(30));
}

void addCustomers(const TestDatabase& db)
{
    const QString insert = QStringLiteral(
        "INSERT INTO Klant (DebiteurNummer, Bedrijfsnaam, Email, Fax, Voorletters, Tussenvoegsel, Achternaam, Adres, "
        "Plaats, Land, Postcode, Telefoon, Zichtbaar, BTW, Dhr, Extra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The first customer's name holds the separator, so the export must quote it; its NULL Fax and
    // Extra export as empty fields.
    db.exec(insert, {1001, "Bakkerij De Vries; Zonen", "info@devries.nl", QVariant(), "J.", "de", "Vries",
                     "Dorpsstraat 1", "Utrecht", "Nederland", "1234 AB", "030-1234567", 1, 0, 1, QVariant()});
    // The empty texts of the second customer export as "" so they stay apart from NULL, and its
    // name is not ASCII.
    db.exec(insert, {1002, QStringLiteral("Café Zoë"), "", "", "", "", "", "", "", "", "", "", 0, 1, 0, QVariant()});
}

// The reason the import of the bytes as an article file gives for its
// refusal; an empty text when the file was imported.
QString articleImportRefusal(const QByteArray& bytes)
{
    // The temporary folder and its file are removed when this function returns.
    QTemporaryDir source;
    const QString file = source.filePath(QStringLiteral("artikelen.csv"));
    // A marker text that no expected reason equals, so a failed write fails the test.
    if (!writeFileBytes(file, bytes)) return QStringLiteral("(het bestand is niet geschreven)");
    clsXport xport;
    // An empty text means the import succeeded; otherwise the reason Mport left in Reden.
    return xport.Mport(QStringLiteral("Artikel"), file) ? QString() : xport.Reden();
}

} // namespace

class tst_clsXport : public QObject {
    Q_OBJECT
private slots:
    // The expected bytes use a decimal comma, as 12,505, and the import rows read "12,5" and
    // "1.234,5" the same way.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void exportsTheCustomers()
    {
        TestDatabase db;
        addCustomers(db);
        FakeMessageService messages;
        QTemporaryDir target;
        QString folder = target.path();
        QVERIFY(clsXport().Xport(QStringLiteral("klant"), QStringLiteral("csv"), folder, QString()));
        // The folder is passed by reference: a path without a trailing '/' comes back with one.
        QCOMPARE(folder, target.path() + u'/');
        // Booleans are written as Waar and Onwaar, a NULL as nothing between separators, an empty
        // text as "", and the key column comes first.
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
        // A folder that already ends in '/' is not given a second one.
        QString folder = target.path() + u'/';
        QVERIFY(clsXport().Xport(QStringLiteral("artikel"), QStringLiteral("csv"), folder, QString()));
        QCOMPARE(folder, target.path() + u'/');
        // "0012" keeps its leading zeros as a text; a quote inside a field is doubled; Prijs
        // 125050 is written 12,505, so stored amounts carry four decimal places.
        QCOMPARE(readFileBytes(target.filePath(QStringLiteral("artikel.csv"))),
                 kBom
                     + QByteArray("ArtikelID;Nummer;Omschrijving;Eenheid;Voorraad;Prijs;NegVoorToestaan;BTWTarief;"
                                  "Zichtbaar;GeenVoorraad\r\n"
                                  "1;0012;\"Pen \"\"blauw\"\"\";stuk;-3;12,505;Waar;2;Waar;Onwaar\r\n"));
    }

    // Unlike the customer and article tables, an empty invoice table still writes its header,
    // followed by an empty line.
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
        // The table argument names the file: "FactArt" gives FactArt.csv.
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
        // fullDisk limits the file size to 4096 bytes during the export; exported is whether the
        // existing file ends up replaced.
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("exported");
        QTest::newRow("Yes replaces it") << "klant" << int(MessageService::Yes) << false << true;
        QTest::newRow("No keeps it") << "klant" << int(MessageService::No) << false << false;
        // Only customers are added below, so "artikel" is the empty table here.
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
            // The block ends the FileSizeLimit's life before the checks below read and compare
            // files.
            FileSizeLimit limit(fullDisk ? 4096 : RLIM_INFINITY);
            result = clsXport().Xport(table, QStringLiteral("csv"), folder, QString());
        }
        QCOMPARE(result, exported);
        // The question comes first in every row, even for the empty and the missing table, so the
        // existing file is found before the table is read.
        QCOMPARE(messages.calls.first().text,
                 QStringLiteral("Het bestand ") + fileName + QStringLiteral(" bestaat al. Verwijderen?"));
        QCOMPARE(messages.calls.first().title, QStringLiteral("Bestand verwijderen"));
        QCOMPARE(messages.calls.first().buttons, int(MessageService::YesNo));
        QCOMPARE(messages.calls.first().icon, int(MessageService::Question));
        if (exported) QVERIFY(readFileBytes(fileName).startsWith(kBom + "KlantID;"));
        else QCOMPARE(readFileBytes(fileName), old);
        // Only the target file is left: no partial or temporary file remains after any of the
        // cases.
        QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(fileName).fileName()});
        // A failure of the export itself is shown with its cause.
        const bool failed = fullDisk || table == QLatin1String("Onbekend");
        // A declined question and an empty table end silently after the question; a failed write
        // and a missing table add a second message.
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
        // No rows means no file, no message and a false result.
        QVERIFY(!clsXport().Xport(QStringLiteral("klant"), QStringLiteral("csv"), folder, QString()));
        QVERIFY(QDir(target.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(messages.calls.isEmpty());
    }

    // One line of a file into Artikel: the row stored, or the reason nothing was.
    void importLine_data()
    {
        QTest::addColumn<QString>("line");
        // Values appear as rows() shows them: Nummer through GeenVoorraad, texts in apostrophes,
        // amounts as raw numbers.
        QTest::addColumn<QString>("row");    // the stored row; empty when none
        QTest::addColumn<QString>("reason"); // empty when stored
        // "12" is stored as 120000; Waar, TRUE and 1 give 1 and onwaar gives 0, so the words are
        // read in any letter case.
        QTest::newRow("every column") << "A1;Pen;stuk;10;12;Waar;1;TRUE;onwaar"
                                      << "'A1'|'Pen'|'stuk'|10|120000|1|1|1|0" << "";
        // Left-out fields give NULL for texts and numbers but 0 for the Ja/Nee columns
        // NegVoorToestaan, Zichtbaar and GeenVoorraad.
        QTest::newRow("empty fields take the defaults") << "A2;Pen;;;12,5;;;;" << "'A2'|'Pen'|NULL|NULL|125000|0|NULL|0|0" << "";
        QTest::newRow("two fields") << "A3;Pen" << "'A3'|'Pen'|NULL|NULL|NULL|0|NULL|0|0" << "";
        QTest::newRow("one field and an empty one") << "A4;" << "'A4'|NULL|NULL|NULL|NULL|0|NULL|0|0" << "";
        // A point with one digit after it is a decimal point: 1.5 is stored as 15000.
        QTest::newRow("price with a point") << "A5;;;;1.5" << "'A5'|NULL|NULL|NULL|15000|0|NULL|0|0" << "";
        // A quoted empty field stores an empty text, where a left-out field stores NULL.
        QTest::newRow("quoted empty is an empty text") << "\"\";\"\";\"\";\"\"" << "''|''|''|NULL|NULL|0|NULL|0|0" << "";
        QTest::newRow("number stays text") << "0012;x" << "'0012'|'x'|NULL|NULL|NULL|0|NULL|0|0" << "";
        QTest::newRow("quoted separator") << "\"A6;x\";Pen" << "'A6;x'|'Pen'|NULL|NULL|NULL|0|NULL|0|0" << "";
        // A quote that does not open a field is kept as an ordinary character.
        QTest::newRow("stray quote is a character") << "A7 5\";Pen \"rood\"" << "'A7 5\"'|'Pen \"rood\"'|NULL|NULL|NULL|0|NULL|0|0" << "";
        // One separator after the last column is allowed; two empty pieces beyond it count as a
        // tenth field.
        QTest::newRow("every field ended by a separator") << "A1;Pen;stuk;10;12;Waar;1;TRUE;onwaar;"
                                                          << "'A1'|'Pen'|'stuk'|10|120000|1|1|1|0"
                                                          << "";
        QTest::newRow("two fields ended by a separator") << "A3;Pen;"
                                                         << "'A3'|'Pen'|NULL|NULL|NULL|0|NULL|0|0"
                                                         << "";
        // Voorraad takes the whole 32-bit range; Prijs -922337203685477,5808 times 10000 is the
        // smallest 64-bit value.
        QTest::newRow("smallest amount and stock") << "A14;;;-2147483648;-922337203685477,5808"
                                                   << "'A14'|NULL|NULL|-2147483648|-9223372036854775808|0|NULL|0|0"
                                                   << "";
        QTest::newRow("largest amount") << "A15;;;;922337203685477,5807"
                                        << "'A15'|NULL|NULL|NULL|9223372036854775807|0|NULL|0|0"
                                        << "";
        // One leading apostrophe is taken off only when a formula character follows: '=1+1 gives
        // =1+1 and ''@x gives '@x, while 's-Hertogenbosch keeps its apostrophe.
        QTest::newRow("formula mark taken off a text") << "'=1+1;''@x;'s-Hertogenbosch"
                                                       << "'=1+1'|'''@x'|'''s-Hertogenbosch'|NULL|NULL|0|NULL|0|0"
                                                       << "";
        // Lines without a separator, empty lines and lines of separators only are skipped; a file
        // left with none is refused with kNoLines.
        QTest::newRow("line without separator is skipped") << "alleen tekst"
                                                           << ""
                                                           << "Er zijn geen regels gevonden om te importeren.";
        QTest::newRow("empty line is skipped") << ""
                                               << ""
                                               << "Er zijn geen regels gevonden om te importeren.";
        QTest::newRow("line of separators only is skipped") << ";;;;;;;;;"
                                                            << ""
                                                            << "Er zijn geen regels gevonden om te importeren.";
        QTest::newRow("exponent in an amount") << "A16;;;;1e5"
                                               << ""
                                               << "Regel 1: Prijs: geen bedrag";
        QTest::newRow("exponent in a stock") << "A17;;;1e5"
                                             << ""
                                             << "Regel 1: Voorraad: geen geheel getal";
        QTest::newRow("two empty pieces beyond the columns")
            << "A12;Pen;stuk;1;1;1;1;1;1;;"
            << ""
            << "Regel 1: veld 10: meer velden dan de 9 kolommen van Artikel";
        // A point followed by three digits groups thousands: 1.234,5 gives 12345000 and 1.000
        // gives 10000000, while 1.23,5 is refused.
        QTest::newRow("grouped price") << "A8;Pen;stuk;10;1.234,5"
                                       << "'A8'|'Pen'|'stuk'|10|12345000|0|NULL|0|0"
                                       << "";
        QTest::newRow("misplaced group in a price") << "A8;Pen;stuk;10;1.23,5"
                                                    << ""
                                                    << "Regel 1: Prijs: geen bedrag";
        QTest::newRow("grouped price without decimals") << "A8;Pen;stuk;10;1.000"
                                                        << "'A8'|'Pen'|'stuk'|10|10000000|0|NULL|0|0"
                                                        << "";
        QTest::newRow("text in a number") << "A9;Pen;stuk;tien" << "" << "Regel 1: Voorraad: geen geheel getal";
        // Only the words listed in the reason are Ja/Nee values.
        QTest::newRow("other word for yes") << "A10;Pen;stuk;1;1;ja" << "" << "Regel 1: NegVoorToestaan: geen Ja/Nee-waarde (Waar, Onwaar, True, False, 1 of 0)";
        // BTWTarief takes the 16-bit range named in the reason.
        QTest::newRow("rate out of range") << "A11;Pen;stuk;1;1;1;40000" << "" << "Regel 1: BTWTarief: getal buiten het bereik -32768 tot 32767";
        // 51 characters is one above the 50 that Nummer allows.
        QTest::newRow("text too long") << QString(51, u'x') + QStringLiteral(";Pen") << "" << "Regel 1: Nummer: tekst langer dan 50 tekens";
        QTest::newRow("one field too many") << "A12;Pen;stuk;1;1;1;1;1;1;extra" << "" << "Regel 1: veld 10: meer velden dan de 9 kolommen van Artikel";
        QTest::newRow("unclosed quote") << "\"A13;Pen" << "" << "Regel 1: Nummer: aanhalingsteken niet gesloten";
    }
    // Each row is one line ended by CR LF; a refused line must leave Artikel empty and Reden must
    // be empty on success.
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
        // The third line's thirteenth field is Zichtbaar; the first two lines are valid, but a
        // refusal stores none of them.
        QVERIFY(writeFileBytes(file, "1;Eerste\r\n2;Tweede\r\n3;Derde;;;;;;;;;;;ja\r\n"));
        clsXport xport;
        QVERIFY(!xport.Mport(QStringLiteral("Klant"), file));
        QCOMPARE(xport.Reden(), QStringLiteral("Regel 3: Zichtbaar: geen Ja/Nee-waarde (Waar, Onwaar, True, False, 1 of 0)"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Klant")).toInt(), 0);

        // The same clsXport is used again; success clears its earlier reason, and only three rows
        // exist, so the failed attempt left nothing behind.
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
        // A missing file returns false without a reason, unlike a refused file.
        QVERIFY(!xport.Mport(QStringLiteral("Klant"), source.filePath(QStringLiteral("weg.csv"))));
        QVERIFY(xport.Reden().isEmpty());
        const QString file = source.filePath(QStringLiteral("a.csv"));
        QVERIFY(writeFileBytes(file, "a;b\r\n"));
        // An empty table name is refused too; no reason is checked here.
        QVERIFY(!xport.Mport(QString(), file));
        QVERIFY(!xport.Mport(QStringLiteral("Onbekend"), file));
        QCOMPARE(xport.Reden(), QStringLiteral("De tabel Onbekend bestaat niet."));
        // A table name holding further SQL is refused, and the count query still finds Klant,
        // empty.
        QVERIFY(!xport.Mport(QStringLiteral("Klant; DROP TABLE Klant"), file));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Klant")).toInt(), 0);
    }

    // Only a regular file, or a symbolic link to one, is imported: a named
    // pipe (whose open would wait for a writer), a link to one and a folder
    // are refused at once, nothing stored. Should the import wait in an open
    // all the same, a guard opens the pipe for writing after a second, so the
    // test fails instead of hanging.
    void onlyARegularFileIsImported_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("imported");
        QTest::newRow("named pipe") << "pijp.csv" << false;
        QTest::newRow("symbolic link to a named pipe") << "naar-pijp.csv" << false;
        QTest::newRow("folder") << "map.csv" << false;
        QTest::newRow("symbolic link to a file") << "naar-bestand.csv" << true;
    }
    // Builds a named pipe, a regular file, symbolic links to each and a folder named like a CSV
    // file, then imports the chosen one.
    void onlyARegularFileIsImported()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, imported);
        TestDatabase db;
        QTemporaryDir source;
        const QString pipe = source.filePath(QStringLiteral("pijp.csv"));
        const QByteArray pipeName = QFile::encodeName(pipe);
        QCOMPARE(::mkfifo(pipeName.constData(), 0600), 0);
        QVERIFY(writeFileBytes(source.filePath(QStringLiteral("bestand.csv")), "A1;Pen\r\n"));
        QVERIFY(QFile::link(pipe, source.filePath(QStringLiteral("naar-pijp.csv"))));
        QVERIFY(QFile::link(source.filePath(QStringLiteral("bestand.csv")), source.filePath(QStringLiteral("naar-bestand.csv"))));
        QVERIFY(QDir(source.path()).mkdir(QStringLiteral("map.csv")));

        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        bool guardOpened = false;
        // The guard waits up to a second for the import to end; only if it has not ended does it
        // open the pipe.
        std::thread guard([&] {
            std::unique_lock<std::mutex> lock(mutex);
            if (ended.wait_for(lock, std::chrono::seconds(1), [&] { return done; })) return;
            // A reader waiting in its open counts as a reader: this open frees it.
            const int fd = ::open(pipeName.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                guardOpened = true;
                ::close(fd);
            }
        });
        clsXport xport;
        const QString file = source.filePath(chosen);
        const bool stored = xport.Mport(QStringLiteral("Artikel"), file);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            // done is set under the mutex so the guard's wait predicate cannot miss it before
            // notify_one.
            done = true;
        }
        ended.notify_one();
        // Joining before reading guardOpened means the guard has finished writing it.
        guard.join();
        QVERIFY2(!guardOpened, "the import waited in the open of the named pipe");
        QCOMPARE(stored, imported);
        if (imported) {
            QCOMPARE(rows(db, QStringLiteral("Artikel")), QStringList {"'A1'|'Pen'|NULL|NULL|NULL|0|NULL|0|0"});
        } else {
            // The reason names the path as chosen, which for a link is the link and not its
            // target.
            QCOMPARE(xport.Reden(),
                file + QStringLiteral(" is geen gewoon bestand (maar bijvoorbeeld een map, een pipe of een apparaat) en "
                                      "kan niet worden geïmporteerd."));
            QVERIFY(rows(db, QStringLiteral("Artikel")).isEmpty());
        }
    }

    // Files from elsewhere: their encoding and line ends.
    void readsEncodingsAndLineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("stored");
        // Each row's file holds two lines whose second and third fields should be stored as these
        // texts, whatever the encoding or line ends.
        const QStringList cafe{"'Café'|'€ 5'", "'Zoë'|'b'"};
        QTest::newRow("Windows-1252") << QByteArray("x;Caf\xE9;\x80 5\r\ny;Zo\xEB;b\r\n") << cafe;
        QTest::newRow("UTF-8 without mark") << QByteArray("x;Caf\xC3\xA9;\xE2\x82\xAC 5\r\ny;Zo\xC3\xAB;b\r\n") << cafe;
        // A byte-order mark, a lone LF and a last line without any line end are all accepted.
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBFx;Caf\xC3\xA9;\xE2\x82\xAC 5\ny;Zo\xC3\xAB;b") << cafe;
        QTest::newRow("CR only") << QByteArray("x;Caf\xC3\xA9;\xE2\x82\xAC 5\ry;Zo\xC3\xAB;b\r") << cafe;
        // A quoted field keeps its CR LF inside one stored text, and a doubled quote becomes one.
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
        // section(1, 2) keeps Omschrijving and Eenheid from the rows() text, as 'Café'|'€ 5'.
        for (const QString& row : rows(db, QStringLiteral("Artikel"))) seen << row.section(u'|', 1, 2);
        QCOMPARE(seen, stored);
    }

    // What the export writes imports back as the same rows (new keys).
    void exportImportRoundTrip()
    {
        TestDatabase db;
        addCustomers(db);
        // A third customer adds a negative number, quotes, a euro sign, a CR LF inside Adres and a
        // separator, quote and LF in Extra, all of which must survive the round trip.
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
        // The exported header is recognised and its key column is not stored, so the rows get new
        // keys.
        QVERIFY2(xport.Mport(QStringLiteral("Klant"), target.filePath(QStringLiteral("klant.csv"))), qPrintable(xport.Reden()));
        QCOMPARE(rows(db, QStringLiteral("Klant")), before);
        // Three customers were deleted, so the first new key is 4.
        QCOMPARE(db.scalar(QStringLiteral("SELECT min(KlantID) FROM Klant")).toInt(), 4); // keys are never reused
    }

    // Files that hold no line to store, and files that are no text (named by
    // the line, whatever the lines before it held): refused as such, nothing
    // stored.
    void fileWithoutImportableLinesStoresNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty file") << QByteArray() << kNoLines;
        QTest::newRow("only a byte-order mark") << kBom << kNoLines;
        QTest::newRow("only the header line") << kBom + kArticleHeader + "\r\n" << kNoLines;
        // A header line ended by a separator is still recognised as the header.
        QTest::newRow("header ended by a separator") << kArticleHeader + ";\r\n" << kNoLines;
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n\n") << kNoLines;
        // After a header the first field is the key, so "7;;;;;;;;;" holds no value to store and
        // is skipped like the separator lines.
        QTest::newRow("header and lines of separators") << kArticleHeader + "\r\n;;;;;;;;;\r\n;\r\n7;;;;;;;;;\r\n"
                                                        << kNoLines;
        QTest::newRow("lines without separator") << QByteArray("een\r\ntwee\r\n") << kNoLines;
        QTest::newRow("NUL in a line") << bytesOf("A1;Pen\r\nA2;P\0en\r\n") << notText(2);
        QTest::newRow("NUL in a line without separator") << bytesOf("A1;Pen\r\n\0\0\0\x01\x02") << notText(2);
        QTest::newRow("byte unknown to both encodings") << QByteArray("A1;Caf\xE9\r\nA2;\x81\xE9\r\n") << notText(2);
        QTest::newRow("binary junk") << bytesOf("PK\x03\x04\x14\0\x08\0\x08\0\xA3\x5B;\xFF\xFE\r\n") << notText(1);
        QTest::newRow("UTF-16") << bytesOf("\xFF\xFE"
                                           "A\0001\0;\0P\0")
                                << notText(1);
    }
    void fileWithoutImportableLinesStoresNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        TestDatabase db;
        QCOMPARE(articleImportRefusal(bytes), reason);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Artikel")).toInt(), 0);
    }

    // A line longer than 1 MB is refused, naming it; one of 1 MB is read.
    void lineLongerThanOneMegabyte_data()
    {
        // A positive length fills the second line's description; a negative one builds a quoted
        // field of that many bytes spread over short lines.
        QTest::addColumn<int>("length"); // bytes of the second line's description
        QTest::addColumn<QString>("reason");
        const int line = 1 << 20;
        // "A2;" plus 1048573 bytes is a line of exactly 1048576 bytes without its line end, which
        // is still read and then refused for Omschrijving's 255-character limit; one byte more
        // refuses the line.
        QTest::newRow("1 MB") << line - 3 << "Regel 2: Omschrijving: tekst langer dan 255 tekens";
        QTest::newRow("1 MB and a byte") << line - 2 << "Regel 2: de regel is langer dan 1 MB";
        QTest::newRow("quoted over lines") << -(line + 10) << "Regel 2: de regel is langer dan 1 MB";
    }
    void lineLongerThanOneMegabyte()
    {
        QFETCH(int, length);
        QFETCH(QString, reason);
        TestDatabase db;
        QByteArray bytes("A1;Pen\r\nA2;");
        if (length > 0) {
            bytes += QByteArray(length, 'x');
        } else {
            // A quoted field whose lines are short but which together pass 1 MB.
            bytes += '"';
            // Chunks of 98 bytes plus CR LF are added until 1048586 bytes are written, 10486
            // chunks in all, so each physical line is short but the quoted record passes 1 MB.
            for (int written = 0; written < -length; written += 100) bytes += QByteArray(98, 'x') + "\r\n";
            bytes += '"';
        }
        bytes += "\r\nA3;Pen\r\n";
        QCOMPARE(articleImportRefusal(bytes), reason);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Artikel")).toInt(), 0);
    }

    // A line of 50 MB is refused while the import holds little of it: the
    // import runs in a child process, which reports how far its resident
    // memory rose above what it started with.
    void fiftyMegabyteLineInLittleMemory()
    {
        TestDatabase db;
        QTemporaryDir source;
        const QString file = source.filePath(QStringLiteral("groot.csv"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // Each write is checked against its byte count so the file holds exactly the 50 MB
            // line between two short ones.
            QVERIFY(out.write("A1;Pen\r\nA2;") == 11);
            const QByteArray chunk(1 << 20, 'x');
            for (int i = 0; i < 50; ++i) QVERIFY(out.write(chunk) == chunk.size());
            QVERIFY(out.write("\r\nA3;Pen\r\n") == 10);
        }
        int pipeEnds[2];
        QCOMPARE(pipe(pipeEnds), 0);
        // The import runs in a child so its memory peak is measured apart from the test process;
        // the child reports through the pipe and the parent reads and checks.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            close(pipeEnds[0]);
            // The resident size is read before the reset, and the peak read after the import is
            // compared against it.
            const long before = residentKilobytes("VmRSS:");
            // The peak from here on (what the parent held is shared, not new).
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            // If the reset cannot be written the peak would include earlier use, so the rise is
            // reported as -1 instead.
            const bool cleared = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
            clear.close();
            clsXport xport;
            const bool stored = xport.Mport(QStringLiteral("Artikel"), file);
            const long rise = cleared ? residentKilobytes("VmHWM:") - before : -1;
            // The report is two lines: the refusal reason, or "gelukt" on success, then the rise
            // in kilobytes.
            const QByteArray report = (stored ? QStringLiteral("gelukt") : xport.Reden()).toUtf8() + '\n'
                + QByteArray::number(qlonglong(rise));
            const ssize_t written = write(pipeEnds[1], report.constData(), size_t(report.size()));
            // _exit skips the exit handlers and static destructors the child shares with the
            // parent's test run; a short write gives exit code 1.
            _exit(written == report.size() ? 0 : 1);
        }
        // The parent closes its write end so read returns 0 once the child has closed its end by
        // exiting.
        close(pipeEnds[1]);
        QByteArray report;
        char buffer[512];
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
        close(pipeEnds[0]);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        const QList<QByteArray> parts = report.split('\n');
        // Exactly two parts: the reason line and the number.
        QCOMPARE(parts.size(), 2);
        QCOMPARE(QString::fromUtf8(parts.at(0)), QStringLiteral("Regel 2: de regel is langer dan 1 MB"));
        const long riseKilobytes = parts.at(1).toLong();
        QVERIFY2(riseKilobytes >= 0, "the child could not measure its memory");
        // The child's peak may rise by at most 200 MB over its starting size while refusing a line
        // of 50 MB.
        QVERIFY2(
            riseKilobytes < 200 * 1024, qPrintable(QStringLiteral("memory rose by %1 MB").arg(riseKilobytes / 1024)));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Artikel")).toInt(), 0);
    }

    // A file is UTF-8 or Windows-1252: one that holds both (a UTF-8 file
    // with a stray byte) is refused, naming the first line with a byte that
    // is not UTF-8, and nothing is stored.
    void mixedEncodingsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::newRow("a Windows-1252 line among UTF-8 lines")
            << QByteArray("A1;Caf\xC3\xA9 \xE2\x82\xAC\r\nA2;Caf\xE9 \x80\r\nA3;Zo\xC3\xAB \xC3\x81\r\n") << 2;
        QTest::newRow("UTF-8 after Windows-1252 lines")
            << QByteArray("A1;plain\r\nA2;Caf\xE9\r\nA3;Zo\xEB\r\nA4;Caf\xC3\xA9 \xE2\x82\xAC\r\n") << 2;
        QTest::newRow("a stray byte in a UTF-8 line") << QByteArray("A1;plain\r\nA2;Caf\xC3\xA9 \xE9\r\n") << 2;
        QTest::newRow("a byte-order mark and a Windows-1252 line")
            << QByteArray("\xEF\xBB\xBF" "A1;plain\r\nA2;plain\r\nA3;Caf\xE9\r\n") << 3;
        QTest::newRow("an exported file with a stray byte")
            << kBom + kArticleHeader + "\r\n1;A1;Caf\xC3\xA9;;;;Onwaar;;Waar;Onwaar\r\n2;A2;Caf\xE9;;;;Onwaar;;Waar;Onwaar\r\n"
            << 3;
    }
    void mixedEncodingsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        TestDatabase db;
        // A stored row with non-ASCII text must be unchanged after the refusal.
        db.exec(QStringLiteral("INSERT INTO Artikel (Nummer, Omschrijving, Zichtbaar) VALUES ('B1', 'Café €', 1)"));
        const QStringList before = rows(db, QStringLiteral("Artikel"));
        QCOMPARE(articleImportRefusal(bytes),
            QStringLiteral("Regel %1: de regel is geen UTF-8, terwijl het bestand ook UTF-8 bevat. Sla het bestand "
                           "op in één tekenset (UTF-8) en importeer het opnieuw.")
                .arg(line));
        QCOMPARE(rows(db, QStringLiteral("Artikel")), before);
    }

    // An article number is unique: one that a stored row (hidden ones
    // included) or an earlier line already has refuses the whole file.
    void takenArticleNumberStoresNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // Numbers are compared in any letter case and against hidden rows too: "verborgen" meets
        // the stored "VERBORGEN" whose Zichtbaar is 0.
        QTest::newRow("stored visible") << QByteArray("N1;Nieuw\r\nB1;Pen\r\n")
                                        << "Regel 2: Nummer: het artikelnummer B1 bestaat al";
        QTest::newRow("stored hidden, other case") << QByteArray("N1;Nieuw\r\nn2;Nieuw\r\nverborgen;Pen\r\n")
                                                   << "Regel 3: Nummer: het artikelnummer verborgen bestaat al";
        // A clash within the file names the earlier line that holds the number.
        QTest::newRow("twice in the file") << QByteArray("N1;Nieuw\r\nN2;Nieuw\r\nn1;Weer\r\n")
                                           << "Regel 3: Nummer: het artikelnummer n1 staat ook op regel 1";
        QTest::newRow("twice in an exported file")
            << kArticleHeader + "\r\n1;N1;Nieuw;;;;Onwaar;;Waar;Onwaar\r\n2;N1;Nieuw;;;;Onwaar;;Waar;Onwaar\r\n"
            << "Regel 3: Nummer: het artikelnummer N1 staat ook op regel 2";
        // The apostrophe is taken off before comparing, so '=B and =B are the same number.
        QTest::newRow("formula mark taken off first")
            << QByteArray("'=B;Nieuw\r\n=B;Weer\r\n") << "Regel 2: Nummer: het artikelnummer =B staat ook op regel 1";
    }
    void takenArticleNumberStoresNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        TestDatabase db;
        db.exec(QStringLiteral("INSERT INTO Artikel (Nummer, Omschrijving, Zichtbaar) VALUES ('B1', 'Pen', 1), "
                               "('VERBORGEN', 'Oud', 0)"));
        const QStringList before = rows(db, QStringLiteral("Artikel"));
        QCOMPARE(articleImportRefusal(bytes), reason);
        QCOMPARE(rows(db, QStringLiteral("Artikel")), before);
    }

    // No article number is a number too, by the article editor's rule: one
    // article at most is without one, in the file and in the database.
    void articleWithoutNumberOnlyOnce_data()
    {
        // "null" stores an article with a NULL number, any other non-empty value one with an empty
        // text, and "" stores none.
        QTest::addColumn<QString>("stored"); // the number of a stored article, "" none, "null" NULL
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // empty: stored
        const QString twice = QStringLiteral("Regel 2: Nummer: een artikel zonder nummer staat ook op regel 1");
        QTest::newRow("one without a number") << "" << true << QByteArray("N1;Nieuw\r\n;Weer\r\n") << "";
        QTest::newRow("two left out in the file") << "" << true << QByteArray(";Nieuw\r\n;Weer\r\n") << twice;
        // A quoted empty field and a left-out one both mean an article without a number, though
        // they store an empty text and NULL.
        QTest::newRow("a quoted empty one and a left-out one")
            << "" << true << QByteArray("\"\";Nieuw\r\n;Weer\r\n") << twice;
        QTest::newRow("twice in an exported file")
            << "" << true
            << kArticleHeader + "\r\n1;;Nieuw;;;;Onwaar;;Waar;Onwaar\r\n2;\"\";Nieuw;;;;Onwaar;;Waar;Onwaar\r\n"
            << "Regel 3: Nummer: een artikel zonder nummer staat ook op regel 2";
        // A stored NULL number and a hidden stored empty one both count as the database's article
        // without a number.
        QTest::newRow("stored without one (NULL)")
            << "null" << true << QByteArray(";Nieuw\r\n") << "Regel 1: Nummer: er is al een artikel zonder nummer";
        QTest::newRow("stored hidden with an empty one") << "empty" << false << QByteArray("N1;Nieuw\r\n\"\";Weer\r\n")
                                                         << "Regel 2: Nummer: er is al een artikel zonder nummer";
    }
    void articleWithoutNumberOnlyOnce()
    {
        QFETCH(QString, stored);
        QFETCH(bool, visible);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        TestDatabase db;
        if (!stored.isEmpty())
            db.exec(QStringLiteral("INSERT INTO Artikel (Nummer, Omschrijving, Zichtbaar) VALUES (?, 'Oud', ?)"),
                {stored == QLatin1String("null") ? QVariant() : QVariant(QStringLiteral("")), visible ? 1 : 0});
        const QStringList before = rows(db, QStringLiteral("Artikel"));
        QCOMPARE(articleImportRefusal(bytes), reason);
        // On success both lines of the file are stored.
        if (reason.isEmpty())
            QCOMPARE(rows(db, QStringLiteral("Artikel")).size(), before.size() + 2);
        else
            QCOMPARE(rows(db, QStringLiteral("Artikel")), before);
    }

    // The same article file imported twice: the second time is refused.
    void sameArticleFileTwice()
    {
        TestDatabase db;
        QTemporaryDir source;
        const QString file = source.filePath(QStringLiteral("artikelen.csv"));
        // The line without a number would also clash on a second import, but the first line's
        // number is reported first.
        QVERIFY(writeFileBytes(file, "A1;Pen;stuk;1;2;\r\nA2;Potlood;stuk;1;1;\r\n;Zonder nummer;\r\n"));
        clsXport xport;
        QVERIFY2(xport.Mport(QStringLiteral("Artikel"), file), qPrintable(xport.Reden()));
        const QStringList once = rows(db, QStringLiteral("Artikel"));
        QCOMPARE(once.size(), 3);
        QVERIFY(!xport.Mport(QStringLiteral("Artikel"), file));
        QCOMPARE(xport.Reden(), QStringLiteral("Regel 1: Nummer: het artikelnummer A1 bestaat al"));
        QCOMPARE(rows(db, QStringLiteral("Artikel")), once);
        // Customers have no such rule: the same file stores its rows again.
        QVERIFY(writeFileBytes(file, "1;Eerste\r\n"));
        QVERIFY(xport.Mport(QStringLiteral("Klant"), file));
        QVERIFY(xport.Mport(QStringLiteral("Klant"), file));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Klant")).toInt(), 2);
    }

    // Texts a spreadsheet would run as formulas are written with an
    // apostrophe in front, and read back without it; amounts, numbers and
    // dates keep their "-".
    void formulaTextsThroughExportAndImport()
    {
        TestDatabase db;
        db.exec(
            QStringLiteral("INSERT INTO Klant (DebiteurNummer, Bedrijfsnaam, Email, Fax, Voorletters, Tussenvoegsel, "
                           "Achternaam, Adres, Plaats, Land, Postcode, Telefoon, Zichtbaar, BTW, Dhr, Extra) VALUES "
                           "(-7, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 0, 1, ?)"),
            {QStringLiteral("=HYPERLINK(\"http://x.invalid\";\"klik\")"), QStringLiteral("@home"),
                QStringLiteral("-123"), QStringLiteral("\tTab"), QStringLiteral("\r\nCR"),
                QStringLiteral("'s-Hertogenbosch"), QStringLiteral("'=al gemerkt"), QStringLiteral("''+twee"),
                QStringLiteral("a=b"), QStringLiteral("'"), QStringLiteral("+31 30 1234567"), QStringLiteral("=")});
        const QStringList before = rows(db, QStringLiteral("Klant"));
        QTemporaryDir target;
        QString folder = target.path();
        QVERIFY(clsXport().Xport(QStringLiteral("klant"), QStringLiteral("csv"), folder, QString()));
        const QByteArray written = readFileBytes(target.filePath(QStringLiteral("klant.csv")));
        // Slicing after the first CR LF drops the mark and the header; -7 stays bare as a number,
        // "-123" in a text field gets an apostrophe, "a=b" and a lone apostrophe stay as they are,
        // and the CR LF text is quoted.
        QCOMPARE(written.sliced(written.indexOf("\r\n") + 2),
            QByteArray("1;-7;\"'=HYPERLINK(\"\"http://x.invalid\"\";\"\"klik\"\")\";'@home;'-123;'\tTab;\"'\r\nCR\";"
                       "'s-Hertogenbosch;''=al gemerkt;'''+twee;a=b;';'+31 30 1234567;Waar;Onwaar;Waar;'=\r\n"));
        db.exec(QStringLiteral("DELETE FROM Klant"));
        clsXport xport;
        QVERIFY2(xport.Mport(QStringLiteral("Klant"), target.filePath(QStringLiteral("klant.csv"))),
            qPrintable(xport.Reden()));
        QCOMPARE(rows(db, QStringLiteral("Klant")), before);

        db.exec(QStringLiteral("INSERT INTO Artikel (Nummer, Omschrijving, Voorraad, Prijs, Zichtbaar) VALUES "
                               "('-1', '+plus', -3, -125000, 1)"));
        const QStringList articles = rows(db, QStringLiteral("Artikel"));
        // folder already ends in '/' from the first export and is reused as it is.
        QVERIFY(clsXport().Xport(QStringLiteral("artikel"), QStringLiteral("csv"), folder, QString()));
        const QByteArray articleFile = readFileBytes(target.filePath(QStringLiteral("artikel.csv")));
        QCOMPARE(articleFile.sliced(articleFile.indexOf("\r\n") + 2),
            QByteArray("1;'-1;'+plus;;-3;-12,5;Onwaar;;Waar;Onwaar\r\n"));
        db.exec(QStringLiteral("DELETE FROM Artikel"));
        QVERIFY2(xport.Mport(QStringLiteral("Artikel"), target.filePath(QStringLiteral("artikel.csv"))),
            qPrintable(xport.Reden()));
        QCOMPARE(rows(db, QStringLiteral("Artikel")), articles);
    }

    void formulaTextsInTheInvoiceSummary()
    {
        TestDatabase db;
        db.exec(QStringLiteral("INSERT INTO Factuur (Nummer, KlantId, Datum, Klantnaam, TotaalPrijs, TotaalPrijsExBTW, "
                               "BTWId) VALUES ('-2026', 1, '2026-03-07 00:00:00', '=1+1', -100000, -100000, 1)"));
        FakeMessageService messages;
        QTemporaryDir target;
        QString folder = target.path();
        QVERIFY(clsXport().Xport(QStringLiteral("FactArt"), QStringLiteral("csv"), folder, QString()));
        // The check that the amount starts with '-' makes sure the bare minus below is really
        // tested.
        const QString amount = Regional::currencyText(Currency::fromRaw(-100000));
        QVERIFY(amount.startsWith(u'-'));
        QCOMPARE(readFileBytes(target.filePath(QStringLiteral("FactArt.csv"))),
            kBom
                + (QStringLiteral("Nummer;Klantnaam;Datum;Totaalprijs;Totaalprijs ex. BTW\r\n'-2026;'=1+1;07-03-2026;")
                    + amount + u';' + amount + QStringLiteral("\r\n\r\n"))
                      .toUtf8());
    }

    void headerIsRecognisedInAnyCase()
    {
        TestDatabase db;
        QTemporaryDir source;
        const QString file = source.filePath(QStringLiteral("artikelen.csv"));
        // The header names are matched in any letter case, and the file's key 77 is not stored:
        // the row gets key 1.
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
