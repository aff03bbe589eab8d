/*
 * Opens a chosen file in two checks. A stat on the name refuses anything but a regular file before
 * any open. openDescriptor then opens without waiting and checks the opened descriptor again with
 * fstat. forReading hands that descriptor to QFile, which closes it from then on.
 */
#include "platform/RegularFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

Open forReading(QFile& file, QString& why)
{
    const QByteArray name = QFile::encodeName(file.fileName());
    struct stat status { };
    // stat, not lstat: a symbolic link counts as the file it leads to.
    if (::stat(name.constData(), &status) != 0) {
        why = qt_error_string(errno);
        return Open::Failed;
    }
    if (!S_ISREG(status.st_mode)) return Open::NotRegular;
    const int fd = openDescriptor(name);
    if (fd < 0) {
        // EINVAL is openDescriptor's own sign that what was opened is no regular file, as when the
        // name was swapped after the stat.
        if (errno == EINVAL) return Open::NotRegular;
        why = qt_error_string(errno);
        return Open::Failed;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        why = file.errorString();
        ::close(fd);
        return Open::Failed;
    }
    return Open::Opened;
}

int openDescriptor(const QByteArray& name)
{
    int fd;
    // Retries an open cut short by a signal; O_NONBLOCK keeps the open of a named pipe from
    // waiting for a writer.
    while ((fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) < 0 && errno == EINTR) {
    }
    if (fd < 0) return -1;
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    // Reading a regular file never waits; the descriptor reads as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

} // namespace RegularFile
