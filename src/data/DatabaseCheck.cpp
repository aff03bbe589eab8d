#include "data/DatabaseCheck.h"

#include "data/SchemaFile.h"
#include "data/SqliteFile.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

namespace DatabaseCheck {

namespace {

const QString kNotOurs = QStringLiteral("Het databasebestand \"db.daa\" is geen database van dit programma.");
const QString kDamaged = QStringLiteral("Het databasebestand \"db.daa\" is beschadigd.");
const QString kInUse = QStringLiteral("Het databasebestand \"db.daa\" is in gebruik door een ander programma.");
const QString kReadOnly = QStringLiteral(
    "Het databasebestand \"db.daa\" staat in een map waarin niets kan worden opgeslagen (alleen-lezen).");
const QString kFileReadOnly
    = QStringLiteral("Het databasebestand \"db.daa\" is alleen-lezen: er kan niets in worden opgeslagen.");
const QString kNotAFile = QStringLiteral("Het databasebestand \"db.daa\" is geen bestand maar een map.");

// Which of the file and its folder refuses to be written (for this process:
// its effective user), when SQLite could not write.
QString unwritableCause(const QString& path)
{
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) != 0) return kFileReadOnly;
    return kReadOnly;
}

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

// The shape of a database: for every table of its own (SQLite's internal
// tables left out), its columns by name with their declared types, all in
// lower case.
using Shape = QHash<QString, QHash<QString, QString>>;

bool readShape(sqlite3* handle, Shape& shape)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle,
            "SELECT lower(m.name), lower(c.name), lower(trim(c.type)) FROM sqlite_master AS m, "
            "pragma_table_info(m.name) AS c WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
            -1, &statement, nullptr)
        != SQLITE_OK)
        return false;
    int rc;
    auto text = [&](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column));
    };
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        QString type = text(2);
        type.replace(QLatin1String(" "), QString());
        shape[text(0)].insert(text(1), type);
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

// The program's own shape, made once from the schema file.
const Shape& programShape()
{
    static const Shape shape = [] {
        Shape made;
        const SqliteFile memory;
        if (memory.isOpen()
            && sqlite3_exec(memory.get(), SchemaFile::text().toUtf8().constData(), nullptr, nullptr, nullptr)
                == SQLITE_OK)
            readShape(memory.get(), made);
        return made;
    }();
    return shape;
}

// True when the open file holds the program's tables with the program's
// columns and nothing that runs of its own (triggers, views, virtual
// tables). A file from before the schema upgrade lacks the columns the
// upgrade adds; that is fine.
bool hasProgramShape(sqlite3* handle)
{
    qint64 ownCode = 0;
    if (run(handle,
            "SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view') "
            "OR (type = 'table' AND sql LIKE 'CREATE VIRTUAL%')",
            &ownCode)
            != SQLITE_OK
        || ownCode != 0)
        return false;
    Shape shape;
    if (!readShape(handle, shape)) return false;
    const Shape& program = programShape();
    if (program.isEmpty() || shape.size() != program.size()) return false;
    static const QHash<QString, QString> upgradeColumns {{QStringLiteral("artikel"), QStringLiteral("geenvoorraad")},
        {QStringLiteral("instellingen"), QStringLiteral("nosound")}};
    for (auto table = program.cbegin(); table != program.cend(); ++table) {
        if (!shape.contains(table.key())) return false;
        QHash<QString, QString> columns = shape.value(table.key());
        const QString upgraded = upgradeColumns.value(table.key());
        if (!upgraded.isEmpty() && !columns.contains(upgraded)) columns.insert(upgraded, table.value().value(upgraded));
        if (columns != table.value()) return false;
    }
    return true;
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
    if (const QFileInfo info(databasePath); info.exists() && !info.isFile()) return kNotAFile;
    QString result;
    {
        // Read-write: never creates the file.
        const SqliteFile file(databasePath, SqliteFile::ReadWrite);
        if (!file.isOpen()) {
            result = cause(file.openResult(), nullptr);
        } else {
            sqlite3_busy_timeout(file.get(), 5000);
            result = check(file.get());
        }
    }
    if (result == kReadOnly) result = unwritableCause(databasePath);
    return result;
}

namespace {
bool isSound(const QString& path, bool shapeChecked)
{
    if (!QFileInfo(path).isFile()) return false;
    // Read-only for a backup; read-write for the program's own file, so that
    // SQLite rolls back what a killed write left in its journal.
    const SqliteFile file(path, shapeChecked ? SqliteFile::ReadOnly : SqliteFile::ReadWrite);
    return file.isOpen() && passesIntegrityCheck(file.get()) && schemaProblem(file.get()).isEmpty()
        && (!shapeChecked || hasProgramShape(file.get()));
}
} // namespace

bool isSoundProgramDatabase(const QString& path)
{
    return isSound(path, true);
}

bool isWholeDatabase(const QString& path)
{
    return isSound(path, false);
}

} // namespace DatabaseCheck
