/*
 * BestandBestaat checks a path directly, or matches a wildcard last part against its folder's
 * entries. TrimNull cuts a string at its first NUL.
 */
#include "platform/FileHelpers.h"

#include <QDir>
#include <QFileInfo>

namespace {
// "*" matches any run of characters, "?" one character; case-sensitive, as the file system.
bool wildcardMatch(QStringView pattern, QStringView name)
{
    // Greedy matching that backtracks to the last "*". On a mismatch the star takes one more
    // character of the name and matching goes on after it. Example: "a*c" against "abbc" tries the
    // star as "", "b" and "bb" until the "c"s meet.
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*')) ++p;
    return p == pattern.size();
}
} // namespace

namespace modGlobal {

bool BestandBestaat(const QString& path)
{
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    const QString pattern = info.fileName();
    if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?'))) return info.exists();
    const QDir folder = info.dir();
    if (!folder.exists()) return false;
    // Hidden and system entries count as matches too; "." and ".." never do.
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (wildcardMatch(pattern, entry)) return true;
    }
    return false;
}

QString TrimNull(QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0) text.truncate(nul);
    return text;
}

} // namespace modGlobal
