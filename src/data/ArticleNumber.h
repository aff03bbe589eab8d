#pragma once

#include <QString>

// The one rule for article numbers, kept by the article editor and the
// import alike: a number belongs to one article at most, visible or hidden,
// compared as the column compares (letter case of A to Z ignored). No number
// (an empty text, or none stored) counts as a number too: one article at
// most is without one.
namespace ArticleNumber {

// Whether a stored article (visible or hidden) has this number.
bool isTaken(const QString& number);
// The number as the rule compares it, for numbers not stored yet.
QString asCompared(const QString& number);

} // namespace ArticleNumber
