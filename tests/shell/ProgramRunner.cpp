// A second program on a test's folder, started by the tests as a real
// process:
//   ProgramRunner start <folder>
//     runs the program's start-up on <folder>/db.daa (messages go to standard
//     error, the splash is closed at once, no network); when it runs, writes
//     "gestart" on standard output and keeps running until it is ended. The
//     exit code is the start-up's when it ends the start.
//   ProgramRunner afsluiten <folder>
//     as start, then opens the label window and ends the program with
//     "Afsluiten"; once the program's event loop has ended, writes
//     "afgesloten <n>" (n: the windows still shown) and goes on until its
//     standard input closes, as a process that takes its time to end.
//   ProgramRunner serve <folder>
//     one second program for many starts: for each folder read as a line on
//     standard input, runs the start-up on <folder>/db.daa as start does
//     (messages on standard error) and writes one line, "gestart" when the
//     program ran (it is then ended and gives up the database) or
//     "beeindigd <n>" with the start-up's exit code. Ends with its input.
//   ProgramRunner restore <folder> <backup> <step> <links|nolinks>
//     holds the database as the program does and restores <backup> over
//     <folder>/db.daa, dying at once (as a killed process) before <step>
//     (CopyBackup, KeepOld, Swap, OpenRestored, RemoveOld), or running to
//     its end (step "none"); "nolinks" works as on a file system without
//     hard links. Writes "herstel" on standard output as the restore begins.
#include "data/Connection.h"
#include "data/DatabaseLock.h"
#include "platform/ProgramFolder.h"
#include "shell/DatabaseBackup.h"
#include "shell/frmFactuur.h"
#include "support/FakeHttpService.h"
#include "support/SplashCloser.h"

#include <QApplication>
#include <QHash>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

int start(bool afsluiten)
{
    FakeHttpService http;
    auto* window = new frmFactuur;
    frmFactuur::StartResult result;
    {
        SplashCloser splash;
        result = window->MDIForm_Load();
    }
    if (result != frmFactuur::Running) {
        delete window;
        return result;
    }
    // As the program's main(): it ends with its main window.
    QObject::connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit);
    if (afsluiten) {
        window->abMenu_ToolClick(QStringLiteral("tEtiket"));
        QTimer::singleShot(0, window, [window] { window->abMenu_ToolClick(QStringLiteral("tlAfsluiten")); });
    }
    std::fputs("gestart\n", stdout);
    std::fflush(stdout);
    const int code = QApplication::exec();
    if (!afsluiten) return code;
    int shown = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) ++shown;
    std::printf("afgesloten %d\n", shown);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return code;
}

int serve()
{
    char line[4096];
    while (std::fgets(line, sizeof line, stdin)) {
        setProgramFolder(QString::fromLocal8Bit(line).trimmed());
        FakeHttpService http;
        auto* window = new frmFactuur;
        frmFactuur::StartResult result;
        {
            SplashCloser splash;
            result = window->MDIForm_Load();
        }
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gobjConnectie().close();
        DatabaseLock::releaseForProcess();
        if (result == frmFactuur::Running)
            std::fputs("gestart\n", stdout);
        else
            std::printf("beeindigd %d\n", int(result));
        std::fflush(stdout);
    }
    return 0;
}

int restore(const QString& backup, const QString& stepName, bool links)
{
    static const QHash<QString, DatabaseBackup::RestoreStep> steps {
        {QStringLiteral("CopyBackup"), DatabaseBackup::RestoreStep::CopyBackup},
        {QStringLiteral("KeepOld"), DatabaseBackup::RestoreStep::KeepOld},
        {QStringLiteral("Swap"), DatabaseBackup::RestoreStep::Swap},
        {QStringLiteral("OpenRestored"), DatabaseBackup::RestoreStep::OpenRestored},
        {QStringLiteral("RemoveOld"), DatabaseBackup::RestoreStep::RemoveOld},
    };
    const bool toTheEnd = stepName == QLatin1String("none");
    if (!toTheEnd && !steps.contains(stepName)) return 64;
    const DatabaseBackup::RestoreStep dieAt = steps.value(stepName);
    DatabaseLock lock(databasePath());
    if (lock.state() != DatabaseLock::Held) return 65;
    gobjConnectie().open(databasePath());
    DatabaseBackup::setHardLinksUsed(links);
    DatabaseBackup::setRestoreStepHook([dieAt, toTheEnd](DatabaseBackup::RestoreStep step) {
        if (!toTheEnd && step == dieAt) ::_exit(9);
    });
    std::fputs("herstel\n", stdout);
    std::fflush(stdout);
    DatabaseBackup::restoreBackup(backup);
    return 0; // not reached when the step comes
}

} // namespace

int main(int argc, char* argv[])
{
    const bool afsluiten = argc >= 2 && qstrcmp(argv[1], "afsluiten") == 0;
    const bool serves = argc >= 2 && qstrcmp(argv[1], "serve") == 0;
    const bool starts = afsluiten || serves || (argc >= 2 && qstrcmp(argv[1], "start") == 0);
    // Windows only for the start-up.
    std::unique_ptr<QCoreApplication> application
        = starts ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) return 64;
    setProgramFolder(args.at(2));
    if (serves) return serve();
    if (starts) return start(afsluiten);
    if (args.at(1) == QLatin1String("restore") && args.size() == 6)
        return restore(args.at(3), args.at(4), args.at(5) == QLatin1String("links"));
    return 64;
}
