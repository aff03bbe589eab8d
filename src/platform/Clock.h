#pragma once

#include <QDateTime>

// The current date and time. The program asks through this interface so that
// tests can install a fake with a fixed moment; the real one reads the
// system clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    // The installed clock, or the real one when none is installed.
    static Clock& instance();
    // Installs a clock (not owned); nullptr puts the real one back.
    static void install(Clock* clock);
};

// Shorthand for Clock::instance().now().
QDateTime currentDateTime();
