#pragma once

#include "platform/HelpViewerService.h"
#include "support/ScopedService.h"

#include <QList>
#include <QStringList>

// Records the viewer starts instead of starting a process.
class FakeHelpViewerService : public HelpViewerService {
public:
    QString programName() const override { return QStringLiteral("movrelta-fake-viewer"); }
    bool start(const QStringList& arguments) override
    {
        starts.append(arguments);
        return true;
    }
    QList<QStringList> starts;

private:
    ScopedService<HelpViewerService> m_install{this};
};
