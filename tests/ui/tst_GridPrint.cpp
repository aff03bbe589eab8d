// Printing a list grid to the current printer, here a PDF file read back
// with pdftotext.
#include "platform/AppError.h"
#include "platform/CurrentPrinter.h"
#include "platform/FlexGrid.h"
#include "ui/clsFlexgrid.h"
#include "support/FakeMessageService.h"

#include <QFile>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A grid whose page drawing fails on the second page.
class FailingGrid : public FlexGrid {
public:
    long PrintNextPage(const PageRecord& record) override
    {
        if (++pages == 2) throw AppError(61, QStringLiteral("test"), QStringLiteral("Schijf vol"));
        return FlexGrid::PrintNextPage(record);
    }
    void EndPagePrinting() override
    {
        ++ended;
        FlexGrid::EndPagePrinting();
    }
    int pages = 0;
    int ended = 0;
};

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
    clsFlexgrid().AfdrukkenGrid(grid, 5, 5, 5, 5, title, QStringLiteral("01-03-24"), 0);
}

QStringList pdfPages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

} // namespace

class tst_GridPrint : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void hundredRowsOnPages()
    {
        const QString file = m_dir.filePath(QStringLiteral("lijst.pdf"));
        CurrentPrinter::usePdfFile(file);
        FlexGrid grid;
        fill(grid, 100);
        grid.setHighLight(FlexGrid::HighLightWithFocus);
        FakeMessageService messages;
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
        const double rowMm = grid.RowHeight(0) / 1440.0 * 25.4;
        const double headingsMm = 16 + 2 + 5; // subtitle top, gap, roughly one line
        const int perPage = static_cast<int>((pageMm - headingsMm - 5) / rowMm) - 1;
        QVERIFY(perPage > 0);
        QVERIFY(qAbs(pages.size() - (100 + perPage - 1) / perPage) <= 1);
    }

    void headerOnlyPrintsOnePage()
    {
        const QString file = m_dir.filePath(QStringLiteral("leeg.pdf"));
        CurrentPrinter::usePdfFile(file);
        FlexGrid grid;
        fill(grid, 0);
        printList(grid, QStringLiteral("Klanten"));
        const QStringList pages = pdfPages(file);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().contains(QStringLiteral("Nummer")));
    }

    void tooWideAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("printed");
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
        messages.answers << answer;
        printList(grid);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.at(0).title, QStringLiteral("LORVANTIS BRANTOVEL"));
        QCOMPARE(messages.calls.at(0).text,
                 QStringLiteral("De gegevens zijn te breed om passend af te drukken. U kunt dit voorkomen door de "
                                "kolommen in de lijst te verkleinen. Doorgaan met printen?"));
        QCOMPARE(messages.calls.at(0).buttons | messages.calls.at(0).icon | messages.calls.at(0).defaultButton, 308);
        QCOMPARE(QFile::exists(file), printed);
        QCOMPARE(grid.HighLight(), int(FlexGrid::HighLightAlways));
    }

    void failureHalfwayRestoresAndAborts()
    {
        const QString file = m_dir.filePath(QStringLiteral("fout.pdf"));
        CurrentPrinter::usePdfFile(file);
        FailingGrid grid;
        fill(grid, 200);
        grid.setHighLight(FlexGrid::HighLightAlways);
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
        QVERIFY(!CurrentPrinter::printer().isValid() || CurrentPrinter::printer().printerState() != QPrinter::Active);

        // The printer is usable again afterwards.
        FlexGrid plain;
        fill(plain, 3);
        printList(plain);
        QCOMPARE(pdfPages(file).size(), 1);
    }

    void printThatCannotStartRaises_data()
    {
        QTest::addColumn<QString>("file");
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
        QCOMPARE(grid.HighLight(), int(FlexGrid::HighLightAlways));
    }
};

QTEST_MAIN(tst_GridPrint)
#include "tst_GridPrint.moc"
