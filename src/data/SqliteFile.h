#pragma once

#include <QString>

struct sqlite3;

// One database file opened straight through SQLite (outside the shared
// connection: the checks of a file, the restore's copies), closed when it
// goes. Opening never creates a file, except in mode Create. A failed open leaves no handle behind:
// SQLite hands one out even then, and it is closed at once.
class SqliteFile {
public:
    enum Mode {
        ReadOnly,
        ReadWrite,
        Create // read-write, made when missing (a new file of the program's)
    };

    SqliteFile(const QString& path, Mode mode);
    // A database in memory only.
    SqliteFile();
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    // SQLITE_OK when the file is open; otherwise SQLite's (extended) code.
    int openResult() const { return m_result; }
    bool isOpen() const { return m_handle != nullptr; }
    // Null when the open failed.
    sqlite3* get() const { return m_handle; }

    // The URI that opens the file in the mode ("?mode=ro", "?mode=rw" or
    // "?mode=rwc"), also for ATTACH.
    static QString uri(const QString& path, Mode mode);

private:
    void open(const QByteArray& name, int flags);

    sqlite3* m_handle = nullptr;
    int m_result = 0;
};
