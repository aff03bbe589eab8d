// The seven invoice layouts: each rendered to PDF for a fixture invoice and
// read back; what each shows and leaves out; labels that fit their boxes and
// texts that never overlap, in the settings font and in the design fonts;
// the invoice margins, the logo and its zoom rule, pages per invoice, and
// layout 1's own error handling.
#include "InvoiceDocumentFixture.h"
#include "invoicing/FactuurSjabloon.h"
#include "invoicing/FactuurSjabloon1.h"
#include "invoicing/InvoiceLayoutChoice.h"
#include "invoicing/clsObjSjabloon.h"
#include "platform/CurrentPrinter.h"
#include "platform/ReportPainter.h"
#include "platform/ReportPreview.h"
#include "shell/modGlobalRapport.h"
#include "support/FakeMessageService.h"
#include "support/PdfText.h"
#include "support/ReportPdfCheck.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The settings value (Sjabloon) that chooses layout n.
qint16 sjabloonFor(int layout)
{
    static const qint16 values[] = {1, 4, 5, 0, 2, 3, 6};
    return values[layout - 1];
}

std::shared_ptr<FactuurSjabloon> makeLayout(int n)
{
    return InvoiceLayoutChoice::make(sjabloonFor(n));
}

struct Rendered {
    ReportDocument document;
    QStringList pages; // pdftotext -layout
    QString text;      // all pages
    QVector<PdfWord> words;
};

// Shows the invoices in layout n and writes the preview's pages to PDF.
Rendered render(int n, const QString& keys, const QString& folder)
{
    Rendered r;
    std::unique_ptr<ReportPreview> preview(clsObjSjabloon().OpenSjabloon(keys, makeLayout(n), false));
    if (!preview) return r;
    r.document = preview->document();
    const QString file = QStringLiteral("%1/layout%2.pdf").arg(folder).arg(n);
    ReportPainter::renderToPdf(r.document, file);
    r.pages = pdfPages(file);
    r.text = r.pages.join(QLatin1Char('\f'));
    r.words = pdfWords(file);
    return r;
}

int imageItems(const ReportDocument& document)
{
    int count = 0;
    for (const ReportPage& page : document.pages)
        for (const ReportItem& item : page.items) count += item.kind == ReportItem::Image;
    return count;
}

QString writeLogo(const QString& folder, const QSize& size)
{
    QImage logo(size, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter(&logo).fillRect(QRect(QPoint(2, 2), size - QSize(4, 4)), QColor(40, 80, 160));
    const QString file = QStringLiteral("%1/logo%2x%3.png").arg(folder).arg(size.width()).arg(size.height());
    logo.save(file);
    return file;
}

bool has(const QString& text, const QString& pattern)
{
    return text.contains(QRegularExpression(pattern));
}

} // namespace

class tst_FactuurSjabloon : public QObject {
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

    // Each layout on the fixture invoice of three lines: number, date,
    // customer, lines, totals and the two VAT rows with their rates, the
    // layout's own headings, and what it leaves out.
    void eachLayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<bool>("company");
        QTest::addColumn<bool>("logo");
        QTest::addColumn<bool>("customerPhone");
        QTest::addColumn<bool>("bankNumber");
        QTest::addColumn<bool>("paymentTerm");
        auto row = [](int n, const QStringList& headings, bool company, bool logo, bool phone, bool bank, bool term) {
            QTest::newRow(qPrintable(QStringLiteral("FactuurSjabloon%1").arg(n)))
                << n << headings << company << logo << phone << bank << term;
        };
        row(1, {"Bedrijfsgegevens", "Klantgegevens", "Bestelgegevens", "Artikel", "Prijs per stuk", "Totaalprijs",
                "Betaalgegevens", "Graag het bovenstaande bedrag overmaken naar de volgende bankgegevens:",
                "Rekeningnummer", "Ten name van"},
            true, true, true, true, true);
        row(2, {"FACTUUR", "Bankrekening:", "KvK-nummer:", "Omschrijving", "FACTUURBEDRAG"}, true, true, false, true, true);
        row(3, {"FACTUUR", "Bankrekening:", "KvK nummer:", "Omschrijving", "FACTUURBEDRAG"}, true, true, false, true, true);
        row(4, {"BEDRIJFSGEGEVENS:", "FACTUUR VOOR:", "Banknaam:", "Kort\\.", "FACTUURBEDRAG"}, true, true, false, true, true);
        row(5, {"FACTUUR VOOR:", "Omschrijving", "FACTUURBEDRAG"}, false, true, false, false, true);
        row(6, {"\\*\\s*\\*\\s*F\\s*A\\s*C\\s*T\\s*U\\s*U\\s*R\\s*\\*\\s*\\*", "Omschrijving", "FACTUURBEDRAG"}, false, false, false, false, true);
        row(7, {"FACTUUR VOOR", "Telefoonnr", "BTW-Nr", "Artikel", "Prijs per stuk", "Totaalprijs incl. BTW"}, true, true,
            true, false, false);
    }
    void eachLayout()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, headings);
        QFETCH(bool, company);
        QFETCH(bool, logo);
        QFETCH(bool, customerPhone);
        QFETCH(bool, bankNumber);
        QFETCH(bool, paymentTerm);
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        db.exec("UPDATE Instellingen SET Logo = ?", {writeLogo(m_dir.path(), QSize(100, 60))});
        const Rendered r = render(layout, QString::number(keys.gewoon), m_dir.path());
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(r.pages.size(), 1);
        const QString& t = r.text;

        QVERIFY2(has(t, "Factuurnummer\\W+2024017"), qPrintable(t));
        QVERIFY(has(t, "Factuurdatum\\W+15-03-2024"));
        for (const char* part : {"Bakkerij De Korenbloem", "J. van Dijk", "Dorpsstraat 12", "3811 AB", "Amersfoort",
                                 "NL009876543B01"})
            QVERIFY2(t.contains(QString::fromUtf8(part)), part);
        // The lines: the article's description, the line's own price, quantity,
        // rate, discount and total (never the article's price or tariff code).
        const bool pricesFirst = layout == 1 || layout == 7;
        const QString line1 = pricesFirst ? "Adviesuur\\s+€ 85,00\\s+12\\s+21 %\\s+0 %\\s+€ 1.020,00"
                                          : "Adviesuur\\s+12\\s+€ 85,00\\s+21 %\\s+0 %\\s+€ 1.020,00";
        const QString line2 = pricesFirst ? "Handboek boekhouden\\s+€ 24,95\\s+3\\s+9 %\\s+10 %\\s+€ 67,37"
                                          : "Handboek boekhouden\\s+3\\s+€ 24,95\\s+9 %\\s+10 %\\s+€ 67,37";
        const QString line3 = pricesFirst ? "Verzendkosten\\s+€ 6,50\\s+1\\s+21 %\\s+0 %\\s+€ 6,50"
                                          : "Verzendkosten\\s+1\\s+€ 6,50\\s+21 %\\s+0 %\\s+€ 6,50";
        for (const QString& line : {line1, line2, line3}) QVERIFY2(has(t, line), qPrintable(line + "\n" + t));
        QVERIFY(!t.contains(QStringLiteral("999,00")) && !has(t, "(?<![0-9])1 %"));
        QVERIFY(has(t, "BTW\\s+Korting|BTW\\s+Kort\\."));
        QVERIFY(t.contains(QStringLiteral("Prijs ex. BTW")));

        // Totals: in one row of captions over the amounts in layout 6.
        if (layout == 6) {
            QVERIFY(has(t, "Totaalprijs ex. BTW\\s+BTW bedrag\\s+21 %\\s+BTW bedrag\\s+9 %\\s+FACTUURBEDRAG"));
            QVERIFY(has(t, "€ 1.093,87\\s+€ 215,57\\s+€ 6,06\\s+€ 1.315,49"));
        } else {
            QVERIFY2(has(t, "Totaalprijs ex. BTW\\s+€ 1.093,87"), qPrintable(t));
            QVERIFY(has(t, "BTW bedrag\\s+21 %\\s+€ 215,57"));
            QVERIFY(has(t, "BTW bedrag\\s+9 %\\s+€ 6,06"));
            QVERIFY(has(t, "(Totaalprijs|FACTUURBEDRAG|Totaalprijs incl. BTW)\\s+€ 1.315,49"));
        }
        for (const QString& heading : headings) QVERIFY2(has(t, heading), qPrintable(heading));
        QVERIFY(t.contains(QStringLiteral("Dank voor uw bestelling.")));

        // What the layout shows or leaves out.
        for (const char* part : {"Lorvantis Advies BV", "Keizersgracht 123", "1015 CJ", "020-1234567", "info@lorvantis.nl",
                                 "www.lorvantis.nl", "NL001234567B01", "12345678"})
            QVERIFY2(t.contains(QString::fromUtf8(part)) == company, part);
        QCOMPARE(imageItems(r.document), logo ? 1 : 0);
        QCOMPARE(t.contains(QStringLiteral("033-4455667")), customerPhone);
        QCOMPARE(t.contains(QStringLiteral("NL91INGB0001234567")), bankNumber);
        QCOMPARE(has(t, "Betaling binnen\\s+14\\s+dagen na factuurdatum\\."), paymentTerm);
        QCOMPARE(t.contains(QStringLiteral("Spaarbank")), layout == 1 || layout == 4);

        // Every text in the settings font (Arial 10), where it was measured,
        // none over another.
        for (const ReportPage& page : r.document.pages)
            for (const ReportItem& item : page.items)
                if (item.kind == ReportItem::Text) {
                    QCOMPARE(item.font.family(), QStringLiteral("Arial"));
                    QCOMPARE(item.font.pixelSize(), 200);
                    QVERIFY(!item.font.bold());
                }
        const QStringList overlapping = overlappingWords(r.words);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
        const QStringList misplaced = misplacedWords(r.document, r.words);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QStringLiteral("; "))));
    }

    // With no settings font the layouts print in their design fonts (bold
    // headings, layout 4 in a typewriter face), just as tidily.
    void designFonts_data()
    {
        QTest::addColumn<int>("layout");
        for (int n = 1; n <= 7; ++n) QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void designFonts()
    {
        QFETCH(int, layout);
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        db.exec("UPDATE Instellingen SET FontName = ''");
        const Rendered r = render(layout, QStringLiteral("%1,%2").arg(keys.gewoon).arg(keys.nulBtw), m_dir.path());
        QVERIFY(messages.calls.isEmpty());
        // The longest values come out whole, never cut at the edge of their box.
        QStringList whole{"Handboek boekhouden", "Bakkerij De Korenbloem", "NL009876543B01", "€ 1.315,49"};
        if (layout != 5 && layout != 6) whole << "info@lorvantis.nl" << "www.lorvantis.nl" << "NL001234567B01";
        if (layout <= 4) whole << "NL91INGB0001234567";
        for (const QString& value : whole) QVERIFY2(r.text.contains(value), qPrintable(value));
        bool bold = false;
        for (const ReportItem& item : r.document.pages.first().items) {
            if (item.kind != ReportItem::Text) continue;
            bold = bold || item.font.bold();
            QCOMPARE(item.font.family() == QStringLiteral("Courier New"), layout == 4);
        }
        QVERIFY(bold);
        const QStringList overlapping = overlappingWords(r.words);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
        const QStringList misplaced = misplacedWords(r.document, r.words);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QStringLiteral("; "))));
    }

    // Every caption fits its box whole, in the settings font of a new
    // database (Arial 10) and in the layout's design font.
    void captionsFitTheirBoxes()
    {
        const ReportFont settingsFont{QStringLiteral("Arial"), 10};
        for (int n = 1; n <= 7; ++n) {
            makeLayout(n)->forEachControl([&](ReportControl& c) {
                if (c.kind != ReportControl::Label || c.Caption.isEmpty()) return;
                for (const ReportFont& font : {settingsFont, c.Font}) {
                    const QFontMetricsF metrics(font.toTwipsFont());
                    const QString what = QStringLiteral("layout %1 %2 in %3").arg(n).arg(c.Name, font.family);
                    QVERIFY2(metrics.horizontalAdvance(c.Caption) <= c.rect.width(), qPrintable(what));
                    QVERIFY2(metrics.lineSpacing() <= c.rect.height(), qPrintable(what));
                }
            });
        }
    }

    // The stored shape of each layout, and the logo box and free text that
    // every layout has.
    void shapes_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("heights"); // head, detail, foot
        QTest::addColumn<bool>("newPage");
        QTest::addColumn<QRect>("logoBox");
        QTest::addColumn<QString>("face");
        QTest::newRow("1") << 1 << 10725 << QList<int>{7245, 285, 6036} << true << QRect(425, 0, 3685, 2693) << "Arial";
        QTest::newRow("2") << 2 << 10772 << QList<int>{6675, 285, 5295} << true << QRect(6519, 2126, 3690, 2551) << "Arial";
        QTest::newRow("3") << 3 << 10777 << QList<int>{6675, 285, 5490} << true << QRect(283, 2126, 3690, 2835) << "Arial";
        QTest::newRow("4") << 4 << 10725 << QList<int>{5552, 373, 7312} << true << QRect(283, 283, 2265, 2130)
                           << "Courier New";
        QTest::newRow("5") << 5 << 10875 << QList<int>{5103, 315, 6750} << true << QRect(6236, 992, 3825, 1845) << "Arial";
        QTest::newRow("6") << 6 << 10875 << QList<int>{3840, 285, 7035} << true << QRect(3260, 283, 1860, 990) << "Arial";
        QTest::newRow("7") << 7 << 10695 << QList<int>{6780, 270, 2571} << false << QRect(6945, 709, 3390, 2265) << "Arial";
    }
    void shapes()
    {
        QFETCH(int, layout);
        QFETCH(int, width);
        QFETCH(QList<int>, heights);
        QFETCH(bool, newPage);
        QFETCH(QRect, logoBox);
        QFETCH(QString, face);
        auto l = makeLayout(layout);
        QCOMPARE(l->Caption(), QStringLiteral("Factuur"));
        QCOMPARE(l->ReportWidth(), width);
        QStringList names;
        for (const ReportSection& s : l->Sections()) names << s.Name;
        QCOMPARE(names, (QStringList{"Section4", "Section2", "Section6", "Section10", "Section1", "Section11", "Section7",
                                     "Section3", "Section5"}));
        QCOMPARE(l->Sections().at(2).Height, heights.at(0));
        QCOMPARE(l->Sections().at(4).Height, heights.at(1));
        QCOMPARE(l->Sections().at(6).Height, heights.at(2));
        QCOMPARE(l->Sections().at(2).NewPagePerRecord, newPage);
        QCOMPARE(l->GeefControl(QStringLiteral("imgLogo"))->rect, logoBox);
        QCOMPARE(l->DefaultFont().family, face);
        QVERIFY(l->GeefControl(QStringLiteral("lblVrijeTekst")));
        QVERIFY(!l->GeefControl(QStringLiteral("imglogo"))); // exact names only
        QVERIFY(!l->GeefControl(QStringLiteral("bestaatniet")));
        l->SetVrijeTekst(QStringLiteral("Vrij"));
        QCOMPARE(l->GeefControl(QStringLiteral("lblVrijeTekst"))->Caption, QStringLiteral("Vrij"));
    }

    // 50 twips per unit of the stored invoice margins. Stored margins the
    // margins dialog refuses (together more than leaves a third of the A4
    // page, 224; or below 0) are not used, and each layout says so.
    void invoiceMargins_data()
    {
        QTest::addColumn<int>("boven");
        QTest::addColumn<int>("onder");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::newRow("20 and 7") << 20 << 7 << 1000 << 350;
        QTest::newRow("0") << 0 << 0 << 0 << 0;
        QTest::newRow("3 and 41") << 3 << 41 << 150 << 2050;
        QTest::newRow("the most the dialog takes") << 200 << 24 << 10000 << 1200;
        QTest::newRow("one more") << 200 << 25 << 0 << 0;
        QTest::newRow("400 and 400") << 400 << 400 << 0 << 0;
        QTest::newRow("below 0") << -5 << 10 << 0 << 0;
    }
    void invoiceMargins()
    {
        QFETCH(int, boven);
        QFETCH(int, onder);
        QFETCH(int, top);
        QFETCH(int, bottom);
        TestDatabase db;
        FakeMessageService messages;
        db.exec("UPDATE Instellingen SET MargeFactuurBoven = ?, MargeFactuurOnder = ?", {boven, onder});
        const bool refused = top + bottom == 0 && boven + onder != 0;
        for (int n = 1; n <= 7; ++n) {
            auto l = makeLayout(n);
            l->initialize();
            QCOMPARE(l->TopMargin(), top);
            QCOMPARE(l->BottomMargin(), bottom);
            QCOMPARE(l->LeftMargin(), 500);
            QCOMPARE(messages.calls.size(), refused ? n : 0);
        }
        for (const auto& call : messages.calls) {
            QCOMPARE(call.title, QStringLiteral("Marges facturen"));
            QVERIFY2(call.text.contains(QStringLiteral("\"Boven\" (%1) en \"Onder\" (%2)").arg(boven).arg(onder))
                    && call.text.contains(QStringLiteral("samen hoogstens 224")),
                qPrintable(call.text));
        }
    }

    // Margins of 400 and 400, stored before the margins dialog refused
    // them, would leave no room on the page: every layout prints its
    // invoices whole, on pages that each hold some of them, and says why
    // the margins were not used.
    void refusedMarginsPrintNoBlankPage_data()
    {
        QTest::addColumn<int>("layout");
        for (int n = 1; n <= 7; ++n) QTest::newRow(qPrintable(QStringLiteral("FactuurSjabloon%1").arg(n))) << n;
    }
    void refusedMarginsPrintNoBlankPage()
    {
        QFETCH(int, layout);
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        db.exec("UPDATE Instellingen SET MargeFactuurBoven = 400, MargeFactuurOnder = 400");
        const Rendered r = render(layout, QStringLiteral("%1,%2").arg(keys.gewoon).arg(keys.nulBtw), m_dir.path());
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().title, QStringLiteral("Marges facturen"));
        QCOMPARE(r.pages.size(), r.document.pageCount());
        QVERIFY(!r.pages.isEmpty());
        if (layout < 7) QCOMPARE(r.pages.size(), 2); // a page per invoice, as with margins of 0
        for (const QString& page : r.pages) QVERIFY2(!page.trimmed().isEmpty(), qPrintable(r.text));
        for (const char* part : {"2024017", "2024018", "Bakkerij De Korenbloem", "Export GmbH", "Adviesuur",
                 "Handboek boekhouden", "Verzendkosten", "€ 1.315,49", "€ 85,00", "Dank voor uw bestelling."})
            QVERIFY2(r.text.contains(QString::fromUtf8(part)), part);
        QVERIFY(r.text.count(QStringLiteral("Dank voor uw bestelling.")) == 2);
    }

    // A free text taller than the page (a long text, or a large report font)
    // continues on the next page in every layout: each of its lines printed
    // once, in order, none cut short, and no page without content.
    void aFreeTextTallerThanThePageContinues_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("fontSize");
        for (int n = 1; n <= 7; ++n) {
            QTest::newRow(qPrintable(QStringLiteral("FactuurSjabloon%1, a long text").arg(n))) << n << 120 << 10;
            QTest::newRow(qPrintable(QStringLiteral("FactuurSjabloon%1, a large font").arg(n))) << n << 30 << 36;
        }
    }
    void aFreeTextTallerThanThePageContinues()
    {
        QFETCH(int, layout);
        QFETCH(int, lines);
        QFETCH(int, fontSize);
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        QStringList text;
        for (int i = 1; i <= lines; ++i) text << QStringLiteral("Regel%1").arg(i);
        db.exec("UPDATE Instellingen SET Opmerking = ?, FontName = 'Arial', FontSize = ?",
            {text.join(QLatin1Char('\n')), fontSize});
        const Rendered r = render(layout, QString::number(keys.gewoon), m_dir.path());
        QVERIFY(messages.calls.isEmpty());
        QVERIFY(r.pages.size() >= 2);
        for (const QString& page : r.pages) QVERIFY2(!page.trimmed().isEmpty(), qPrintable(r.text));
        qsizetype at = 0;
        for (const QString& line : text) {
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(line));
            QCOMPARE(r.text.count(word), 1);
            const qsizetype next = r.text.indexOf(word);
            QVERIFY2(next > at, qPrintable(line));
            at = next;
        }
        for (const ReportPage& page : r.document.pages)
            for (const ReportItem& item : page.items)
                if (item.controlName == QStringLiteral("lblVrijeTekst")) QVERIFY(!item.text().contains(QChar(0x2026)));
    }

    // The zoom rule compares hundredths of a millimetre with twips as they
    // are: a picture wider or higher than about 57 % of its box is zoomed.
    void logoZoom_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSize>("himetric");
        QTest::addColumn<bool>("zoomed");
        QTest::newRow("100 x 60") << QSize(100, 60) << QSize(2646, 1588) << false;
        QTest::newRow("300 x 200") << QSize(300, 200) << QSize(7938, 5292) << true;
        QTest::newRow("140 x 60: wider") << QSize(140, 60) << QSize(3704, 1588) << true;
        QTest::newRow("100 x 102: higher") << QSize(100, 102) << QSize(2646, 2699) << true;
    }
    void logoZoom()
    {
        QFETCH(QSize, pixels);
        QFETCH(QSize, himetric);
        QFETCH(bool, zoomed);
        FakeMessageService messages;
        QImage picture(writeLogo(m_dir.path(), pixels));
        QCOMPARE(FactuurSjabloon::himetricSize(picture), himetric);
        FactuurSjabloon1 layout; // logo box 3685 x 2693
        layout.SetLogo(writeLogo(m_dir.path(), pixels));
        const ReportControl& box = *layout.GeefControl(QStringLiteral("imgLogo"));
        QCOMPARE(box.Picture.size(), pixels);
        QCOMPARE(box.SizeMode == ReportControl::Zoom, zoomed);
        QVERIFY(messages.calls.isEmpty());
    }

    // A logo that cannot be loaded: one box (layout 1 words its advice its
    // own way), an empty logo box, and the document all the same. An empty
    // path: no box. Layout 6 never shows a logo.
    void logoThatCannotBeLoaded_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("advice");
        QTest::newRow("1, missing file") << 1 << "ontbreekt.png" << "Stel aub een ander logo in.";
        QTest::newRow("2, missing file") << 2 << "ontbreekt.png" << "Stel a.u.b. een ander logo in.";
        QTest::newRow("7, not a picture") << 7 << "geen-plaatje.png" << "Stel a.u.b. een ander logo in.";
        QTest::newRow("3, empty path") << 3 << "" << "";
        QTest::newRow("6, missing file") << 6 << "ontbreekt.png" << "";
    }
    void logoThatCannotBeLoaded()
    {
        QFETCH(int, layout);
        QFETCH(QString, logo);
        QFETCH(QString, advice);
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        QFile text(m_dir.filePath(QStringLiteral("geen-plaatje.png")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("dit is geen plaatje");
        text.close();
        db.exec("UPDATE Instellingen SET Logo = ?", {logo.isEmpty() ? QString() : m_dir.filePath(logo)});
        const Rendered r = render(layout, QStringLiteral("%1,%2").arg(keys.gewoon).arg(keys.nulBtw), m_dir.path());
        QCOMPARE(messages.calls.size(), advice.isEmpty() ? 0 : 1);
        if (!advice.isEmpty()) {
            QCOMPARE(messages.calls.first().text, QStringLiteral("Fout tijdens het laden van het logo.\r\n") + advice);
            QCOMPARE(messages.calls.first().title, QStringLiteral("Logo weergeven"));
            QCOMPARE(messages.calls.first().icon, int(MessageService::Information));
        }
        QCOMPARE(r.document.pageCount(), 2);
        QCOMPARE(imageItems(r.document), 0);
    }

    void layout6NeverShowsALogo()
    {
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        db.exec("UPDATE Instellingen SET Logo = ?", {writeLogo(m_dir.path(), QSize(100, 60))});
        QCOMPARE(imageItems(render(6, QString::number(keys.gewoon), m_dir.path()).document), 0);
        QCOMPARE(imageItems(render(5, QString::number(keys.gewoon), m_dir.path()).document), 1);
        QVERIFY(messages.calls.isEmpty());
    }

    // With invoice margins 0, three invoices: a page each in layouts 1 to 6;
    // in layout 7 they run on, the third starting on the page where the
    // second ends.
    void pagesPerInvoice_data()
    {
        QTest::addColumn<int>("layout");
        for (int n = 1; n <= 7; ++n) QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void pagesPerInvoice()
    {
        QFETCH(int, layout);
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        const Rendered r = render(layout, QStringLiteral("%1,%2,%3").arg(keys.gewoon).arg(keys.nulBtw).arg(keys.zonderKlant),
                                  m_dir.path());
        QVERIFY(messages.calls.isEmpty());
        if (layout < 7) {
            QCOMPARE(r.pages.size(), 3);
            for (int p = 0; p < 3; ++p) QVERIFY(r.pages.at(p).contains(QStringLiteral("202401%1").arg(7 + p)));
        } else {
            QVERIFY(r.pages.at(1).contains(QStringLiteral("2024018")));
            QVERIFY(r.pages.at(1).contains(QStringLiteral("2024019")));
        }
        // The zero-VAT customer's invoice: two zero VAT sums.
        const QString second = layout < 7 ? r.pages.at(1) : r.text.mid(r.text.indexOf(QStringLiteral("2024018")));
        if (layout == 6) QVERIFY(has(second, "€ 85,00\\s+€ 0,00\\s+€ 0,00\\s+€ 85,00"));
        else QVERIFY2(has(second, "BTW bedrag\\s+21 %\\s+€ 0,00[^\\n]*\\n[^€]*BTW bedrag\\s+9 %\\s+€ 0,00"), qPrintable(second));
    }

    // Layout 1 catches an error of its start itself (description and number,
    // no icon) and goes on; the other layouts leave it to the document
    // builder, which shows its error box and nothing else.
    void errorAtTheStart_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
    }
    void errorAtTheStart()
    {
        QFETCH(int, layout);
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        modGlobal::gRapportLettertype = QStringLiteral("Arial");
        modGlobal::gRapportLettergrootte = QStringLiteral("groot"); // no number: error 13
        std::unique_ptr<ReportPreview> preview(
            clsObjSjabloon().OpenSjabloon(QString::number(keys.gewoon), makeLayout(layout), false));
        QCOMPARE(messages.calls.size(), 1);
        const FakeMessageService::Call& call = messages.calls.first();
        QCOMPARE(call.title, QStringLiteral("LORVANTIS BRANTOVEL"));
        if (layout == 1) {
            QVERIFY(preview);
            QVERIFY(call.text.endsWith(QStringLiteral(" 13")));
            QVERIFY(!call.text.contains(QStringLiteral("Details")));
            QCOMPARE(call.icon, int(MessageService::NoIcon));
            QCOMPARE(call.buttons, int(MessageService::OkOnly));
        } else {
            QVERIFY(!preview);
            QVERIFY(call.text.contains(QStringLiteral("Details: 13")));
            QCOMPARE(call.icon, int(MessageService::Exclamation));
        }
    }

    // An error while the report runs: layout 1 reports it by ErrRep and shows
    // nothing; the other layouts leave it to the document builder's box.
    void errorWhileRunning()
    {
        TestDatabase db;
        FakeMessageService messages;
        const auto keys = InvoiceDocumentFixture::addInvoices(db);
        auto first = std::make_shared<FactuurSjabloon1>();
        first->GeefControl(QStringLiteral("txtNummer"))->DataField = QStringLiteral("Bestaatniet");
        QSignalSpy errRep(first.get(), &FactuurSjabloon1::ErrRep);
        QVERIFY(!clsObjSjabloon().OpenSjabloon(QString::number(keys.gewoon), first, false));
        QCOMPARE(errRep.size(), 1);
        QVERIFY(errRep.first().first().toString().contains(QStringLiteral("Bestaatniet")));
        QVERIFY(messages.calls.isEmpty());

        auto second = makeLayout(2);
        second->GeefControl(QStringLiteral("txtNummer"))->DataField = QStringLiteral("Bestaatniet");
        QVERIFY(!clsObjSjabloon().OpenSjabloon(QString::number(keys.gewoon), second, false));
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(messages.calls.first().text.contains(QStringLiteral("3265")));
    }
};

QTEST_MAIN(tst_FactuurSjabloon)
#include "tst_FactuurSjabloon.moc"
