/*
 * Stands in for message boxes. Each show call is appended to calls, then takes the first queued
 * entry of answers, or defaultAnswer by buttons once the queue is empty. Example: with answers
 * holding one Yes, the first YesNoCancel box gets Yes and the second gets No.
 */
#pragma once

#include "platform/MessageService.h"
#include "support/ScopedService.h"

#include <QList>
#include <QString>

// Records every message box and answers from a queue (then the default answer).
class FakeMessageService : public MessageService {
public:
    struct Call {
        QString text;
        QString title;
        int buttons;
        int icon;
        int defaultButton;
    };


    int show(const QString& text, const QString& title, int buttons, int icon, int defaultButton) override
    {
        calls.append({text, title, buttons, icon, defaultButton});
        if (!answers.isEmpty()) return answers.takeFirst();
        return defaultAnswer(buttons);
    }

    // The answer that commits to nothing: No for YesNo and YesNoCancel, Cancel for OkCancel, Ok
    // for any other button set.
    static int defaultAnswer(int buttons)
    {
        switch (buttons) {
        case YesNo:
        case YesNoCancel: return No;
        case OkCancel: return Cancel;
        default: return Ok;
        }
    }

    QList<Call> calls;
    QList<int> answers;

private:
    ScopedService<MessageService> m_install{this};
};
