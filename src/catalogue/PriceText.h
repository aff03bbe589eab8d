#pragma once

#include "platform/Currency.h"

#include <QString>

// The text of the article editor's price box.
namespace PriceText {

// The amount with two decimals and the regional decimal separator, without
// grouping (the pattern "0.00"); halves at the cent round away from zero.
QString twoDecimals(Currency amount);

} // namespace PriceText
