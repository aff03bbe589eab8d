#include "data/DatabaseLock.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::unique_ptr<DatabaseLock>& processLock()
{
    static std::unique_ptr<DatabaseLock> lock;
    return lock;
}

} // namespace

bool DatabaseLock::open(const QString& path, bool folder, Handle& handle)
{
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (folder ? O_DIRECTORY : 0);
    const QByteArray name = QFile::encodeName(path);
    int fd;
    while ((fd = ::open(name.constData(), flags)) < 0 && errno == EINTR) {
    }
    if (fd < 0) return false;
    struct stat status { };
    if (::fstat(fd, &status) != 0 || (!folder && !S_ISREG(status.st_mode))) {
        ::close(fd);
        return false;
    }
    handle.fd = fd;
    handle.device = status.st_dev;
    handle.inode = status.st_ino;
    return true;
}

DatabaseLock::Take DatabaseLock::lock(const Handle& handle)
{
    int rc;
    while ((rc = ::flock(handle.fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc == 0) return Take::Taken;
    return errno == EWOULDBLOCK ? Take::Busy : Take::Failed;
}

void DatabaseLock::close(Handle& handle)
{
    // Closing the last descriptor of the open file gives up its lock.
    if (handle.fd >= 0) ::close(handle.fd);
    handle = Handle();
}

void DatabaseLock::releaseAll()
{
    for (Handle& folder : m_folders) close(folder);
    close(m_file);
}

DatabaseLock::DatabaseLock(const QString& databasePath)
    : m_path(databasePath)
{
    const QFileInfo info(databasePath);
    // The folder as the program names it, and the real file's folder (the
    // same one unless a symbolic link leads elsewhere).
    const QString real = info.canonicalFilePath();
    const QString folders[2] = {info.absolutePath(), real.isEmpty() ? QString() : QFileInfo(real).absolutePath()};
    bool busy = false;
    bool ownFolder = false;
    for (int i = 0; i < 2 && !busy; ++i) {
        if (folders[i].isEmpty()) continue;
        Handle folder;
        if (!open(folders[i], true, folder)) continue;
        // Locked twice, a folder would find this program's own lock in the way.
        if (i == 1 && folder.sameAs(m_folders[0])) {
            close(folder);
            continue;
        }
        const Take taken = lock(folder);
        busy = taken == Take::Busy;
        if (taken == Take::Taken) {
            m_folders[i] = folder;
            if (i == 0) ownFolder = true;
        } else {
            close(folder);
        }
    }
    // The file itself: another name of it (a hard link) finds it held. A
    // missing file is held once a restore puts one there (followFile).
    if (!busy && open(databasePath, false, m_file)) {
        const Take taken = lock(m_file);
        busy = taken == Take::Busy;
        if (taken != Take::Taken) close(m_file);
    }
    if (busy) {
        releaseAll();
        m_state = HeldByAnother;
    } else {
        m_state = ownFolder ? Held : Unavailable;
    }
}

DatabaseLock::~DatabaseLock()
{
    releaseAll();
}

bool DatabaseLock::followFile()
{
    if (m_state == HeldByAnother) return false;
    // The same file still: nothing to open. A second descriptor of the file
    // the connection uses is opened only for another file, as closing one
    // would give up the connection's own record locks on it.
    struct stat status { };
    if (m_file.fd >= 0 && ::stat(QFile::encodeName(m_path).constData(), &status) == 0 && status.st_dev == m_file.device
        && status.st_ino == m_file.inode)
        return true;
    Handle next;
    if (!open(m_path, false, next)) return m_file.fd < 0;
    if (next.sameAs(m_file)) {
        close(next);
        return true;
    }
    if (lock(next) != Take::Taken) {
        close(next);
        return false;
    }
    close(m_file);
    m_file = next;
    return true;
}

DatabaseLock::State DatabaseLock::holdForProcess(const QString& databasePath)
{
    // The lock before is given up first: the same file locked twice would
    // find this process's own lock in the way.
    processLock().reset();
    processLock() = std::make_unique<DatabaseLock>(databasePath);
    return processLock()->state();
}

void DatabaseLock::releaseForProcess()
{
    processLock().reset();
}

void DatabaseLock::followFileForProcess()
{
    if (processLock()) processLock()->followFile();
}
