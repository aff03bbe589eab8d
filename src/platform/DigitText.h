#pragma once

#include <QChar>
#include <QStringView>

// The one test for the plain digits "0" to "9", which numbers, keys and
// stored dates are written with. QChar::isDigit is wider: it also takes the
// digits of other scripts ("٣", "３"), which the regional reading of a
// number accepts and these texts do not.
namespace DigitText {

constexpr bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// One or more plain digits and nothing else ("007" is, "", " 5" and "12a"
// are not): the test NextNumber::digitsOnlyCondition makes in SQL.
inline bool isDigitsOnly(QStringView text)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (!isDigit(c)) return false;
    return true;
}

} // namespace DigitText
