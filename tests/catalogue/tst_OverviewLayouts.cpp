/*
 * Tests the customer and article overview layouts against the overview statements: their captions,
 * widths, margins and bound fields, how an empty or long table paginates on A4, how a wrapped
 * address pushes later rows down, and, rendered to PDF and read back, where every word lands. Each
 * test fills a fresh TestDatabase, gets a layout from makeLayout, hands it rows from rowsOf,
 * paginates it on A4 and then checks the ReportDocument items or the words of the PDF. The data
 * rows of the two data-driven tests name the layout, and that name decides which class is built.
 */
#include "catalogue/repArtikelen.h"
#include "catalogue/repKlanten.h"
#include "data/Connection.h"
#include "data/clsDatabase.h"
#include "platform/ReportPainter.h"
#include "shell/ReportRows.h"
#include "shell/modGlobalRapport.h"
#include "support/PdfText.h"
#include "support/ReportPdfCheck.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Only the exact name "repKlanten" gives the customer layout; any other name, a misspelt one
// included, gives repArtikelen.
std::shared_ptr<ReportLayout> makeLayout(const QString& name)
{
    if (name == "repKlanten") return std::make_shared<repKlanten>();
    return std::make_shared<repArtikelen>();
}

ReportRowSet rowsOf(const QString& sql, const QString& table)
{
    // The connection is made on every call, before gobjConnectie() runs the select; the rows are
    // tagged with the single table name passed in.
    clsDatabase().MaakConnectie();
    return ReportRows::fromRecordSet(gobjConnectie().select(sql), {table});
}

} // namespace

class tst_OverviewLayouts : public QObject {
    Q_OBJECT
private slots:
    // The default locale is set once, for every test in this class.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void layouts_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        // The order left, right, top, bottom must match the list built for the comparison below.
        QTest::addColumn<QList<int>>("margins"); // left, right, top, bottom
        QTest::newRow("customers") << "repKlanten" << modGlobal::customerOverviewSql() << "Klant"
                                   << "Rapport klanten" << 11430 << QList<int> {100, 100, 100, 1440};
        // The caption ends in a blank, and the comparison is exact, so that blank is required.
        QTest::newRow("articles") << "repArtikelen" << modGlobal::articleOverviewSql() << "Artikel"
                                  << "Rapport Artikelen " << 10410 << QList<int> {720, 720, 1440, 1440};
    }

    void layouts()
    {
        QFETCH(QString, layout);
        QFETCH(QString, sql);
        QFETCH(QString, table);
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(QList<int>, margins);
        TestDatabase db;
        auto report = makeLayout(layout);
        QCOMPARE(report->Caption(), caption);
        QCOMPARE(report->ReportWidth(), width);
        QCOMPARE((QList<int>{report->LeftMargin(), report->RightMargin(), report->TopMargin(), report->BottomMargin()}),
                 margins);
        // The width fits on A4 within the margins, and every control within the width.
        QVERIFY(report->LeftMargin() + report->ReportWidth() + report->RightMargin() <= ReportPaper::a4().width());
        report->forEachControl([&](ReportControl& c) {
            // A control's right edge (x plus width) may reach ReportWidth but not pass it.
            QVERIFY2(c.rect.x() + c.rect.width() <= report->ReportWidth(), qPrintable(c.Name));
        });

        // Every bound field is a column of the statement.
        const ReportRowSet rows = rowsOf(sql, table);
        int bound = 0;
        report->forEachControl([&](ReportControl& c) {
            // Only text boxes and functions count as bound; labels, lines and other kinds are
            // skipped.
            if (c.kind != ReportControl::TextBox && c.kind != ReportControl::Function) return;
            ++bound;
            QVERIFY2(rows.fieldIndex(c.DataField) >= 0, qPrintable(c.DataField));
        });
        // Adding a bound control to either layout, or removing one, changes these counts of 12 and
        // 6.
        QCOMPARE(bound, layout == "repKlanten" ? 12 : 6);

        // An empty table gives one page with the page header.
        report->setDataSource(rows);
        // Nothing has been inserted yet, so the rows are empty, yet a page with its header items
        // must still come out.
        const ReportDocument doc = report->paginate(ReportPaper::a4());
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(!doc.pages.first().items.isEmpty());
    }

    void aLongAddressGrowsDownwards()
    {
        TestDatabase db;
        // The address is long enough that it must wrap over more than one line in txtAdres.
        const QString address = QStringLiteral("Burgemeester van Walsum-Hoogstraatenlaan 1234 bis, achterom");
        db.exec("INSERT INTO Klant (Bedrijfsnaam, Adres, Plaats, Zichtbaar) VALUES ('A', ?, 'Ede', 1)", {address});
        db.exec("INSERT INTO Klant (Bedrijfsnaam, Adres, Plaats, Zichtbaar) VALUES ('B', 'Kort 1', 'Ede', 1)");
        auto report = std::make_shared<repKlanten>();
        report->setDataSource(rowsOf(modGlobal::customerOverviewSql(), "Klant"));
        const ReportDocument doc = report->paginate(ReportPaper::a4());

        QVector<const ReportItem*> addresses, towns, lines;
        for (const auto& item : doc.pages.first().items) {
            if (item.controlName == "txtAdres") addresses << &item;
            if (item.controlName == "txtPlaats") towns << &item;
            if (item.controlName == "linKlant") lines << &item;
        }
        QCOMPARE(addresses.size(), 2);
        QVERIFY(addresses.first()->lines.size() > 1);
        QCOMPARE(addresses.first()->text().simplified().remove(' '), address.simplified().remove(' '));
        // The growth is the height above 255 twips, and it must be positive once the address
        // wraps.
        const int growth = addresses.first()->rect.height() - 255;
        QVERIFY(growth > 0);
        // The fields beside it keep their places; the rule under the customer
        // and the next customer move down by the growth.
        const int top = 100 + 2235;
        QCOMPARE(towns.first()->rect.top(), top);
        // The rule and the next customer's town move down by the growth, e.g. a growth of 240 puts
        // the rule at 2335 + 675 + 240 = 3250.
        QCOMPARE(lines.first()->rect.top(), top + 675 + growth);
        QCOMPARE(towns.at(1)->rect.top(), top + 720 + growth);
    }

    // Both overviews with long values, rendered to PDF and read back: every
    // value whole in its box, the initials and infix on the surname's line
    // and every other row of a record on one baseline, the column headings
    // on theirs, no word over another or off the paper.
    void longValuesPrintWholeInTheirRows_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("table");
        QTest::newRow("customers") << "repKlanten" << modGlobal::customerOverviewSql() << "Klant";
        QTest::newRow("articles") << "repArtikelen" << modGlobal::articleOverviewSql() << "Artikel";
    }

    void longValuesPrintWholeInTheirRows()
    {
        QFETCH(QString, layout);
        QFETCH(QString, sql);
        QFETCH(QString, table);
        TestDatabase db;
        const QHash<QString, QString> values {
            {"Bedrijfsnaam", "Houtbewerking & Meubelmakerij Van der Berg-Jansen Noord B.V."},
            {"Adres", "Burgemeester van Reenensingel 101-103"},
            {"Plaats", "Capelle aan den IJssel"},
            {"Voorletters", "J.H.M."},
            {"Tussenvoegsel", "van der"},
            {"Achternaam", "Vanderhoeven-Schimmelpenninck"},
            {"Email", "factuur@houtbewerking-vanderberg.nl"},
            {"Omschrijving", "Eikenhouten tafelblad geolied 200 x 100 cm, massief, met vellingkant rondom"},
        };
        // Three customers and three articles; each company name gets its index added, so the
        // records differ and can be matched in order.
        for (int i = 0; i < 3; ++i) {
            db.exec(
                "INSERT INTO Klant (Bedrijfsnaam, Adres, Postcode, Plaats, Telefoon, Fax, Voorletters, Tussenvoegsel, "
                "Achternaam, Email, Dhr, BTW, Zichtbaar) VALUES (?, ?, '2905 AB', ?, '010-4567890', '010-4567891', ?, "
                "?, "
                "?, ?, 1, 0, 1)",
                {values["Bedrijfsnaam"] + QString::number(i), values["Adres"], values["Plaats"], values["Voorletters"],
                    values["Tussenvoegsel"], values["Achternaam"], values["Email"]});
            db.exec("INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Voorraad, Prijs, BTWTarief, Zichtbaar) "
                    "VALUES (?, ?, 'stuk', 12, 12345000, 1, 1)",
                {QStringLiteral("T-%1").arg(i), values["Omschrijving"]});
        }
        auto report = makeLayout(layout);
        report->setDataSource(rowsOf(sql, table));
        const ReportDocument doc = report->paginate(ReportPaper::a4());
        QTemporaryDir dir;
        const QString file = dir.filePath("overzicht.pdf");
        ReportPainter::renderToPdf(doc, file);
        const QVector<PdfWord> words = pdfWords(file);

        QHash<QString, QString> fieldOf;
        report->forEachControl([&](ReportControl& c) {
            // Only text boxes bound to one of the fields in values are checked word by word.
            if (c.kind == ReportControl::TextBox && values.contains(c.DataField)) fieldOf.insert(c.Name, c.DataField);
        });
        QHash<QString, int> seen;
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const ReportItem& item : doc.pages.at(p).items) {
                if (!fieldOf.contains(item.controlName)) continue;
                // The index counts each control's occurrences in page order, so it assumes the
                // records print in insertion order, matching the index added to the name.
                const int record = seen[item.controlName]++;
                QString value = values.value(fieldOf.value(item.controlName));
                if (item.controlName == "txtBedrijfsnaam") value += QString::number(record);
                // Blanks are removed because the words read back from the PDF are joined without
                // them.
                QCOMPARE(printedIn(item, p + 1, words), value.remove(' '));
            }
        QVERIFY(!seen.isEmpty());
        // Each checked control must appear once for each of the three records.
        for (const QString& name : fieldOf.keys()) QCOMPARE(seen.value(name), 3);
        // Both sections are checked, so every row of a record shares one baseline and the column
        // headings share theirs.
        for (const char* section : {"Section1", "Section2"}) {
            const QStringList off = rowsOffTheirBaseline(*report, QString::fromLatin1(section), doc, words);
            QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral("; "))));
        }
        QVERIFY2(overlappingWords(words).isEmpty(), qPrintable(overlappingWords(words).join("; ")));
        QVERIFY2(misplacedWords(doc, words).isEmpty(), qPrintable(misplacedWords(doc, words).join("; ")));
        QVERIFY2(wordsOffThePaper(doc, words).isEmpty(), qPrintable(wordsOffThePaper(doc, words).join("; ")));
    }

    // Eighty articles with descriptions as long as the column holds (255
    // characters, wrapped over several lines) fill several pages: every page
    // holds articles, never the page header alone, and every article and
    // every word of its description is printed once, none cut short.
    void longDescriptionsFillPagesWithoutABlankOne()
    {
        TestDatabase db;
        QString description;
        // Words are appended only while the text plus eight more characters stays within 255; each
        // " woordN" adds 7 or 8, so the result stays within the 255 the column holds.
        for (int i = 1; description.size() + 8 <= 255; ++i) description += QStringLiteral(" woord%1").arg(i);
        description = description.trimmed();
        // Numbers are zero-padded (T-01 to T-80), so counting "T-1" never also matches "T-10" and
        // its like.
        for (int i = 1; i <= 80; ++i)
            db.exec("INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Voorraad, Prijs, BTWTarief, Zichtbaar) "
                    "VALUES (?, ?, 'stuk', 12, 12345000, 1, 1)",
                {QStringLiteral("T-%1").arg(i, 2, 10, QLatin1Char('0')), description});
        auto report = makeLayout("repArtikelen");
        report->setDataSource(rowsOf(modGlobal::articleOverviewSql(), "Artikel"));
        const ReportDocument doc = report->paginate(ReportPaper::a4());
        QTemporaryDir dir;
        const QString file = dir.filePath("overzicht.pdf");
        ReportPainter::renderToPdf(doc, file);
        const QStringList pages = pdfPages(file);
        QCOMPARE(pages.size(), doc.pageCount());
        QVERIFY(pages.size() >= 3);
        // Each page must hold at least one article number, so no page carries only the header.
        for (const QString& page : pages) QVERIFY2(page.contains(QStringLiteral("T-")), qPrintable(page));
        const QString all = pages.join(QLatin1Char('\n'));
        for (int i = 1; i <= 80; ++i) QCOMPARE(all.count(QStringLiteral("T-%1").arg(i, 2, 10, QLatin1Char('0'))), 1);
        for (const QString& word : description.split(QLatin1Char(' ')))
            QCOMPARE(all.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))), 80);
        // No ellipsis may appear, so no description was cut short.
        QVERIFY(!all.contains(QChar(0x2026)));
    }
};

QTEST_MAIN(tst_OverviewLayouts)
#include "tst_OverviewLayouts.moc"
