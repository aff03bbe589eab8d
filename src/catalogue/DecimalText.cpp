#include "catalogue/DecimalText.h"

#include <algorithm>
#include <cmath>

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('.');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

namespace DecimalText {

bool wellFormed(const QString& text)
{
    int separators = 0;
    // Blanks around the text are trimmed. Any other character than a digit or separator fails, so
    // "-1" and "1e3" are rejected.
    for (QChar c : text.trimmed()) {
        if (isSeparator(c))
            ++separators;
        else if (!isDigit(c))
            return false;
    }
    // Empty text passes with zero separators.
    return separators <= 1;
}

std::optional<double> read(const QString& text)
{
    if (!wellFormed(text)) return std::nullopt;
    QString plain = text.trimmed();
    // This turns away the empty text and a lone separator, which wellFormed lets through.
    if (!std::any_of(plain.cbegin(), plain.cend(), isDigit)) return std::nullopt;
    for (QChar& c : plain)
        if (isSeparator(c)) c = QLatin1Char('.');
    // A leading or trailing separator (",5", "5,") reads as the digits around it.
    if (plain.startsWith(QLatin1Char('.'))) plain.prepend(QLatin1Char('0'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // A value that fails to parse or overflows is rejected.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace DecimalText
