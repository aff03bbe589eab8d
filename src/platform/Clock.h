#pragma once

#include "platform/Service.h"

#include <QDateTime>

// The current date and time. The program asks through this interface so that
// tests can install a fake with a fixed moment; the real one reads the
// system clock.
class Clock : public InstallableService<Clock> {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    static Clock& real();
};

// Shorthand for Clock::instance().now().
QDateTime currentDateTime();
