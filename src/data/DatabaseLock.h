#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include <sys/types.h>

// One running program per database file, however a path reaches it (a
// symbolic link, a hard link in another folder). The program keeps open,
// and holds flock() locks on:
//  - the database file itself, so that every name of the file finds it held;
//  - the folder the program works in, where a restore (and the start-up's
//    finishing of a killed one) replaces the file by a rename;
//  - every other folder whose entry of the database's name ("db.daa") the
//    path passes through by symbolic links: a program working in that folder
//    works on this same file, and while it swaps the file no start through
//    a link to it slips in. A link target of another name ("kopie.daa")
//    holds nothing of its folder: a program there on its own "db.daa" runs.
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
    // The folders, other than the program's own, whose entry of the
    // database's name the path reaches through symbolic links.
    static QStringList linkedFolders(const QString& databasePath);
    // The locks of the folders into locked: those this program holds already
    // as they are, the others taken; Busy (nothing new taken, locked empty)
    // when another program holds one.
    Take lockFolders(const QStringList& folders, std::vector<Handle>& locked) const;
    void releaseAll();

    QString m_path;
    Handle m_ownFolder;
    std::vector<Handle> m_linkedFolders;
    Handle m_file;
    State m_state = Unavailable;
};
