#pragma once

#include "platform/PrintDialogService.h"
#include "support/ScopedService.h"

#include <QPrinter>

#include <functional>

// Answers the print dialog: the answer function may change the printer
// object as a user would in the dialog, and returns OK (true) or cancel.
class FakePrintDialogService : public PrintDialogService {
public:
    bool exec(QPrinter& printer, QWidget* owner, int flags) override
    {
        ++calls;
        lastOwner = owner;
        lastFlags = flags;
        return answer ? answer(printer) : false;
    }

    std::function<bool(QPrinter&)> answer;
    int calls = 0;
    QWidget* lastOwner = nullptr;
    int lastFlags = -1;

private:
    ScopedService<PrintDialogService> m_install{this};
};
