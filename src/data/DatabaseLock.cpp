#include "data/DatabaseLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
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
    close(m_ownFolder);
    for (Handle& folder : m_linkedFolders) close(folder);
    m_linkedFolders.clear();
    close(m_file);
}

QStringList DatabaseLock::linkedFolders(const QString& databasePath)
{
    // A restore renames only an entry of this name, in its program's folder.
    const QString name = QFileInfo(databasePath).fileName();
    QStringList folders;
    QString entry = QFileInfo(databasePath).absoluteFilePath();
    // As the system, a chain of more links than this is not followed.
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(entry);
        const QString folder = QFileInfo(info.path()).canonicalFilePath();
        if (folder.isEmpty()) break;
        if (hop > 0 && info.fileName() == name && !folders.contains(folder)) folders << folder;
        // The link itself is read, also when it leads nowhere (yet).
        const QByteArray at = QFile::encodeName(QDir(folder).filePath(info.fileName()));
        char target[PATH_MAX];
        const ssize_t size = ::readlink(at.constData(), target, sizeof target);
        if (size <= 0 || size >= ssize_t(sizeof target)) break;
        entry = QDir(folder).absoluteFilePath(QFile::decodeName(QByteArray(target, int(size))));
    }
    return folders;
}

DatabaseLock::Take DatabaseLock::lockFolders(const QStringList& folders, std::vector<Handle>& locked) const
{
    auto isHeld = [this](const Handle& handle) {
        return std::any_of(m_linkedFolders.begin(), m_linkedFolders.end(),
            [&](const Handle& held) { return held.fd == handle.fd; });
    };
    for (const QString& path : folders) {
        Handle folder;
        if (!open(path, true, folder)) continue;
        const auto same = [&](const Handle& other) { return folder.sameAs(other); };
        // Locked twice, a folder would find this program's own lock in the way.
        const auto held = std::find_if(m_linkedFolders.begin(), m_linkedFolders.end(), same);
        const bool known = folder.sameAs(m_ownFolder) || std::any_of(locked.begin(), locked.end(), same);
        if (known || held != m_linkedFolders.end()) {
            close(folder);
            if (!known) locked.push_back(*held);
            continue;
        }
        const Take result = lock(folder);
        if (result == Take::Taken) {
            locked.push_back(folder);
            continue;
        }
        close(folder);
        if (result == Take::Busy) {
            for (Handle& taken : locked)
                if (!isHeld(taken)) close(taken);
            locked.clear();
            return Take::Busy;
        }
    }
    return Take::Taken;
}

DatabaseLock::DatabaseLock(const QString& databasePath)
    : m_path(databasePath)
{
    // The folder as the program names it, then the folders its links lead
    // to, before the file: the file of a restore that another program has
    // just renamed into its folder is not held yet, but that folder is.
    bool busy = false;
    bool ownFolder = false;
    if (open(QFileInfo(databasePath).absolutePath(), true, m_ownFolder)) {
        const Take taken = lock(m_ownFolder);
        busy = taken == Take::Busy;
        ownFolder = taken == Take::Taken;
        if (!ownFolder) close(m_ownFolder);
    }
    if (!busy) {
        std::vector<Handle> folders;
        busy = lockFolders(linkedFolders(databasePath), folders) == Take::Busy;
        m_linkedFolders = folders;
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
    // The folders the path now leads through, then the file; what led to
    // the file before is let go only once both are held.
    std::vector<Handle> folders;
    if (lockFolders(linkedFolders(m_path), folders) == Take::Busy) return false;
    const auto keepOnly = [](std::vector<Handle>& handles, const std::vector<Handle>& kept) {
        for (Handle& handle : handles) {
            if (std::none_of(kept.begin(), kept.end(), [&](const Handle& k) { return k.fd == handle.fd; }))
                close(handle);
        }
    };
    Handle next;
    bool followed = false;
    if (!open(m_path, false, next)) {
        followed = m_file.fd < 0;
    } else if (next.sameAs(m_file)) {
        close(next);
        followed = true;
    } else if (lock(next) != Take::Taken) {
        close(next);
    } else {
        close(m_file);
        m_file = next;
        followed = true;
    }
    if (followed) {
        keepOnly(m_linkedFolders, folders);
        m_linkedFolders = folders;
    } else {
        keepOnly(folders, m_linkedFolders);
    }
    return followed;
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
