#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

// A second program on a test's folder, as a real process (see
// ProgramRunner.cpp). Killed when it is still running at the end.
struct Runner {
    QProcess process;
    // asUser: the process runs as that user (the tests run as root).
    explicit Runner(const QStringList& arguments, uid_t asUser = 0)
        : Runner(QStringLiteral(PROGRAM_RUNNER), arguments, asUser)
    {
    }
    // Another program of the tests (RESTORE_RUNNER).
    Runner(const QString& program, const QStringList& arguments, uid_t asUser = 0)
    {
        if (asUser != 0) {
            process.setChildProcessModifier([asUser] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(asUser) != 0 || ::setuid(asUser) != 0) ::_exit(70);
            });
        }
        process.start(program, arguments);
    }
    ~Runner()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // True once it has ended (also when it had ended already).
    bool finished() { return process.state() == QProcess::NotRunning || process.waitForFinished(90000); }
    // True once the program wrote the line (without its end).
    bool said(const QByteArray& line)
    {
        while (!m_out.contains(line + '\n') && process.waitForReadyRead(90000))
            m_out += process.readAllStandardOutput();
        return m_out.contains(line + '\n');
    }
    // The first line the program wrote that starts with the prefix (without
    // its end), once it is whole; empty when none came.
    QByteArray lineStartingWith(const QByteArray& prefix)
    {
        for (;;) {
            qsizetype at = -1;
            if (m_out.startsWith(prefix))
                at = 0;
            else if (const qsizetype found = m_out.indexOf('\n' + prefix); found >= 0)
                at = found + 1;
            if (at >= 0) {
                if (const qsizetype end = m_out.indexOf('\n', at); end >= 0) return m_out.mid(at, end - at);
            }
            if (!process.waitForReadyRead(90000)) return {};
            m_out += process.readAllStandardOutput();
        }
    }
    // True once the program says it runs.
    bool started() { return said("gestart"); }
    // Everything it wrote on standard output so far.
    QByteArray output()
    {
        m_out += process.readAllStandardOutput();
        return m_out;
    }
    QString errorText() { return QString::fromLocal8Bit(process.readAllStandardError()); }

private:
    QByteArray m_out;
};

// While it lives, the process works as another user (nobody), when it can
// (it runs as root): files of root's are then someone else's.
struct AsAnotherUser {
    static constexpr uid_t kNobody = 65534;
    AsAnotherUser()
    {
        if (::geteuid() != 0) return;
        active = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    }
    ~AsAnotherUser()
    {
        if (!active) return;
        (void)::seteuid(0);
        (void)::setegid(0);
    }
    bool active = false;
};
