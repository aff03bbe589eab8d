#include "data/RestoreCopy.h"

#include "data/DatabaseCheck.h"
#include "data/KeyRange.h"
#include "data/NextNumber.h"
#include "data/RecordSet.h"
#include "data/SchemaFile.h"
#include "data/SqliteFile.h"
#include "data/SqlIdentifier.h"
#include "platform/AppError.h"
#include "platform/FileSync.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>

namespace RestoreCopy {

namespace {

// Raised inside this file when the backup's content is refused.
struct Refusal { };

AppError copyError(const QString& description)
{
    return AppError(75, QStringLiteral("RestoreCopy"), description);
}

const QString kNotWritten = QStringLiteral("De kopie van de backup kan niet naar de schijf worden geschreven.");

// A failed file operation (its errno): a full disk is named as such.
[[noreturn]] void failFile(const QString& what, int systemError)
{
    throw copyError(isDiskFull(systemError) ? kDiskFull : what);
}

// A failed SQLite call: a file that cannot be read or written is a failure of
// the restore, told in the program's own words; anything else lies in the
// backup's content and refuses it.
[[noreturn]] void fail(int rc, sqlite3* handle = nullptr)
{
    switch (rc & 0xff) {
    case SQLITE_FULL: throw copyError(kDiskFull);
    case SQLITE_IOERR: failFile(kNotWritten, handle ? sqlite3_system_errno(handle) : 0);
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        throw copyError(QStringLiteral("In de map van het programma kan geen kopie van de backup worden gemaakt."));
    case SQLITE_NOMEM: throw copyError(QStringLiteral("Er is niet genoeg geheugen vrij om de backup over te nemen."));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw copyError(QStringLiteral("De kopie van de backup is in gebruik door een ander programma."));
    default: throw Refusal();
    }
}

// One open database file, closed when it goes; a file that cannot be opened
// fails the copy.
class Handle {
public:
    explicit Handle(const QString& path, SqliteFile::Mode mode = SqliteFile::ReadWrite)
        : m_file(path, mode)
    {
        if (!m_file.isOpen()) fail(m_file.openResult());
    }
    sqlite3* get() const { return m_file.get(); }

private:
    SqliteFile m_file;
};

// One statement with its bound texts; the rows are read with step().
class Statement {
public:
    Statement(sqlite3* handle, const QString& sql, const QStringList& bound = {})
    {
        const int rc = sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &m_statement, nullptr);
        if (rc != SQLITE_OK) fail(rc, handle);
        for (int i = 0; i < bound.size(); ++i) {
            const QByteArray text = bound.at(i).toUtf8();
            sqlite3_bind_text(m_statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // True while there is a row.
    bool step()
    {
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail(rc, sqlite3_db_handle(m_statement));
        return false;
    }
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column)),
            sqlite3_column_bytes(m_statement, column));
    }
    int type(int column) const { return sqlite3_column_type(m_statement, column); }
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }

private:
    sqlite3_stmt* m_statement = nullptr;
};

void run(sqlite3* handle, const QString& sql, const QStringList& bound = {})
{
    Statement statement(handle, sql, bound);
    while (statement.step()) {
    }
}

bool anyRow(sqlite3* handle, const QString& sql, const QStringList& bound = {})
{
    Statement statement(handle, sql, bound);
    return statement.step();
}

// 1 when the value is a stored date the program can read, else 0.
void readableDate(sqlite3_context* context, int, sqlite3_value** values)
{
    bool ok = false;
    if (sqlite3_value_type(values[0]) == SQLITE_TEXT)
        RecordSet::dateFromStored(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(values[0])),
                                      sqlite3_value_bytes(values[0])),
            &ok);
    sqlite3_result_int(context, ok ? 1 : 0);
}

// The backup under the scratch name, made a file of its own: what its "-wal"
// holds is written into it, a "-journal" of an unfinished write rolled back,
// and its journal mode is the program's.
void settle(const QString& backup, const QString& scratch)
{
    const QString unread = QStringLiteral("De backup kan niet worden gelezen of gekopieerd.");
    if (!FileSync::copyFile(backup, scratch, FileSync::CopyKind::Scratch)) failFile(unread, errno);
    for (const char* side : {"-wal", "-journal"}) {
        const QString name = backup + QLatin1String(side);
        if (QFileInfo(name).isFile()
            && !FileSync::copyFile(name, scratch + QLatin1String(side), FileSync::CopyKind::Scratch))
            failFile(unread, errno);
    }
    {
        Handle handle(scratch);
        run(handle.get(), QStringLiteral("PRAGMA journal_mode=DELETE"));
    }
    // What is left of its side files (a "-wal" of a file that is no longer
    // in WAL mode, a journal that was no unfinished write) is not read.
    for (const QString& side : sideFiles(scratch)) QFile::remove(side);
}

struct Column {
    QString name;
    QString type;
    bool key = false;
};

QList<Column> columnsOf(sqlite3* handle, const QString& table, const QString& schema)
{
    QList<Column> columns;
    Statement statement(
        handle, QStringLiteral("SELECT name, upper(trim(type)), pk FROM pragma_table_xinfo(?1, ?2)"), {table, schema});
    while (statement.step()) columns.append({statement.text(0), statement.text(1), statement.integer(2) == 1});
    return columns;
}

// Copies one table's rows by column name and refuses what the program could
// not read back.
void copyTable(sqlite3* handle, const QString& table)
{
    QStringList backupColumns;
    for (const Column& column : columnsOf(handle, table, QStringLiteral("bron")))
        backupColumns << column.name.toLower();
    QStringList names;
    QString key;
    QStringList dates;
    QStringList withNul;
    for (const Column& column : columnsOf(handle, table, QStringLiteral("main"))) {
        if (column.key) key = column.name;
        if (!backupColumns.contains(column.name.toLower())) continue;
        names << quotedIdentifier(column.name);
        if (column.type == QLatin1String("DATETIME")) dates << quotedIdentifier(column.name);
        withNul << QStringLiteral("(typeof(%1) = 'text' AND instr(CAST(%1 AS BLOB), x'00') > 0)")
                       .arg(quotedIdentifier(column.name));
    }
    if (key.isEmpty() || !backupColumns.contains(key.toLower())) throw Refusal();
    const QString list = names.join(QLatin1String(", "));
    // A row without a key cannot keep it.
    if (anyRow(handle,
            QStringLiteral("SELECT 1 FROM bron.%1 WHERE %2 IS NULL")
                .arg(quotedIdentifier(table), quotedIdentifier(key))))
        throw Refusal();
    run(handle, QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM bron.%1").arg(quotedIdentifier(table), list));
    // Keys are read as 32-bit whole numbers, and the next key the table
    // gives out must fit as well.
    if (anyRow(handle,
            QStringLiteral("SELECT 1 FROM main.%1 WHERE %2 NOT BETWEEN -2147483648 AND %3")
                .arg(quotedIdentifier(table), quotedIdentifier(key), QString::number(KeyRange::LargestWithRoom))))
        throw Refusal();
    // A text with a NUL in it would be cut short where the program passes it
    // on (its own export could not be read back).
    if (!withNul.isEmpty()
        && anyRow(handle,
            QStringLiteral("SELECT 1 FROM main.%1 WHERE %2").arg(quotedIdentifier(table), withNul.join(" OR "))))
        throw Refusal();
    for (const QString& date : std::as_const(dates))
        if (anyRow(handle,
                QStringLiteral("SELECT 1 FROM main.%1 WHERE %2 IS NOT NULL AND NOT movrelta_leesbare_datum(%2)")
                    .arg(quotedIdentifier(table), date)))
            throw Refusal();
}

// The key counters: at least the backup's own, so that a key the backup once
// gave out (and deleted since) is not given out again.
void copyKeyCounters(sqlite3* handle, const QStringList& tables)
{
    if (!anyRow(handle, QStringLiteral("SELECT 1 FROM bron.sqlite_master WHERE name = 'sqlite_sequence'"))) return;
    for (const QString& table : tables) {
        Statement counter(
            handle, QStringLiteral("SELECT seq FROM bron.sqlite_sequence WHERE name = ?1 COLLATE NOCASE"), {table});
        while (counter.step()) {
            if (counter.type(0) != SQLITE_INTEGER || !KeyRange::leavesRoom(counter.integer(0))) throw Refusal();
            const QString value = QString::number(counter.integer(0));
            run(handle,
                QStringLiteral("UPDATE main.sqlite_sequence SET seq = CAST(?2 AS INTEGER) WHERE name = ?1 "
                               "AND seq < CAST(?2 AS INTEGER)"),
                {table, value});
            run(handle,
                QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) SELECT ?1, CAST(?2 AS INTEGER) "
                               "WHERE NOT EXISTS (SELECT 1 FROM main.sqlite_sequence WHERE name = ?1)"),
                {table, value});
        }
    }
}

// What a new invoice needs of the restored rows (the settings row is there,
// the file check saw to it): a visible VAT rate pair to take, and room for
// the number after the largest stored invoice number.
void requireInvoicing(sqlite3* handle)
{
    if (!anyRow(handle, QStringLiteral("SELECT 1 FROM main.BTW WHERE Zichtbaar = 1"))) throw Refusal();
    Statement largest(handle, NextNumber::largestSql(QStringLiteral("Factuur")));
    if (largest.step() && NextNumber::isLarger(largest.text(0), QString::number(KeyRange::LargestWithRoom)))
        throw Refusal();
}

// Makes the database at target (a new name) fresh from the schema file and
// fills it with the rows of the settled backup.
void fill(const QString& target, const QString& scratch)
{
    Handle handle(target, SqliteFile::Create);
    sqlite3* db = handle.get();
    // The hidden copy is flushed to the disk as a whole once it is made, and
    // a copy a crash interrupts is thrown away: no write needs to wait for
    // the disk before.
    run(db, QStringLiteral("PRAGMA synchronous=OFF"));
    run(db, QStringLiteral("PRAGMA journal_mode=DELETE"));
    run(db, QStringLiteral("BEGIN IMMEDIATE"));
    const QByteArray schema = SchemaFile::text().toUtf8();
    if (const int rc = sqlite3_exec(db, schema.constData(), nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        fail(rc, db);
    }
    run(db, QStringLiteral("COMMIT"));
    sqlite3_busy_timeout(db, 5000);
    sqlite3_create_function_v2(db, "movrelta_leesbare_datum", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
        readableDate, nullptr, nullptr, nullptr);

    run(db, QStringLiteral("PRAGMA cache_size=-65536"));
    run(db, QStringLiteral("ATTACH ?1 AS bron"), {SqliteFile::uri(scratch, SqliteFile::ReadOnly)});
    QStringList tables;
    {
        Statement statement(db,
            QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' "
                           "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
        while (statement.step()) tables << statement.text(0);
    }
    run(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        // The indexes are made again once the rows are in (the same
        // statements, so the same indexes): faster than filled row by row.
        QStringList names;
        QStringList indexes;
        {
            Statement statement(db,
                QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type = 'index' "
                               "AND sql IS NOT NULL ORDER BY rowid"));
            while (statement.step()) {
                names << statement.text(0);
                indexes << statement.text(1);
            }
        }
        for (const QString& name : std::as_const(names))
            run(db, QStringLiteral("DROP INDEX main.") + quotedIdentifier(name));
        // The fresh file's own rows (the settings row, the VAT pair) give way
        // to the backup's.
        for (const QString& table : std::as_const(tables))
            run(db, QStringLiteral("DELETE FROM main.") + quotedIdentifier(table));
        run(db, QStringLiteral("DELETE FROM main.sqlite_sequence"));
        for (const QString& table : std::as_const(tables)) copyTable(db, table);
        copyKeyCounters(db, tables);
        for (const QString& index : std::as_const(indexes)) run(db, index);
        requireInvoicing(db);
        run(db, QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    run(db, QStringLiteral("DETACH bron"));
}

} // namespace

const QString kDiskFull = QStringLiteral("De schijf is vol: de backup kan niet worden teruggezet.");

bool isDiskFull(int systemError)
{
    return systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT;
}

QStringList sideFiles(const QString& path)
{
    return {path + QStringLiteral("-journal"), path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
}

void removeWithSideFiles(const QString& path)
{
    for (const QString& side : sideFiles(path)) QFile::remove(side);
    QFile::remove(path);
}

Outcome make(const QString& backup, const QString& target, const QString& scratch)
{
    Outcome outcome = Outcome::Made;
    try {
        settle(backup, scratch);
        if (!DatabaseCheck::isSoundProgramDatabase(scratch)) throw Refusal();
        if (QFileInfo::exists(target)) throw copyError(QStringLiteral("De kopie van de backup bestaat al."));
        fill(target, scratch);
        for (const QString& side : sideFiles(target))
            if (QFileInfo::exists(side)) throw copyError(QStringLiteral("De kopie van de backup is niet afgesloten."));
        if (!FileSync::syncFile(target)) failFile(kNotWritten, errno);
    } catch (const Refusal&) {
        outcome = Outcome::Refused;
    } catch (...) {
        removeWithSideFiles(scratch);
        removeWithSideFiles(target);
        throw;
    }
    removeWithSideFiles(scratch);
    if (outcome == Outcome::Refused) removeWithSideFiles(target);
    return outcome;
}

} // namespace RestoreCopy
