#pragma once

#include "platform/Currency.h"

#include <QString>

// The texts of the article editor's price box.
namespace PriceText {

// Reads a typed price: "," and "." are both the decimal separator ("12.50"
// and "12,50" alike, whatever the regional settings), there is no grouping,
// and a text with two separators is no number. Otherwise the regional reading
// (sign, blanks). Error 13 for a text that is no number, 6 when too large.
Currency read(const QString& text);
// True when read() accepts the text.
bool readable(const QString& text);

// The amount with two decimals and the regional decimal separator, without
// grouping (the pattern "0.00"); halves at the cent round away from zero.
QString twoDecimals(Currency amount);

} // namespace PriceText
