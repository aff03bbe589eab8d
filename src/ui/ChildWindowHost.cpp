#include "ui/ChildWindowHost.h"

namespace {
ChildWindowHost* s_current = nullptr;
} // namespace

ChildWindowHost* ChildWindowHost::current()
{
    return s_current;
}

// The newest main window is the host; a host that goes away unregisters.
ChildWindowHost::ChildWindowHost()
{
    s_current = this;
}

ChildWindowHost::~ChildWindowHost()
{
    if (s_current == this) s_current = nullptr;
}
