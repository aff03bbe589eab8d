// The paginator's pages: where a section breaks to the next page, how a
// section taller than the page continues, and that no page without
// content is ever produced. The page model is checked, and the PDF read
// back.
#include "ReportListLayout.h"
#include "platform/ReportPainter.h"
#include "support/PdfText.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Ellipsis(QChar(0x2026));

// Empty sections of no height round the detail, as the invoice layouts
// have them: report header and footer, a group header and footer per record.
void addEmptySections(ReportLayout& layout)
{
    auto& sections = layout.Sections();
    sections.insert(0, ReportSection {"Rapportkop", ReportSection::ReportHeader, 0, {}, false, {}});
    sections.insert(2, ReportSection {"Groepkop", ReportSection::GroupHeader, 0, {}, false, {}});
    sections.insert(4, ReportSection {"Groepvoet", ReportSection::GroupFooter, 0, {}, false, {}});
    sections.append(ReportSection {"Rapportvoet", ReportSection::ReportFooter, 0, {}, false, {}});
}

// Every line of the control's texts in page order.
QStringList linesOf(const ReportDocument& doc, const QString& control)
{
    QStringList lines;
    for (const ReportPage& page : doc.pages)
        for (const ReportItem* item : itemsOf(page, control))
            for (const ReportTextLine& line : item->lines) lines << line.text;
    return lines;
}

// The text of "count" numbered tokens ("Regel 1", ...), joined by separator.
QStringList tokens(const QString& word, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i) list << QStringLiteral("%1%2").arg(word).arg(i);
    return list;
}

} // namespace

Q_DECLARE_METATYPE(ReportFont)

class tst_ReportPaginatorPages : public QObject {
    Q_OBJECT
private slots:
    void aFooterThatDoesNotFitMovesToTheNextPage()
    {
        auto layout = listLayout();
        layout->Sections().insert(2, ReportSection {"Slot", ReportSection::ReportFooter, 1000, {}, false, {}});
        layout->Sections()[2].add(ReportControl::label("lblSlot", QRect(0, 0, 3000, 300), "Einde", Sans));
        layout->setDataSource(names(6)); // the body is full up to 8000; the footer needs 1000 of 500 left
        const ReportDocument doc = layout->paginate(Paper);
        QCOMPARE(doc.pageCount(), 2);
        QVERIFY(itemsOf(doc.pages.at(0), "lblSlot").isEmpty());
        const auto slot = itemsOf(doc.pages.at(1), "lblSlot");
        QCOMPARE(slot.size(), 1);
        QCOMPARE(slot.first()->rect.top(), 2000);
        QCOMPARE(itemsOf(doc.pages.at(1), "lblKop").size(), 1);
        QCOMPARE(itemsOf(doc.pages.at(1), "lblPagina").first()->text(), QStringLiteral("Pagina 2"));
    }

    // Whatever the margins and however tall the detail, every page of the
    // document holds records: empty sections of no height start no page,
    // and margins that leave the records too little room give no page at
    // all rather than blank ones. The page numbers printed are the pages'.
    void noPageWithoutContent_data()
    {
        QTest::addColumn<int>("topMargin");
        QTest::addColumn<int>("detailHeight");
        QTest::addColumn<int>("pages");
        QTest::newRow("room for six") << 1000 << 1000 << 2;
        QTest::newRow("room for one") << 6500 << 1000 << 10;
        QTest::newRow("a detail taller than the room") << 1000 << 7000 << 10;
        QTest::newRow("a detail of twice the room") << 1000 << 13000 << 10;
        QTest::newRow("room for less than a line") << 7400 << 1000 << 0;
        QTest::newRow("below the paper") << 20000 << 1000 << 0;
    }

    void noPageWithoutContent()
    {
        QFETCH(int, topMargin);
        QFETCH(int, detailHeight);
        QFETCH(int, pages);
        auto layout = listLayout();
        layout->setTopMargin(topMargin);
        layout->section(ReportSection::Detail)->Height = detailHeight;
        addEmptySections(*layout);
        layout->setDataSource(names(10));
        const ReportDocument doc = layout->paginate(Paper);
        QCOMPARE(doc.pageCount(), pages);
        for (int i = 0; i < doc.pageCount(); ++i) {
            QCOMPARE(doc.pages.at(i).number, i + 1);
            QVERIFY(!itemsOf(doc.pages.at(i), "txtNaam").isEmpty());
            QCOMPARE(itemsOf(doc.pages.at(i), "lblPagina").first()->text(), QStringLiteral("Pagina %1").arg(i + 1));
        }
        // Written out, no blank sheet either.
        QTemporaryDir dir;
        const QString pdf = dir.filePath("marges.pdf");
        ReportPainter::renderToPdf(doc, pdf);
        if (pages == 0) {
            QVERIFY(!QFile::exists(pdf));
            return;
        }
        const QStringList printed = pdfPages(pdf);
        QCOMPARE(printed.size(), pages);
        for (const QString& page : printed) QVERIFY2(page.contains(QStringLiteral("Naam ")), qPrintable(page));
    }

    // A growing text taller than the page (a long text, or a large font)
    // fills the page and continues on the next ones, every line once and
    // whole above the foot; what lies below it follows its last line, a
    // frame round it is drawn on each page, clipped at the cut, and the
    // next record follows. Read back from the PDF, every word is printed
    // once.
    void aSectionTallerThanThePageContinues_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<ReportFont>("font");
        QTest::newRow("a long text") << tokens(QStringLiteral("Regel"), 70) << "\n" << Sans;
        QTest::newRow("a large font") << tokens(QStringLiteral("Woord"), 40) << " "
                                      << ReportFont {QStringLiteral("Arial"), 36};
    }

    void aSectionTallerThanThePageContinues()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, separator);
        QFETCH(ReportFont, font);
        auto layout = listLayout();
        ReportSection& detail = *layout->section(ReportSection::Detail);
        ReportControl text = ReportControl::textBox("txtTekst", QRect(100, 300, 4000, 300), "Tekst", font);
        text.CanGrow = true;
        detail.add(text);
        detail.add(ReportControl::label("lblOnder", QRect(100, 700, 3000, 250), "Onder de tekst", Sans));
        detail.add(ReportControl::shape("shpRand", QRect(0, 250, 5000, 450), ReportControl::Rectangle, Qt::black));
        addEmptySections(*layout);
        ReportRowSet rows({"Naam", "Tekst"});
        rows.addRow({QStringLiteral("Naam 1"), words.join(separator)});
        rows.addRow({QStringLiteral("Naam 2"), QStringLiteral("Kort")});
        layout->setDataSource(rows);
        const ReportDocument doc = layout->paginate(Paper);

        // Every line once, in order, and nothing cut short.
        const QStringList lines = linesOf(doc, "txtTekst");
        QCOMPARE(lines.join(QLatin1Char(' ')).split(QLatin1Char(' ')), words + QStringList {"Kort"});
        QVERIFY(!lines.join(QString()).contains(Ellipsis));
        int textPages = 0, lastTextPage = -1;
        for (int p = 0; p < doc.pageCount(); ++p) {
            const ReportPage& page = doc.pages.at(p);
            QCOMPARE(page.number, p + 1);
            QCOMPARE(itemsOf(page, "lblPagina").first()->text(), QStringLiteral("Pagina %1").arg(p + 1));
            for (const ReportItem* item : itemsOf(page, "txtTekst")) {
                if (item->text() == QStringLiteral("Kort")) continue;
                ++textPages;
                lastTextPage = p;
                for (const ReportTextLine& line : item->lines) {
                    const qreal top = line.baseline.y() - item->ascent;
                    QVERIFY2(top >= 2000 - 0.5 && top + item->lineHeight <= 8500 + 0.5, qPrintable(line.text));
                }
                // The frame round the text on each of its pages, clipped
                // where the text is cut.
                const auto frame = itemsOf(page, "shpRand");
                QVERIFY(!frame.isEmpty());
                if (p > 0) QCOMPARE(frame.first()->clip.top(), 2000);
                if (p < doc.pageCount() - 1 && !itemsOf(doc.pages.at(p + 1), "txtTekst").isEmpty()
                    && itemsOf(doc.pages.at(p + 1), "txtTekst").first()->text() != QStringLiteral("Kort"))
                    QVERIFY(frame.first()->clip.bottom() < 8500);
            }
        }
        QVERIFY2(textPages >= 2, qPrintable(QString::number(textPages)));
        QCOMPARE(textPages, lastTextPage + 1); // one page after the other from the first
        // The caption below the text follows its last line on its last page.
        const ReportPage& last = doc.pages.at(lastTextPage);
        const auto below = itemsOf(last, "lblOnder");
        QVERIFY(!below.isEmpty());
        const ReportItem& tail = *itemsOf(last, "txtTekst").first();
        QVERIFY(below.first()->rect.top() >= tail.lines.last().baseline.y());
        QCOMPARE(linesOf(doc, "lblOnder").size(), 2);
        QCOMPARE(linesOf(doc, "txtNaam"), (QStringList {"Naam 1", "Naam 2"}));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("lang.pdf");
        ReportPainter::renderToPdf(doc, pdf);
        const QStringList printed = pdfPages(pdf);
        QCOMPARE(printed.size(), doc.pageCount());
        const QString all = printed.join(QLatin1Char('\n'));
        for (const QString& word : words)
            QVERIFY2(all.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))) == 1, qPrintable(word));
    }

    // A text the layout cannot continue on another page (in the report
    // header, which opens the first page, or the page footer) keeps the
    // whole lines that fit above the paper's or the body's foot, and its
    // last line ends with "…". The records follow on the next page.
    void whereNothingContinuesTheLastLineEndsWithAnEllipsis_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("report header") << int(ReportSection::ReportHeader);
        QTest::newRow("page footer") << int(ReportSection::PageFooter);
    }

    void whereNothingContinuesTheLastLineEndsWithAnEllipsis()
    {
        QFETCH(int, kind);
        auto layout = listLayout();
        if (kind == ReportSection::ReportHeader)
            layout->Sections().insert(0, ReportSection {"Rapportkop", ReportSection::ReportHeader, 500, {}, false, {}});
        ReportSection& section = *layout->section(ReportSection::Kind(kind));
        ReportControl text
            = ReportControl::label("lblLang", QRect(0, 0, 4000, 300), tokens("Regel", 70).join("\n"), Sans);
        text.CanGrow = true;
        section.add(text);
        layout->setDataSource(names(3));
        const ReportDocument doc = layout->paginate(Paper);
        const auto shown = itemsOf(doc.pages.at(0), "lblLang");
        QCOMPARE(shown.size(), 1);
        const ReportItem& item = *shown.first();
        const int foot = kind == ReportSection::PageFooter ? Paper.height() : 8500;
        QVERIFY(item.lines.size() > 1 && item.lines.size() < 70);
        for (int i = 0; i < item.lines.size() - 1; ++i)
            QCOMPARE(item.lines.at(i).text, QStringLiteral("Regel%1").arg(i + 1));
        QCOMPARE(item.lines.last().text, QStringLiteral("Regel%1").arg(item.lines.size()) + Ellipsis);
        QVERIFY(item.lines.last().baseline.y() - item.ascent + item.lineHeight <= foot + 0.5);
        QCOMPARE(linesOf(doc, "txtNaam"), (QStringList {"Naam 1", "Naam 2", "Naam 3"}));
        if (kind == ReportSection::ReportHeader) QVERIFY(itemsOf(doc.pages.at(0), "txtNaam").isEmpty());
    }
};

QTEST_MAIN(tst_ReportPaginatorPages)
#include "tst_ReportPaginatorPages.moc"
