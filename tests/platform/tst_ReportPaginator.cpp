/*
 * Lays out reports with paginate, which turns a ReportLayout and its data source into a
 * ReportDocument of pages; each page item carries a control name, a rectangle, text lines, a font
 * and a clip. Most tests start from listLayout, with lblKop in the page header, txtNaam in the
 * detail and lblPagina in the page footer, and feed it rows from names or from hand-built
 * ReportRowSets. The checks cover page breaks, grouped data with sums and new pages, and boxes
 * that grow and push down what lies below. They also cover texts cut with an ellipsis or clipped,
 * lookup of fields and members, the start and error hooks, and whether a painted PDF shows each
 * word where it was measured.
 */
#include "ReportListLayout.h"
#include "platform/AppError.h"
#include "platform/Currency.h"
#include "platform/ReportFormat.h"
#include "platform/ReportLayout.h"
#include "platform/ReportPainter.h"
#include "support/ReportPdfCheck.h"

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Wraps a raw amount, in ten-thousandths, as a Currency QVariant that a row can hold.
QVariant money(qint64 raw)
{
    return QVariant::fromValue(Currency::fromRaw(raw));
}

// onStart counts its calls, records the data source's row count and sets a top margin.
// onReportError logs each error number and returns handleErrors, which decides whether paginate
// throws or goes on.
class CountingLayout : public ReportLayout {
public:
    int starts = 0;
    int rowsAtStart = -1;
    bool handleErrors = false;
    QList<long> errors;

protected:
    void onStart() override
    {
        ++starts;
        rowsAtStart = DataSource().rowCount();
        // A margin set here must still hold afterwards, which startAndErrorHooks checks.
        setTopMargin(777);
    }
    bool onReportError(const AppError& error) override
    {
        errors.append(error.Number());
        return handleErrors;
    }
};

} // namespace

// Lets a ReportFont travel through a QTest data column.
Q_DECLARE_METATYPE(ReportFont)

class tst_ReportPaginator : public QObject {
    Q_OBJECT
private slots:
    void detailRecordsFillPages_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("pages");
        // Even with no records there is one page, carrying the header and the footer.
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("a full page") << 6 << 1;
        // Six detail records fill a page, so seven need two pages and thirteen need three (6 + 6 +
        // 1).
        QTest::newRow("one more") << 7 << 2;
        QTest::newRow("thirteen") << 13 << 3;
    }

    void detailRecordsFillPages()
    {
        QFETCH(int, records);
        QFETCH(int, pages);
        auto layout = listLayout();
        layout->setDataSource(names(records));
        const ReportDocument doc = layout->paginate(Paper);
        QCOMPARE(doc.caption, QStringLiteral("Lijst"));
        QCOMPARE(doc.paper, Paper);
        QCOMPARE(doc.pageCount(), pages);

        int record = 0;
        for (const ReportPage& page : doc.pages) {
            // Page header at the top margin, footer at the foot, both with the page number.
            const auto header = itemsOf(page, "lblKop");
            QCOMPARE(header.size(), 1);
            QCOMPARE(header.first()->rect.topLeft(), QPoint(1000, 1000));
            const auto footer = itemsOf(page, "lblPagina");
            QCOMPARE(footer.size(), 1);
            QCOMPARE(footer.first()->rect.topLeft(), QPoint(1000, 8500));
            QCOMPARE(footer.first()->text(), QStringLiteral("Pagina %1").arg(page.number));

            const auto details = itemsOf(page, "txtNaam");
            QVERIFY(details.size() <= 6);
            for (int i = 0; i < details.size(); ++i) {
                ++record;
                // Record i on a page starts 1000 twips below the one before it, from 2000; the
                // numbering runs on across pages.
                QCOMPARE(details.at(i)->rect.topLeft(), QPoint(1100, 2000 + i * 1000));
                QCOMPARE(details.at(i)->text(), QStringLiteral("Naam %1").arg(record));
            }
        }
        // The count over all pages must equal the records, so no record is lost or repeated at a
        // page break.
        QCOMPARE(record, records);
    }

    void groupsWithSumsAndNewPages_data()
    {
        QTest::addColumn<bool>("newPagePerRecord");
        QTest::addColumn<int>("pages");
        QTest::newRow("one after the other") << false << 1;
        QTest::newRow("each on a new page") << true << 2;
    }

    void groupsWithSumsAndNewPages()
    {
        QFETCH(bool, newPagePerRecord);
        QFETCH(int, pages);
        auto layout = listLayout();
        layout->setDataMember("cmdFactuur");
        layout->Sections().removeAt(1); // the detail of the list
        // The group header takes one cmdFactuur record at a time, the detail walks that record's
        // cmdRegels child rows, and the footer sums their Prijs.
        ReportSection& head = layout->addSection(ReportSection::GroupHeader, 400);
        head.DataMember = "cmdFactuur";
        head.NewPagePerRecord = newPagePerRecord;
        head.add(ReportControl::textBox("txtNummer", QRect(0, 0, 3000, 300), "Nummer", Sans));
        ReportSection& detail = layout->addSection(ReportSection::Detail, 400);
        detail.DataMember = "cmdRegels";
        detail.add(ReportControl::textBox("txtPrijs", QRect(0, 0, 3000, 300), "Prijs", Sans, ReportFormat::Money,
                                          "cmdRegels"));
        // txtFactuur stands in the detail but reads Nummer from the parent member, so each line
        // shows the number of its invoice.
        detail.add(ReportControl::textBox("txtFactuur", QRect(4000, 0, 3000, 300), "Nummer", Sans, {}, "cmdFactuur"));
        ReportSection& foot = layout->addSection(ReportSection::GroupFooter, 400);
        foot.add(ReportControl::sum("fnTotaal", QRect(0, 0, 3000, 300), "cmdRegels", "Prijs", Sans, ReportFormat::Money));
        // Keep the sections in report order: page footer last.
        layout->Sections().move(1, layout->Sections().size() - 1);

        // An invoice row may own a child row set under cmdRegels; C gets none.
        ReportRowSet invoices({"Nummer"}, {"cmdRegels"});
        ReportRowSet a({"Prijs"});
        a.addRow({money(1000)});
        a.addRow({money(2000)});
        a.addRow({QVariant()}); // Null adds nothing
        ReportRowSet b({"Prijs"});
        b.addRow({money(50000)});
        invoices.setChild(invoices.addRow({"A"}), "cmdRegels", a);
        invoices.setChild(invoices.addRow({"B"}), "cmdRegels", b);
        invoices.addRow({"C"}); // no lines at all
        layout->setDataSource(invoices);

        const ReportDocument doc = layout->paginate(Paper);
        QStringList numbers, prices, parents, totals;
        for (const auto& page : doc.pages)
            for (const auto& item : page.items) {
                if (item.controlName == "txtNummer") numbers << item.text();
                if (item.controlName == "txtPrijs") prices << item.text();
                if (item.controlName == "txtFactuur") parents << item.text();
                if (item.controlName == "fnTotaal") totals << item.text();
            }
        QCOMPARE(numbers, QStringList({"A", "B", "C"}));
        // Raw 1000 is 0,10 and raw 2000 is 0,20; the Null price yields no item at all.
        QCOMPARE(prices, QStringList({"€ 0,10", "€ 0,20", "€ 5,00"}));
        QCOMPARE(parents, QStringList({"A", "A", "A", "B"})); // the line with a Null price shows no price
        // The sum for A is 0,10 + 0,20 = 0,30, for B it is 5,00, and C, which has no lines, still
        // gets a footer of 0,00.
        QCOMPARE(totals, QStringList({"€ 0,30", "€ 5,00", "€ 0,00"}));
        // With a new page per record, each of the three invoices starts its own page; the pages
        // column is used only in the other case.
        QCOMPARE(doc.pageCount(), newPagePerRecord ? 3 : pages);
        if (newPagePerRecord) {
            QCOMPARE(itemsOf(doc.pages.at(1), "txtNummer").first()->text(), QStringLiteral("B"));
            // On its new page, B's group header starts right at the top of the body, at 2000.
            QCOMPARE(itemsOf(doc.pages.at(1), "txtNummer").first()->rect.top(), 2000);
        }
    }

    void canGrowWrapsAndGrowsItsSection()
    {
        // Long enough to need several lines in a box 1500 twips wide.
        const QString text = QStringLiteral("Een heel lange straatnaam die op geen enkele manier op één regel past 12");
        auto layout = listLayout();
        ReportSection& detail = layout->Sections()[1];
        detail.Controls.clear();
        ReportControl grow = ReportControl::textBox("txtGroei", QRect(0, 0, 1500, 300), "Adres", Sans);
        grow.CanGrow = true;
        detail.add(grow);
        // The same field in a box that cannot grow, beside the growing one.
        detail.add(ReportControl::textBox("txtVast", QRect(2000, 0, 1500, 300), "Adres", Sans));
        // The label stands at x 4000, away from the growing box, with its top of 400 below the
        // box's bottom of 300.
        detail.add(ReportControl::label("lblOnder", QRect(4000, 400, 1500, 300), "Onder", Sans));
        ReportRowSet rows({"Adres"});
        rows.addRow({text});
        rows.addRow({QStringLiteral("Kort")});
        layout->setDataSource(rows);

        const ReportDocument doc = layout->paginate(Paper);
        const auto grown = itemsOf(doc.pages.at(0), "txtGroei");
        const auto fixed = itemsOf(doc.pages.at(0), "txtVast");
        const auto below = itemsOf(doc.pages.at(0), "lblOnder");
        QCOMPARE(grown.size(), 2);
        const ReportItem& box = *grown.first();
        QVERIFY(box.lines.size() >= 4);
        QCOMPARE(box.text().simplified().remove(' '), text.simplified().remove(' '));
        const QFontMetricsF metrics(box.font);
        // Each line fits the box width, with half a twip for rounding, and each line's bottom
        // stays inside the grown rectangle.
        for (const auto& line : box.lines) {
            QVERIFY2(metrics.horizontalAdvance(line.text) <= box.rect.width() + 0.5, qPrintable(line.text));
            QVERIFY(line.baseline.y() - box.ascent + box.lineHeight <= box.rect.bottom() + 1.5);
        }
        QVERIFY(box.rect.height() > 300);
        // The box that cannot grow keeps whole lines that fit: one.
        QCOMPARE(fixed.first()->lines.size(), 1);
        QCOMPARE(fixed.first()->rect.height(), 300);
        // What lies wholly below the growing box moves down with it, though
        // it stands elsewhere across the page, and the section grew by as
        // much as the box.
        const int growth = box.rect.height() - 300;
        QCOMPARE(below.first()->rect.top(), 2000 + 400 + growth);
        // The second record sits at 2000 + 1000 + growth, one detail height below the first plus
        // the first record's growth, and with its short text it does not grow.
        QCOMPARE(grown.at(1)->rect.top(), 2000 + 1000 + growth);
        QCOMPARE(grown.at(1)->rect.height(), 300);
    }

    // Growing boxes move what lies wholly below them as rows: a control moves
    // by the largest growth of the growing boxes whose bottom lies at or
    // above its top, whatever its horizontal place, so a caption stays on
    // its value's line; what lies beside a growing box keeps its place, a
    // frame round one grows with it, and the section grows with its content.
    // The layout (tops in twips):
    //   100  lblNaam "Naam:"  txtNaam (grows most)  txtPlaats (grows less)  lblNaast
    //   500  lblAdres "Adres:" txtAdres (short)     lblRij2                 lblNaast (to 700)
    //   900  lblKop1 lblKop2 lblKop3 (a table header across the page)
    //  1600  txtSlot (grows, at the section's foot of 1900)
    //  1950  linOnder
    void growingBoxesMoveWhatLiesBelowAsRows_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("top"); // as laid out
        QTest::addColumn<QString>("moves"); // by: "" nothing, "naam" the largest growth of the first row, "naam+slot"
        QTest::addColumn<int>("record");
        // lblNaam's top of 100 is above the bottom of every growing box, so it keeps its place.
        QTest::newRow("caption of the growing value") << "lblNaam" << 100 << "" << 0;
        QTest::newRow("the less growing box of the row") << "txtPlaats" << 100 << "" << 0;
        QTest::newRow("beside the growing boxes") << "lblNaast" << 150 << "" << 0;
        // lblNaastLang reaches from 250 down to 700, past the growing boxes' bottom of 400, but
        // its top is above that bottom, so it does not move.
        QTest::newRow("reaching down beside them") << "lblNaastLang" << 250 << "" << 0;
        QTest::newRow("caption of the next row") << "lblAdres" << 500 << "naam" << 0;
        QTest::newRow("value of the next row") << "txtAdres" << 500 << "naam" << 0;
        // lblRij2 at 500 lies under txtPlaats only, yet it moves by naam, the largest growth of
        // all boxes that end at or above 500.
        QTest::newRow("below the less growing box") << "lblRij2" << 500 << "naam" << 0;
        QTest::newRow("header, under the caption column") << "lblKop1" << 900 << "naam" << 0;
        QTest::newRow("header, under the value column") << "lblKop2" << 900 << "naam" << 0;
        QTest::newRow("header, far right") << "lblKop3" << 900 << "naam" << 0;
        // txtSlot's top of 1600 is below txtNaam's bottom, so it moves by naam and then grows by
        // itself.
        QTest::newRow("growing box at the section's foot") << "txtSlot" << 1600 << "naam" << 0;
        // linOnder at 1950 also lies below txtSlot's bottom of 1900, so it moves by naam plus
        // slot.
        QTest::newRow("rule under everything") << "linOnder" << 1950 << "naam+slot" << 0;
        // Second-record tops count from the first record's start: 2000 is the section height of
        // 1900 plus lblNaam's 100, and 3500 is 1900 plus 1600, both shifted by the first record's
        // growth of naam + slot.
        QTest::newRow("next record, caption") << "lblNaam" << 2000 << "naam+slot" << 1;
        QTest::newRow("next record, a short growing box") << "txtSlot" << 3500 << "naam+slot" << 1;
    }

    void growingBoxesMoveWhatLiesBelowAsRows()
    {
        QFETCH(QString, control);
        QFETCH(int, top);
        QFETCH(QString, moves);
        QFETCH(int, record);
        auto layout = listLayout();
        ReportSection& detail = layout->Sections()[1];
        detail.Controls.clear();
        detail.Name = QStringLiteral("Detail");
        detail.Height = 1900;
        // L fills the alignment column so that the grow column after it can be given.
        const Qt::Alignment L = Qt::AlignLeft;
        using enum ReportControlRow::Kind;
        // clang-format off
        layout->addControls({
            // section kind     name            left   top width height field or caption font  align format colour grow
            {"Detail", Label,     "lblNaam",       0,  100, 1000, 300, "Naam:",   Sans},
            {"Detail", TextBox,   "txtNaam",    1100,  100, 1500, 300, "Naam",    Sans, L, {}, {}, true},
            {"Detail", TextBox,   "txtPlaats",  2700,  100, 1500, 300, "Plaats",  Sans, L, {}, {}, true},
            {"Detail", Label,     "lblNaast",   4300,  150, 1000, 300, "Naast",   Sans},
            {"Detail", Label,     "lblNaastLang", 5400, 250, 1000, 450, "Lang",   Sans},
            {"Detail", Label,     "lblAdres",      0,  500, 1000, 300, "Adres:",  Sans},
            {"Detail", TextBox,   "txtAdres",   1100,  500, 1500, 300, "Adres",   Sans, L, {}, {}, true},
            {"Detail", Label,     "lblRij2",    2700,  500, 1500, 300, "Rij twee", Sans},
            {"Detail", Label,     "lblKop1",       0,  900, 1000, 300, "Artikel", Sans},
            {"Detail", Label,     "lblKop2",    1100,  900, 1500, 300, "Aantal",  Sans},
            {"Detail", Label,     "lblKop3",    6500,  900, 1500, 300, "Bedrag",  Sans},
            {"Detail", TextBox,   "txtSlot",       0, 1600, 1500, 300, "Slot",    Sans, L, {}, {}, true},
            {"Detail", Line,      "linOnder",      0, 1950, 9000,   0},
            {"Detail", Rectangle, "shpKader",   1050,   50, 1600, 400, {},        {}},
        });
        // clang-format on
        ReportRowSet rows({"Naam", "Plaats", "Adres", "Slot"});
        // In the first record Naam and Plaats wrap, Naam to more lines; Adres stays on one line,
        // and Slot wraps at the section's foot.
        rows.addRow({QStringLiteral("Houtbewerking en Meubelmakerij Van der Berg-Jansen Noord-Holland"),
            QStringLiteral("Burgemeester van Reenensingel"), QStringLiteral("Kort"),
            QStringLiteral("Een tekst van drie of vier regels onderaan de sectie")});
        rows.addRow({QStringLiteral("Kort"), QStringLiteral("Kort"), QStringLiteral("Kort"), QStringLiteral("Kort")});
        layout->setDataSource(rows);

        const ReportDocument doc = layout->paginate(Paper);
        QCOMPARE(doc.pageCount(), 1);
        const ReportPage& page = doc.pages.at(0);
        auto item = [&](const QString& name, int n = 0) { return itemsOf(page, name).at(n); };
        // Each growth is measured from the laid-out height of 300.
        const int naam = item("txtNaam")->rect.height() - 300;
        const int plaats = item("txtPlaats")->rect.height() - 300;
        const int slot = item("txtSlot")->rect.height() - 300;
        QVERIFY(plaats > 0 && naam > plaats && slot > 0);
        QCOMPARE(item("txtAdres")->rect.height(), 300);
        // The frame round the growing box grows with it.
        QCOMPARE(item("shpKader")->rect.height(), 400 + naam);

        // moves names the growths that shift this control; the expected top is its layout top plus
        // that shift, counted from the detail's start at 2000.
        const int shift = moves == "naam" ? naam : moves == "naam+slot" ? naam + slot : 0;
        QCOMPARE(item(control, record)->rect.top() - 2000, top + shift);
        // No two texts of the page overlap.
        for (const ReportItem& a : page.items)
            for (const ReportItem& b : page.items)
                if (&a != &b && a.kind == ReportItem::Text && b.kind == ReportItem::Text)
                    QVERIFY2(!a.rect.intersects(b.rect), qPrintable(a.controlName + " " + b.controlName));
    }

    // A text cut short in a box that cannot grow ends with "…"; one that
    // fits, or a box that grows, shows the text as it is.
    void aTextCutShortEndsWithAnEllipsis_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("grows");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << "Dorpsstraat 12" << false << "Dorpsstraat 12";
        // The box is 1900 wide and keeps 20 free for a data text, so the text stops at the last
        // whole word that fits and then takes the ellipsis.
        QTest::newRow("two words too long") << "Burgemeester van Reenensingel 101-103" << false << "Burgemeester van…";
        // A single word wider than the box is cut inside the word.
        QTest::newRow("one word too long") << "administratie@houtbewerking-noord.nl" << false << "administratie@hou…";
        // A growing box wraps at word boundaries instead, and text() joins its lines with
        // newlines.
        QTest::newRow("growing") << "Burgemeester van Reenensingel 101-103" << true
                                 << "Burgemeester van\nReenensingel\n101-103";
    }

    void aTextCutShortEndsWithAnEllipsis()
    {
        QFETCH(QString, text);
        QFETCH(bool, grows);
        QFETCH(QString, shown);
        auto layout = listLayout();
        ReportControl& c = layout->Sections()[1].Controls[0];
        c.rect = QRect(0, 0, 1900, 300);
        c.CanGrow = grows;
        ReportRowSet rows({"Naam"});
        rows.addRow({text});
        layout->setDataSource(rows);
        const ReportDocument doc = layout->paginate(Paper);
        const ReportItem& item = *itemsOf(doc.pages.at(0), "txtNaam").first();
        QCOMPARE(item.text(), shown);
        const QFontMetricsF metrics(item.font);
        // Every line, ellipsis included, fits the width less the 20-twip inset.
        for (const ReportTextLine& line : item.lines) QVERIFY(metrics.horizontalAdvance(line.text) <= 1900 - 20 + 0.01);
    }

    // A box that does not grow keeps its text to itself: whole lines that fit,
    // a word wider than the box broken at its edge, nothing painted outside
    // it; a data text keeps a little room on the side it runs towards. The
    // painted PDF shows each word where it was measured.
    void aBoxKeepsItsTextInside_data()
    {
        QTest::addColumn<ReportFont>("font");
        QTest::addColumn<int>("alignment");
        QTest::newRow("sans, left") << ReportFont{QStringLiteral("Arial"), 8.25} << int(Qt::AlignLeft);
        QTest::newRow("mono, left") << ReportFont{QStringLiteral("Courier New"), 9} << int(Qt::AlignLeft);
        QTest::newRow("serif bold, right") << ReportFont{QStringLiteral("Times New Roman"), 11, true} << int(Qt::AlignRight);
        QTest::newRow("sans, centred") << ReportFont{QStringLiteral("Arial"), 12} << int(Qt::AlignHCenter);
    }

    void aBoxKeepsItsTextInside()
    {
        QFETCH(ReportFont, font);
        QFETCH(int, alignment);
        // A text with spaces, one word too long for any of the columns, and one that fits.
        const QStringList texts = {QStringLiteral("Printerpapier A4 80 g/m² (doos 500 vel)"),
                                   QStringLiteral("Onafgebrokenwoordzonderspatiesdatnergenspast"),
                                   QStringLiteral("Kort")};
        auto layout = listLayout();
        ReportSection& detail = layout->Sections()[1];
        detail.Controls.clear();
        detail.Name = QStringLiteral("Detail");
        using enum ReportControlRow::Kind;
        // The alignment travels through the data column as an int and is rebuilt as flags here.
        const Qt::Alignment align(alignment);
        // Three columns that touch; the middle one is a label, which uses its whole width.
        layout->addControls({
            {"Detail", TextBox, "txtLinks", 0, 0, 2265, 300, "Tekst", font, align},
            {"Detail", Label, "lblMidden", 2265, 0, 1200, 300, "Vast opschrift", font, align},
            {"Detail", TextBox, "txtRechts", 3465, 0, 1500, 300, "Tekst", font, align},
        });
        ReportRowSet rows({"Tekst"});
        for (const QString& text : texts) rows.addRow({text});
        layout->setDataSource(rows);
        const ReportDocument doc = layout->paginate(Paper);
        QCOMPARE(doc.pageCount(), 1);

        for (const ReportItem& item : doc.pages.at(0).items) {
            // Only the three columns are checked; the list's own header and footer labels are
            // skipped.
            if (item.kind != ReportItem::Text || item.controlName.startsWith("lblKop") || item.controlName == "lblPagina")
                continue;
            const QFontMetricsF metrics(item.font);
            const bool data = item.controlName.startsWith("txt");
            // A data text keeps 20 twips free on the side it runs towards, while a label may use
            // its whole width.
            const qreal inset = data ? 20 : 0;
            QVERIFY(item.rect.height() == 300);
            // Only whole lines that fit the 300-twip height are kept.
            QVERIFY(item.lines.size() * item.lineHeight <= 300);
            for (const ReportTextLine& line : item.lines) {
                const qreal left = line.baseline.x(), right = left + metrics.horizontalAdvance(line.text);
                // A line wider than its box is painted clipped to the box.
                if (right - left > item.rect.width()) QCOMPARE(item.clip, item.rect);
                // A clipped item is left to its clip; the width and alignment checks below apply
                // only to items whose lines fit.
                if (item.clip == item.rect) continue;
                QVERIFY2(right - left <= item.rect.width() - inset + 0.01, qPrintable(line.text));
                if (align & Qt::AlignLeft) QVERIFY2(right <= item.rect.x() + item.rect.width() - inset + 0.01, qPrintable(line.text));
                if (align & Qt::AlignRight) QVERIFY2(left >= item.rect.x() + inset - 0.01, qPrintable(line.text));
                // A centred line's midpoint must lie within half a twip of the box's midpoint.
                if (align & Qt::AlignHCenter)
                    QVERIFY(qAbs((left + right) / 2 - (item.rect.x() + item.rect.width() / 2.0)) < 0.5);
            }
        }

        QTemporaryDir dir;
        const QString pdf = dir.filePath("vakken.pdf");
        // The document is painted into a file in the temporary directory, which is removed when
        // dir goes out of scope.
        ReportPainter::renderToPdf(doc, pdf);
        const QVector<PdfWord> words = pdfWords(pdf);
        // Three texts in three columns give at least nine words, all on the single page, none
        // overlapping and each where the document measured it.
        QVERIFY(words.size() >= 9);
        for (const PdfWord& word : words) QCOMPARE(word.page, 1);
        QVERIFY(overlappingWords(words).isEmpty());
        const QStringList misplaced = misplacedWords(doc, words);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join('\n')));
    }

    // Where a text cannot stay inside its box by itself, the box clips it.
    void aBoxTooSmallForItsTextClipsIt_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<bool>("italic");
        // In each case the text cannot stay inside by itself: the box is too narrow for one
        // character or too low for one line, or italic glyphs lean past its edge.
        QTest::newRow("narrower than a character") << QRect(0, 0, 60, 300) << false;
        QTest::newRow("lower than a line") << QRect(0, 0, 1500, 100) << false;
        QTest::newRow("italic, leaning out") << QRect(0, 0, 1500, 300) << true;
    }

    void aBoxTooSmallForItsTextClipsIt()
    {
        QFETCH(QRect, box);
        QFETCH(bool, italic);
        ReportFont font = Sans;
        font.italic = italic;
        auto layout = listLayout();
        ReportControl& c = layout->Sections()[1].Controls[0];
        c.rect = box;
        c.Font = font;
        layout->setDataSource(names(1));
        const ReportDocument doc = layout->paginate(Paper);
        const auto items = itemsOf(doc.pages.at(0), "txtNaam");
        QCOMPARE(items.size(), 1);
        // Even then the item keeps its lines and is clipped to its own rectangle.
        QVERIFY(!items.first()->lines.isEmpty());
        QCOMPARE(items.first()->clip, items.first()->rect);
        // The first detail record starts at (1000, 2000), so the control's own box is shifted by
        // that much.
        QCOMPARE(items.first()->rect, box.translated(1000, 2000));
    }

    void fieldNamesAreFoundWithoutCaseAndWithTheirTable()
    {
        auto layout = listLayout();
        ReportSection& detail = layout->Sections()[1];
        detail.Controls.clear();
        // "klant.ADRES" must find the column "Klant.Adres": the case differs, and the table prefix
        // is part of the name.
        detail.add(ReportControl::textBox("txtKlant", QRect(0, 0, 3000, 300), "klant.ADRES", Sans));
        detail.add(ReportControl::textBox("txtEigen", QRect(3000, 0, 3000, 300), "Instellingen.Adres", Sans));
        // "plaats" matches "Plaats" regardless of case; its Null value produces no item.
        detail.add(ReportControl::textBox("txtLeeg", QRect(6000, 0, 3000, 300), "plaats", Sans));
        ReportRowSet rows({"Klant.Adres", "Instellingen.Adres", "Plaats"});
        rows.addRow({"Dorpsstraat 1", "Kerkplein 2", QVariant()});
        layout->setDataSource(rows);
        const ReportDocument doc = layout->paginate(Paper);
        QCOMPARE(itemsOf(doc.pages.at(0), "txtKlant").first()->text(), QStringLiteral("Dorpsstraat 1"));
        QCOMPARE(itemsOf(doc.pages.at(0), "txtEigen").first()->text(), QStringLiteral("Kerkplein 2"));
        QVERIFY(itemsOf(doc.pages.at(0), "txtLeeg").isEmpty()); // Null: empty text, nothing to paint
    }

    void anUnknownFieldOrMemberIsAReportError_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("field");
        // An unknown field with no member, and a known field in an unknown member.
        QTest::newRow("field") << QString() << "Bestaatniet";
        QTest::newRow("member") << "cmdNiets" << "Naam";
    }

    void anUnknownFieldOrMemberIsAReportError()
    {
        QFETCH(QString, member);
        QFETCH(QString, field);
        auto layout = listLayout();
        ReportControl& box = layout->Sections()[1].Controls[0];
        box.DataField = field;
        box.DataMember = member;
        layout->setDataSource(names(1));
        try {
            layout->paginate(Paper);
            QFAIL("no error");
        } catch (const AppError& error) {
            // Either fault raises AppError 3265, whose description names the member if one was
            // given and otherwise the field.
            QCOMPARE(error.Number(), 3265L);
            QVERIFY(error.Description().contains(member.isEmpty() ? field : member));
        }
    }

    void startAndErrorHooks()
    {
        auto layout = std::make_shared<CountingLayout>();
        // The only control reads a field the rows lack, so laying out a record raises a report
        // error.
        layout->addSection(ReportSection::Detail, 500)
            .add(ReportControl::textBox("txtFout", QRect(0, 0, 1000, 300), "Bestaatniet", Sans));
        QCOMPARE(layout->starts, 0);
        layout->setDataSource(names(3));
        // setDataSource runs onStart once, and at that moment the data source still has no rows.
        QCOMPARE(layout->starts, 1);
        QCOMPARE(layout->rowsAtStart, 0); // before the data source was set
        QCOMPARE(layout->TopMargin(), 777);

        // With handleErrors false the hook declines the error and paginate throws.
        QVERIFY_THROWS_EXCEPTION(AppError, layout->paginate(Paper));
        layout->handleErrors = true;
        // With the hook handling the error, paginate returns a document without pages instead of
        // throwing.
        QCOMPARE(layout->paginate(Paper).pageCount(), 0);
        QCOMPARE(layout->Show(), nullptr);
        QCOMPARE(layout->errors, QList<long>({3265, 3265, 3265}));
        // Neither paginate nor Show runs onStart again; only setDataSource did.
        QCOMPARE(layout->starts, 1);
    }

    void findingAndWalkingControls()
    {
        auto layout = listLayout();
        layout->Sections()[1].add(ReportControl::label("lblKop", QRect(), "tweede", Sans));
        // findControl returns the first control of that name in section order, so the header's
        // "Kop" wins over the detail's "tweede".
        QCOMPARE(layout->findControl("lblKop")->Caption, QStringLiteral("Kop")); // the first one
        // Names must match exactly, case included, and an unknown name gives nullptr.
        QCOMPARE(layout->findControl("LBLKOP"), nullptr); // exact names
        QCOMPARE(layout->findControl("imgLogo"), nullptr);
        QStringList order;
        layout->forEachControl([&](ReportControl& c) { order << c.Name; });
        // forEachControl walks the sections in order and each section's controls in their order,
        // including both controls named lblKop.
        QCOMPARE(order, QStringList({"lblKop", "txtNaam", "lblKop", "lblPagina"}));
        QCOMPARE(layout->ReportWidth(), 10000);
    }

    void showNeedsASharedOwner()
    {
        // A layout on the stack, not owned by a std::shared_ptr.
        ReportLayout layout;
        try {
            layout.Show();
            QFAIL("no error");
        } catch (const AppError& error) {
            // Show then throws AppError 91 instead of returning.
            QCOMPARE(error.Number(), 91L);
        }
    }
};

// QTEST_MAIN rather than the GUI-less main, since these tests measure fonts and paint a PDF.
QTEST_MAIN(tst_ReportPaginator)
#include "tst_ReportPaginator.moc"
