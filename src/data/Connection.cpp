#include "data/Connection.h"

#include "data/DbError.h"
#include "platform/AppError.h"
#include "platform/ProgramFolder.h"

#include <QSqlError>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QUrl>

namespace {
const QString kConnectionName = QStringLiteral("movrelta");
}

QString databasePath()
{
    return programFile(QStringLiteral("db.daa"));
}

Connection& Connection::instance()
{
    static Connection connection;
    return connection;
}

bool Connection::isOpen() const
{
    return QSqlDatabase::contains(kConnectionName) && QSqlDatabase::database(kConnectionName, false).isOpen();
}

void Connection::open(const QString& databasePath)
{
    close();
    {
        QSqlDatabase db = QSqlDatabase::contains(kConnectionName)
            ? QSqlDatabase::database(kConnectionName, false)
            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
        if (!db.isValid())
            throw AppError(AppError::DatabaseError, QStringLiteral("SQLite"),
                           QStringLiteral("Het SQLite-stuurprogramma van Qt is niet geïnstalleerd."));
        // mode=rw: opening never creates the file.
        const QString uri = QUrl::fromLocalFile(databasePath).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw");
        db.setDatabaseName(uri);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            const QSqlError error = db.lastError();
            db.close();
            throw dbError(error, QStringLiteral("Kan het databasebestand niet openen: ") + databasePath);
        }
        m_path = databasePath;
        m_depth = 0;
    }
    try {
        // Proves that the file is a SQLite database, and sets how it is written.
        exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        exec(QStringLiteral("PRAGMA synchronous=FULL"));
        exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
    } catch (...) {
        close();
        throw;
    }
}

void Connection::close()
{
    clearStatements();
    if (QSqlDatabase::contains(kConnectionName)) {
        QSqlDatabase::database(kConnectionName, false).close();
    }
    m_depth = 0;
}

QSqlDatabase Connection::database() const
{
    if (!isOpen())
        throw AppError(AppError::ConnectionClosed, QStringLiteral("Connection"),
                       QStringLiteral("De verbinding met de database is niet open."));
    return QSqlDatabase::database(kConnectionName, false);
}

void Connection::clearStatements()
{
    m_statements.clear();
}

QSqlQuery& Connection::runPrepared(const QString& sql, const QVariantList& params)
{
    const auto key = qMakePair(sql, params.size());
    auto it = m_statements.find(key);
    if (it == m_statements.end()) {
        constexpr int kMaxStatements = 128;
        if (m_statements.size() >= kMaxStatements) clearStatements();
        // Prepared statements must be gone before the driver is: the program
        // never closes the connection itself.
        static bool hooked = false;
        if (!hooked) {
            qAddPostRoutine([] { Connection::instance().clearStatements(); });
            hooked = true;
        }
        QSqlQuery query(database());
        query.setForwardOnly(true);
        if (!query.prepare(sql)) throw dbError(query.lastError(), sql);
        it = m_statements.emplace(key, std::move(query));
    }
    QSqlQuery& query = *it;
    for (int i = 0; i < params.size(); ++i) query.bindValue(i, params.at(i));
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        query.finish();
        m_statements.erase(it);
        throw dbError(error, sql);
    }
    return query;
}

QVariant Connection::write(const QString& sql, const QVariantList& params)
{
    QSqlQuery& query = runPrepared(sql, params);
    const QVariant key = query.lastInsertId();
    query.finish();
    return key;
}

QSqlQuery Connection::exec(const QString& sql, const QVariantList& params)
{
    // Prepared statements are compiled against the schema; start afresh after a change.
    static const QRegularExpression schemaChange(QStringLiteral("^\\s*(ALTER|CREATE|DROP)\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    if (schemaChange.match(sql).hasMatch()) clearStatements();
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(sql)) throw dbError(query.lastError(), sql);
    for (const QVariant& p : params) query.addBindValue(p);
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        query.finish();
        throw dbError(error, sql);
    }
    return query;
}

RecordSet Connection::select(const QString& sql, const QVariantList& params)
{
    QSqlQuery& query = runPrepared(sql, params);
    return RecordSet::fromQuery(query, sql); // reads every row and finishes
}

Transaction::Transaction()
{
    Connection& c = Connection::instance();
    m_name = QStringLiteral("movrelta_%1").arg(c.m_depth + 1);
    if (c.m_depth == 0) {
        try {
            c.exec(QStringLiteral("BEGIN"));
            m_ownsTransaction = true;
        } catch (const AppError&) {
            // A transaction of the caller's own is open: nest inside it.
        }
    }
    if (!m_ownsTransaction) c.exec(QStringLiteral("SAVEPOINT ") + m_name);
    ++c.m_depth;
}

void Transaction::commit()
{
    if (m_done) return;
    Connection& c = Connection::instance();
    c.exec(m_ownsTransaction ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + m_name);
    m_done = true;
    --c.m_depth;
}

Transaction::~Transaction()
{
    if (m_done) return;
    Connection& c = Connection::instance();
    try {
        if (c.isOpen()) {
            if (m_ownsTransaction) {
                c.exec(QStringLiteral("ROLLBACK"));
            } else {
                c.exec(QStringLiteral("ROLLBACK TO ") + m_name);
                c.exec(QStringLiteral("RELEASE ") + m_name);
            }
        }
    } catch (const AppError&) {
        // Nothing more can be done here: the error that caused the rollback
        // is already on its way to the caller.
    }
    if (c.m_depth > 0) --c.m_depth;
}
