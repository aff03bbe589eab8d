#include "data/DatabaseCheck.h"

#include <QByteArrayView>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <sqlite3.h>

namespace DatabaseCheck {

namespace {

const QString kNotOurs = QStringLiteral("Het databasebestand \"db.daa\" is geen database van dit programma.");
const QString kDamaged = QStringLiteral("Het databasebestand \"db.daa\" is beschadigd.");
const QString kInUse = QStringLiteral("Het databasebestand \"db.daa\" is in gebruik door een ander programma.");
const QString kReadOnly = QStringLiteral(
    "Het databasebestand \"db.daa\" staat in een map waarin niets kan worden opgeslagen (alleen-lezen).");

// The cause of a failed SQLite call, or empty when rc is OK.
QString cause(int rc, sqlite3* handle)
{
    switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return {};
    case SQLITE_NOTADB: return kNotOurs;
    case SQLITE_CORRUPT: return kDamaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return kInUse;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return kReadOnly;
    default:
        return QStringLiteral("Het databasebestand \"db.daa\" kan niet worden gebruikt: ")
            + QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc)) + QLatin1Char('.');
    }
}

// Runs one statement to its end; the first row's first column as integer.
int run(sqlite3* handle, const char* sql, qint64* value = nullptr, const QString& bound = {})
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    const QByteArray text = bound.toUtf8();
    if (!bound.isNull()) sqlite3_bind_text(statement, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        if (value) {
            *value = sqlite3_column_int64(statement, 0);
            value = nullptr;
        }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Empty when the open file is a database of this program: its six tables and
// the settings row.
QString schemaProblem(sqlite3* handle)
{
    // Reading the schema proves a SQLite file (and waits for a lock once).
    qint64 count = 0;
    int rc = run(handle, "SELECT count(*) FROM sqlite_master", &count);
    if (rc != SQLITE_OK) return cause(rc, handle);

    for (const char* table : {"Artikel", "ArtikelPerFactuur", "BTW", "Factuur", "Instellingen", "Klant"}) {
        qint64 found = 0;
        rc = run(handle, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE", &found,
                 QString::fromLatin1(table));
        if (rc != SQLITE_OK) return cause(rc, handle);
        if (found == 0) return kNotOurs;
    }
    qint64 settings = 0;
    rc = run(handle, "SELECT count(*) FROM Instellingen", &settings);
    if (rc != SQLITE_OK) return cause(rc, handle);
    if (settings == 0) return kNotOurs;
    return {};
}

// True when SQLite's integrity check of the open file finds nothing.
bool passesIntegrityCheck(sqlite3* handle)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK) return false;
    bool sound = sqlite3_step(statement) == SQLITE_ROW
        && QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
    if (sound) sound = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return sound;
}

// The file opened for the checks: ?mode=rw never creates it, ?mode=ro also
// never writes it.
int openFile(const QString& path, bool readOnly, sqlite3** handle)
{
    const QString mode = readOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw");
    const QByteArray uri = (QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + mode).toUtf8();
    return sqlite3_open_v2(uri.constData(), handle, (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI,
                           nullptr);
}

QString check(sqlite3* handle)
{
    QString problem = schemaProblem(handle);
    if (!problem.isEmpty()) return problem;

    // A write that is rolled back: the journal must be creatable beside the
    // file. Nothing reaches the file itself.
    qint64 version = 0;
    int rc = run(handle, "PRAGMA user_version", &version);
    if (rc != SQLITE_OK) return cause(rc, handle);
    rc = run(handle, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return cause(rc, handle);
    const QByteArray rewrite = "PRAGMA user_version = " + QByteArray::number(version);
    rc = run(handle, rewrite.constData());
    run(handle, "ROLLBACK");
    return cause(rc, handle);
}

} // namespace

QString problem(const QString& databasePath)
{
    sqlite3* handle = nullptr;
    const int rc = openFile(databasePath, false, &handle);
    QString result;
    if (rc != SQLITE_OK) {
        result = cause(rc, handle);
    } else {
        sqlite3_busy_timeout(handle, 5000);
        result = check(handle);
    }
    sqlite3_close_v2(handle);
    return result;
}

bool isSoundProgramDatabase(const QString& path)
{
    if (!QFileInfo(path).isFile()) return false;
    sqlite3* handle = nullptr;
    const bool sound = openFile(path, true, &handle) == SQLITE_OK && passesIntegrityCheck(handle)
        && schemaProblem(handle).isEmpty();
    sqlite3_close_v2(handle);
    return sound;
}

} // namespace DatabaseCheck
