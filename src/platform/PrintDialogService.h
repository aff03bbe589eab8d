#pragma once

class QPrinter;
class QWidget;

// The system's print dialog. The program asks through this interface so that
// tests can install a fake that answers; the real one shows a QPrintDialog.
class PrintDialogService {
public:
    virtual ~PrintDialogService() = default;
    // Shows the dialog on the printer object, owned by the window. True when
    // the user confirmed: the printer object then holds the choice (printer,
    // copies, duplex, paper, orientation). False when cancelled.
    virtual bool exec(QPrinter& printer, QWidget* owner, int flags) = 0;

    // The installed service, or the real one when none is installed.
    static PrintDialogService& instance();
    // Installs a service (not owned); nullptr puts the real one back.
    static void install(PrintDialogService* service);
};
