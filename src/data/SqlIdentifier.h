#pragma once

#include <QString>

// Table and column names are the only parts of a statement not passed as
// bound values; they come from the program itself and are checked here.
bool isSqlIdentifier(const QString& name);
// The name quoted for a statement; AppError 5 when it is not a plain identifier.
QString quotedIdentifier(const QString& name);
