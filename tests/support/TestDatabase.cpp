/*
 * Gives each test a temporary program folder, with a database file made from the schema unless
 * told otherwise. It runs single SQL statements against that file, or any other file, through a
 * short-lived SQLite connection with a unique name. The program's shared connection is closed when
 * the fixture is made and again when it is dropped. bytes() returns the raw file so a test can
 * compare it before and after.
 */
#include "support/TestDatabase.h"

#include "data/Connection.h"
#include "data/SchemaFile.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <stdexcept>

TestDatabase::TestDatabase(bool makeFile)
{
    // The shared connection is closed before the program folder changes, so it holds no file from
    // an earlier folder.
    Connection::instance().close();
    setProgramFolder(m_dir.path());
    if (makeFile) SchemaFile::createDatabase(path());
}

TestDatabase::~TestDatabase()
{
    Connection::instance().close();
    setProgramFolder(QString());
}

QString TestDatabase::path() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("db.daa"));
}

namespace {
template <typename F>
auto withOwnConnection(const QString& path, F&& body)
{
    // A fresh UUID name per call keeps this connection apart from the shared one and from other
    // calls. removeDatabase runs only after the inner scope has destroyed the QSqlDatabase handle,
    // which Qt needs before a connection can be removed cleanly.
    const QString name = QStringLiteral("fixture-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    decltype(body(std::declval<QSqlDatabase&>())) result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
        result = body(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}
} // namespace

QVariant TestDatabase::scalar(const QString& sql, const QVariantList& params) const
{
    return scalarOn(path(), sql, params);
}

QVariant TestDatabase::scalarOn(const QString& databaseFile, const QString& sql, const QVariantList& params)
{
    return withOwnConnection(databaseFile, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!q.prepare(sql)) throw std::runtime_error(q.lastError().text().toStdString());
        for (const auto& p : params) q.addBindValue(p);
        if (!q.exec()) throw std::runtime_error((q.lastError().text() + QStringLiteral(": ") + sql).toStdString());
        // Only the first column of the first row is kept, and a statement that returns no rows
        // gives a null QVariant; finish releases the result before the connection closes.
        QVariant v = q.next() ? q.value(0) : QVariant();
        q.finish();
        return v;
    });
}

void TestDatabase::exec(const QString& sql, const QVariantList& params) const
{
    // Reuses scalar and discards its value, so a failing statement still throws runtime_error with
    // the SQL attached.
    scalar(sql, params);
}

QByteArray TestDatabase::bytes() const
{
    QFile f(path());
    // A missing or unreadable file gives an empty array rather than an error.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
