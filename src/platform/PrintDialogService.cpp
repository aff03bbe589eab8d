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

} // namespace

PrintDialogService& PrintDialogService::real()
{
    static RealPrintDialogService service;
    return service;
}
