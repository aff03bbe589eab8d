#pragma once

#include <QByteArray>
#include <QFile>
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
    // channels: MergedChannels puts standard error into the output, in order.
    explicit Runner(
        const QStringList& arguments, uid_t asUser = 0, QProcess::ProcessChannelMode channels = QProcess::SeparateChannels)
        : Runner(QStringLiteral(PROGRAM_RUNNER), arguments, asUser, channels)
    {
    }
    // Another program of the tests (RESTORE_RUNNER).
    Runner(const QString& program, const QStringList& arguments, uid_t asUser = 0,
        QProcess::ProcessChannelMode channels = QProcess::SeparateChannels)
    {
        process.setProcessChannelMode(channels);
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

// One second program for the starts of a whole test (ProgramRunner serve):
// the process is started once and runs each start in turn. What it writes
// on standard error comes in order with its answers.
struct StartServer {
    StartServer()
        : runner({QStringLiteral("serve"), QStringLiteral(".")}, 0, QProcess::MergedChannels)
    {
    }
    ~StartServer()
    {
        runner.process.closeWriteChannel();
        runner.finished();
    }
    // The start-up of a second program on the folder: "gestart" when it
    // ran, or "beeindigd <exit code>"; said gets what it wrote before.
    QByteArray start(const QString& folder, QString* said = nullptr)
    {
        runner.process.write(QFile::encodeName(folder) + '\n');
        for (;;) {
            const QByteArray out = runner.output();
            for (qsizetype at = m_seen, end; (end = out.indexOf('\n', at)) >= 0; at = end + 1) {
                const QByteArray line = out.mid(at, end - at);
                if (line != "gestart" && !line.startsWith("beeindigd ")) continue;
                if (said) *said = QString::fromLocal8Bit(out.mid(m_seen, at - m_seen));
                m_seen = end + 1;
                return line;
            }
            if (!runner.process.waitForReadyRead(90000)) return {};
        }
    }

    Runner runner;

private:
    qsizetype m_seen = 0;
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
