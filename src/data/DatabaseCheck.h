#pragma once

#include <QString>

// Whether "db.daa" can serve the program, asked once at start-up before any
// other use: a file that is no database of this program, a damaged one, one
// that another program holds locked, or one in a folder where nothing can be
// written would otherwise end the start-up on a misleading error (or, read
// only, fail at the first save). Waits for a lock once (5 seconds).
namespace DatabaseCheck {

// Empty when the file can be used; otherwise one Dutch sentence that names
// "db.daa" and the cause. The file is not changed.
QString problem(const QString& databasePath);

// True when the file is a sound database of this program: a SQLite file that
// passes its integrity check, holds the six tables with the program's
// columns (names and declared types; a file from before the schema upgrade
// may lack the columns the upgrade adds) and the settings row, and nothing
// else: no table, trigger or view of its own (a backup before it is
// restored). Opened read-only; never changed.
bool isSoundProgramDatabase(const QString& path);

// True when the file is whole: a SQLite file that passes its integrity check
// and holds the six tables and the settings row, whatever else it holds (the
// program's own "db.daa" after an interrupted restore). Opened read-write as
// SQLite opens it: a journal of an unfinished write beside it is rolled back
// first (a file SQLite recovers is whole); nothing else is written. Only for
// files of the program that holds the database, never for a backup.
bool isWholeDatabase(const QString& path);

} // namespace DatabaseCheck
