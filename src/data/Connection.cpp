#include "data/Connection.h"

#include "data/DbError.h"
#include "platform/AppError.h"
#include "platform/ProgramFolder.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>

#include <cmath>
#include <cstring>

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
            throw dbError(
                error, QStringLiteral("Kan het databasebestand niet openen: ") + databasePath, DatabaseUse::Reading);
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

QSqlQuery Connection::exec(const QString& sql)
{
    // Prepared statements are compiled against the schema; start afresh after a change.
    static const QRegularExpression schemaChange(QStringLiteral("^\\s*(ALTER|CREATE|DROP)\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    if (schemaChange.match(sql).hasMatch()) clearStatements();
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        const QSqlError error = query.lastError();
        query.finish();
        throw dbError(error, sql, useOf(sql));
    }
    return query;
}

DatabaseUse Connection::useOf(const QString& sql) const
{
    // A read (a query or a setting) outside a transaction saves nothing.
    static const QRegularExpression reading(
        QStringLiteral("^\\s*(SELECT|WITH|VALUES|PRAGMA)\\b"), QRegularExpression::CaseInsensitiveOption);
    return m_depth == 0 && reading.match(sql).hasMatch() ? DatabaseUse::Reading : DatabaseUse::Saving;
}

namespace {

AppError sqliteError(sqlite3* handle, DatabaseUse use = DatabaseUse::Saving)
{
    if (isDatabaseInUseCode(sqlite3_extended_errcode(handle))) return databaseInUseError(use);
    return AppError(AppError::DatabaseError, QStringLiteral("SQLite"),
                    QString::fromUtf8(sqlite3_errmsg(handle)));
}

// A stored text as it was written: QString::fromUtf8 would drop a leading
// byte-order mark.
QString textFromUtf8(const char* text, int bytes)
{
    static constexpr char kBom[] = "\xEF\xBB\xBF";
    if (bytes >= 3 && std::memcmp(text, kBom, 3) == 0) return QChar(0xFEFF) + QString::fromUtf8(text + 3, bytes - 3);
    return QString::fromUtf8(text, bytes);
}

// Texts go to SQLite as UTF-8, the file's own encoding, with their length:
// a leading byte-order mark, a NUL and everything after it are kept, and a
// lone surrogate becomes one "?" without touching its
// neighbours (SQLite's own UTF-16 conversion does none of these).
int bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text64(
        statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void bind(sqlite3* handle, sqlite3_stmt* statement, int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(statement, index);
    } else if (value.typeId() == qMetaTypeId<Currency>()) {
        rc = sqlite3_bind_int64(statement, index, value.value<Currency>().raw());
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
        case QMetaType::Float: {
            // SQLite would store NaN as Null, which reads back as 0.
            const double number = value.toDouble();
            if (!std::isfinite(number)) throw AppError::overflow(QStringLiteral("Connection"));
            rc = sqlite3_bind_double(statement, index, number);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime:
            rc = bindText(statement, index, RecordSet::dateToStored(value.toDateTime()));
            break;
        case QMetaType::QDate:
            rc = bindText(statement, index, RecordSet::dateToStored(QDateTime(value.toDate(), QTime(0, 0), Qt::UTC)));
            break;
        default:
            rc = bindText(statement, index, value.toString());
            break;
        }
    }
    if (rc != SQLITE_OK) throw sqliteError(handle);
}

} // namespace

sqlite3* Connection::sqliteHandle() const
{
    const QVariant handleValue = database().driver()->handle();
    sqlite3* handle = handleValue.isValid() ? *static_cast<sqlite3* const*>(handleValue.constData()) : nullptr;
    if (!handle)
        throw AppError(AppError::ConnectionClosed, QStringLiteral("Connection"),
                       QStringLiteral("De verbinding met de database is niet open."));
    return handle;
}

void Connection::clearStatements()
{
    for (sqlite3_stmt* statement : std::as_const(m_statements)) sqlite3_finalize(statement);
    m_statements.clear();
}

namespace {

// Leaves a kept statement ready for its next use however the run ends: reset
// (which also ends a read) and without values bound.
struct StatementReset {
    sqlite3_stmt* statement = nullptr;
    ~StatementReset()
    {
        if (!statement) return;
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

} // namespace

sqlite3_stmt* Connection::preparedStatement(sqlite3* handle, const QString& sql, const QVariantList& params)
{
    sqlite3_stmt* statement = m_statements.value(sql, nullptr);
    if (!statement) {
        constexpr int kMaxStatements = 128;
        if (m_statements.size() >= kMaxStatements) clearStatements();
        // Kept statements must be finalized before the driver closes the
        // handle, and the program never closes the connection itself.
        static bool hooked = false;
        if (!hooked) {
            qAddPostRoutine([] { Connection::instance().clearStatements(); });
            hooked = true;
        }
        const QByteArray sqlUtf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(handle, sqlUtf8.constData(), int(sqlUtf8.size()), &statement, nullptr) != SQLITE_OK)
            throw sqliteError(handle, useOf(sql));
        if (!statement) return nullptr; // no statement in the text
        m_statements.insert(sql, statement);
    }
    if (sqlite3_bind_parameter_count(statement) != params.size())
        throw AppError(AppError::DatabaseError, QStringLiteral("SQLite"),
                       QStringLiteral("Het aantal parameters past niet bij de opdracht."));
    for (int i = 0; i < params.size(); ++i) bind(handle, statement, i + 1, params.at(i));
    return statement;
}

RecordSet Connection::select(const QString& sql, const QVariantList& params)
{
    // Read straight through SQLite: lists of a large business are read into
    // memory in one pass, without a second copy of every value.
    sqlite3* handle = sqliteHandle();
    StatementReset guard{preparedStatement(handle, sql, params)};
    sqlite3_stmt* statement = guard.statement;
    if (!statement) return RecordSet::fromRows(sql, {}, {});

    const int columnCount = sqlite3_column_count(statement);
    QVector<QString> columns;
    columns.reserve(columnCount);
    for (int i = 0; i < columnCount; ++i)
        columns.append(QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_name16(statement, i))));
    CellStore values;
    // Columns repeat their texts (units, towns, countries, empty fields): a
    // text equal to one of the last few of its column shares that string
    // instead of allocating its own, which keeps a list of 100,000 rows small.
    constexpr int kRecent = 4;
    constexpr int kShortText = 64;
    struct Recent {
        QByteArray bytes[kRecent];
        QString text[kRecent];
        int next = 0;
    };
    std::vector<Recent> recent(static_cast<size_t>(columnCount));
    const QString emptyText = QStringLiteral("");
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) throw sqliteError(handle, useOf(sql));
        for (int i = 0; i < columnCount; ++i) {
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER: values.push_back(QVariant(qlonglong(sqlite3_column_int64(statement, i)))); break;
            case SQLITE_FLOAT: values.push_back(QVariant(sqlite3_column_double(statement, i))); break;
            case SQLITE_TEXT: {
                // The file holds UTF-8: one conversion, straight into the string.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                const int bytes = sqlite3_column_bytes(statement, i);
                if (bytes == 0) {
                    values.push_back(QVariant(emptyText));
                    break;
                }
                if (bytes > kShortText) {
                    values.push_back(QVariant(textFromUtf8(text, bytes)));
                    break;
                }
                Recent& r = recent[size_t(i)];
                int hit = -1;
                for (int k = 0; k < kRecent; ++k) {
                    if (r.bytes[k].size() == bytes && std::memcmp(r.bytes[k].constData(), text, size_t(bytes)) == 0) {
                        hit = k;
                        break;
                    }
                }
                if (hit < 0) {
                    hit = r.next;
                    r.next = (r.next + 1) % kRecent;
                    r.bytes[hit] = QByteArray(text, bytes);
                    r.text[hit] = textFromUtf8(text, bytes);
                }
                values.push_back(QVariant(r.text[hit]));
                break;
            }
            case SQLITE_BLOB: {
                const void* blob = sqlite3_column_blob(statement, i);
                const int bytes = sqlite3_column_bytes(statement, i);
                values.push_back(QVariant(QByteArray(static_cast<const char*>(blob), bytes)));
                break;
            }
            default: values.push_back(QVariant()); break;
            }
        }
    }
    return RecordSet::fromRows(sql, std::move(columns), std::move(values));
}

void Connection::readRows(const QString& sql, const QVariantList& params,
                          const std::function<void(const StreamedRow&)>& rowRead)
{
    sqlite3* handle = sqliteHandle();
    StatementReset guard{preparedStatement(handle, sql, params)};
    if (!guard.statement) return;
    const StreamedRow row(guard.statement);
    for (;;) {
        const int rc = sqlite3_step(guard.statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) throw sqliteError(handle, useOf(sql));
        rowRead(row);
    }
}

void Connection::refuseTransactionLeftOpen()
{
    // A transaction left open on the connection (a rollback that failed)
    // would take in what follows: its commit would write nothing to the file
    // while the save reported success.
    if (!sqlite3_get_autocommit(sqliteHandle()))
        throw AppError(AppError::DatabaseError, QStringLiteral("Connection"),
            QStringLiteral("Er staat nog een onvoltooide transactie open op de database; "
                           "er is niets opgeslagen."));
}

QVariant Connection::writeRow(const QString& sql, const QVariantList& params)
{
    if (m_depth == 0) refuseTransactionLeftOpen();
    return write(sql, params);
}

QVariant Connection::write(const QString& sql, const QVariantList& params)
{
    sqlite3* handle = sqliteHandle();
    StatementReset guard{preparedStatement(handle, sql, params)};
    if (!guard.statement) return {};
    int rc;
    while ((rc = sqlite3_step(guard.statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) throw sqliteError(handle);
    return QVariant(qlonglong(sqlite3_last_insert_rowid(handle)));
}

Transaction::Transaction(Kind kind)
{
    Connection& c = Connection::instance();
    m_name = QStringLiteral("movrelta_%1").arg(c.m_depth + 1);
    if (c.m_depth == 0) {
        // A transaction left open on the connection (a rollback that failed)
        // would take in this one: its commit would write nothing to the file
        // while the save reported success. Refuse to start instead.
        c.refuseTransactionLeftOpen();
        c.exec(kind == Immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        m_ownsTransaction = true;
    } else {
        c.exec(QStringLiteral("SAVEPOINT ") + m_name);
    }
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
