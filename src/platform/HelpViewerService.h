#pragma once

#include "platform/Service.h"

#include <QString>
#include <QStringList>

// The external viewer of the help file. The real one starts a program
// (kchmviewer unless another is set) as a process of its own with an
// argument list, never through a shell.
class HelpViewerService : public InstallableService<HelpViewerService> {
public:
    virtual ~HelpViewerService() = default;
    // The file name of the viewer's program, as the process list shows it.
    virtual QString programName() const = 0;
    // Starts the viewer; false when it could not be started.
    virtual bool start(const QStringList& arguments) = 0;

    static HelpViewerService& real();
    // The viewer program of the real service (a name found on the PATH, or a
    // full path); an empty text puts the default back.
    static void setProgram(const QString& program);
    static QString program();
};
