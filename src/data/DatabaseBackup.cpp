#include "data/DatabaseBackup.h"

#include "data/Connection.h"
#include "data/DatabaseCheck.h"
#include "data/DatabaseLock.h"
#include "platform/AppError.h"
#include "platform/FileSync.h"
#include "data/RestoreCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QUuid>

#include <cerrno>
#include <exception>
#include <new>

#include <sys/stat.h>

namespace DatabaseBackup {

namespace {

std::function<void(RestoreStep)>& stepHook()
{
    static std::function<void(RestoreStep)> hook;
    return hook;
}

bool& hardLinksUsed()
{
    static bool used = true;
    return used;
}

void reachStep(RestoreStep step)
{
    if (stepHook()) stepHook()(step);
}

AppError backupError(const QString& description)
{
    return AppError(75, QStringLiteral("DatabaseBackup"), description);
}

QString freshId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

// A hidden name beside the path: "." + its name + "." + tag + "-" + id.
QString nameBeside(const QString& path, const QString& tag, const QString& id)
{
    const QFileInfo info(path);
    return info.absoluteDir().filePath(
        QLatin1Char('.') + info.fileName() + QLatin1Char('.') + tag + QLatin1Char('-') + id);
}

// The hidden files in the folder whose names match the pattern, with their paths.
QStringList hiddenFilesMatching(const QString& folder, const QRegularExpression& pattern)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (pattern.match(name).hasMatch()) paths << dir.filePath(name);
    return paths;
}

const QString kIdPattern = QStringLiteral("[0-9a-f]{32}");

AppError refusedError(const QString& description
    = QStringLiteral("Het gekozen bestand is geen geldige backup van dit programma."))
{
    return AppError(kRefusedBackup, QStringLiteral("DatabaseBackup"), description);
}

// Only a regular file (or a symbolic link to one) can be a backup. Asked
// before anything opens it: opening a named pipe waits for a writer, and a
// device never ends. (The copy opens it again without waiting and refuses
// what is then no regular file.)
void requireRegularFile(const QString& backup)
{
    struct stat status { };
    if (::stat(QFile::encodeName(backup).constData(), &status) != 0)
        throw refusedError(QStringLiteral("Het gekozen bestand bestaat niet (meer).\r\nEr is niets veranderd."));
    if (!S_ISREG(status.st_mode))
        throw refusedError(QStringLiteral("Het gekozen bestand is geen gewoon bestand (maar bijvoorbeeld een map, "
                                          "een apparaat of een pipe) en kan dus geen backup zijn.\r\n"
                                          "Er is niets veranderd."));
}

// The error a failed restore reports: what happened, in the program's own
// words (never SQLite's or Qt's), and what became of the data.
AppError restoreFailure(const std::exception_ptr& failure, bool unchanged)
{
    QString what = QStringLiteral("Het terugzetten van de backup is onverwacht afgebroken.");
    try {
        std::rethrow_exception(failure);
    } catch (const AppError& error) {
        if (error.Number() == kRefusedBackup) return error;
        if (error.Source() == QLatin1String("DatabaseBackup") || error.Source() == QLatin1String("RestoreCopy"))
            what = error.Description();
    } catch (const std::bad_alloc&) {
        what = QStringLiteral("Er is niet genoeg geheugen vrij om de backup over te nemen.");
    } catch (...) {
    }
    return backupError(what + QStringLiteral("\r\n")
        + (unchanged ? QStringLiteral("De gegevens zijn niet veranderd.")
                     : QStringLiteral("Het oude databasebestand kon niet worden teruggezet; \"db.daa\" bevat nu de "
                                      "gegevens uit de backup.")));
}

// Before a file is renamed to "db.daa", nothing of an earlier file of that
// name may stay beside it: SQLite would take its journal for the new file's.
bool clearSideFiles(const QString& database)
{
    bool cleared = true;
    for (const QString& side : RestoreCopy::sideFiles(database))
        if (QFileInfo::exists(side) && !QFile::remove(side)) cleared = false;
    return cleared;
}

// The file at from becomes "db.daa" in one step, and the program's lock goes
// with the name to it: every replacement of "db.daa" runs through here.
bool putInPlace(const QString& from, const QString& database)
{
    if (!FileSync::replaceFile(from, database)) return false;
    FileSync::syncFolderOf(database);
    DatabaseLock::followFileForProcess();
    return true;
}

} // namespace

void setRestoreStepHook(std::function<void(RestoreStep)> hook)
{
    stepHook() = std::move(hook);
}

void setHardLinksUsed(bool used)
{
    hardLinksUsed() = used;
}

QString backupFileName(const QString& folder, const QDate& day)
{
    QString base = folder;
    if (base.endsWith(u'/')) base.chop(1);
    return base + u'/' + day.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("db.bu1");
}

void removeBackupLeftovers(const QString& folder)
{
    static const QRegularExpression backupTemporary(
        QStringLiteral("^\\.[0-9]{8}db\\.bu1\\.tmp-%1(-journal)?$").arg(kIdPattern));
    for (const QString& path : hiddenFilesMatching(folder, backupTemporary)) QFile::remove(path);
}

void finishInterruptedRestore(const QString& database)
{
    const QFileInfo info(database);
    const QString prefix = QRegularExpression::escape(QLatin1Char('.') + info.fileName() + QLatin1Char('.'));
    const QString sides = QStringLiteral("(-journal|-wal|-shm)?");
    const QRegularExpression temporary(QStringLiteral("^%1(herstel|bron)-%2%3$").arg(prefix, kIdPattern, sides));
    const QRegularExpression previous(QStringLiteral("^%1vorige-%2$").arg(prefix, kIdPattern));
    const QRegularExpression previousSides(QStringLiteral("^%1vorige-%2-(journal|wal|shm)$").arg(prefix, kIdPattern));
    const QString folder = info.absolutePath();
    const QStringList temporaryFiles
        = hiddenFilesMatching(folder, temporary) + hiddenFilesMatching(folder, previousSides);
    QStringList previousFiles = hiddenFilesMatching(folder, previous);
    if (temporaryFiles.isEmpty() && previousFiles.isEmpty()) {
        removeBackupLeftovers(folder);
        return;
    }
    // Opened read-write, so that a journal of a killed write is rolled back
    // into the file it belongs to: such a file is whole.
    if (!DatabaseCheck::isWholeDatabase(database)) {
        // The old data comes back: the newest whole file that was kept.
        std::sort(previousFiles.begin(), previousFiles.end(), [](const QString& a, const QString& b) {
            return QFileInfo(a).lastModified() > QFileInfo(b).lastModified();
        });
        bool restored = false;
        for (const QString& kept : std::as_const(previousFiles)) {
            if (!DatabaseCheck::isWholeDatabase(kept)) continue;
            // The broken file's journal must not meet the old file.
            if (!clearSideFiles(database)) return;
            FileSync::syncFolderOf(database);
            if (putInPlace(kept, database)) {
                restored = true;
                break;
            }
        }
        // Nothing whole to put back: every file stays for the user.
        if (!restored) return;
    }
    for (const QString& path : temporaryFiles + previousFiles) QFile::remove(path);
    removeBackupLeftovers(folder);
    FileSync::syncFolderOf(database);
}

void writeBackup(const QString& target)
{
    Connection& connection = gobjConnectie();
    if (!connection.isOpen()) connection.open(databasePath());
    removeBackupLeftovers(QFileInfo(target).absolutePath());
    const QString copy = nameBeside(target, QStringLiteral("tmp"), freshId());
    try {
        connection.write(QStringLiteral("VACUUM INTO ?"), {copy});
        if (!FileSync::syncFile(copy))
            throw backupError(QStringLiteral("De kopie kan niet naar de schijf worden geschreven."));
        if (!DatabaseCheck::isSoundProgramDatabase(copy))
            throw backupError(QStringLiteral("De kopie is niet in orde."));
        if (!FileSync::replaceFile(copy, target))
            throw backupError(QStringLiteral("De kopie kan niet worden hernoemd tot ") + target);
        FileSync::syncFolderOf(target);
    } catch (...) {
        QFile::remove(copy);
        throw;
    }
}

void restoreBackup(const QString& backup, const std::function<void()>& beforeReplacing)
{
    const QString database = databasePath();
    const QString id = freshId();
    const QString incoming = nameBeside(database, QStringLiteral("herstel"), id);
    const QString previous = nameBeside(database, QStringLiteral("vorige"), id);
    Connection& connection = gobjConnectie();
    auto requireNoJournal = [&] {
        // A journal beside db.daa belongs to a write that is not finished.
        if (QFile::exists(database + QStringLiteral("-journal")) || QFile::exists(database + QStringLiteral("-wal")))
            throw backupError(QStringLiteral("Het databasebestand is nog in gebruik."));
    };
    requireRegularFile(backup);
    bool closed = false;
    bool kept = false;
    bool swapped = false;
    try {
        requireNoJournal();
        finishInterruptedRestore(database);

        // Every write happens on the hidden copy; "db.daa" is only ever
        // replaced by a finished file, flushed to the disk.
        reachStep(RestoreStep::CopyBackup);
        if (RestoreCopy::make(backup, incoming, nameBeside(database, QStringLiteral("bron"), id))
            == RestoreCopy::Outcome::Refused)
            throw refusedError();
        // The restored file keeps the access rights "db.daa" had.
        const QFileDevice::Permissions rights = QFile::permissions(database);
        QFile::setPermissions(incoming, rights | QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        if (beforeReplacing) beforeReplacing();
        connection.close();
        closed = true;
        requireNoJournal();

        // The old file keeps a name of its own until the new one is in use:
        // a second name where the file system has them, else a copy. The
        // folder holds a whole "db.daa" throughout.
        reachStep(RestoreStep::KeepOld);
        if (!(hardLinksUsed() && FileSync::linkFile(database, previous))) {
            if (!FileSync::copyFile(database, previous))
                throw backupError(RestoreCopy::isDiskFull(errno)
                        ? RestoreCopy::kDiskFull
                        : QStringLiteral("Het databasebestand kan niet apart worden gezet."));
            QFile::setPermissions(previous, rights);
        }
        kept = true;
        FileSync::syncFolderOf(database);

        reachStep(RestoreStep::Swap);
        if (!clearSideFiles(database) || !putInPlace(incoming, database))
            throw backupError(QStringLiteral("Het databasebestand kan niet worden vervangen."));
        swapped = true;

        // The old file goes once the new one is open for writing and whole.
        reachStep(RestoreStep::OpenRestored);
        bool whole = false;
        try {
            connection.open(database);
            QSqlQuery check = connection.exec(QStringLiteral("PRAGMA quick_check"));
            whole = check.next() && check.value(0).toString() == QLatin1String("ok");
            check.finish();
        } catch (const AppError&) {
            throw backupError(QStringLiteral("De teruggezette database kan niet worden geopend."));
        }
        if (!whole) throw backupError(QStringLiteral("De teruggezette database is niet in orde."));
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        RestoreCopy::removeWithSideFiles(incoming);
        // Before the copy was finished, nothing but the copy changed.
        bool unchanged = true;
        if (closed) {
            connection.close();
            // The old file goes back over the restored one in one step, once
            // nothing of the restored one's is left beside it.
            if (swapped) unchanged = clearSideFiles(database) && putInPlace(previous, database);
            if (kept && !swapped) QFile::remove(previous);
            try {
                connection.open(database);
            } catch (const AppError&) {
                // The error that stopped the restore is the one to report.
            }
        }
        throw restoreFailure(failure, unchanged);
    }
    reachStep(RestoreStep::RemoveOld);
    QFile::remove(previous);
    FileSync::syncFolderOf(database);
}

} // namespace DatabaseBackup
