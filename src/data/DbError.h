#pragma once

#include "platform/AppError.h"

class QSqlError;

// A database error as the program's error type.
AppError dbError(const QSqlError& error, const QString& context = QString());
// The error of a write (or a transaction) that found the file held by another
// program (SQLite's "database is locked"): says so in Dutch, and that the
// save can be tried again.
AppError databaseInUseError();
