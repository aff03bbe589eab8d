// The invoice documents: the key list read into bound keys, the invoices in
// key order with their own lines, one settings row, an invoice without a
// customer, the paper test against the current printer, and the preview.
#include "InvoiceDocumentFixture.h"
#include "invoicing/FactuurSjabloon.h"
#include "invoicing/InvoiceLayoutChoice.h"
#include "invoicing/InvoiceReportRows.h"
#include "invoicing/SjabloonVoorbeeld.h"
#include "invoicing/clsObjSjabloon.h"
#include "platform/AppError.h"
#include "platform/CurrentPrinter.h"
#include "platform/ReportPainter.h"
#include "platform/ReportPreview.h"
#include "support/FakeMessageService.h"

#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gathers the text of every item drawn for the named control, in page order and then item order
// within each page, so one list compares one value per invoice or per line as the document lays
// them out.
QStringList texts(const ReportDocument& document, const QString& control)
{
    QStringList found;
    for (const ReportPage& page : document.pages)
        for (const ReportItem& item : page.items)
            if (item.controlName == control) found << item.text();
    return found;
}

// Builds a throwaway clsObjSjabloon and asks it for a preview of the given keys in the layout that
// InvoiceLayoutChoice::make returns for sjabloon. The test takes ownership of the returned window,
// so it is deleted when the pointer goes; a refused request gives an empty pointer.
std::unique_ptr<ReportPreview> open(const QString& keys, int sjabloon = 1)
{
    return std::unique_ptr<ReportPreview>(
        clsObjSjabloon().OpenSjabloon(keys, InvoiceLayoutChoice::make(qint16(sjabloon)), false));
}

} // namespace

class tst_clsObjSjabloon : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    // Runs before every test function, so each one starts on a fresh PDF printer in the temporary
    // directory rather than on a page size that an earlier test set.
    void init() { CurrentPrinter::usePdfFile(m_dir.filePath(QStringLiteral("printer.pdf"))); } // A4

    // Accepted lists are digits separated by single commas, each key at most 2147483647, the
    // largest qint32; leading zeros are read away, so '007' gives 7. Anything else is a refused
    // row with an empty expected list: blanks, signs, decimals, other separators, an empty list,
    // or 2147483648, one past the largest.
    void keyLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QList<qint32>>("keys");
        QTest::newRow("one") << "12" << QList<qint32>{12};
        QTest::newRow("three") << "12,13,14" << QList<qint32>{12, 13, 14};
        QTest::newRow("any order") << "3,1,2" << QList<qint32>{3, 1, 2};
        QTest::newRow("leading zero") << "007" << QList<qint32>{7};
        QTest::newRow("largest key") << "2147483647" << QList<qint32>{2147483647};
        for (const char* bad : {"", ",", "1,", ",1", "1,,2", "1;2", "1, 2", " 1", "1 OR 1=1", "1) OR (1=1", "-1", "1.5",
                                "abc", "2147483648", "99999999999999999999"})
            QTest::newRow(qPrintable(QStringLiteral("refused: '%1'").arg(QString::fromLatin1(bad))))
                << QString::fromLatin1(bad) << QList<qint32>();
    }
    // An empty expected list means the parse must throw AppError with InvalidProcedureCall; a
    // non-empty one means it must return exactly those keys in the list's order.
    void keyLists()
    {
        QFETCH(QString, list);
        QFETCH(QList<qint32>, keys);
        try {
            QCOMPARE(InvoiceReportRows::parseKeyList(list), keys);
            QVERIFY(!keys.isEmpty());
        } catch (const AppError& error) {
            QVERIFY(keys.isEmpty());
            QCOMPARE(error.Number(), long(AppError::InvalidProcedureCall));
        }
    }

    // Lists as long as a selection of many thousands of invoices makes them:
    // read whole, or refused with a message that says what is wrong without
    // holding the list.
    void longKeyLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("keys");
        QTest::addColumn<QString>("problem");
        QStringList many;
        // Keys 1000001 to 1020000 all have seven digits, so each key with its comma takes 8
        // characters and the joined list is 20000 × 8 − 1 = 159999 characters long.
        for (int key = 1; key <= 20000; ++key) many << QString::number(1000000 + key);
        const QString valid = many.join(QLatin1Char(','));
        QTest::newRow("20,000 keys") << valid << 20000 << QString();
        // Ten copies joined by commas run from 1020000 back to 1000001 at each seam, so the first
        // and last keys are still 1000001 and 1020000.
        QTest::newRow("200,000 keys") << QStringList(10, valid).join(QLatin1Char(',')) << 200000 << QString();
        // Positions in the message count from 1: after the list come ',12' and then the letter,
        // the fourth added character, at valid.size() + 4.
        QTest::newRow("a letter at the end")
            << valid + QStringLiteral(",12a") << 0
            << QStringLiteral("teken %1 is geen cijfer of komma").arg(valid.size() + 4);
        // Index 80000 is 10000 × 8, the first digit of the 10001st key; replaced by a blank, it is
        // character 80001 when counted from 1.
        QTest::newRow("a blank in the middle") << QString(valid).replace(80000, 1, QLatin1Char(' ')) << 0
                                               << QStringLiteral("teken 80001 is geen cijfer of komma");
        QTest::newRow("a comma at the end")
            << valid + QLatin1Char(',') << 0 << QStringLiteral("de lijst eindigt op een komma");
        QTest::newRow("two commas") << QString(valid).replace(QStringLiteral("1000500,"), QStringLiteral("1000500,,"))
                                    << 0 << QStringLiteral("ontbreekt een nummer voor de komma");
        QTest::newRow("a key too large") << valid + QStringLiteral(",2147483648") << 0 << QStringLiteral("is te groot");
        // A list this short is quoted whole between apostrophes in the message, which is why the
        // closing quote and colon come before the position.
        QTest::newRow("a short list") << QStringLiteral("1;2") << 0
                                      << QStringLiteral("'1;2'): teken 2 is geen cijfer of komma");
        // An empty list is refused with its own message rather than with a position.
        QTest::newRow("empty") << QString() << 0 << QStringLiteral("er is geen factuur gekozen");
    }
    void longKeyLists()
    {
        QFETCH(QString, list);
        QFETCH(int, keys);
        QFETCH(QString, problem);
        try {
            const QList<qint32> read = InvoiceReportRows::parseKeyList(list);
            QCOMPARE(read.size(), keys);
            // The first and last key show that the list was read whole and in order, not just
            // counted.
            QCOMPARE(read.first(), 1000001);
            QCOMPARE(read.last(), 1020000);
        } catch (const AppError& error) {
            QCOMPARE(keys, 0);
            QCOMPARE(error.Number(), long(AppError::InvalidProcedureCall));
            QVERIFY2(error.Description().contains(problem), qPrintable(error.Description()));
            // Every message stays at most 200 characters; a list longer than 100 characters must
            // not be echoed, while a shorter one must appear quoted.
            QVERIFY2(error.Description().size() <= 200, qPrintable(error.Description().left(300)));
            if (list.size() > 100)
                QVERIFY(!error.Description().contains(list.left(100)));
            else
                QVERIFY(error.Description().contains(QLatin1Char('\'') + list + QLatin1Char('\'')));
        }
    }

    // A list that is not a key list never reaches a statement: the error
    // box, and nothing shown; the database is as it was.
    void aMalformedListGivesTheErrorBox_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("empty") << "";
        QTest::newRow("blank inside") << "1, 2";
        QTest::newRow("a statement") << "1); DELETE FROM Factuur; --";
        QStringList many;
        for (int key = 1; key <= 20000; ++key) many << QString::number(key);
        // Keys 1 to 20000 joined with commas make about 108900 characters before the trailing
        // letter, to check that the box stays short however long the refused list is.
        QTest::newRow("20,000 keys and a letter") << many.join(QLatin1Char(',')) + QStringLiteral("x");
    }
    void aMalformedListGivesTheErrorBox()
    {
        QFETCH(QString, list);
        TestDatabase db;
        FakeMessageService messages;
        InvoiceDocumentFixture::addInvoices(db);
        // A byte copy of the database file taken before the attempt; equality afterwards shows
        // that no statement changed anything.
        const QByteArray before = db.bytes();
        // open returns an empty pointer when OpenSjabloon refuses, so nothing may be shown.
        QVERIFY(!open(list));
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().title, QStringLiteral("LORVANTIS BRANTOVEL"));
        QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
        QVERIFY(messages.calls.first().text.startsWith(
            QStringLiteral("Er is een fout opgetreden bij de verwerking van uw opdracht.")));
        // The box names the problem; a long list is not repeated in it.
        QVERIFY(messages.calls.first().text.contains(QStringLiteral("Ongeldige lijst van facturen")));
        QVERIFY2(messages.calls.first().text.size() < 300, qPrintable(messages.calls.first().text.left(400)));
        QCOMPARE(db.bytes(), before);
    }

    // The invoices come in key order, whatever the order of the list, each
    // with its own lines in the order they were stored.
    void invoicesInKeyOrder()
    {
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        // The list names the invoice without a customer first, yet it comes out last, as 2024019,
        // because output follows the keys.
        const auto preview = open(QStringLiteral("%1,%2,%3").arg(keys.zonderKlant).arg(keys.gewoon).arg(keys.nulBtw));
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->windowTitle(), QStringLiteral("Factuur"));
        const ReportDocument& doc = preview->document();
        QCOMPARE(texts(doc, "txtNummer"), (QStringList{"2024017", "2024018", "2024019"}));
        QCOMPARE(texts(doc, "txtOmschrijving"),
                 (QStringList{"Adviesuur", "Handboek boekhouden", "Verzendkosten", "Adviesuur", "Verzendkosten"}));
        // First invoice: 12 × 85,00 = 1.020,00; 3 × 24,95 = 74,85 less 10% = 67,365, shown rounded
        // as 67,37; then 1 × 6,50.
        QCOMPARE(texts(doc, "txtTotaalPrijsRegel"),
                 (QStringList{"€ 1.020,00", "€ 67,37", "€ 6,50", "€ 85,00", "€ 13,00"}));
        QCOMPARE(texts(doc, "txtPrijs"), (QStringList{"€ 85,00", "€ 24,95", "€ 6,50", "€ 85,00", "€ 6,50"}));
        QCOMPARE(texts(doc, "txtBTWTarief"), (QStringList{"21", "9", "21", "21", "21"}));
        QCOMPARE(texts(doc, "txtKorting"), (QStringList{"0", "10", "0", "0", "0"}));
        QCOMPARE(texts(doc, "txtAantal"), (QStringList{"12", "3", "1", "1", "2"}));
        // 1.315,49 matches a sum of unrounded amounts: 1.020 + 67,365 + 6,50 + 21% of 1.026,50
        // (215,565) + 9% of 67,365 (6,06285) = 1.315,49285. Both VAT amounts of the second invoice
        // are 0,00, and the third is 13,00 plus 21% (2,73) = 15,73.
        QCOMPARE(texts(doc, "txtTotaalPrijs"), (QStringList{"€ 1.315,49", "€ 85,00", "€ 15,73"}));
        QCOMPARE(texts(doc, "fnBTWBedrag1"), (QStringList{"€ 215,57", "€ 0,00", "€ 2,73"}));
        QCOMPARE(texts(doc, "fnBTWBedrag2"), (QStringList{"€ 6,06", "€ 0,00", "€ 0,00"}));
        QCOMPARE(texts(doc, "txtBedrijfsnaam"), QStringList(3, QStringLiteral("Lorvantis Advies BV")));
        QCOMPARE(texts(doc, "txtTenNameVan"), QStringList(3, QStringLiteral("Lorvantis Advies BV")));
        QCOMPARE(texts(doc, "txtAdres"), QStringList(3, QStringLiteral("Keizersgracht 123")));
        // Only two customer addresses and names appear, because the invoice without a customer
        // draws none, while the company data and the free text appear on all three.
        QCOMPARE(texts(doc, "txtKlantAdres"), (QStringList{"Dorpsstraat 12", "Dorpsstraat 12"}));
        QCOMPARE(texts(doc, "txtNaam"), (QStringList{"J. van Dijk", "J. van Dijk"}));
        QCOMPARE(texts(doc, "lblVrijeTekst"), QStringList(3, QStringLiteral("Dank voor uw bestelling.")));
        QVERIFY(messages.calls.isEmpty());
    }

    // The customer's name: Null when a part is Null, double blanks for an
    // empty infix.
    void customerName()
    {
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        // An empty infix leaves both surrounding blanks in the name, and initials set to NULL make
        // the second customer's whole name Null, so only one txtNaam item remains.
        db.exec("UPDATE Klant SET Tussenvoegsel = '' WHERE Bedrijfsnaam = 'Bakkerij De Korenbloem'");
        db.exec("UPDATE Klant SET Voorletters = NULL WHERE Bedrijfsnaam = 'Export GmbH'");
        const auto preview = open(QStringLiteral("%1,%2").arg(keys.gewoon).arg(keys.nulBtw));
        QCOMPARE(texts(preview->document(), "txtNaam"), QStringList{"J.  Dijk"});
    }

    // Two settings rows: each invoice once, with the first row's data.
    void twoSettingsRows()
    {
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        db.exec("INSERT INTO Instellingen (Bedrijfsnaam, FontName, FontSize) VALUES ('Tweede rij BV', 'Arial', 10)");
        const auto preview = open(QString::number(keys.gewoon));
        // One page and one company name show that the invoice was not repeated once per settings
        // row, and that the first row's data was used.
        QCOMPARE(preview->document().pageCount(), 1);
        QCOMPARE(texts(preview->document(), "txtNummer"), QStringList{"2024017"});
        QCOMPARE(texts(preview->document(), "txtBedrijfsnaam"), QStringList{"Lorvantis Advies BV"});
    }

    // An invoice saved without a customer is shown, its customer block
    // empty; one whose VAT pair is gone is left out.
    void invoiceWithoutCustomer()
    {
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        // KlantId 0 rather than a customer key marks the fixture's invoice without a customer.
        QCOMPARE(db.scalar("SELECT KlantId FROM Factuur WHERE FactuurID = ?", {keys.zonderKlant}).toInt(), 0);
        const auto preview = open(QString::number(keys.zonderKlant));
        QVERIFY(preview);
        const ReportDocument& doc = preview->document();
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(texts(doc, "txtNummer"), QStringList{"2024019"});
        QCOMPARE(texts(doc, "txtOmschrijving"), QStringList{"Verzendkosten"});
        // The customer fields draw nothing, but the block's caption label still appears.
        for (const char* field : {"txtKlantBedrijfsnaam", "txtNaam", "txtKlantAdres", "txtKlantPlaats", "txtExtra"})
            QVERIFY2(texts(doc, field).isEmpty(), field);
        QCOMPARE(texts(doc, "lblKlantgegevens"), QStringList{"Klantgegevens"});

        // The VAT row the ordinary invoice points to is removed and a visible pair is added back,
        // so a current rate still exists while that invoice has no pair of its own.
        db.exec("DELETE FROM BTW WHERE BTWId = (SELECT BTWId FROM Factuur WHERE FactuurID = ?)", {keys.gewoon});
        db.exec("INSERT INTO BTW (BTW1, BTW2, Zichtbaar) VALUES (21, 9, 1)");
        const auto none = open(QString::number(keys.gewoon));
        QVERIFY(none);
        // A preview still opens, just without that invoice, and no box is shown.
        QVERIFY(texts(none->document(), "txtNummer").isEmpty());
        QVERIFY(messages.calls.isEmpty());
    }

    // The paper test against the current printer: the layout must be
    // strictly narrower than the paper. Nothing else happens when it is not:
    // no logo box, no preview.
    void paperWidth_data()
    {
        QTest::addColumn<QPageSize>("paper");
        QTest::addColumn<bool>("shown");
        QTest::newRow("A4") << QPageSize(QPageSize::A4) << true;
        QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << true;
        // 10725 / 1440 inch, counted at 1440 per inch, is exactly 10725, equal to the layout
        // width, so the strict test refuses it. A4 (about 11906) and Letter (12240) pass; A5
        // (about 8391) does not.
        QTest::newRow("as wide as layout 1") << QPageSize(QSizeF(10725 / 1440.0, 11), QPageSize::Inch) << false;
        QTest::newRow("A5") << QPageSize(QPageSize::A5) << false;
    }
    void paperWidth()
    {
        QFETCH(QPageSize, paper);
        QFETCH(bool, shown);
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        // A logo path that is never created in the temporary directory makes a shown preview raise
        // the logo box. Every row then gets exactly one box, and its title tells which path was
        // taken.
        db.exec("UPDATE Instellingen SET Logo = ?", {m_dir.filePath(QStringLiteral("ontbreekt.png"))});
        QPrinter& printer = CurrentPrinter::printer();
        printer.setPageSize(paper);
        printer.setPageOrientation(QPageLayout::Portrait);
        // Checks the test's own expectation against the painter's paper size before opening.
        QCOMPARE(ReportPainter::paperSize(printer).width() > 10725, shown);
        const auto preview = open(QString::number(keys.gewoon));
        QCOMPARE(bool(preview), shown);
        QCOMPARE(messages.calls.size(), 1);
        const FakeMessageService::Call& call = messages.calls.first();
        if (shown) {
            QCOMPARE(call.title, QStringLiteral("Logo weergeven"));
            // A shown preview takes its paper size from the current printer.
            QCOMPARE(preview->document().paper, ReportPainter::paperSize(printer));
        } else {
            QCOMPARE(call.title, QStringLiteral("Papierbreedte standaardprinter"));
            QCOMPARE(call.icon, int(MessageService::Exclamation));
            QCOMPARE(call.text,
                     QStringLiteral("Het is niet mogelijk de factuur te tonen. Het ingestelde type papier van uw "
                                    "standaardprinter \r\nis smaller dan de breedte van het standaard A4 formaat. Voor "
                                    "een zo correct mogelijke weergave \r\nvan de factuur worden de instellingen van uw "
                                    "standaardprinter gebruikt. Om facturen te \r\nweergeven dient u de "
                                    "printerinstellingen van de standaardprinter van uw systeem aan te passen."));
        }
    }

    // The settings window's layout preview: the layout of the list position.
    void settingsPreview()
    {
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        // Visible previews among the top-level widgets, because showLayoutPreview returns none.
        const auto previews = [] {
            QList<ReportPreview*> found;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<ReportPreview*>(w); p && p->isVisible()) found << p;
            return found;
        };
        // List position -1 shows nothing; position 0 shows exactly one preview.
        showLayoutPreview(QString::number(keys.gewoon), -1);
        QVERIFY(previews().isEmpty());
        showLayoutPreview(QString::number(keys.gewoon), 0);
        QCOMPARE(previews().size(), 1);
        // Taking ownership here deletes the found preview at the end of the test.
        std::unique_ptr<ReportPreview> shown(previews().first());
        QVERIFY(texts(shown->document(), "lblBedrijfsgegevens").contains(QStringLiteral("BEDRIJFSGEGEVENS:")));
        QVERIFY(messages.calls.isEmpty());
    }

    // Several previews live side by side, each with its own rows.
    void previewsAreModelessAndIndependent()
    {
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        // Layout positions 0 and 6 on different invoices, open at the same time.
        auto first = open(QString::number(keys.gewoon), 0);
        auto second = open(QString::number(keys.nulBtw), 6);
        QVERIFY(first && second);
        QVERIFY(!first->isModal() && !second->isModal());
        QVERIFY(first->isVisible() && second->isVisible());
        QCOMPARE(texts(first->document(), "txtNummer"), QStringList{"2024017"});
        QCOMPARE(texts(second->document(), "txtNummer"), QStringList{"2024018"});
        // Deleting the first preview while the second stays open, then grabbing the second, checks
        // that the second still paints its own rows.
        first.reset();
        second->grab();
    }
};

QTEST_MAIN(tst_clsObjSjabloon)
#include "tst_clsObjSjabloon.moc"
