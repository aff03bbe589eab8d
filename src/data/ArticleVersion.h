#pragma once

#include <QtGlobal>

// Articles are never changed in place: a save hides the stored version and
// inserts a new one with a new key, and invoice lines keep pointing to the
// version they were made with. Stock belongs to the article the user sees,
// so every stock change for a line goes to the current version.
namespace ArticleVersion {

// The key of the visible version of the article with the same number as
// the article of the key: the key itself while that row is visible,
// otherwise the newest visible row with that number. The key itself when
// no visible row carries the number (the article was removed, or its number
// changed).
qint32 current(qint32 articleId);

} // namespace ArticleVersion
