#pragma once

#include "platform/Clock.h"
#include "support/ScopedService.h"

// A clock that stands still at the moment it is given.
class FakeClock : public Clock {
public:
    explicit FakeClock(const QDateTime& moment) : moment(moment) {}

    QDateTime now() const override { return moment; }

    QDateTime moment;

private:
    ScopedService<Clock> m_install{this};
};
