#pragma once

#include "platform/HelpViewerService.h"
#include "support/ScopedService.h"

#include <QDir>
#include <QFile>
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

    // An (empty) help file "Movrelta.chm" in the program folder, so that help opens.
    static bool makeHelpFile(const QString& programFolder)
    {
        QFile chm(QDir(programFolder).filePath(QStringLiteral("Movrelta.chm")));
        return chm.open(QIODevice::WriteOnly);
    }

private:
    ScopedService<HelpViewerService> m_install{this};
};
