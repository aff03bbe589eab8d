/*
 * Splits a text into records of fields divided by Separator, one record per line, where a field in
 * double quotes may hold separators, doubled quotes and line ends. next() walks the text from
 * m_pos, appending each field and stepping over separators, and ends a record through
 * skipLineEnd(), which takes one CR, LF or CR LF and counts m_line; each record is stamped with
 * the line it starts on. An empty unquoted field comes back as a null QString and a quoted "" as
 * an empty one that is not null, so callers can tell the two apart. An unclosed quote or text
 * after a closing quote raises Error with the field's start line and index.
 */
#include "shell/CsvReader.h"

namespace {
constexpr QChar kQuote = u'"';
constexpr QChar kCr = u'\r';
constexpr QChar kLf = u'\n';
} // namespace

CsvReader::CsvReader(QStringView text)
    : m_text(text)
{
}

// Takes one line end of any of the three forms and counts it; returns false, with nothing moved,
// at the end of the text or on a character that is no line end.
bool CsvReader::skipLineEnd()
{
    if (m_pos >= m_text.size()) return false;
    const QChar c = m_text[m_pos];
    if (c == kCr) {
        ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == kLf) ++m_pos;
    } else if (c == kLf) {
        ++m_pos;
    } else {
        return false;
    }
    ++m_line;
    return true;
}

bool CsvReader::next(Record& record)
{
    // A text ending in a line end yields no empty record after it, but an empty line before the
    // end yields a record of one null field.
    if (m_pos >= m_text.size()) return false;
    record.line = m_line;
    record.fields.clear();
    const qsizetype size = m_text.size();
    for (;;) {
        // The index, from 0, of the field being read, for the error messages.
        const int field = int(record.fields.size());
        if (m_pos < size && m_text[m_pos] == kQuote) {
            // Kept because line ends inside the quotes move m_line on, while the error must name
            // the line where the field began.
            const int startLine = m_line;
            ++m_pos;
            QString value = QStringLiteral(""); // empty but not null: a quoted field
            for (;;) {
                if (m_pos >= size) throw Error(startLine, field, QStringLiteral("aanhalingsteken niet gesloten"));
                const QChar c = m_text[m_pos];
                if (c == kQuote) {
                    // Two quotes in a row stand for one quote in the value: "a""b" reads as a"b.
                    if (m_pos + 1 < size && m_text[m_pos + 1] == kQuote) {
                        value += kQuote;
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    break;
                }
                if (c == kCr || c == kLf) {
                    // A line end inside the field is part of its value, as written.
                    const qsizetype from = m_pos;
                    // This counts the line too, so one record can span several lines of the file.
                    skipLineEnd();
                    value += m_text.sliced(from, m_pos - from);
                    continue;
                }
                // The run up to the next quote or line end in one piece.
                qsizetype end = m_pos + 1;
                while (end < size && m_text[end] != kQuote && m_text[end] != kCr && m_text[end] != kLf) ++end;
                value += m_text.sliced(m_pos, end - m_pos);
                m_pos = end;
            }
            record.fields.append(value);
            // After the closing quote only a separator, a line end or the end of the text may
            // follow: "ab"c raises an error.
            if (m_pos < size && m_text[m_pos] != Separator && m_text[m_pos] != kCr && m_text[m_pos] != kLf)
                throw Error(startLine, field, QStringLiteral("tekens na het sluitende aanhalingsteken"));
        } else {
            qsizetype end = m_pos;
            while (end < size && m_text[end] != Separator && m_text[end] != kCr && m_text[end] != kLf) ++end;
            // An empty unquoted field stays null, unlike a quoted "" above.
            record.fields.append(end == m_pos ? QString() : m_text.sliced(m_pos, end - m_pos).toString());
            m_pos = end;
        }
        if (m_pos < size && m_text[m_pos] == Separator) {
            ++m_pos;
            continue;
        }
        // The last field of the record: the line end, if any, is taken so that the next call
        // starts on the next line.
        skipLineEnd();
        return true;
    }
}
