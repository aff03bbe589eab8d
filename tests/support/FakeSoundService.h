/*
 * Counts click sounds instead of playing them, so a test can check how many were played.
 */
#pragma once

#include "platform/SoundService.h"
#include "support/ScopedService.h"

// Counts the click sounds.
class FakeSoundService : public SoundService {
public:
    void click() override { ++clicks; }
    int clicks = 0;

private:
    ScopedService<SoundService> m_install{this};
};
