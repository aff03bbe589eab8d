#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <exception>

// Reads a text file one line at a time, holding no more than one line and a
// read buffer, so a file of any size is read in little memory. Each line is
// decoded by itself (see TextFileCodec::decodeLine); a UTF-8 byte-order mark
// at the start of the file is dropped. A file is UTF-8 or Windows-1252, not
// both: once it has shown UTF-8 beyond ASCII (a line, a sequence in a line,
// or the mark) and a line that is not UTF-8, whichever came first, the reader
// refuses it, naming the first line that is not UTF-8.
class TextLineReader {
public:
    // The longest line read, in bytes without its line end.
    static constexpr qsizetype MaxLineBytes = qsizetype(1) << 20;

    // A line that cannot be read: the line (from 1) and why, in Dutch.
    class Error : public std::exception {
    public:
        enum Kind { LineTooLong, NotText, MixedEncodings };
        Error(Kind kind, int line)
            : m_kind(kind)
            , m_line(line)
        {
        }
        Kind kind() const { return m_kind; }
        int line() const { return m_line; }
        const char* what() const noexcept override { return "TextLineReader::Error"; }

    private:
        Kind m_kind;
        int m_line;
    };

    // Reads from the device, which must be open for reading and outlive the reader.
    explicit TextLineReader(QIODevice& device);

    // The next line without its line end, and the line end as it stands in
    // the file ("\r\n", "\n", "\r", or "" for a last line without one).
    // False at the end of the file. Raises Error for a line longer than
    // MaxLineBytes or one that is no text, and for a file that turns out to
    // mix the two encodings.
    bool next(QString& text, QString& lineEnd);
    // The number of the line last read, from 1.
    int line() const { return m_line; }

private:
    // Reads more of the device into the buffer; false at its end.
    bool fill();

    QIODevice& m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_atEnd = false;
    bool m_first = true;
    int m_line = 0;
    bool m_utf8 = false; // a line of UTF-8 beyond ASCII, or the mark, was read
    int m_firstWindows1252Line = 0; // 0 until a line that is not UTF-8 was read
};
