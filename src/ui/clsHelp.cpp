/*
 * Checks that the help file exists in the program folder and, unless a process with the viewer's
 * program name is already running, starts the external viewer on the requested page. Every path
 * answers false.
 */
#include "ui/clsHelp.h"

#include "platform/FileHelpers.h"
#include "platform/HelpViewerService.h"
#include "platform/MessageService.h"
#include "platform/ProcessList.h"
#include "platform/ProgramFolder.h"

bool clsHelp::ToonHelpPagina(const QString& strPagina)
{
    const QString helpFile = programFile(QStringLiteral("Movrelta.chm"));
    if (!modGlobal::BestandBestaat(helpFile)) {
        msgBox(QStringLiteral("Helpbestand niet gevonden"), MessageService::Information);
        return false;
    }
    HelpViewerService& viewer = HelpViewerService::instance();
    // The check is by program name only, so any running viewer blocks the start, even one showing
    // another file.
    if (!ProcesActief(viewer.programName())) {
        // A viewer that cannot be started is passed over, as the shell's failure was.
        viewer.start({QStringLiteral("-showPage"), strPagina, helpFile});
    }
    return false;
}

bool clsHelp::ProcesActief(const QString& strProgramma) const
{
    return isProcessRunning(strProgramma);
}
