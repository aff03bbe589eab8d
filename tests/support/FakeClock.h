#pragma once

#include "platform/Clock.h"

// A clock that stands still at the moment it is given.
class FakeClock : public Clock {
public:
    explicit FakeClock(const QDateTime& moment) : moment(moment) { Clock::install(this); }
    ~FakeClock() override { Clock::install(nullptr); }

    QDateTime now() const override { return moment; }

    QDateTime moment;
};
