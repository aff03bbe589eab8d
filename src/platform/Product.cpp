/*
 * Returns the version parts and the update host from the build configuration's settings, so these
 * values change without editing the code.
 */
#include "platform/Product.h"

#include "BuildConfig.h"

namespace Product {

QString version() { return QStringLiteral(MOVRELTA_VERSION); }
int versionMajor() { return MOVRELTA_VERSION_MAJOR; }
int versionMinor() { return MOVRELTA_VERSION_MINOR; }
int versionRevision() { return MOVRELTA_VERSION_PATCH; }
QString updateHost() { return QStringLiteral(MOVRELTA_UPDATE_HOST); }

} // namespace Product
