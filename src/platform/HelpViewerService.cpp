#include "platform/HelpViewerService.h"

#include <QFileInfo>
#include <QProcess>

namespace {
const QString kDefaultViewer = QStringLiteral("kchmviewer");

QString& configuredProgram()
{
    static QString program;
    return program;
}

class RealHelpViewerService final : public HelpViewerService {
public:
    QString programName() const override { return QFileInfo(program()).fileName(); }
    bool start(const QStringList& arguments) override { return QProcess::startDetached(program(), arguments); }
};
} // namespace

HelpViewerService& HelpViewerService::real()
{
    static RealHelpViewerService service;
    return service;
}

void HelpViewerService::setProgram(const QString& program)
{
    configuredProgram() = program;
}

QString HelpViewerService::program()
{
    return configuredProgram().isEmpty() ? kDefaultViewer : configuredProgram();
}
