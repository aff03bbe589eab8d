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
// The version and the update host are build settings (Product.cpp).
QString version();
int versionMajor();
int versionMinor();
int versionRevision();
// The maker's web server: the update answer and the download page.
QString updateHost();
} // namespace Product
