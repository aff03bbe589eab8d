#include "ui/clsPrinter.h"

#include "platform/CurrentPrinter.h"
#include "platform/PrintDialogService.h"

#include <QPrinter>

bool clsPrinter::ShowPrinter(QWidget* frmOwner, qint32 PrintFlags)
{
    // The dialog works on a copy, so a cancel cannot leave half a choice behind.
    QPrinter choice(QPrinter::HighResolution);
    CurrentPrinter::copySettings(CurrentPrinter::printer(), choice);
    if (!PrintDialogService::instance().exec(choice, frmOwner, PrintFlags)) return false;
    // The printer the dialog chose is used as it is: no search by name.
    CurrentPrinter::applyChoice(choice);
    return true;
}
