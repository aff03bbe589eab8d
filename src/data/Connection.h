#pragma once

#include "data/DbError.h"
#include "data/RecordSet.h"
#include "data/StreamedRow.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>

struct sqlite3;
struct sqlite3_stmt;
#include <QString>
#include <QVariantList>

// The one connection of the process to "db.daa" (gobjConnectie). Opened by
// clsDatabase::MaakConnectie on first use, re-opened when found closed, never
// closed by the program itself (tests close it to switch files).
class Connection {
public:
    static Connection& instance();

    bool isOpen() const;
    // Opens the file read-write; never creates it. A probe query proves it is
    // a SQLite database. Raises AppError on failure and leaves it closed.
    void open(const QString& databasePath);
    void close();
    const QString& path() const { return m_path; }

    // Runs a statement without values (settings, transaction control, schema
    // changes); raises AppError on failure, error 3709 when the connection is
    // not open. Values go through select or write, which bind them.
    QSqlQuery exec(const QString& sql);
    // Values are bound as the file stores them: texts as UTF-8 (whole, with
    // any NUL or byte-order mark), a QDateTime or QDate as the stored date
    // text, money as its integer. A NaN or infinite number is refused with
    // error 6, a date that cannot be stored as RecordSet::dateToStored says.
    // Runs a statement and reads all its rows. The statement is kept prepared
    // for the next call with the same text.
    RecordSet select(const QString& sql, const QVariantList& params = {});
    // Runs a statement that returns no rows (an engine's row write), kept
    // prepared like select's; returns the key of an inserted row.
    QVariant write(const QString& sql, const QVariantList& params = {});
    // A row write: one statement, atomic on its own. Outside a transaction of
    // the program it is refused when a transaction was left open on the
    // connection, so that it never lands in one.
    QVariant writeRow(const QString& sql, const QVariantList& params = {});
    // Runs a statement and hands its rows, one at a time, to rowRead, straight
    // from SQLite: for reading a whole table once (an export) without holding
    // it in memory. rowRead must not use the connection.
    void readRows(const QString& sql, const QVariantList& params, const std::function<void(const StreamedRow&)>& rowRead);
    QSqlDatabase database() const;

    // Transactions nest: the outer one is the real transaction, inner ones are
    // savepoints inside it. The outer one begins only on a connection in
    // autocommit mode (no transaction of anyone else open).
    int transactionDepth() const { return m_depth; }

private:
    friend class Transaction;
    Connection() = default;
    sqlite3* sqliteHandle() const;
    // The statement kept prepared for the text, with the values bound
    // (nullptr for a text without a statement).
    sqlite3_stmt* preparedStatement(sqlite3* handle, const QString& sql, const QVariantList& params);
    void clearStatements();
    // Whether a failure of the statement would have met the file while
    // reading or while saving (for the in-use message).
    DatabaseUse useOf(const QString& sql) const;
    // Throws when a transaction is open that the program did not start.
    void refuseTransactionLeftOpen();

    QString m_path;
    int m_depth = 0;
    // The engine runs a handful of statement texts over and over; preparing
    // each once saves most of its cost (the CHECK constraints make inserts
    // and updates costly to compile).
    QHash<QString, sqlite3_stmt*> m_statements;
};

// A transaction (or a savepoint inside an open one). Rolls back on
// destruction unless committed. The outermost one is a real BEGIN ... COMMIT,
// so that its rollback leaves the file untouched, byte for byte (releasing a
// rolled-back savepoint would commit an empty transaction and still bump the
// file's change counter).
class Transaction {
public:
    // Immediate: the outermost transaction takes the file's write lock at
    // once (BEGIN IMMEDIATE), so that what it reads before its first write
    // cannot be changed by another program before that write.
    enum Kind { Deferred, Immediate };
    explicit Transaction(Kind kind = Deferred);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    QString m_name;
    bool m_ownsTransaction = false; // began with BEGIN rather than SAVEPOINT
    bool m_done = false;
};

// The shared connection, as the rest of the program calls it.
inline Connection& gobjConnectie() { return Connection::instance(); }

// The path of "db.daa" in the program folder.
QString databasePath();
