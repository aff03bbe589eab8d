#pragma once

#include <QDate>
#include <QString>

// Copies of "db.daa": the backup into a folder of the user's choice, and the
// restore of such a copy in the place of "db.daa". Both work on the shared
// connection's file and raise AppError on failure.
namespace DatabaseBackup {

// The backup of the day in the folder: "ddmmyyyy" + "db.bu1", one "/" between
// (a single "/" at the end of the folder is dropped first).
QString backupFileName(const QString& folder, const QDate& day);

// Writes a backup of the open database: SQLite copies it under a fresh
// temporary name in the target's folder, the copy is flushed to the disk and
// checked, and only then renamed over the target. On any failure the
// temporary copy is removed, an existing target is left as it was, and
// AppError is raised.
void writeBackup(const QString& target);

// Puts a checked copy of the backup in the place of "db.daa": the shared
// connection is closed, the backup copied beside "db.daa" under a temporary
// name, the copy checked and flushed to the disk and swapped in; the old
// file is kept until the connection has opened the new one and the schema
// upgrade has run on it. On any failure the old file is put back, the
// connection reopened on it, and AppError raised. The caller checks the
// backup with DatabaseCheck::isSoundProgramDatabase first and closes
// whatever reads the database (windows, controllers) before.
void restoreBackup(const QString& backup);

} // namespace DatabaseBackup
