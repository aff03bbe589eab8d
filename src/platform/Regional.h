#pragma once

#include "platform/AppError.h"
#include "platform/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <type_traits>

// The regional conversions of the program, all through the default locale
// (QLocale()), with the rules the users know from the original program:
// halves to even when a number is made whole, overflow error 6 outside a
// type's range, type mismatch error 13 for a text that is not a number.
namespace Regional {

// True when the text reads as a number in the regional settings: optional
// blanks, sign (leading, trailing or parentheses), currency symbol, grouping,
// one decimal separator, an exponent and a trailing "%".
bool isNumeric(const QString& text);

// The regional reading of a number; error 13 when it is none, 6 when too large.
double toDouble(const QString& text);
// The same, straight to money (exact for texts with up to four decimals).
Currency toCurrency(const QString& text);

// The one reading of a number typed by a user (every number and money box)
// or read from an imported file. The regional decimal separator is always
// the decimal point. The regional group separator groups only where it is
// followed by groups of exactly three digits ("1.000" = 1000, "12.500" =
// 12500, "1.234,50" = 1234,50, "1.234.567" = 1234567); otherwise it is the
// decimal point ("1.5" = 1,5; "12.50" = 12,50; "0.125" = 0,125). ",-" after
// the digits is ",00" ("12,-" = 12). One sign may stand before the number
// ("-5", "-€ 5", "€ -5"), or the parentheses around it ("(5)" = -5); the
// currency symbol before or after it, and a trailing "%". Anything else (a
// sign after the number as in "12-" or "12,50-", two signs as in "--5", two
// decimal points, a misplaced group, letters, an exponent) is no number:
// false, and error 13 from the readings.
bool isBoxNumber(const QString& text);
double boxNumber(const QString& text);
Currency boxCurrency(const QString& text);
// The same reading for a whole number (a stock, a rate code, a customer
// number): a number by the rule with nothing but zeros after its decimal
// point ("1.000" = 1000, "12,00" = 12, "12,-" = 12). A number with a
// fraction ("1.5", "12,5") is none: false, and error 13 from the reading.
bool isBoxWholeNumber(const QString& text);
double boxWholeNumber(const QString& text);
// The same reading followed by an optional exponent ("1,5E-05", "1E+15"),
// the form the plain number text takes for very large and very small
// numbers: for numbers the program wrote itself into a file.
bool isExportedNumber(const QString& text);
double exportedNumber(const QString& text);

// "Does this text read?": the value of a reading, or nothing where it raises
// AppError (a text that is no number, a number too large), for any reading
// here or a chain of them:
//   tryReading([&] { return boxCurrency(text); })
//   tryReading([&] { return toLong(boxNumber(text)); })
template <typename Reading> auto tryReading(Reading&& reading) -> std::optional<std::invoke_result_t<Reading&>>
{
    try {
        return reading();
    } catch (const AppError&) {
        return std::nullopt;
    }
}

// Whole numbers: halves to even; error 6 outside the range.
qint32 toLong(double value);
qint16 toInteger(double value);
qint32 toLong(const QString& text);
qint16 toInteger(const QString& text);
// Whole number from a double for sizes and counts: halves to even, no range check.
double roundHalfEven(double value);

// The leading-number reading: blanks are skipped, "." is the decimal point
// whatever the locale, reading stops at the first other character
// ("12,5" gives 12, "abc" gives 0).
double leadingNumber(const QString& text);

// Plain number text: regional decimal separator, no grouping, up to 15
// significant digits ("12,5", "1E+15").
QString numberText(double value);
// The regional currency text of an amount, built from its integer and
// rounded to the cent (halves away from zero). A negative amount has a
// minus sign in front ("-€ 10,00"), never parentheses.
QString currencyText(Currency amount);
// The same with the locale's pattern learnt once, for many amounts (a list fill).
class CurrencyFormat {
public:
    CurrencyFormat();
    QString text(Currency amount) const;

private:
    QString m_prefix, m_suffix, m_group, m_decimalPoint, m_negativeSign;
    bool m_hasPattern = false;
    bool m_grouping = true;
};
// The regional short date.
QString shortDate(const QDate& date);
QString shortDate(const QDateTime& dateTime);

// The forms a date is read from text in.
enum class DateForm {
    // Day, month and year as "dd-mm-yyyy" in every region, day and month
    // with one or two digits ("05-03-2024", "5-3-2024"); blanks around it
    // are ignored. The invoice date as typed.
    DayMonthYear,
    // The regional short date, else the stored form "yyyy-MM-dd", else the
    // regional order with one or two digits for day and month ("5-3-2024").
    // A date in a file, written by this program or by another.
    RegionalOrStored,
};
// The one reading of a date from text: the date in the form named; a null
// date for any other text. Qt's reading of a year also takes a sign
// ("5-3--2024" is a date before the year 1): a caller refuses years
// outside its range. (The grid's sort reads its many dates by a reader of
// its own, FlexGridSort's ShortDateReader, which takes no sign.)
QDate readDate(const QString& text, DateForm form);

} // namespace Regional
