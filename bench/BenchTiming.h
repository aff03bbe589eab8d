#pragma once

#include <QElapsedTimer>

// The shortest time in milliseconds of `rounds` runs of body. firstRound,
// when given, gets the time of the first run (a first opening, before freed
// memory can be reused).
template <class Body>
qint64 bestOf(int rounds, Body body, qint64* firstRound = nullptr)
{
    qint64 result = -1;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        t.start();
        body();
        const qint64 ms = t.elapsed();
        if (round == 0 && firstRound) *firstRound = ms;
        if (result < 0 || ms < result) result = ms;
    }
    return result;
}
