// A restore in a second program, started by the tests as a real process
// (no windows):
//   RestoreRunner <folder> <backup> <step> <links|nolinks>
//     holds <folder>/db.daa as the program does and restores <backup> over
//     it, dying at once (as a killed process) before <step> (CopyBackup,
//     KeepOld, Swap, OpenRestored, RemoveOld), or running to its end (step
//     "none"); "nolinks" works as on a file system without hard links.
//     Writes "herstel" on standard output as the restore begins.
#include "data/Connection.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseLock.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QHash>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) return 64;
    setProgramFolder(args.at(1));
    static const QHash<QString, DatabaseBackup::RestoreStep> steps {
        {QStringLiteral("CopyBackup"), DatabaseBackup::RestoreStep::CopyBackup},
        {QStringLiteral("KeepOld"), DatabaseBackup::RestoreStep::KeepOld},
        {QStringLiteral("Swap"), DatabaseBackup::RestoreStep::Swap},
        {QStringLiteral("OpenRestored"), DatabaseBackup::RestoreStep::OpenRestored},
        {QStringLiteral("RemoveOld"), DatabaseBackup::RestoreStep::RemoveOld},
    };
    const QString& stepName = args.at(3);
    const bool toTheEnd = stepName == QLatin1String("none");
    if (!toTheEnd && !steps.contains(stepName)) return 64;
    const DatabaseBackup::RestoreStep dieAt = steps.value(stepName);
    if (DatabaseLock::holdForProcess(databasePath()) != DatabaseLock::Held) return 65;
    gobjConnectie().open(databasePath());
    DatabaseBackup::setHardLinksUsed(args.at(4) == QLatin1String("links"));
    DatabaseBackup::setRestoreStepHook([dieAt, toTheEnd](DatabaseBackup::RestoreStep step) {
        if (!toTheEnd && step == dieAt) ::_exit(9);
    });
    std::fputs("herstel\n", stdout);
    std::fflush(stdout);
    DatabaseBackup::restoreBackup(args.at(2));
    return 0; // not reached when the step comes
}
