#pragma once

#include "platform/Service.h"

#include <QString>

// Message boxes and questions. The program asks through this interface so
// that tests can install a fake that answers and records. The real one is
// the window system's message box once the program has set it (setReal);
// before that, and in programs without windows, the text goes to standard
// error and the default button answers.
class MessageService : public InstallableService<MessageService> {
public:
    enum Buttons { OkOnly = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4 };
    enum Icon { NoIcon = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
    enum DefaultButton { DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512 };
    enum Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

    virtual ~MessageService() = default;
    // Shows the text and returns the button the user chose. An empty title
    // means the default title (the program's name).
    virtual int show(const QString& text, const QString& title, int buttons = OkOnly, int icon = NoIcon,
                     int defaultButton = DefaultButton1) = 0;

    static MessageService& real();
    // Sets the real service (not owned); nullptr goes back to standard error.
    static void setReal(MessageService* service);
    // The default title of a message box.
    static QString defaultTitle();
};

// Shorthand for the common message box.
int msgBox(const QString& text, int buttonsAndIcon = MessageService::OkOnly, const QString& title = QString());
