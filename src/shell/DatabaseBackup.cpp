#include "shell/DatabaseBackup.h"

#include "data/Connection.h"
#include "data/DatabaseCheck.h"
#include "data/TableColumns.h"
#include "data/clsObjAppInstellingen.h"
#include "platform/AppError.h"
#include "platform/FileSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <fcntl.h>
#include <unistd.h>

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

// Copies the file byte for byte under a name that must not exist yet, and
// flushes the copy to the disk. False on any failure (the partial copy is
// removed).
bool copyWhole(const QString& from, const QString& to)
{
    const int source = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return false;
    const int target = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool copied = target >= 0;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (copied) {
        const ssize_t got = ::read(source, buffer.data(), size_t(buffer.size()));
        if (got < 0) copied = false;
        if (got <= 0) break;
        for (ssize_t done = 0; copied && done < got;) {
            const ssize_t put = ::write(target, buffer.constData() + done, size_t(got - done));
            if (put <= 0)
                copied = false;
            else
                done += put;
        }
    }
    if (copied) copied = FileSync::syncDescriptor(target);
    if (target >= 0 && ::close(target) != 0) copied = false;
    ::close(source);
    if (!copied && target >= 0) QFile::remove(to);
    return copied;
}

// The schema upgrade of the start-up has run on the open database.
void requireUpgraded()
{
    auto hasColumn = [](const QString& table, const QString& name) {
        for (const TableColumn& column : tableColumns(table))
            if (column.name.compare(name, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    if (!hasColumn(QStringLiteral("Artikel"), QStringLiteral("GeenVoorraad"))
        || !hasColumn(QStringLiteral("Instellingen"), QStringLiteral("NoSound")))
        throw backupError(QStringLiteral("De backup kan niet worden bijgewerkt naar deze versie van het programma."));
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
    const QRegularExpression incoming(QStringLiteral("^%1herstel-%2$").arg(prefix, kIdPattern));
    const QRegularExpression previous(QStringLiteral("^%1vorige-%2$").arg(prefix, kIdPattern));
    const QString folder = info.absolutePath();
    const QStringList incomingFiles = hiddenFilesMatching(folder, incoming);
    QStringList previousFiles = hiddenFilesMatching(folder, previous);
    if (incomingFiles.isEmpty() && previousFiles.isEmpty()) {
        removeBackupLeftovers(folder);
        return;
    }
    if (!DatabaseCheck::isWholeDatabase(database)) {
        // The old data comes back: the newest whole file that was kept.
        std::sort(previousFiles.begin(), previousFiles.end(), [](const QString& a, const QString& b) {
            return QFileInfo(a).lastModified() > QFileInfo(b).lastModified();
        });
        bool restored = false;
        for (const QString& kept : std::as_const(previousFiles)) {
            if (DatabaseCheck::isWholeDatabase(kept) && FileSync::replaceFile(kept, database)) {
                FileSync::syncFolderOf(database);
                restored = true;
                break;
            }
        }
        // Nothing whole to put back: every file stays for the user.
        if (!restored) return;
    }
    for (const QString& path : incomingFiles + previousFiles) QFile::remove(path);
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
        if (!FileSync::syncFile(copy)) throw backupError(QStringLiteral("De kopie kan niet naar de schijf worden geschreven."));
        if (!DatabaseCheck::isSoundProgramDatabase(copy)) throw backupError(QStringLiteral("De kopie is niet in orde."));
        if (!FileSync::replaceFile(copy, target))
            throw backupError(QStringLiteral("De kopie kan niet worden hernoemd tot ") + target);
        FileSync::syncFolderOf(target);
    } catch (...) {
        QFile::remove(copy);
        throw;
    }
}

void restoreBackup(const QString& backup)
{
    const QString database = databasePath();
    const QString id = freshId();
    const QString incoming = nameBeside(database, QStringLiteral("herstel"), id);
    const QString previous = nameBeside(database, QStringLiteral("vorige"), id);
    Connection& connection = gobjConnectie();
    connection.close();
    bool kept = false;
    bool swapped = false;
    try {
        // A journal beside db.daa would be played back into the restored file.
        if (QFile::exists(database + QStringLiteral("-journal")) || QFile::exists(database + QStringLiteral("-wal")))
            throw backupError(QStringLiteral("Het databasebestand is nog in gebruik."));
        finishInterruptedRestore(database);

        reachStep(RestoreStep::CopyBackup);
        if (!copyWhole(backup, incoming)) throw backupError(QStringLiteral("De backup kan niet worden gekopieerd."));
        // The restored file keeps the access rights "db.daa" had.
        const QFileDevice::Permissions rights = QFile::permissions(database);
        QFile::setPermissions(incoming, rights | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!DatabaseCheck::isSoundProgramDatabase(incoming))
            throw backupError(QStringLiteral("De kopie van de backup is niet in orde."));

        // The old file keeps a name of its own until the new one is in use:
        // a second name where the file system has them, else a copy. The
        // folder holds a whole "db.daa" throughout.
        reachStep(RestoreStep::KeepOld);
        if (!(hardLinksUsed() && FileSync::linkFile(database, previous))) {
            if (!copyWhole(database, previous))
                throw backupError(QStringLiteral("Het databasebestand kan niet apart worden gezet."));
            QFile::setPermissions(previous, rights);
        }
        kept = true;
        FileSync::syncFolderOf(database);

        reachStep(RestoreStep::Swap);
        if (!FileSync::replaceFile(incoming, database))
            throw backupError(QStringLiteral("Het databasebestand kan niet worden vervangen."));
        swapped = true;
        FileSync::syncFolderOf(database);

        reachStep(RestoreStep::OpenRestored);
        connection.open(database);
        clsObjAppInstellingen().AanpassenDatabase();
        requireUpgraded();
    } catch (...) {
        connection.close();
        // The old file goes back over the restored one in one step.
        if (swapped && FileSync::replaceFile(previous, database)) FileSync::syncFolderOf(database);
        QFile::remove(incoming);
        if (kept && !swapped) QFile::remove(previous);
        try {
            connection.open(database);
        } catch (const AppError&) {
            // The error that stopped the restore is the one to report.
        }
        throw;
    }
    reachStep(RestoreStep::RemoveOld);
    QFile::remove(previous);
    FileSync::syncFolderOf(database);
}

} // namespace DatabaseBackup
