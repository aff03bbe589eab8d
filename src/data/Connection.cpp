#include "data/Connection.h"

#include "data/DbError.h"
#include "platform/AppError.h"
#include "platform/ProgramFolder.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>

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
        // Lists of 100,000 rows read in index order touch pages at random:
        // keep the whole file of a large business in the page cache.
        exec(QStringLiteral("PRAGMA cache_size=-65536"));
        exec(QStringLiteral("PRAGMA temp_store=MEMORY"));
    } catch (...) {
        close();
        throw;
    }
}

void Connection::close()
{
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

QSqlQuery Connection::exec(const QString& sql, const QVariantList& params)
{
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

namespace {

// Frees a statement however the read ends.
struct StatementGuard {
    sqlite3_stmt* statement = nullptr;
    ~StatementGuard() { sqlite3_finalize(statement); }
};

AppError sqliteError(sqlite3* handle)
{
    return AppError(AppError::DatabaseError, QStringLiteral("SQLite"),
                    QString::fromUtf8(sqlite3_errmsg(handle)));
}

void bind(sqlite3* handle, sqlite3_stmt* statement, int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(statement, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool: rc = sqlite3_bind_int64(statement, index, value.toBool() ? 1 : 0); break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort: rc = sqlite3_bind_int64(statement, index, value.toLongLong()); break;
        case QMetaType::ULongLong: rc = sqlite3_bind_int64(statement, index, qint64(value.toULongLong())); break;
        case QMetaType::Double:
        case QMetaType::Float: rc = sqlite3_bind_double(statement, index, value.toDouble()); break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QString text = value.toString();
            rc = sqlite3_bind_text16(statement, index, text.constData(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK) throw sqliteError(handle);
}

} // namespace

RecordSet Connection::select(const QString& sql, const QVariantList& params)
{
    // Read straight through SQLite: lists of a large business are read into
    // memory in one pass, without a second copy of every value.
    const QVariant handleValue = database().driver()->handle();
    sqlite3* handle = handleValue.isValid() ? *static_cast<sqlite3* const*>(handleValue.constData()) : nullptr;
    if (!handle) {
        QSqlQuery query = exec(sql, params);
        return RecordSet::fromQuery(query, sql);
    }
    StatementGuard guard;
    if (sqlite3_prepare16_v2(handle, sql.constData(), int(sql.size() * sizeof(QChar)), &guard.statement, nullptr) != SQLITE_OK)
        throw sqliteError(handle);
    if (!guard.statement) return RecordSet::fromRows(sql, {}, {});
    if (sqlite3_bind_parameter_count(guard.statement) != params.size())
        throw AppError(AppError::DatabaseError, QStringLiteral("SQLite"),
                       QStringLiteral("Het aantal parameters past niet bij de opdracht."));
    for (int i = 0; i < params.size(); ++i) bind(handle, guard.statement, i + 1, params.at(i));

    const int columnCount = sqlite3_column_count(guard.statement);
    QVector<QString> columns;
    columns.reserve(columnCount);
    for (int i = 0; i < columnCount; ++i)
        columns.append(QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_name16(guard.statement, i))));
    std::vector<QVariant> values;
    values.reserve(size_t(columnCount) * 64);
    for (;;) {
        const int rc = sqlite3_step(guard.statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) throw sqliteError(handle);
        for (int i = 0; i < columnCount; ++i) {
            switch (sqlite3_column_type(guard.statement, i)) {
            case SQLITE_INTEGER: values.emplace_back(QVariant(qlonglong(sqlite3_column_int64(guard.statement, i)))); break;
            case SQLITE_FLOAT: values.emplace_back(QVariant(sqlite3_column_double(guard.statement, i))); break;
            case SQLITE_TEXT: {
                const void* text = sqlite3_column_text16(guard.statement, i);
                const int bytes = sqlite3_column_bytes16(guard.statement, i);
                values.emplace_back(QVariant(QString(static_cast<const QChar*>(text), bytes / int(sizeof(QChar)))));
                break;
            }
            case SQLITE_BLOB: {
                const void* blob = sqlite3_column_blob(guard.statement, i);
                const int bytes = sqlite3_column_bytes(guard.statement, i);
                values.emplace_back(QVariant(QByteArray(static_cast<const char*>(blob), bytes)));
                break;
            }
            default: values.emplace_back(QVariant()); break;
            }
        }
    }
    return RecordSet::fromRows(sql, std::move(columns), std::move(values));
}

Transaction::Transaction()
{
    Connection& c = Connection::instance();
    m_name = QStringLiteral("movrelta_%1").arg(c.m_depth + 1);
    c.exec(QStringLiteral("SAVEPOINT ") + m_name);
    ++c.m_depth;
}

void Transaction::commit()
{
    if (m_done) return;
    Connection& c = Connection::instance();
    c.exec(QStringLiteral("RELEASE ") + m_name);
    m_done = true;
    --c.m_depth;
}

Transaction::~Transaction()
{
    if (m_done) return;
    Connection& c = Connection::instance();
    try {
        if (c.isOpen()) {
            c.exec(QStringLiteral("ROLLBACK TO ") + m_name);
            c.exec(QStringLiteral("RELEASE ") + m_name);
        }
    } catch (const AppError&) {
        // Nothing more can be done here: the error that caused the rollback
        // is already on its way to the caller.
    }
    if (c.m_depth > 0) --c.m_depth;
}
