#pragma once

#include <QDate>
#include <QString>

#include <functional>

// Copies of "db.daa": the backup into a folder of the user's choice, and the
// restore of such a copy in the place of "db.daa". Both work on the shared
// connection's file and raise AppError on failure. Every replacement of
// "db.daa" here also moves the program's lock (DatabaseLock) to the file
// now in its place; the menu's questions and messages are the main window's.
//
// Their temporary files are hidden and named after the file they become:
// ".<backup name>.tmp-<id>" in the backup folder, ".db.daa.herstel-<id>" (the
// restored database being made), ".db.daa.bron-<id>" (a copy of the backup
// being read, with its "-wal") and ".db.daa.vorige-<id>" (the old database,
// kept until the restored one is in use) beside "db.daa". A run that was killed
// leaves them behind; the next backup, restore or start removes them.
namespace DatabaseBackup {

// The backup of the day in the folder: "ddmmyyyy" + "db.bu1", one "/" between
// (a single "/" at the end of the folder is dropped first).
QString backupFileName(const QString& folder, const QDate& day);

// Writes a backup of the open database: SQLite copies it under a fresh
// temporary name in the target's folder, the copy is flushed to the disk and
// checked, and only then renamed over the target. On any failure the
// temporary copy is removed, an existing target is left as it was, and
// AppError is raised. Temporary files of killed backups in the folder are
// removed first.
void writeBackup(const QString& target);

// The error number of a restore that refuses the chosen file.
constexpr long kRefusedBackup = 321;

// Puts the data of the backup in the place of "db.daa", with a whole
// "db.daa" in the folder at every instant. Beside "db.daa", under a
// temporary name, a database is made fresh from the schema file and filled
// with the backup's rows (RestoreCopy), and flushed to the disk: a file that
// is no sound backup of this program, or holds a row the program cannot
// read, is refused there with AppError kRefusedBackup, and nothing has
// changed. Then beforeReplacing runs (the caller closes whatever reads the
// database: windows, controllers), the shared connection is closed, the old
// file gets a second name (a hard link, or a copy where the file system has
// none), and the finished copy is renamed over "db.daa". The old file is
// removed once the connection has opened the new one and found it whole. On
// any failure the old file is put back, the connection reopened on it, and
// AppError raised, its description in Dutch: what happened (a full disk
// named as such) and that the data is unchanged. A backup that is no
// regular file (a folder, a named pipe, a device, a dangling link) is
// refused with kRefusedBackup before anything opens it.
void restoreBackup(const QString& backup, const std::function<void()>& beforeReplacing = {});

// What a restore left beside the database when it was killed, put right:
// the database is opened read-write (a journal of a killed write beside it
// is rolled back, as SQLite does); when it is then not a whole database of
// this program (or missing) and a whole old file was kept, the database's
// journal and other side files are removed and the old file comes back; otherwise the
// database stays as it is (the old data, or the restored data once the
// checked copy was in place). Once the database is whole, every temporary
// file of a restore or a backup beside it is removed; otherwise they are
// left for the user. Only for the program that holds the database (at
// start-up and before a restore).
void finishInterruptedRestore(const QString& database);

// Removes the temporary files of killed backups from the folder (only names
// of the program's own making).
void removeBackupLeftovers(const QString& folder);

// The steps of a restore, in their order.
enum class RestoreStep { CopyBackup, KeepOld, Swap, OpenRestored, RemoveOld };

// For tests: called before each step of a restore (a test may end the
// process there, as a crash would).
void setRestoreStepHook(std::function<void(RestoreStep)> hook);
// For tests: false makes the restore work as on a file system without hard
// links (a USB stick, a network share).
void setHardLinksUsed(bool used);

} // namespace DatabaseBackup
