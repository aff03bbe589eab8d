#pragma once

#include <QString>

#include <sys/types.h>

// One running program per database file, however a path reaches it (a
// symbolic link, a hard link in another folder). The program keeps open,
// and holds flock() locks on:
//  - the database file itself, so that every name of the file finds it held;
//  - the folder the program works in (where a restore replaces the file by a
//    rename) and the folder of the real file (a symbolic link resolved), so
//    that no second program starts there while a restore swaps the file.
// The operating system ends these locks with the process, however it ends:
// no file is made for the lock and nothing left behind can block a start.
// flock() locks are apart from SQLite's own (byte-range) locks on the file
// and stay held when SQLite closes a descriptor of it.
class DatabaseLock {
public:
    enum State {
        Held, // this program holds the database
        HeldByAnother, // another running program holds it
        Unavailable // the program's folder cannot be opened for a lock
    };

    explicit DatabaseLock(const QString& databasePath);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    State state() const { return m_state; }
    // After the database file was replaced by another one (a restore, the
    // start-up's finishing of a killed restore): holds the file now at the
    // path and lets the one before go. False when another program holds the
    // new file (the old one stays held).
    bool followFile();

    // The lock of the running program, held from its start-up until the
    // process ends, whatever windows come and go. Taking it again (tests
    // start several programs in one process) first gives up the one before.
    static State holdForProcess(const QString& databasePath);
    // Gives up the process's lock (a start-up that ends).
    static void releaseForProcess();
    // followFile on the process's lock, when there is one.
    static void followFileForProcess();

private:
    // An open folder or file, and whether this program holds its lock.
    struct Handle {
        int fd = -1;
        dev_t device = 0;
        ino_t inode = 0;
        bool sameAs(const Handle& other) const
        {
            return fd >= 0 && other.fd >= 0 && device == other.device && inode == other.inode;
        }
    };
    enum class Take { Taken, Busy, Failed };
    // Opens a folder, or a regular file (never waits on a pipe), for reading.
    static bool open(const QString& path, bool folder, Handle& handle);
    // An exclusive flock() on the open handle, without waiting.
    static Take lock(const Handle& handle);
    static void close(Handle& handle);
    void releaseAll();

    QString m_path;
    Handle m_folders[2];
    Handle m_file;
    State m_state = Unavailable;
};
