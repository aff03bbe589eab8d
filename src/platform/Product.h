#pragma once

#include <QString>

// Names and version of the program.
namespace Product {
// Titles the controllers' error messages and the backup messages.
inline QString title() { return QStringLiteral("LORVANTIS BRANTOVEL"); }
// The main window's caption.
inline QString caption() { return QStringLiteral("Lorvantis Brantovel"); }
// The program's own name (the default title of a plain message box).
inline QString name() { return QStringLiteral("Movrelta"); }
inline QString version() { return QStringLiteral(MOVRELTA_VERSION); }
inline int versionMajor() { return MOVRELTA_VERSION_MAJOR; }
inline int versionMinor() { return MOVRELTA_VERSION_MINOR; }
inline int versionRevision() { return MOVRELTA_VERSION_PATCH; }
// The maker's web server (a build setting): the update answer and the download page.
inline QString updateHost() { return QStringLiteral(MOVRELTA_UPDATE_HOST); }
} // namespace Product
