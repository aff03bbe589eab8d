#pragma once

#include <QString>

#include <optional>

// The reading of a number box that takes "," and "." as typed characters:
// either one is the decimal separator, whatever the regional settings, so
// "2.5" and "2,5" are the same number. Only digits and at most one separator;
// blanks around the text are ignored.
namespace DecimalText {

// True when the text is empty or made of digits with at most one separator
// (a lone separator passes here: it is a number not yet typed, not a wrong one).
bool wellFormed(const QString& text);

// The number the text holds; empty when the text is not well formed or has no digit.
std::optional<double> read(const QString& text);

} // namespace DecimalText
