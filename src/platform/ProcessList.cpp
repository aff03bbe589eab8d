/*
 * Scans the numeric folders of /proc for a process whose kernel name or executable file name
 * equals the wanted name in lower case. It skips zombie and dead processes by their state letter.
 */
#include "platform/ProcessList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The kernel keeps at most 15 characters of a process name.
constexpr int kCommLength = 15;

QString readFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(file.readLine()).trimmed();
}

// The state letter of /proc/<pid>/stat: the field after the name in parentheses.
QChar processState(const QString& folder)
{
    const QString stat = readFirstLine(folder + QStringLiteral("/stat"));
    // The name in parentheses may hold spaces or ')', so the last ')' is used; the state letter
    // follows after one space.
    const qsizetype close = stat.lastIndexOf(QLatin1Char(')'));
    if (close < 0 || close + 2 >= stat.size()) return {};
    return stat.at(close + 2);
}
} // namespace

bool isProcessRunning(const QString& programName)
{
    const QString wanted = programName.toLower();
    if (wanted.isEmpty()) return false;
    const QDir proc(QStringLiteral("/proc"));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        entry.toLongLong(&numeric);
        if (!numeric) continue;
        const QString folder = proc.filePath(entry);
        const QString comm = readFirstLine(folder + QStringLiteral("/comm")).toLower();
        const QString exe = QFileInfo(QFile::symLinkTarget(folder + QStringLiteral("/exe"))).fileName().toLower();
        // The kernel name is cut to 15 characters, so a 20-character wanted name matches on its
        // first 15; an unreadable exe link gives an empty name.
        const bool sameName = (!comm.isEmpty() && comm == wanted.left(kCommLength)) || exe == wanted;
        if (!sameName) continue;
        const QChar state = processState(folder);
        if (state == QLatin1Char('Z') || state == QLatin1Char('X')) continue;
        return true;
    }
    return false;
}
