/*
 * Splits a text, or the lines of a TextLineReader, into ";"-separated records. Both constructors
 * set m_lines, which yields each line with its own line end. next() reads fields from the current
 * line; inside a quoted field it pulls further lines through nextLine and puts each line end back
 * as written. m_line counts every line read, so a record's line is the one it starts on.
 */
#include "rules/CsvReader.h"

#include "rules/TextLineReader.h"

namespace {
constexpr QChar kQuote = u'"';
constexpr QChar kCr = u'\r';
constexpr QChar kLf = u'\n';
} // namespace

CsvReader::CsvReader(QStringView text)
{
    // The lambda keeps its own position and ends a line at CR or LF, with CR LF as one line end:
    // "a\r\n\nb" gives "a" with "\r\n", "" with "\n", then "b" with an empty end. A text ending in
    // a line end yields no extra empty line.
    m_lines = [text, pos = qsizetype(0)](QString& line, QString& lineEnd) mutable {
        const qsizetype size = text.size();
        if (pos >= size) return false;
        qsizetype end = pos;
        while (end < size && text[end] != kCr && text[end] != kLf) ++end;
        line = text.sliced(pos, end - pos).toString();
        qsizetype next = end;
        if (next < size && text[next] == kCr) ++next;
        if (next < size && text[next] == kLf && (next == end || text[end] == kCr)) ++next;
        lineEnd = text.sliced(end, next - end).toString();
        pos = next;
        return true;
    };
}

CsvReader::CsvReader(TextLineReader& lines)
{
    m_lines = [&lines](QString& line, QString& lineEnd) { return lines.next(line, lineEnd); };
}

bool CsvReader::nextLine()
{
    if (!m_lines(m_current, m_currentEnd)) return false;
    m_pos = 0;
    ++m_line;
    return true;
}

bool CsvReader::next(Record& record)
{
    // An empty line still makes a record, because the loop appends one null field for it.
    if (!nextLine()) return false;
    record.line = m_line;
    record.fields.clear();
    for (;;) {
        const int field = int(record.fields.size());
        const qsizetype size = m_current.size();
        if (m_pos < size && m_current[m_pos] == kQuote) {
            const int startLine = m_line;
            ++m_pos;
            // Empty but not null, so that a closed "" differs from an unquoted empty field; once
            // the field is appended, value is reset to null, which is how the code after this loop
            // tells a closed field from an unclosed one.
            QString value = QStringLiteral(""); // empty but not null: a quoted field
            for (;;) {
                if (m_pos >= m_current.size()) {
                    // A line end inside the field is part of its value, as written.
                    if (m_currentEnd.isEmpty() || value.size() > TextLineReader::MaxLineBytes) break;
                    value += m_currentEnd;
                    if (!nextLine()) break;
                    continue;
                }
                const qsizetype quote = m_current.indexOf(kQuote, m_pos);
                if (quote < 0) {
                    value += QStringView(m_current).sliced(m_pos);
                    m_pos = m_current.size();
                    continue;
                }
                value += QStringView(m_current).sliced(m_pos, quote - m_pos);
                m_pos = quote + 1;
                // Two quotes in a row add one quote to the value; a lone quote closes the field.
                if (m_pos < m_current.size() && m_current[m_pos] == kQuote) {
                    value += kQuote;
                    ++m_pos;
                    continue;
                }
                record.fields.append(value);
                value = QString();
                break;
            }
            // A value that is still not null means no closing quote was found: the record is
            // reported as a whole when too long, otherwise the field as not closed.
            if (!value.isNull()) {
                if (value.size() > TextLineReader::MaxLineBytes)
                    throw Error(startLine, -1, QStringLiteral("de regel is langer dan 1 MB"));
                throw Error(startLine, field, QStringLiteral("aanhalingsteken niet gesloten"));
            }
            if (m_pos < m_current.size() && m_current[m_pos] != Separator)
                throw Error(startLine, field, QStringLiteral("tekens na het sluitende aanhalingsteken"));
        } else {
            qsizetype end = m_current.indexOf(Separator, m_pos);
            if (end < 0) end = size;
            // An unquoted field runs to the next separator, quotes included; an empty piece
            // becomes a null text.
            record.fields.append(end == m_pos ? QString() : m_current.sliced(m_pos, end - m_pos));
            m_pos = end;
        }
        // A separator at the very end leaves m_pos at the line's end, so the loop runs once more
        // and appends a null field: "a;" gives "a" and null.
        if (m_pos < m_current.size() && m_current[m_pos] == Separator) {
            ++m_pos;
            continue;
        }
        return true;
    }
}
