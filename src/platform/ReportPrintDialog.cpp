/*
 * Runs QPrintDialog modally on the given printer unless a replacement has been installed. In that
 * case instance() returns the installed dialog instead.
 */
#include "platform/ReportPrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

class RealReportPrintDialog final : public ReportPrintDialog {
public:
    bool exec(QPrinter& printer, QWidget* parent) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

ReportPrintDialog* g_installed = nullptr;

} // namespace

ReportPrintDialog& ReportPrintDialog::instance()
{
    static RealReportPrintDialog real;
    return g_installed ? *g_installed : real;
}

void ReportPrintDialog::install(ReportPrintDialog* dialog)
{
    g_installed = dialog;
}
