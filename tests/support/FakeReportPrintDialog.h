#pragma once

#include "platform/ReportPrintDialog.h"

#include <QPrinter>
#include <QString>

// Answers the preview's print dialog without a window: records the printer
// it was shown for and, when it accepts, sends the print to a PDF file
// (on other paper when choosePageSize is set).
class FakeReportPrintDialog : public ReportPrintDialog {
public:
    FakeReportPrintDialog() { ReportPrintDialog::install(this); }
    ~FakeReportPrintDialog() override { ReportPrintDialog::install(nullptr); }

    bool exec(QPrinter& printer, QWidget*) override
    {
        ++calls;
        shownPageSize = printer.pageLayout().pageSize();
        shownDocName = printer.docName();
        if (!accept) return false;
        if (choosePageSize.isValid()) printer.setPageSize(choosePageSize);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile);
        return true;
    }

    bool accept = true;
    QString outputFile;
    QPageSize choosePageSize; // valid: the user picks this paper
    int calls = 0;
    QPageSize shownPageSize;
    QString shownDocName;
};
