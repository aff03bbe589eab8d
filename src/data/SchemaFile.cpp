/*
 * Reads the schema SQL built into the program as a Qt resource, splits it into single statements
 * and builds a new SQLite file from it. text() loads the resource and statements() cuts it at
 * semicolons that are outside single quotes, dropping "--" comments. statementStartingWith reads
 * and splits the text again on each call. createDatabase runs every statement inside one
 * transaction on a connection of its own. On any failure it deletes the half-made file and raises
 * the SQL error.
 */
#include "data/SchemaFile.h"

#include "data/DbError.h"
#include "platform/AppError.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace SchemaFile {

QString text()
{
    // The ":/" prefix names a Qt resource, so the schema travels inside the program rather than
    // beside it.
    QFile file(QStringLiteral(":/data/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(AppError::FileNotFound, QStringLiteral("SchemaFile"), QStringLiteral("Schema ontbreekt"));
    return QString::fromUtf8(file.readAll());
}

namespace {
// Splits the schema into statements at semicolons outside quotes and comments.
QStringList statements(const QString& sql)
{
    QStringList result;
    QString current;
    bool inQuote = false;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        // A "--" outside a quote skips to the end of the line. The newline is kept so the text on
        // either side stays apart.
        if (!inQuote && c == QLatin1Char('-') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < sql.size() && sql.at(i) != QLatin1Char('\n')) ++i;
            current += QLatin1Char('\n');
            continue;
        }
        // A doubled quote inside a text toggles twice, so it stays in the quote: 'it''s' opens,
        // closes, opens and closes again.
        if (c == QLatin1Char('\'')) inQuote = !inQuote;
        if (c == QLatin1Char(';') && !inQuote) {
            // Empty pieces such as those between ";;" or after the last semicolon are dropped.
            if (!current.trimmed().isEmpty()) result << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    // A last statement with no closing semicolon is still kept.
    if (!current.trimmed().isEmpty()) result << current.trimmed();
    return result;
}
} // namespace

QString statementStartingWith(const QString& start)
{
    // The comparison is case-sensitive and returns the first match.
    for (const QString& statement : statements(text()))
        if (statement.startsWith(start)) return statement;
    return QString();
}

void createDatabase(const QString& path, const QString& schemaText)
{
    // An existing file is never overwritten.
    if (QFile::exists(path))
        throw AppError(58, QStringLiteral("SchemaFile"), QStringLiteral("Het bestand bestaat al: ") + path);
    // A connection name from a fresh UUID keeps this temporary connection apart from the shared
    // one and from any other registration.
    const QString name = QStringLiteral("schema-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    QSqlError error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        error = db.lastError();
        if (ok) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")) && db.transaction();
            for (const QString& statement : statements(schemaText)) {
                if (!ok) break;
                ok = q.exec(statement);
                // The first failing statement's error is kept, because the loop stops right after
                // it.
                if (!ok) error = q.lastError();
            }
            if (ok) ok = db.commit();
            else db.rollback();
            if (!ok && error.type() == QSqlError::NoError) error = db.lastError();
            q.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!ok) {
        // The partial file is removed so that a retry is not refused by the existence check above.
        QFile::remove(path);
        throw dbError(error, path);
    }
}

} // namespace SchemaFile
