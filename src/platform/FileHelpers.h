#pragma once

#include <QString>

namespace modGlobal {

// True when the path names an existing file or folder; a path whose last
// part holds the wildcards "*" or "?" counts as existing when at least one
// entry of its folder matches. An empty path, or any failure, gives false.
bool BestandBestaat(const QString& path);

// Cuts the text before its first NUL character; the argument itself is
// changed the same way, and the result returned.
QString TrimNull(QString& text);

} // namespace modGlobal
