#pragma once

#include "platform/Service.h"

// The click sound of the menu.
class SoundService : public InstallableService<SoundService> {
public:
    virtual ~SoundService() = default;
    virtual void click() = 0;

    static SoundService& real();
};
