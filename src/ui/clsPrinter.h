#pragma once

#include <QtGlobal>

class QWidget;

// The printer dialog of the list prints, envelopes and label sheets.
class clsPrinter {
public:
    // Shows the print dialog on the current printer, owned by frmOwner. OK:
    // the printer the dialog chose, with its copies, duplex, paper and
    // orientation, becomes the current printer, and the answer is true.
    // Cancel: nothing changes, the answer is false. PrintFlags is passed to
    // the dialog unchanged (every caller passes 0).
    bool ShowPrinter(QWidget* frmOwner, qint32 PrintFlags);
};
