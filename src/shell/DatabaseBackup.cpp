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
#include <QUuid>

namespace DatabaseBackup {

namespace {

AppError backupError(const QString& description)
{
    return AppError(75, QStringLiteral("DatabaseBackup"), description);
}

// A name that no file has yet, hidden beside the path.
QString freshNameBeside(const QString& path, const QString& tag)
{
    const QFileInfo info(path);
    return info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + QLatin1Char('.') + tag + QLatin1Char('-')
                                       + QUuid::createUuid().toString(QUuid::Id128));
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

QString backupFileName(const QString& folder, const QDate& day)
{
    QString base = folder;
    if (base.endsWith(u'/')) base.chop(1);
    return base + u'/' + day.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("db.bu1");
}

void writeBackup(const QString& target)
{
    Connection& connection = gobjConnectie();
    if (!connection.isOpen()) connection.open(databasePath());
    const QString copy = freshNameBeside(target, QStringLiteral("tmp"));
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
    const QString incoming = freshNameBeside(database, QStringLiteral("herstel"));
    const QString previous = freshNameBeside(database, QStringLiteral("vorige"));
    Connection& connection = gobjConnectie();
    connection.close();
    bool swapped = false;
    try {
        // A journal beside db.daa would be played back into the restored file.
        if (QFile::exists(database + QStringLiteral("-journal")) || QFile::exists(database + QStringLiteral("-wal")))
            throw backupError(QStringLiteral("Het databasebestand is nog in gebruik."));
        if (!QFile::copy(backup, incoming)) throw backupError(QStringLiteral("De backup kan niet worden gekopieerd."));
        QFile::setPermissions(incoming, QFile::permissions(incoming) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!FileSync::syncFile(incoming) || !DatabaseCheck::isSoundProgramDatabase(incoming))
            throw backupError(QStringLiteral("De kopie van de backup is niet in orde."));
        // The old file keeps a name of its own until the new one has opened;
        // where the file system has no second names, it is moved aside.
        if (!FileSync::linkFile(database, previous) && !FileSync::replaceFile(database, previous))
            throw backupError(QStringLiteral("Het databasebestand kan niet worden vervangen."));
        swapped = true;
        if (!FileSync::replaceFile(incoming, database))
            throw backupError(QStringLiteral("Het databasebestand kan niet worden vervangen."));
        FileSync::syncFolderOf(database);
        connection.open(database);
        clsObjAppInstellingen().AanpassenDatabase();
        requireUpgraded();
    } catch (...) {
        connection.close();
        // A rename between two names of one file does nothing: the second
        // name is then dropped. A failed rename keeps the old file aside.
        if (swapped && FileSync::replaceFile(previous, database)) {
            QFile::remove(previous);
            FileSync::syncFolderOf(database);
        }
        QFile::remove(incoming);
        try {
            connection.open(database);
        } catch (const AppError&) {
            // The error that stopped the restore is the one to report.
        }
        throw;
    }
    QFile::remove(previous);
    FileSync::syncFolderOf(database);
}

} // namespace DatabaseBackup
