// The printer dialog on the one current printer, answered by a stub.
#include "platform/CurrentPrinter.h"
#include "ui/clsPrinter.h"
#include "support/FakePrintDialogService.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

// `m_dir` belongs to the test object, so the paths it gives stay valid across all test functions.
class tst_clsPrinter : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void systemDefaultOrPdfOnA4()
    {
        // With no printer installed, the current printer falls back to PDF output on A4; otherwise
        // it uses native output.
        CurrentPrinter::useSystemDefault();
        QPrinter& printer = CurrentPrinter::printer();
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
            QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        } else {
            QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
        }
        // Every call returns the same object, so changes made through it persist between calls.
        QCOMPARE(&CurrentPrinter::printer(), &printer); // one printer for the run
    }

    void cancelChangesNothing()
    {
        const QString file = m_dir.filePath(QStringLiteral("a.pdf"));
        // The checks after the cancel expect copy count 1, portrait, A4 and no duplex, so
        // `usePdfFile` must leave the printer with those settings.
        CurrentPrinter::usePdfFile(file);
        FakePrintDialogService dialog;
        // The answer receives the printer the dialog is shown on; returning false plays the user's
        // Cancel.
        dialog.answer = [this](QPrinter& p) {
            // The user changes everything, then cancels.
            p.setOutputFileName(m_dir.filePath(QStringLiteral("b.pdf")));
            p.setCopyCount(4);
            p.setPageOrientation(QPageLayout::Landscape);
            p.setPageSize(QPageSize(QPageSize::A5));
            p.setDuplex(QPrinter::DuplexLongSide);
            return false;
        };
        QWidget owner;
        // The owner and flags reach the dialog service unchanged, and `ShowPrinter` gives back the
        // answer's result.
        QVERIFY(!clsPrinter().ShowPrinter(&owner, 0));
        QCOMPARE(dialog.calls, 1);
        QCOMPARE(dialog.lastOwner, &owner);
        QCOMPARE(dialog.lastFlags, 0);
        const QPrinter& printer = CurrentPrinter::printer();
        // None of the answer's edits show on the current printer, so a cancel must leave it
        // untouched.
        QCOMPARE(printer.outputFileName(), file);
        QCOMPARE(printer.copyCount(), 1);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(printer.duplex(), QPrinter::DuplexNone);
    }

    void okMakesTheChoiceCurrent()
    {
        const QString file = m_dir.filePath(QStringLiteral("a.pdf"));
        const QString chosen = m_dir.filePath(QStringLiteral("gekozen.pdf"));
        CurrentPrinter::usePdfFile(file);
        FakePrintDialogService dialog;
        QString offered;
        dialog.answer = [&](QPrinter& p) {
            // Records the file name the dialog opens with, to prove it starts from the current
            // printer.
            offered = p.outputFileName(); // the dialog opens on the current printer
            p.setOutputFileName(chosen);
            p.setCopyCount(3);
            p.setPageOrientation(QPageLayout::Landscape);
            p.setPageSize(QPageSize(QPageSize::A5));
            return true;
        };
        // A null owner is accepted.
        QVERIFY(clsPrinter().ShowPrinter(nullptr, 0));
        QCOMPARE(offered, file);
        const QPrinter& printer = CurrentPrinter::printer();
        // After OK, every choice made in the dialog is on the current printer.
        QCOMPARE(printer.outputFileName(), chosen);
        QCOMPARE(printer.copyCount(), 3);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A5);

        // The next dialog opens on that choice.
        int offeredCopies = 0;
        QPageLayout::Orientation offeredOrientation = QPageLayout::Portrait;
        dialog.answer = [&](QPrinter& p) {
            offered = p.outputFileName();
            offeredCopies = p.copyCount();
            offeredOrientation = p.pageLayout().orientation();
            return true;
        };
        // The second answer changes nothing, so it only reads back what the dialog opened with.
        QVERIFY(clsPrinter().ShowPrinter(nullptr, 0));
        QCOMPARE(offered, chosen);
        QCOMPARE(offeredCopies, 3);
        QCOMPARE(offeredOrientation, QPageLayout::Landscape);
    }
};

QTEST_MAIN(tst_clsPrinter)
#include "tst_clsPrinter.moc"
