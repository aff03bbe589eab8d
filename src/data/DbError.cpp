#include "data/DbError.h"

#include <QSqlError>

AppError databaseInUseError()
{
    return AppError(AppError::DatabaseError, QStringLiteral("SQLite"),
        QStringLiteral("De database is in gebruik door een ander programma. "
                       "Er is niets opgeslagen; probeer het opslaan opnieuw."));
}

AppError dbError(const QSqlError& error, const QString& context)
{
    // SQLite's "database is locked": another program holds the file.
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    if (numeric && (code & 0xff) == 5) return databaseInUseError();
    QString text = error.databaseText();
    if (text.isEmpty()) text = error.driverText();
    if (text.isEmpty()) text = context;
    return AppError(AppError::DatabaseError, QStringLiteral("SQLite"), text);
}
