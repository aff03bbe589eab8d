#include "data/DatabaseLock.h"

#include <QDir>
#include <QFileInfo>

DatabaseLock::DatabaseLock(const QString& databasePath)
    : m_file(lockFilePath(databasePath))
{
    // A lock of a running program never grows stale however long it runs;
    // only one whose process has ended is taken over.
    m_file.setStaleLockTime(0);
    if (m_file.tryLock(0))
        m_state = Held;
    else if (m_file.error() == QLockFile::LockFailedError)
        m_state = HeldByAnother;
    else
        m_state = Unavailable;
}

QString DatabaseLock::lockFilePath(const QString& databasePath)
{
    const QFileInfo info(databasePath);
    return info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".lock"));
}
