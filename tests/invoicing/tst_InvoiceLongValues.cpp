// The seven invoice layouts with the long values real companies and
// customers have (a company name of 60 characters, a street with a long
// name and house numbers, long e-mail address, website and bank name),
// rendered to PDF and read back: every value prints whole in its box,
// every row of the head and foot (a caption and its value, the line
// table's header) on one baseline, no word over another or off the paper.
#include "InvoiceDocumentFixture.h"
#include "invoicing/FactuurSjabloon.h"
#include "invoicing/InvoiceLayoutChoice.h"
#include "invoicing/clsObjSjabloon.h"
#include "platform/CurrentPrinter.h"
#include "platform/ReportFormat.h"
#include "platform/ReportPainter.h"
#include "platform/ReportPreview.h"
#include "shell/modGlobalRapport.h"
#include "support/FakeMessageService.h"
#include "support/LongValues.h"
#include "support/PdfText.h"
#include "support/ReportPdfCheck.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The settings value (Sjabloon) that chooses layout n.
qint16 sjabloonFor(int layout)
{
    static const qint16 values[] = {1, 4, 5, 0, 2, 3, 6};
    return values[layout - 1];
}

// The long values by the field that shows them.
const QHash<QString, QString>& longValues()
{
    return LongValues::byField();
}

void fillLongValues(const TestDatabase& db)
{
    const auto& v = longValues();
    db.exec("UPDATE Instellingen SET Bedrijfsnaam = ?, Adres = ?, Plaats = ?, Email = ?, Website = ?, Banknaam = ?",
        {v["Bedrijfsnaam"], v["Instellingen.Adres"], v["Instellingen.Plaats"], v["Instellingen.Email"], v["Website"],
            v["Banknaam"]});
    db.exec(
        "UPDATE Klant SET Bedrijfsnaam = ?, Adres = ?, Plaats = ?, Voorletters = 'J.H.M.', Tussenvoegsel = 'van der', "
        "Achternaam = 'Vanderhoeven-Schimmelpenninck'",
        {v["KlantBedrijfsnaam"], v["Klant.Adres"], v["Klant.Plaats"]});
}

QString withoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

class tst_InvoiceLongValues : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        CurrentPrinter::usePdfFile(m_dir.filePath(QStringLiteral("printer.pdf"))); // A4
    }
    void cleanup()
    {
        modGlobal::gRapportLettertype.clear();
        modGlobal::gRapportLettergrootte.clear();
    }

    void everyValueWholeAndBesideItsCaption_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("font"); // the settings font; empty: the layout's design fonts
        QTest::addColumn<QStringList>("fields"); // of the long values the layout prints
        const QStringList company {
            "Bedrijfsnaam", "Instellingen.Adres", "Instellingen.Plaats", "Instellingen.Email", "Website"};
        const QStringList customer {"KlantBedrijfsnaam", "Klant.Adres", "Klant.Plaats"};
        const QStringList withBank = company + QStringList {"Banknaam"} + customer;
        for (const char* font : {"Arial", ""}) {
            auto row = [&](int n, const QStringList& fields) {
                QTest::newRow(qPrintable(QStringLiteral("FactuurSjabloon%1 %2").arg(n).arg(*font ? font : "design")))
                    << n << QString::fromLatin1(font) << fields;
            };
            row(1, withBank);
            row(2, company + customer);
            row(3, company + customer);
            row(4, withBank);
            row(5, customer);
            row(6, customer);
            row(7, company + customer);
        }
    }

    void everyValueWholeAndBesideItsCaption()
    {
        QFETCH(int, layout);
        QFETCH(QString, font);
        QFETCH(QStringList, fields);
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        fillLongValues(db);
        if (font.isEmpty()) db.exec("UPDATE Instellingen SET FontName = ''");
        std::shared_ptr<FactuurSjabloon> sjabloon = InvoiceLayoutChoice::make(sjabloonFor(layout));
        std::unique_ptr<ReportPreview> preview(
            clsObjSjabloon().OpenSjabloon(QString::number(keys.gewoon), sjabloon, false));
        QVERIFY2(preview, qPrintable(messages.calls.value(0).text));
        QVERIFY(messages.calls.isEmpty());
        const ReportDocument document = preview->document();
        const QString file = m_dir.filePath(QStringLiteral("lang%1%2.pdf").arg(layout).arg(font));
        ReportPainter::renderToPdf(document, file);
        const QVector<PdfWord> words = pdfWords(file);
        QVERIFY(!words.isEmpty());

        // Each long value prints whole in the box of each control that shows it.
        QHash<QString, QString> fieldOf;
        for (const ReportSection& section : sjabloon->Sections())
            for (const ReportControl& c : section.Controls)
                if (c.kind == ReportControl::TextBox && longValues().contains(c.DataField))
                    fieldOf.insert(c.Name, c.DataField);
        QSet<QString> shown;
        for (int p = 0; p < document.pageCount(); ++p)
            for (const ReportItem& item : document.pages.at(p).items) {
                if (!fieldOf.contains(item.controlName)) continue;
                const QString field = fieldOf.value(item.controlName);
                QCOMPARE(printedIn(item, p + 1, words), withoutBlanks(longValues().value(field)));
                shown.insert(field);
            }
        for (const QString& field : fields) QVERIFY2(shown.contains(field), qPrintable(field));

        // The rows of the head (company, customer, order block, the line
        // table's header) and of the foot (totals, bank details) each on
        // one baseline.
        for (const char* section : {"Section6", "Section7", "Section1"}) {
            const QStringList off = rowsOffTheirBaseline(*sjabloon, QString::fromLatin1(section), document, words);
            QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral("; "))));
        }
        const QStringList overlapping = overlappingWords(words);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
        const QStringList misplaced = misplacedWords(document, words);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QStringLiteral("; "))));
        const QStringList off = wordsOffThePaper(document, words);
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral("; "))));
    }

    // An amount of -99.999.999,99 prints whole on one line in every amount
    // box, in the settings font of a new database and in the design fonts
    // (all but the typewriter face of layout 4, whose columns are too narrow
    // for sixteen of its wide characters and show "…" instead).
    void amountsPrintWhole_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("designFont");
        for (int n = 1; n <= 7; ++n) {
            QTest::newRow(qPrintable(QStringLiteral("FactuurSjabloon%1 Arial").arg(n))) << n << false;
            if (n != 4) QTest::newRow(qPrintable(QStringLiteral("FactuurSjabloon%1 design").arg(n))) << n << true;
        }
    }

    void amountsPrintWhole()
    {
        QFETCH(int, layout);
        QFETCH(bool, designFont);
        TestDatabase db;
        FakeMessageService messages;
        InvoiceDocumentFixture::fillCompany(db);
        if (designFont) db.exec("UPDATE Instellingen SET FontName = ''");
        const qint32 klant = InvoiceDocumentFixture::addCustomer(db, QStringLiteral("Export GmbH"), true, QString());
        const qint32 artikel = InvoiceDocumentFixture::addArticle(db, QStringLiteral("Creditering"));
        const qint32 factuur = InvoiceDocumentFixture::saved(klant, InvoiceFixture::currentVatPair(db),
            QStringLiteral("2024099"), {InvoiceFixture::editedLine(artikel, -99999999.99, 1, 0, 0)});
        std::shared_ptr<FactuurSjabloon> sjabloon = InvoiceLayoutChoice::make(sjabloonFor(layout));
        std::unique_ptr<ReportPreview> preview(
            clsObjSjabloon().OpenSjabloon(QString::number(factuur), sjabloon, false));
        QVERIFY2(preview, qPrintable(messages.calls.value(0).text));
        const ReportDocument document = preview->document();
        const QString file = m_dir.filePath(QStringLiteral("bedrag%1%2.pdf").arg(layout).arg(designFont));
        ReportPainter::renderToPdf(document, file);
        const QVector<PdfWord> words = pdfWords(file);

        QSet<QString> amounts;
        for (const ReportSection& section : sjabloon->Sections())
            for (const ReportControl& c : section.Controls)
                if (c.hasText() && c.Format == ReportFormat::Money) amounts.insert(c.Name);
        int largest = 0;
        for (int p = 0; p < document.pageCount(); ++p)
            for (const ReportItem& item : document.pages.at(p).items) {
                if (!amounts.contains(item.controlName)) continue;
                QCOMPARE(item.lines.size(), 1);
                static const QRegularExpression wholeAmount(QStringLiteral("^-?€ \\d{1,3}(\\.\\d{3})*,\\d\\d$"));
                QVERIFY2(wholeAmount.match(item.text()).hasMatch(), qPrintable(item.controlName + ": " + item.text()));
                QVERIFY2(!item.clip.isValid(), qPrintable(item.controlName));
                QCOMPARE(printedIn(item, p + 1, words), withoutBlanks(item.text()));
                largest += item.text() == QStringLiteral("-€ 99.999.999,99");
            }
        QVERIFY(largest >= 3); // the line's price and total and the invoice's totals
        QVERIFY2(overlappingWords(words).isEmpty(), qPrintable(overlappingWords(words).join("; ")));
    }
};

QTEST_MAIN(tst_InvoiceLongValues)
#include "tst_InvoiceLongValues.moc"
