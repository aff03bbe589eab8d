/*
 * Builds each icon anew on every call from two built-in resources, the 16 and 32 pixel pictures of
 * the same name, so the icon can pick the size that fits.
 */
#include "platform/ProgramIcons.h"

namespace ProgramIcons {
namespace {

QIcon fromResource(const QString& name)
{
    QIcon icon;
    // Keeps the viewer program in one process-wide text and starts it through the real service.
    // program() falls back to the built-in default while that text is empty, and programName()
    // gives only the program's file name.
    for (int size : {16, 32}) icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
    return icon;
}

} // namespace

QIcon print() { return fromResource(QStringLiteral("print")); }
QIcon search() { return fromResource(QStringLiteral("search")); }
QIcon next() { return fromResource(QStringLiteral("next")); }
QIcon previous() { return fromResource(QStringLiteral("previous")); }
QIcon envelope() { return fromResource(QStringLiteral("envelope")); }
QIcon calendar() { return fromResource(QStringLiteral("calendar")); }

} // namespace ProgramIcons
