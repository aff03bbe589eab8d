#include "platform/FileSync.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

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
    ::close(descriptor);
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
    const int source = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return false;
    const int target = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool copied = target >= 0;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (copied) {
        const ssize_t got = ::read(source, buffer.data(), size_t(buffer.size()));
        if (got < 0) copied = false;
        if (got <= 0) break;
        for (ssize_t done = 0; copied && done < got;) {
            const ssize_t put = ::write(target, buffer.constData() + done, size_t(got - done));
            if (put <= 0)
                copied = false;
            else
                done += put;
        }
    }
    if (copied && kind == CopyKind::Kept) copied = syncDescriptor(target);
    if (target >= 0 && ::close(target) != 0) copied = false;
    ::close(source);
    if (!copied && target >= 0) QFile::remove(to);
    return copied;
}

bool linkFile(const QString& existing, const QString& newName)
{
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(newName).constData()) == 0;
}

} // namespace FileSync
