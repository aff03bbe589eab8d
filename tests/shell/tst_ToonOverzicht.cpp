/*
 * Checks modGlobal::ToonOverzicht, which makes a report of the visible customers (kind 3) or
 * articles (kind 1) and shows it in a ReportPreview that it returns. It returns nullptr for the
 * other kinds tried and throws AppError when the connection cannot open. Tests fill a TestDatabase
 * through addCustomer and addArticle and read the paginated ReportDocument by control name through
 * texts. They then render it to PDF to check pages, words and overlaps. A preview keeps the rows
 * it was made with, so later inserts do not change it.
 */
#include "platform/AppError.h"
#include "platform/ReportLayout.h"
#include "platform/ReportPainter.h"
#include "platform/ReportPreview.h"
#include "shell/modGlobalRapport.h"
#include "support/FakeMessageService.h"
#include "support/ReportPdfCheck.h"
#include "support/TestDatabase.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The booleans are stored as 0 or 1 in Zichtbaar, Dhr and BTW. Every customer gets the same town,
// postcode and phone.
void addCustomer(const TestDatabase& db, const QString& name, bool visible = true, const QString& address = "Dorpsstraat 1",
                 bool dhr = false, bool zeroVat = false)
{
    db.exec("INSERT INTO Klant (Bedrijfsnaam, Voorletters, Achternaam, Adres, Postcode, Plaats, Telefoon, Zichtbaar, "
            "BTW, Dhr) VALUES (?, 'J.', 'Jansen', ?, '1234 AB', 'Utrecht', '030-1234567', ?, ?, ?)",
            {name, address, visible ? 1 : 0, zeroVat ? 1 : 0, dhr ? 1 : 0});
}

// priceRaw is in raw money units, so 10000 prints as € 1,00. Stock is always 7.
void addArticle(const TestDatabase& db, const QString& number, qint64 priceRaw, bool negativeAllowed, bool visible = true)
{
    db.exec("INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Voorraad, Prijs, NegVoorToestaan, BTWTarief, "
            "Zichtbaar) VALUES (?, ?, 'stuk', 7, ?, ?, 1, ?)",
            {number, QStringLiteral("Artikel ") + number, priceRaw, negativeAllowed ? 1 : 0, visible ? 1 : 0});
}

// Collects the texts of one control from every page in page order, and an empty list if none is
// found.
QStringList texts(const ReportDocument& doc, const QString& control)
{
    QStringList found;
    for (const auto& page : doc.pages)
        for (const auto& item : page.items)
            if (item.controlName == control) found << item.text();
    return found;
}

} // namespace

class tst_ToonOverzicht : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    // Customers are inserted from 35 down to 1 with zero-padded numbers, odd ones starting "klant"
    // and even ones "Klant". Only customer 1 has Dhr and zero VAT, so the first two rows show
    // "M"/"Ja" and "V"/"Nee". The hidden customer must not appear.
    void customerOverviewOfThreePages()
    {
        TestDatabase db;
        FakeMessageService messages;
        // Inserted out of order and in mixed case: the overview sorts by name without case.
        for (int i = 35; i >= 1; --i)
            addCustomer(db, (i % 2 ? QStringLiteral("klant %1") : QStringLiteral("Klant %1")).arg(i, 2, 10, QLatin1Char('0')),
                        true, "Dorpsstraat 1", i == 1, i == 1);
        addCustomer(db, "Verborgen BV", false);

        QPointer<ReportPreview> preview = modGlobal::ToonOverzicht(3, false);
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->windowTitle(), QStringLiteral("Rapport klanten"));
        const ReportDocument& doc = preview->document();
        QCOMPARE(doc.pageCount(), 3);
        QCOMPARE(doc.paper, ReportPaper::a4());
        QCOMPARE(texts(doc, "txtBedrijfsnaam").size(), 35);
        QCOMPARE(texts(doc, "txtBedrijfsnaam").first(), QStringLiteral("klant 01"));
        QCOMPARE(texts(doc, "txtBedrijfsnaam").last(), QStringLiteral("klant 35"));
        QCOMPARE(texts(doc, "txtHeerMevrouw").mid(0, 2), QStringList({"M", "V"}));
        QCOMPARE(texts(doc, "txtNulP").mid(0, 2), QStringList({"Ja", "Nee"}));
        // Grabbing the window makes the preview paint its pages.
        preview->grab(); // paints the pages on screen

        QTemporaryDir dir;
        const QString pdf = dir.filePath("klanten.pdf");
        ReportPainter::renderToPdf(doc, pdf);
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 3);
        // 35 customers fill two pages of 17 and one of 1.
        const int perPage[] = {17, 17, 1};
        for (int p = 0; p < 3; ++p) {
            QVERIFY2(pages.at(p).contains("Overzicht klanten"), qPrintable(pages.at(p)));
            QVERIFY(pages.at(p).contains(QStringLiteral("Pagina %1").arg(p + 1)));
            QVERIFY(pages.at(p).contains("Bedrijfsnaam") && pages.at(p).contains("BTW 0"));
            QCOMPARE(int(pages.at(p).count(QRegularExpression("[Kk]lant \\d\\d"))), perPage[p]);
            QVERIFY(!pages.at(p).contains("Verborgen"));
        }
        QVERIFY(messages.calls.isEmpty());
        // Once the deferred deletes are processed the QPointer is null, so closing the preview
        // deletes it.
        preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!preview);
    }

    // Numbers sort as text: "10" < "100" < "2a" < "9". Raw 12345000 prints as € 1.234,50, 50 as €
    // 0,01 and -10000 as -€ 1,00. Only article 100 allows negative stock, and hidden article 11 is
    // left out.
    void articleOverviewInTextOrder()
    {
        TestDatabase db;
        addArticle(db, "9", 10000, false);
        addArticle(db, "10", 12345000, false);
        addArticle(db, "100", 50, true);
        addArticle(db, "2a", -10000, false);
        addArticle(db, "11", 10000, false, false);

        QPointer<ReportPreview> preview = modGlobal::ToonOverzicht(1, false);
        QVERIFY(preview);
        // The expected title ends in a space.
        QCOMPARE(preview->windowTitle(), QStringLiteral("Rapport Artikelen "));
        const ReportDocument& doc = preview->document();
        QCOMPARE(texts(doc, "txtNummer"), QStringList({"10", "100", "2a", "9"}));
        QCOMPARE(texts(doc, "txtPrijs"), QStringList({"€ 1.234,50", "€ 0,01", "-€ 1,00", "€ 1,00"}));
        QCOMPARE(texts(doc, "txtNeg"), QStringList({"Neen", "Ja", "Neen", "Neen"}));
        QCOMPARE(texts(doc, "txtVoorraad"), QStringList({"7", "7", "7", "7"}));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("artikelen.pdf");
        ReportPainter::renderToPdf(doc, pdf);
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pages.first().contains("Overzicht Artikelen"), qPrintable(pages.first()));
        QVERIFY(pages.first().contains("€ 1.234,50"));
        QVERIFY(pages.first().contains("Neen"));
        QVERIFY(pages.first().contains("Negatief"));
        // In the PDF text, article 10 comes before article 9, as in the report rows.
        QVERIFY(pages.first().indexOf("Artikel 10 ") < pages.first().indexOf("Artikel 9 "));
        QVERIFY(!pages.first().contains("Artikel 11"));
        delete preview;
    }

    // With no articles the report is still one page with its title and no rows.
    void anEmptyTableShowsThePageHeaderOnly()
    {
        TestDatabase db;
        std::unique_ptr<ReportPreview> preview(modGlobal::ToonOverzicht(1, false));
        QVERIFY(preview);
        QCOMPARE(preview->document().pageCount(), 1);
        QCOMPARE(texts(preview->document(), "lblTitel"), QStringList({"Overzicht Artikelen"}));
        QVERIFY(texts(preview->document(), "txtNummer").isEmpty());
    }

    // The second customer is added after the first preview is built. The first keeps one row, and
    // still paints after the second preview is deleted.
    void eachPreviewKeepsItsOwnRows()
    {
        TestDatabase db;
        addCustomer(db, "Eerste BV");
        std::unique_ptr<ReportPreview> first(modGlobal::ToonOverzicht(3, false));
        addCustomer(db, "Tweede BV");
        std::unique_ptr<ReportPreview> second(modGlobal::ToonOverzicht(3, false));
        QVERIFY(first && second && first.get() != second.get());
        QVERIFY(first->isVisible() && second->isVisible());
        QCOMPARE(first->layout().DataSource().rowCount(), 1);
        QCOMPARE(second->layout().DataSource().rowCount(), 2);
        QCOMPARE(texts(first->document(), "txtBedrijfsnaam"), QStringList({"Eerste BV"}));
        second.reset();
        first->grab();
    }

    // Long texts on paper: a growing box pushes down what lies below it, a
    // box that cannot grow keeps its text inside, so no two printed words
    // overlap and every word of a growing box is printed.
    void longTextsOnPaperStayApart_data()
    {
        // The words expected on paper for each kind, taken from texts long enough to need more
        // room than their boxes.
        QTest::addColumn<int>("soort");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("customers") << 3
                                   << QStringList({"Installatiebedrijf", "Holland", "Walsum-Hoogstraatenlaan",
                                                   "achterom", "12345678", "Janssen", "vandenberg.nl"});
        QTest::newRow("articles") << 1 << QStringList({"Printerpapier", "g/m²", "doos", "€ 1.234,50"});
    }

    void longTextsOnPaperStayApart()
    {
        QFETCH(int, soort);
        QFETCH(QStringList, printed);
        TestDatabase db;
        // 40 rows of each table. Odd rows get the long address, and rows whose number is not a
        // multiple of 3 get the long phone text.
        for (int i = 0; i < 40; ++i) {
            db.exec("INSERT INTO Klant (Bedrijfsnaam, Voorletters, Tussenvoegsel, Achternaam, Adres, Postcode, Plaats, "
                    "Telefoon, Fax, Email, Zichtbaar, BTW, Dhr) VALUES (?, 'J.P.M.', 'van den', 'Janssen', ?, '1234 AB', "
                    "'Amsterdam-Zuidoost', ?, '020-7654321', ?, 1, 0, 1)",
                    {QStringLiteral("Installatiebedrijf %1 Van den Berg en Zonen Noord-Holland B.V.").arg(i, 2, 10, QLatin1Char('0')),
                     i % 2 ? QStringLiteral("Burgemeester van Walsum-Hoogstraatenlaan 1234 bis, achterom") : QStringLiteral("Kerkstraat 500"),
                     i % 3 ? QStringLiteral("+31 (0)20 123 45 67 / 06 12345678") : QStringLiteral("020-1234567"),
                     QStringLiteral("info@installatiebedrijf-vandenberg.nl")});
            db.exec("INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Voorraad, Prijs, NegVoorToestaan, BTWTarief, "
                    "Zichtbaar) VALUES (?, ?, 'doos', 1200, 12345000, 1, 1, 1)",
                    {QStringLiteral("PAP-A4-80-WIT-%1-EXTRA").arg(i),
                     QStringLiteral("Printerpapier A4 80 g/m² (doos 500 vel), wit, extra glad")});
        }
        std::unique_ptr<ReportPreview> preview(modGlobal::ToonOverzicht(soort, false));
        QVERIFY(preview);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("overzicht.pdf");
        ReportPainter::renderToPdf(preview->document(), pdf);

        const QVector<PdfWord> words = pdfWords(pdf);
        const int pageCount = pdfPages(pdf).size();
        // The long texts need more than one page, and the PDF must have as many pages as the
        // document.
        QVERIFY(pageCount > 1);
        QCOMPARE(pageCount, preview->document().pageCount());
        // Reports at most ten overlapping word pairs in a failure message.
        const QStringList overlaps = overlappingWords(words);
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.mid(0, 10).join('\n')));
        const QString text = pdfPages(pdf).join(' ');
        for (const QString& word : printed) QVERIFY2(text.contains(word), qPrintable(word));
        // Each printed word is a word of the text box it stands in, and lies
        // within that box: what was measured is what is painted, and the
        // texts of neighbouring columns do not run together.
        const QStringList misplaced = misplacedWords(preview->document(), words);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.mid(0, 10).join('\n')));
    }

    void otherKindsShowNothing_data()
    {
        QTest::addColumn<int>("soort");
        // Only 1 and 3 are known kinds, so these return nullptr.
        QTest::newRow("0") << 0;
        QTest::newRow("2") << 2;
        QTest::newRow("-1") << -1;
    }

    void otherKindsShowNothing()
    {
        QFETCH(int, soort);
        TestDatabase db;
        QCOMPARE(modGlobal::ToonOverzicht(soort, false), nullptr);
    }

    void aFailureReachesTheCallerAsAnError()
    {
        // The fake message service catches any message, so the failure can only reach the test as
        // the AppError.
        TestDatabase db(false); // no database file: the connection cannot open
        FakeMessageService messages;
        try {
            modGlobal::ToonOverzicht(3, false);
            QFAIL("no error");
        } catch (const AppError& error) {
            // Number() returns a long, so the enum value is cast to match.
            QCOMPARE(error.Number(), long(AppError::ConnectionClosed));
        }
    }
};

QTEST_MAIN(tst_ToonOverzicht)
#include "tst_ToonOverzicht.moc"
