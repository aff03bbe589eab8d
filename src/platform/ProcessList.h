#pragma once

#include <QString>

// True when a running process (not a finished one waiting to be reaped) has
// the given program file name, compared without regard to letter case. The
// name is matched against the process name the kernel keeps (cut to 15
// characters) and against the file name of the process's executable.
bool isProcessRunning(const QString& programName);
