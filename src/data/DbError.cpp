#include "data/DbError.h"

#include <QSqlError>

AppError dbError(const QSqlError& error, const QString& context)
{
    QString text = error.databaseText();
    if (text.isEmpty()) text = error.driverText();
    if (text.isEmpty()) text = context;
    return AppError(AppError::DatabaseError, QStringLiteral("SQLite"), text);
}
