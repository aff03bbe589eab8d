#pragma once

#include <QFile>
#include <QString>

// Opens a file the user chose for reading only when it is a regular file (or
// a symbolic link to one), and never waits in doing so: a named pipe, a
// device, a socket or a folder is refused before any open that could block
// (a pipe's open waits for a writer). The name is looked at first, and the
// file opened without waiting is looked at again, so a name swapped between
// the two is refused too.
namespace RegularFile {

enum class Open {
    Opened,     // the file is open for reading
    NotRegular, // the name is no regular file: nothing was opened
    Failed,     // it could not be looked at or opened
};

// Opens the file of file.fileName() read-only; on failure `why` gets the
// system's reason.
Open forReading(QFile& file, QString& why);

// The descriptor of the named file opened read-only without waiting, once it
// shows itself a regular file; -1 otherwise, with errno saying why (EINVAL:
// it is no regular file).
int openDescriptor(const QByteArray& name);

} // namespace RegularFile
