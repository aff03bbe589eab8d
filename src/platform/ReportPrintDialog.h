#pragma once

class QPrinter;
class QWidget;

// The print dialog of the report preview: lets the user adjust the printer
// settings before a report prints. Behind an interface so that tests install
// a fake that answers without a window.
class ReportPrintDialog {
public:
    virtual ~ReportPrintDialog() = default;
    // Shows the dialog for the printer; true when the user chose to print.
    virtual bool exec(QPrinter& printer, QWidget* parent) = 0;

    // The installed dialog, or the real one when none is installed.
    static ReportPrintDialog& instance();
    // Installs a dialog (not owned); nullptr puts the real one back.
    static void install(ReportPrintDialog* dialog);
};
