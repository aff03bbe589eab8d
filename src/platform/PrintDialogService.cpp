/*
 * Keeps an installed dialog service that is not owned and otherwise hands out the real one. The
 * real one runs a modal print dialog on the printer and ignores the flags.
 */
#include "platform/PrintDialogService.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

class RealPrintDialogService final : public PrintDialogService {
public:
    bool exec(QPrinter& printer, QWidget* owner, int /*flags*/) override
    {
        QPrintDialog dialog(&printer, owner);
        return dialog.exec() == QDialog::Accepted;
    }
};

PrintDialogService* g_installed = nullptr;

} // namespace

PrintDialogService& PrintDialogService::instance()
{
    static RealPrintDialogService real;
    return g_installed ? *g_installed : real;
}

void PrintDialogService::install(PrintDialogService* service)
{
    g_installed = service;
}
