/*
 * Keeps the real message service as a pointer that is not owned. Without one it falls back to a
 * console service that prints the text and returns the default button. msgBox splits one packed
 * code into buttons, icon and default button.
 */
#include "platform/MessageService.h"

#include "platform/Product.h"

#include <QList>

#include <cstdio>

namespace {

// Without a window system: the text goes to standard error and the default
// button answers, so a run without a display never waits for a click.
class ConsoleMessageService final : public MessageService {
public:
    int show(const QString& text, const QString& title, int buttons, int icon, int defaultButton) override
    {
        Q_UNUSED(icon);
        const QString line = (title.isEmpty() ? defaultTitle() : title) + QStringLiteral(": ") + text + QLatin1Char('\n');
        std::fputs(line.toLocal8Bit().constData(), stderr);
        QList<int> order;
        switch (buttons) {
        case OkCancel: order = {Ok, Cancel}; break;
        case YesNoCancel: order = {Yes, No, Cancel}; break;
        case YesNo: order = {Yes, No}; break;
        default: order = {Ok}; break;
        }
        const int index = defaultButton == DefaultButton3 ? 2 : defaultButton == DefaultButton2 ? 1 : 0;
        // A default index past the buttons answers the first button: DefaultButton3 with YesNo
        // gives Yes.
        return order.value(index, order.first());
    }
};

MessageService* s_real = nullptr;

} // namespace

MessageService& MessageService::real()
{
    static ConsoleMessageService console;
    return s_real ? *s_real : console;
}

void MessageService::setReal(MessageService* service)
{
    s_real = service;
}

QString MessageService::defaultTitle()
{
    return Product::name();
}

int msgBox(const QString& text, int buttonsAndIcon, const QString& title)
{
    // The masks follow the enum values: YesNo | Question | DefaultButton2 = 292, which splits into
    // 4, 32 and 256.
    const int buttons = buttonsAndIcon & 0x0F;
    const int icon = buttonsAndIcon & 0x70;
    const int defaultButton = buttonsAndIcon & 0x300;
    return MessageService::instance().show(text, title, buttons, icon, defaultButton);
}
