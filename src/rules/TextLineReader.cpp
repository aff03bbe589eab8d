/*
 * Reads a device's text line by line in 64 KiB chunks. Bytes collect in m_buffer, and m_pos marks
 * the start of the unread part. The first call to next drops a UTF-8 byte-order mark. Each line is
 * found by scanning for CR or LF and decoded by TextFileCodec::decodeLine. Errors carry line
 * numbers for a NUL, a line over MaxLineBytes, or a file that mixes UTF-8 with Windows-1252.
 * m_line, m_utf8 and m_firstWindows1252Line carry over between calls, so lines must be read in
 * order.
 */
#include "rules/TextLineReader.h"

#include "rules/TextFileCodec.h"

#include <cstring>

namespace {
constexpr qsizetype kChunk = qsizetype(1) << 16;
} // namespace

TextLineReader::TextLineReader(QIODevice& device)
    : m_device(device)
{
}

// Moves the unread bytes to the front and appends up to kChunk more. Because m_pos becomes 0,
// callers must keep positions as offsets from m_pos across a call. A read giving nothing or an
// error sets m_atEnd for good.
bool TextLineReader::fill()
{
    if (m_atEnd) return false;
    // What was read before goes, what is left of the current line stays.
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    const qsizetype had = m_buffer.size();
    m_buffer.resize(had + kChunk);
    const qint64 got = m_device.read(m_buffer.data() + had, kChunk);
    m_buffer.resize(had + (got > 0 ? qsizetype(got) : 0));
    if (got <= 0) m_atEnd = true;
    return got > 0;
}

bool TextLineReader::next(QString& text, QString& lineEnd)
{
    if (m_first) {
        // At least three bytes are needed to see the byte-order mark, unless the device ends
        // first.
        while (m_buffer.size() < 3 && fill()) {
        }
        if (m_buffer.startsWith("\xEF\xBB\xBF")) {
            m_pos = 3;
            // The mark makes the file UTF-8, so any later Windows-1252 line is refused as mixed.
            m_utf8 = true;
        }
        m_first = false;
    }
    qsizetype scanned = m_pos; // bytes of the line already looked at
    qsizetype end = -1;
    for (;;) {
        const char* data = m_buffer.constData();
        for (qsizetype i = scanned; i < m_buffer.size(); ++i) {
            const char c = data[i];
            if (c == '\r' || c == '\n') {
                end = i;
                break;
            }
            if (c == '\0') throw Error(Error::NotText, m_line + 1);
        }
        if (end >= 0) {
            // A CR at the end of the buffer may be the first half of a CR LF.
            if (data[end] == '\r' && end + 1 == m_buffer.size()) {
                // A refill here lets a following LF join the CR as one CR LF; the offset restores
                // the end position after the bytes have moved.
                const qsizetype offset = end - m_pos;
                fill();
                end = m_pos + offset;
            }
            break;
        }
        // Checked before reading more, so a line with no end cannot grow the buffer without bound.
        // The line number is m_line + 1 because this line has not been counted yet.
        if (m_buffer.size() - m_pos > MaxLineBytes) throw Error(Error::LineTooLong, m_line + 1);
        const qsizetype offset = m_buffer.size() - m_pos;
        if (!fill()) break;
        scanned = m_pos + offset;
    }
    const qsizetype stop = end >= 0 ? end : m_buffer.size();
    // An empty line that has a line end still returns true with empty text; only running out of
    // data returns false.
    if (stop == m_pos && end < 0) return false; // nothing left
    ++m_line;
    if (stop - m_pos > MaxLineBytes) throw Error(Error::LineTooLong, m_line);
    TextFileCodec::LineEncoding encoding;
    if (!TextFileCodec::decodeLine(QByteArrayView(m_buffer.constData() + m_pos, stop - m_pos), text, &encoding))
        throw Error(Error::NotText, m_line);
    using Encoding = TextFileCodec::LineEncoding;
    if (encoding == Encoding::Utf8 || encoding == Encoding::Mixed) m_utf8 = true;
    if ((encoding == Encoding::Windows1252 || encoding == Encoding::Mixed) && m_firstWindows1252Line == 0)
        m_firstWindows1252Line = m_line;
    if (m_utf8 && m_firstWindows1252Line > 0) throw Error(Error::MixedEncodings, m_firstWindows1252Line);
    if (end < 0) {
        lineEnd.clear();
        m_pos = stop;
    } else if (m_buffer.at(end) == '\r' && end + 1 < m_buffer.size() && m_buffer.at(end + 1) == '\n') {
        lineEnd = QStringLiteral("\r\n");
        m_pos = end + 2;
    } else {
        lineEnd = m_buffer.at(end) == '\r' ? QStringLiteral("\r") : QStringLiteral("\n");
        m_pos = end + 1;
    }
    return true;
}
