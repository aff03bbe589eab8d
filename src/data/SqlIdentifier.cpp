/*
 * Lets a table or column name into SQL text only when it is a plain ASCII identifier, and then
 * wraps it in double quotes.
 */
#include "data/SqlIdentifier.h"

#include "platform/AppError.h"

#include <QRegularExpression>

bool isSqlIdentifier(const QString& name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

QString quotedIdentifier(const QString& name)
{
    if (!isSqlIdentifier(name)) throw AppError::invalidProcedureCall(QStringLiteral("SQL: ") + name);
    return QLatin1Char('"') + name + QLatin1Char('"');
}
