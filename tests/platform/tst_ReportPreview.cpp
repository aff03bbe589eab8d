/*
 * Shows a report layout as a modeless preview window, zooms it, closes it and prints it through a
 * fake print dialog whose answer answerWith scripts from a PrintChoice. The fake dialog records
 * the paper and document name the preview offered. It then points the printer at a PDF file, so
 * pdfPages can read the printed pages back and compare them with the layout paginated for the same
 * paper. Failures go to a fake message service instead of a real box. All slots share the current
 * printer, so cleanup restores the system default after each one.
 */
#include "platform/ReportLayout.h"
#include "platform/ReportPainter.h"
#include "platform/ReportPreview.h"
#include "platform/CurrentPrinter.h"
#include "support/FakeMessageService.h"
#include "support/FakePrintDialogService.h"
#include "support/PdfText.h"

#include <QComboBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const ReportFont Sans{QStringLiteral("Arial"), 10};

// One line of 1000 twips per record under a page header, with page numbers.
// The dialog's answer: print to a PDF file, on other paper when given.
struct PrintChoice {
    // Set to false to make the scripted dialog report a cancel, so nothing should be printed.
    bool accept = true;
    QString file;
    // Left default-constructed and invalid to keep the paper the preview offered; set it to
    // replace that paper before printing.
    QPageSize paper;
    // Filled by the dialog callback with the state the preview put on the printer before the
    // user's choice, so tests can check the preview's defaults.
    QPageSize shownPaper;
    QString shownDocName;
};

void answerWith(FakePrintDialogService& dialog, PrintChoice& choice)
{
    // The lambda captures choice by reference, so choice must outlive every call of the dialog;
    // each test keeps both as locals in the same scope.
    dialog.answer = [&choice](QPrinter& printer) {
        // Recorded before the accept check, so a cancelled dialog still reports what it was shown.
        choice.shownPaper = printer.pageLayout().pageSize();
        choice.shownDocName = printer.docName();
        if (!choice.accept) return false;
        if (choice.paper.isValid()) printer.setPageSize(choice.paper);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(choice.file);
        return true;
    };
}

// Detail sections are 1000 twips tall and there is one row "Regel i" per record, so the page count
// grows with records: 3 rows fit on one Letter page and 30 need more.
std::shared_ptr<ReportLayout> layoutOf(int records, const QString& caption)
{
    auto layout = std::make_shared<ReportLayout>();
    layout->setCaption(caption);
    layout->setReportWidth(9000);
    layout->addSection(ReportSection::PageHeader, 600)
        .add(ReportControl::label("lblKop", QRect(0, 0, 4000, 300), caption, Sans));
    layout->addSection(ReportSection::Detail, 1000)
        .add(ReportControl::textBox("txtNaam", QRect(0, 0, 4000, 300), "Naam", Sans));
    layout->addSection(ReportSection::PageFooter, 400)
        .add(ReportControl::label("lblPagina", QRect(0, 0, 4000, 300), "Blad %p", Sans));
    ReportRowSet rows({"Naam"});
    for (int i = 1; i <= records; ++i) rows.addRow({QStringLiteral("Regel %1").arg(i)});
    layout->setDataSource(rows);
    return layout;
}

} // namespace

class tst_ReportPreview : public QObject {
    Q_OBJECT
private slots:
    // Runs after every slot; the first slot switches the shared printer to Letter, and leaving it
    // that way would change the paper later slots compare against.
    void cleanup() { CurrentPrinter::useSystemDefault(); }

    void previewsAreModelessAndOwnTheirData()
    {
        // Set before Show so the preview paginates for Letter: 8.5 by 11 inches at 1440 twips per
        // inch gives 12240 by 15840.
        CurrentPrinter::printer().setPageSize(QPageSize(QPageSize::Letter));
        // The shared_ptr from layoutOf is a temporary that dies at the end of the statement, so
        // the later row count check proves the preview keeps its layout and data alive itself.
        QPointer<ReportPreview> first = layoutOf(3, "Eerste")->Show();
        QPointer<ReportPreview> second = layoutOf(30, "Tweede")->Show();
        QVERIFY(first && second);
        QVERIFY(first->isVisible() && second->isVisible());
        QVERIFY(!first->isModal() && first->isWindow());
        QCOMPARE(first->windowTitle(), QStringLiteral("Eerste"));
        QCOMPARE(first->document().paper, QSize(12240, 15840)); // the current printer's Letter paper
        QCOMPARE(first->document().pageCount(), 1);
        QVERIFY(second->document().pageCount() > 1);

        // Zooming repaints at another size.
        auto* zoom = second->findChild<QComboBox*>("cboZoom");
        QVERIFY(zoom);
        // Index 0 of the zoom box is expected to be 50 percent; grab then forces a paint at that
        // size.
        zoom->setCurrentIndex(0);
        QCOMPARE(second->zoom(), 0.5);
        second->grab();

        second->close();
        // Flushing deferred deletes makes the QPointer go null only if closing destroys the
        // window; the other preview must be unaffected.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second);
        QVERIFY(first && first->layout().DataSource().rowCount() == 3);
        first->grab();
        // first was never closed, so the test deletes it itself.
        delete first;
    }

    void printsThroughTheDialog_data()
    {
        QTest::addColumn<bool>("otherPaper");
        QTest::newRow("the current printer's paper") << false;
        QTest::newRow("A5 chosen in the dialog") << true;
    }

    void printsThroughTheDialog()
    {
        QFETCH(bool, otherPaper);
        QTemporaryDir dir;
        FakePrintDialogService dialog;
        PrintChoice choice;
        choice.file = dir.filePath("afdruk.pdf");
        if (otherPaper) choice.paper = QPageSize(QPageSize::A5);
        answerWith(dialog, choice);
        FakeMessageService messages;
        // The unique_ptr destroys the preview at the end of each data row, even when a check
        // returns early.
        std::unique_ptr<ReportPreview> preview(layoutOf(20, "Lijst")->Show());

        auto* print = preview->findChild<QPushButton*>("cmdPrint");
        QVERIFY(print);
        print->click();
        // One click must open the dialog exactly once, owned by the preview, offering the caption
        // as document name and the current printer's paper, with no message shown.
        QCOMPARE(dialog.calls, 1);
        QCOMPARE(dialog.lastOwner, preview.get());
        QCOMPARE(choice.shownDocName, QStringLiteral("Lijst"));
        QCOMPARE(choice.shownPaper.id(), CurrentPrinter::printer().pageLayout().pageSize().id());
        QVERIFY(messages.calls.isEmpty());

        // Printed as paginated for the printer's paper: the smaller paper
        // takes more pages than the preview.
        const QStringList pages = pdfPages(choice.file);
        const ReportDocument expected =
            preview->layout().paginate(otherPaper ? QSize(8391, 11906) : preview->document().paper);
        QCOMPARE(pages.size(), expected.pageCount());
        if (otherPaper) QVERIFY(pages.size() > preview->document().pageCount());
        else QCOMPARE(pages.size(), preview->document().pageCount());
        QVERIFY(pages.first().contains("Regel 1"));
        // The last page's footer must carry the total page count, so every printed page is
        // numbered in order.
        QVERIFY(pages.last().contains(QStringLiteral("Blad %1").arg(pages.size())));
        QVERIFY(pages.last().contains("Regel 20"));
    }

    void cancellingPrintsNothing()
    {
        QTemporaryDir dir;
        FakePrintDialogService dialog;
        PrintChoice choice;
        choice.accept = false;
        choice.file = dir.filePath("afdruk.pdf");
        answerWith(dialog, choice);
        std::unique_ptr<ReportPreview> preview(layoutOf(2, "Lijst")->Show());
        preview->printReport();
        QCOMPARE(dialog.calls, 1);
        // A cancel must not create the PDF file.
        QVERIFY(!QFile::exists(choice.file));
    }

    void aPrintThatFailsIsShownAndTheWindowStays()
    {
        FakePrintDialogService dialog;
        PrintChoice choice;
        // The dialog accepts, but the target folder does not exist, so writing the PDF fails
        // afterwards.
        choice.file = "/nonexistent-folder/afdruk.pdf";
        answerWith(dialog, choice);
        FakeMessageService messages;
        std::unique_ptr<ReportPreview> preview(layoutOf(2, "Lijst")->Show());
        preview->printReport();
        // Exactly one message is expected: exclamation icon, the error number
        // CurrentPrinter::PrinterError after "Details:", and the application's title; the preview
        // must stay open.
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
        // The user's wording, with the error's number and description.
        QVERIFY(messages.calls.first().text.startsWith(
            QStringLiteral("Er is een fout opgetreden bij de verwerking van uw opdracht.\r\nDetails: %1 - ")
                .arg(CurrentPrinter::PrinterError)));
        QCOMPARE(messages.calls.first().title, QStringLiteral("LORVANTIS BRANTOVEL"));
        QVERIFY(preview->isVisible());
    }

    void pdfFileOfTheModel()
    {
        QTemporaryDir dir;
        auto layout = layoutOf(15, "Bestand");
        // Paginated for A4 directly, with no preview or printer, so the PDF writer is tested on
        // its own.
        const ReportDocument doc = layout->paginate(ReportPaper::a4());
        ReportPainter::renderToPdf(doc, dir.filePath("lijst.pdf"));
        const QStringList pages = pdfPages(dir.filePath("lijst.pdf"));
        QCOMPARE(pages.size(), doc.pageCount());
        QVERIFY(pages.at(0).contains("Bestand") && pages.at(0).contains("Blad 1"));

        try {
            // Writing to a missing folder must throw AppError number 75 instead of failing
            // silently.
            ReportPainter::renderToPdf(doc, "/nonexistent-folder/lijst.pdf");
            QFAIL("no error");
        } catch (const AppError& error) {
            QCOMPARE(error.Number(), 75L);
        }
    }
};

QTEST_MAIN(tst_ReportPreview)
#include "tst_ReportPreview.moc"
