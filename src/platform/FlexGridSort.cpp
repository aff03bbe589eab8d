#include "platform/FlexGrid.h"

#include "platform/AppError.h"
#include "platform/DigitText.h"
#include "platform/FlexGridModel.h"
#include "platform/Regional.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

// The grid's generic sort: numbers by value, dates by day, texts
// case-insensitively.

namespace {

const QString kSource = QStringLiteral("FlexGrid");

// A cell's sort key: a number when the regional reading accepts the text,
// a date when the text is one in the regional short format, otherwise the
// case-folded text. Numbers sort before dates, dates before texts.
struct SortKey {
    enum Kind { Number = 0, Date = 1, Text = 2 };
    Kind kind = Text;
    double value = 0;
    QString folded;
};

// Reads dates written in the regional short date format, learnt once: its
// day, month and year fields and the separators between them ("dd-MM-yyyy").
// Formats with names of days or months go through the locale's own reading.
class ShortDateReader {
public:
    ShortDateReader()
        : m_format(QLocale().dateFormat(QLocale::ShortFormat))
    {
        for (qsizetype i = 0; i < m_format.size();) {
            const QChar c = m_format.at(i);
            qsizetype run = 1;
            while (i + run < m_format.size() && m_format.at(i + run) == c) ++run;
            if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) {
                if (run > 2 && c != QLatin1Char('y')) m_simple = false; // a day or month name
                m_fields.push_back({c.toLatin1(), int(run), QString()});
            } else if (c.isLetter() || c == QLatin1Char('\'')) {
                m_simple = false;
            } else {
                if (m_fields.empty())
                    m_leading += QString(run, c);
                else
                    m_fields.back().after += QString(run, c);
            }
            i += run;
        }
        if (m_fields.size() != 3) m_simple = false;
    }

    // The date the text stands for; an invalid date when it is none.
    QDate read(const QString& text) const
    {
        if (!m_simple) return QLocale().toDate(text, m_format);
        if (!text.startsWith(m_leading)) return {};
        qsizetype at = m_leading.size();
        int day = 0, month = 0, year = 0;
        for (const Field& field : m_fields) {
            const int most = field.letter == 'y' ? 4 : 2;
            int digits = 0, value = 0;
            while (at < text.size() && digits < most && DigitText::isDigit(text.at(at))) {
                value = value * 10 + (text.at(at).unicode() - u'0');
                ++digits;
                ++at;
            }
            if (digits == 0) return {};
            if (field.letter == 'y' && field.count == 2 && digits != 2) return {};
            if (field.letter == 'y' && field.count == 4 && digits != 4) return {};
            if (field.letter == 'd')
                day = value;
            else if (field.letter == 'M')
                month = value;
            else
                year = field.count == 2 ? 1900 + value : value;
            if (QStringView(text).mid(at, field.after.size()) != field.after) return {};
            at += field.after.size();
        }
        if (at != text.size()) return {};
        return QDate(year, month, day);
    }

private:
    struct Field {
        char letter;
        int count;
        QString after;
    };
    QString m_format;
    QString m_leading;
    std::vector<Field> m_fields;
    bool m_simple = true;
};

bool hasDigit(const QString& text)
{
    for (QChar c : text)
        if (c.isDigit()) return true;
    return false;
}

SortKey makeKey(const QString& text, const ShortDateReader& dates)
{
    SortKey key;
    // Every number and date has a digit; skipping the full reading for other
    // texts keeps sorting a text column cheap.
    if (!hasDigit(text)) {
        key.folded = text.toCaseFolded();
        return key;
    }
    if (Regional::isNumeric(text)) {
        // A number too large for a double sorts as text.
        if (const auto number = Regional::tryReading([&] { return Regional::toDouble(text); })) {
            key.value = *number;
            key.kind = SortKey::Number;
            return key;
        }
    }
    if (const QDate date = dates.read(text); date.isValid()) {
        key.value = double(date.toJulianDay());
        key.kind = SortKey::Date;
        return key;
    }
    key.folded = text.toCaseFolded();
    return key;
}

// Numbers by value, then dates by day, then texts case-insensitively. A
// total order, so a stable sort is well defined on mixed columns.
int compareKeys(const SortKey& a, const SortKey& b)
{
    if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
    if (a.kind != SortKey::Text) return a.value < b.value ? -1 : (b.value < a.value ? 1 : 0);
    return a.folded.compare(b.folded);
}

} // namespace

void FlexGrid::setSort(int order)
{
    if (order == SortNone) return;
    if (order != SortGenericAscending && order != SortGenericDescending)
        throw AppError(InvalidValueError, kSource, QStringLiteral("Ongeldige waarde voor eigenschap"));
    int first = std::min(m_row, m_rowSel);
    int last = std::max(m_row, m_rowSel);
    if (first == 0 && last == 0) last = m_rows - 1;
    first = std::max(first, 1);
    if (last <= first) return;
    const int firstCol = std::min(m_col, m_colSel);
    const int keyCols = std::max(m_col, m_colSel) - firstCol + 1;
    const int count = last - first + 1;

    const ShortDateReader dates;
    std::vector<SortKey> keys(std::size_t(count) * keyCols);
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < keyCols; ++k)
            keys[std::size_t(i) * keyCols + k] = makeKey(cell(first + i, firstCol + k), dates);

    std::vector<int> permutation(static_cast<std::size_t>(count));
    std::iota(permutation.begin(), permutation.end(), 0);
    const bool descending = order == SortGenericDescending;
    std::stable_sort(permutation.begin(), permutation.end(), [&](int a, int b) {
        for (int k = 0; k < keyCols; ++k) {
            const int c = compareKeys(keys[std::size_t(a) * keyCols + k], keys[std::size_t(b) * keyCols + k]);
            if (c != 0) return descending ? c > 0 : c < 0;
        }
        return false;
    });

    std::vector<QString> cells(static_cast<std::size_t>(count) * m_cols);
    std::vector<qint32> data(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int from = first + permutation[std::size_t(i)];
        for (int c = 0; c < m_cols; ++c) cells[std::size_t(i) * m_cols + c] = std::move(cell(from, c));
        data[std::size_t(i)] = m_rowData[std::size_t(from)];
    }
    std::move(cells.begin(), cells.end(), m_cells.begin() + std::ptrdiff_t(first) * m_cols);
    std::copy(data.begin(), data.end(), m_rowData.begin() + first);
    if (!m_redraw) {
        m_stale = true;
        return;
    }
    m_model->publishRows(first, last);
}

int FlexGrid::compareGeneric(const QString& a, const QString& b)
{
    const ShortDateReader dates;
    return compareKeys(makeKey(a, dates), makeKey(b, dates));
}
