#pragma once

#include <QIcon>

// The program's own small button pictures (16 and 32 pixels), built in as
// resources, so every machine shows the same buttons whatever icon theme it
// has.
namespace ProgramIcons {
QIcon print();
QIcon search();
// Find the next / the previous match (an arrow down / up).
QIcon next();
QIcon previous();
QIcon envelope();
// A month sheet: opens the date dialog.
QIcon calendar();
} // namespace ProgramIcons
