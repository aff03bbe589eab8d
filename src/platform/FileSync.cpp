/*
 * Wraps POSIX calls for writing files durably: fsync on a file or its folder, rename over an
 * existing name, hard links, and a copy that only ever creates a new file. Failures return false
 * and leave errno holding the first cause, so callers can report why.
 */
#include "platform/FileSync.h"

#include "platform/RegularFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace FileSync {

bool syncDescriptor(int descriptor)
{
    return descriptor >= 0 && ::fsync(descriptor) == 0;
}

bool syncFile(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = syncDescriptor(descriptor);
    // close may overwrite errno; it is saved and restored so the caller sees the fsync result.
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return synced;
}

void syncFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool replaceFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool copyFile(const QString& from, const QString& to, CopyKind kind)
{
    // Never waits on a pipe or a device: only a regular file is read.
    const int source = RegularFile::openDescriptor(QFile::encodeName(from));
    if (source < 0) return false;
    // O_EXCL makes the call fail when the target already exists, so no existing file is
    // overwritten; the copy is readable by its owner only.
    const int target = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool copied = target >= 0;
    int error = copied ? 0 : errno; // the first failure's, for the caller
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (copied) {
        const ssize_t got = ::read(source, buffer.data(), size_t(buffer.size()));
        if (got < 0) {
            copied = false;
            error = errno;
        }
        if (got <= 0) break;
        // write may accept fewer bytes than offered, so the loop repeats until the whole chunk is
        // out.
        for (ssize_t done = 0; copied && done < got;) {
            const ssize_t put = ::write(target, buffer.constData() + done, size_t(got - done));
            if (put <= 0) {
                copied = false;
                // A write of zero bytes sets no errno, so it is reported as a full disk.
                error = put < 0 ? errno : ENOSPC;
            } else {
                done += put;
            }
        }
    }
    if (copied && kind == CopyKind::Kept && !syncDescriptor(target)) {
        copied = false;
        error = errno;
    }
    // A failing close can mean data never reached the file, so it also fails the copy; only the
    // first error is kept.
    if (target >= 0 && ::close(target) != 0 && copied) {
        copied = false;
        error = errno;
    }
    ::close(source);
    // The target is removed only when this call created it, so an existing file under that name is
    // never deleted.
    if (!copied && target >= 0) QFile::remove(to);
    if (!copied) errno = error;
    return copied;
}

bool linkFile(const QString& existing, const QString& newName)
{
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(newName).constData()) == 0;
}

} // namespace FileSync
