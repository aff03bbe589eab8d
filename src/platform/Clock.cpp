/*
 * Keeps the installed clock in a file-level pointer; instance() uses the static system clock while
 * that pointer is null.
 */
#include "platform/Clock.h"

namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

Clock* g_installed = nullptr;

} // namespace

Clock& Clock::instance()
{
    static SystemClock real;
    return g_installed ? *g_installed : real;
}

void Clock::install(Clock* clock)
{
    g_installed = clock;
}

QDateTime currentDateTime()
{
    return Clock::instance().now();
}
