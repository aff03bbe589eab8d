#pragma once

#include "platform/AppError.h"

class QSqlError;

// A database error as the program's error type.
AppError dbError(const QSqlError& error, const QString& context = QString());
