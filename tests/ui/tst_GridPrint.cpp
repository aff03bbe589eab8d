// Printing a list grid to the current printer, here a PDF file read back
// with pdftotext.
#include "platform/AppError.h"
#include "platform/CurrentPrinter.h"
#include "platform/FlexGrid.h"
#include "support/FakeMessageService.h"
#include "support/PdfText.h"
#include "ui/clsFlexgrid.h"

#include <QFile>
#include <QLocale>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A grid whose page drawing fails on the second page.
class FailingGrid : public FlexGrid {
public:
    // Counts each page drawn and throws error 61 on the second call, before the base drawing runs,
    // so exactly one page is on paper when the failure strikes.
    long PrintNextPage(const PageRecord& record) override
    {
        if (++pages == 2) throw AppError(61, QStringLiteral("test"), QStringLiteral("Schijf vol"));
        return FlexGrid::PrintNextPage(record);
    }
    // Counts the calls so the failure test can check that page printing was ended exactly once
    // despite the exception.
    void EndPagePrinting() override
    {
        ++ended;
        FlexGrid::EndPagePrinting();
    }
    int pages = 0;
    int ended = 0;
};

// Every %1 in a row takes the same three-digit number, so row 7 reads "A007", "Artikel rij 007",
// "stuk", "€ 007,00". Widths are in twips for each of the four columns, and drawing is off during
// the fill.
void fill(FlexGrid& grid, int rows, int width = 1500)
{
    grid.setRedraw(false);
    grid.setCols(4);
    grid.setRows(1);
    const QStringList captions{"Nummer", "Omschrijving", "Eenheid", "Prijs"};
    for (int c = 0; c < 4; ++c) {
        grid.setTextMatrix(0, c, captions.at(c));
        grid.setColWidth(c, width);
    }
    for (int i = 1; i <= rows; ++i)
        grid.AddItem(QStringLiteral("A%1\tArtikel rij %1\tstuk\t€ %1,00").arg(i, 3, 10, QLatin1Char('0')));
    grid.setRedraw(true);
}

// A list print as the list windows make it.
void printList(FlexGrid& grid, const QString& title = QStringLiteral("Artikelen"))
{
    // Margins of 5 on each side, a title, a fixed date text and 0 as the last argument. The output
    // goes to CurrentPrinter, which each test points at its own PDF file first.
    clsFlexgrid().AfdrukkenGrid(grid, 5, 5, 5, 5, title, QStringLiteral("01-03-24"), 0);
}

} // namespace

class tst_GridPrint : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // The Dutch locale is set once for all tests, matching the comma amounts in the rows.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void hundredRowsOnPages()
    {
        const QString file = m_dir.filePath(QStringLiteral("lijst.pdf"));
        CurrentPrinter::usePdfFile(file);
        FlexGrid grid;
        fill(grid, 100);
        // A highlight set before printing must be back after it, as checked below.
        grid.setHighLight(FlexGrid::HighLightWithFocus);
        FakeMessageService messages;
        // The fake records any question asked, so an empty list shows that four 1500-twip columns
        // fit without a too-wide prompt.
        printList(grid);
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(grid.HighLight(), int(FlexGrid::HighLightWithFocus));

        const QStringList pages = pdfPages(file);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        int rowsSeen = 0;
        for (const QString& page : pages) {
            QVERIFY(page.contains(QStringLiteral("Artikelen")));
            QVERIFY(page.contains(QStringLiteral("01-03-24")));
            QVERIFY(page.contains(QStringLiteral("Omschrijving"))); // header on every page
            const int rows = page.count(QStringLiteral("Artikel rij"));
            QVERIFY(rows > 0); // no empty last page
            rowsSeen += rows;
            // The heading lines stand above the header row.
            QVERIFY(page.indexOf(QStringLiteral("01-03-24")) < page.indexOf(QStringLiteral("Omschrijving")));
        }
        QCOMPARE(rowsSeen, 100);
        QVERIFY(pages.last().contains(QStringLiteral("Artikel rij 100")));
        QVERIFY(pages.first().contains(QStringLiteral("Artikel rij 001")));

        // Page count: the rows that fit under the headings of an A4 page.
        QPrinter& printer = CurrentPrinter::printer();
        const double pageMm = printer.pageLayout().paintRect(QPageLayout::Millimeter).height();
        // Row height goes from twips to millimetres at 1440 twips and 25.4 mm per inch, so 240
        // twips is about 4.23 mm.
        const double rowMm = grid.RowHeight(0) / 1440.0 * 25.4;
        const double headingsMm = 16 + 2 + 5; // subtitle top, gap, roughly one line
        // The usable height, less the headings and a further 5 mm, is divided into rows, and one
        // is taken off for the header row. For example, (280 - 23 - 5) / 4.23 = 59.6 gives 59,
        // minus 1 is 58.
        const int perPage = static_cast<int>((pageMm - headingsMm - 5) / rowMm) - 1;
        QVERIFY(perPage > 0);
        // The expected count is the ceiling of 100 / perPage, so 58 gives (100 + 57) / 58 = 2
        // pages; the estimate may be one page off.
        QVERIFY(qAbs(pages.size() - (100 + perPage - 1) / perPage) <= 1);
    }

    void headerOnlyPrintsOnePage()
    {
        const QString file = m_dir.filePath(QStringLiteral("leeg.pdf"));
        CurrentPrinter::usePdfFile(file);
        FlexGrid grid;
        fill(grid, 0);
        // With no data rows the caption row still prints, on exactly one page.
        printList(grid, QStringLiteral("Klanten"));
        const QStringList pages = pdfPages(file);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().contains(QStringLiteral("Nummer")));
    }

    void tooWideAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("printed");
        // The answer to the too-wide question decides whether a file is written at all.
        QTest::newRow("No") << int(MessageService::No) << false;
        QTest::newRow("Yes") << int(MessageService::Yes) << true;
    }
    void tooWideAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, printed);
        const QString file = m_dir.filePath(QStringLiteral("breed%1.pdf").arg(answer));
        CurrentPrinter::usePdfFile(file);
        FlexGrid grid;
        fill(grid, 5, 4000); // 16000 twips on an A4 page of 11906
        FakeMessageService messages;
        // The queued answer is what the fake returns to the question.
        messages.answers << answer;
        printList(grid);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.at(0).title, QStringLiteral("LORVANTIS BRANTOVEL"));
        QCOMPARE(messages.calls.at(0).text,
                 QStringLiteral("De gegevens zijn te breed om passend af te drukken. U kunt dit voorkomen door de "
                                "kolommen in de lijst te verkleinen. Doorgaan met printen?"));
        QCOMPARE(messages.calls.at(0).buttons | messages.calls.at(0).icon | messages.calls.at(0).defaultButton, 308);
        // Answering No abandons the print before any PDF file exists.
        QCOMPARE(QFile::exists(file), printed);
        // The highlight ends as HighLightAlways for both answers, although this test never set it.
        QCOMPARE(grid.HighLight(), int(FlexGrid::HighLightAlways));
    }

    // An amount prints whole however narrow its column is for the printer's
    // font, right-aligned, and the next column moves over rather than being
    // overprinted.
    void amountsPrintWhole_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("words");
        // pdftotext splits at blanks, so an amount with its symbol reads as two words.
        QTest::newRow("largest amount") << "€ 99.999.999,99" << QStringList {"€", "99.999.999,99"};
        QTest::newRow("negative amount") << "-€ 99.999.999,99" << QStringList {"-€", "99.999.999,99"};
        QTest::newRow("plain number") << "123456789012345" << QStringList {"123456789012345"};
        QTest::newRow("small amount") << "€ 1,00" << QStringList {"€", "1,00"};
    }
    void amountsPrintWhole()
    {
        QFETCH(QString, amount);
        QFETCH(QStringList, words);
        const QString file = m_dir.filePath(QStringLiteral("bedrag.pdf"));
        CurrentPrinter::usePdfFile(file);
        FlexGrid grid;
        grid.setRedraw(false);
        grid.setCols(5);
        grid.setRows(1);
        // The widths of the article list.
        const QStringList captions {"Nummer", "Omschrijving", "Eenheid", "Prijs", "BTW"};
        // Widths are in twips, so the Prijs column is 1100 twips, or 55 points.
        const int widths[] = {1300, 3000, 1900, 1100, 900};
        for (int c = 0; c < 5; ++c) {
            grid.setTextMatrix(0, c, captions.at(c));
            grid.setColWidth(c, widths[c]);
        }
        // The second row's amount serves as a reference for where a right-aligned amount ends.
        grid.AddItem(QStringLiteral("A001\tHandboek\tstuk\t%1\t21").arg(amount));
        grid.AddItem(QStringLiteral("A002\tAdviesuur\tuur\t€ 85,00\t9"));
        grid.setRedraw(true);
        printList(grid);

        const QVector<PdfWord> printed = pdfWords(file);
        QVERIFY(overlappingWords(printed).isEmpty());
        // Returns the first word with that exact text in reading order, or an empty PdfWord when
        // there is none.
        auto find = [&](const QString& text) {
            for (const PdfWord& word : printed)
                if (word.text == text) return word;
            return PdfWord {};
        };
        QStringList texts;
        for (const PdfWord& word : printed) texts << word.text;
        const QString line = texts.join(QLatin1Char(' '));
        // The amount's words must stand between the unit and the rate in the text as read, with no
        // stray word in between.
        QVERIFY2(line.contains(QStringLiteral("stuk ") + words.join(QLatin1Char(' ')) + QStringLiteral(" 21")),
            qPrintable(line));
        // Each cell is clipped to its column: the amount lies wholly inside
        // the price column, whose caption starts one padding (45 twips) in
        // from its left edge, and left of the next column's edge.
        const double padding = 45 / 20.0;
        const PdfWord first = find(words.first());
        const PdfWord last = find(words.last());
        const PdfWord rate = find(QStringLiteral("21"));
        const PdfWord other = find(QStringLiteral("85,00"));
        QVERIFY2(first.box.left() >= find(QStringLiteral("Prijs")).box.left() - padding,
            qPrintable(QStringLiteral("%1 starts at %2, the column at %3")
                           .arg(first.text)
                           .arg(first.box.left())
                           .arg(find(QStringLiteral("Prijs")).box.left() - padding)));
        QVERIFY(last.box.right() <= find(QStringLiteral("BTW")).box.left() - padding);
        // The amount ends before the rate begins, so the rate column was not printed over.
        QVERIFY(last.box.right() < rate.box.left());
        // The amount and the rate share a baseline to within half a point.
        QVERIFY(qAbs(last.box.bottom() - rate.box.bottom()) < 0.5);
        // The right edges of the two amounts match to within half a point, which shows the amount
        // is right-aligned.
        QVERIFY2(qAbs(last.box.right() - other.box.right()) < 0.5,
            qPrintable(QStringLiteral("%1 / %2").arg(last.box.right()).arg(other.box.right())));
    }

    void failureHalfwayRestoresAndAborts()
    {
        const QString file = m_dir.filePath(QStringLiteral("fout.pdf"));
        CurrentPrinter::usePdfFile(file);
        FailingGrid grid;
        fill(grid, 200);
        // The highlight is set to a known value so the restore check below is meaningful.
        grid.setHighLight(FlexGrid::HighLightAlways);
        // The error from the second page must reach the caller, not be swallowed.
        try {
            printList(grid);
            QFAIL("no error");
        } catch (const AppError& error) {
            QCOMPARE(error.Number(), 61L); // passed on unchanged
            QCOMPARE(error.Description(), QStringLiteral("Schijf vol"));
        }
        QCOMPARE(grid.HighLight(), int(FlexGrid::HighLightAlways));
        QVERIFY(grid.Redraw());
        QCOMPARE(grid.ended, 1);
        QVERIFY(!QFile::exists(file)); // the job was aborted
        // After the abort the printer is either invalid or no longer in the Active state.
        QVERIFY(!CurrentPrinter::printer().isValid() || CurrentPrinter::printer().printerState() != QPrinter::Active);

        // The printer is usable again afterwards.
        FlexGrid plain;
        // A second print to the same file produces a one-page PDF, showing the failure left the
        // printer usable.
        fill(plain, 3);
        printList(plain);
        QCOMPARE(pdfPages(file).size(), 1);
    }

    void printThatCannotStartRaises_data()
    {
        QTest::addColumn<QString>("file");
        // A folder that does not exist and an empty file name must both stop the print before it
        // starts.
        QTest::newRow("unwritable file") << QStringLiteral("/nonexistent-folder/lijst.pdf");
        QTest::newRow("no output file") << QString();
    }
    void printThatCannotStartRaises()
    {
        QFETCH(QString, file);
        CurrentPrinter::usePdfFile(file);
        FlexGrid grid;
        fill(grid, 3);
        try {
            printList(grid);
            QFAIL("no error");
        } catch (const AppError& error) {
            QCOMPARE(error.Number(), CurrentPrinter::PrinterError);
        }
        // Even when the print cannot start, the highlight is left at HighLightAlways.
        QCOMPARE(grid.HighLight(), int(FlexGrid::HighLightAlways));
    }
};

QTEST_MAIN(tst_GridPrint)
#include "tst_GridPrint.moc"
