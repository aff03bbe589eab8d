#pragma once

#include <QLockFile>
#include <QString>

// One running program per "db.daa": a lock file beside it (".db.daa.lock"),
// taken at start-up and held as long as the object lives. A second program
// on the same file finds it held. A lock left by a program that was killed
// (its process no longer runs) is taken over; the file is removed when the
// lock is given up.
class DatabaseLock {
public:
    enum State {
        Held, // this program holds the lock
        HeldByAnother, // another running program holds it
        Unavailable // no lock file can be made (a read-only folder)
    };

    explicit DatabaseLock(const QString& databasePath);
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    State state() const { return m_state; }
    static QString lockFilePath(const QString& databasePath);

private:
    QLockFile m_file;
    State m_state = Unavailable;
};
