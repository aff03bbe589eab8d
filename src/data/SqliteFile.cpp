/*
 * Opens a database file through the SQLite C API with a "file:" URI whose mode parameter matches
 * the open flags, or opens a database in memory. It records the result code, and the destructor
 * closes whatever handle is left.
 */
#include "data/SqliteFile.h"

#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

SqliteFile::SqliteFile(const QString& path, Mode mode)
{
    // Only Create adds SQLITE_OPEN_CREATE, so opening a missing file in ReadWrite mode fails
    // instead of making an empty file.
    open(uri(path, mode).toUtf8(),
        (mode == ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | (mode == Create ? SQLITE_OPEN_CREATE : 0)
            | SQLITE_OPEN_URI);
}

SqliteFile::SqliteFile()
{
    open(QByteArrayLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
}

SqliteFile::~SqliteFile()
{
    // sqlite3_close_v2 does nothing on a null handle, so a failed open is closed harmlessly here
    // too.
    sqlite3_close_v2(m_handle);
}

QString SqliteFile::uri(const QString& path, Mode mode)
{
    // The path is made absolute before it becomes a URI, and FullyEncoded percent-encodes
    // characters such as spaces.
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
        + (mode == ReadOnly ? QStringLiteral("?mode=ro")
                            : mode == Create ? QStringLiteral("?mode=rwc")
                                             : QStringLiteral("?mode=rw"));
}

void SqliteFile::open(const QByteArray& name, int flags)
{
    m_result = sqlite3_open_v2(name.constData(), &m_handle, flags, nullptr);
    if (m_result != SQLITE_OK) {
        // SQLite hands out a handle even when the open fails.
        if (m_handle) m_result = sqlite3_extended_errcode(m_handle);
        sqlite3_close_v2(m_handle);
        m_handle = nullptr;
        return;
    }
    // After a successful open, extended result codes are switched on so later errors carry their
    // detailed codes.
    sqlite3_extended_result_codes(m_handle, 1);
}
