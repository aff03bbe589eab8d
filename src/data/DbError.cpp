/*
 * Turns a Qt SQL error into the program's AppError. A native SQLite code meaning the file is held
 * elsewhere becomes the Dutch in-use message for the given use. Any other error keeps the
 * database's own text, else the driver's, else the caller's context.
 */
#include "data/DbError.h"

#include <QSqlError>

AppError databaseInUseError(DatabaseUse use)
{
    const QString inUse = QStringLiteral("De database is in gebruik door een ander programma. ");
    return AppError::userText(AppError::DatabaseError, QStringLiteral("SQLite"),
        use == DatabaseUse::Saving ? inUse + QStringLiteral("Er is niets opgeslagen; probeer het opslaan opnieuw.")
                                   : inUse
                + QStringLiteral("De gegevens kunnen nu niet worden gelezen. Sluit het andere programma of wacht even, "
                                 "en probeer het dan opnieuw."));
}

bool isDatabaseInUseCode(int code)
{
    // SQLITE_BUSY (5) and SQLITE_LOCKED (6), with their extended codes.
    return (code & 0xff) == 5 || (code & 0xff) == 6;
}

AppError dbError(const QSqlError& error, const QString& context, DatabaseUse use)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    // The native code arrives as text; an empty or non-numeric one is never taken as in use.
    if (numeric && isDatabaseInUseCode(code)) return databaseInUseError(use);
    QString text = error.databaseText();
    if (text.isEmpty()) text = error.driverText();
    if (text.isEmpty()) text = context;
    return AppError(AppError::DatabaseError, QStringLiteral("SQLite"), text);
}
