#pragma once

#include "platform/AppError.h"

class QSqlError;

// What the program was doing when the database was found held by another
// program: reading, or saving (a write, or anything inside a transaction).
enum class DatabaseUse { Reading, Saving };

// A database error as the program's error type; a file held by another
// program is databaseInUseError for the use.
AppError dbError(const QSqlError& error, const QString& context = QString(), DatabaseUse use = DatabaseUse::Saving);
// The error of a statement that found the file held by another program
// (SQLite's "database is locked" or "database table is locked"): says so in
// Dutch and what to try, and is shown as that text alone
// (AppError::userText). A save says that nothing was stored and that the
// save can be tried again; a read says to close the other program or wait,
// and try again.
AppError databaseInUseError(DatabaseUse use = DatabaseUse::Saving);
// Whether SQLite's (extended) result code means the file is held by another
// program.
bool isDatabaseInUseCode(int code);
