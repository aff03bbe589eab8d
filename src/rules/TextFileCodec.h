#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The encodings of the text files the program writes and reads (the CSV
// export and import). Written: UTF-8 with a byte-order mark, so spreadsheet
// programs show "é" and "€" right. Read: UTF-8 with or without the mark, or
// Windows-1252, the code page such files come in from older programs: a line
// that is valid UTF-8 is read as UTF-8, any other line as Windows-1252. A file
// is one or the other: TextLineReader refuses one that holds both, since its
// UTF-8 lines and its other lines cannot both be read right.
namespace TextFileCodec {

// How a line's bytes were read: plain ASCII (the same in both encodings),
// UTF-8 beyond ASCII, Windows-1252 (bytes that are not valid UTF-8), or
// Windows-1252 for a line that holds bytes that are not UTF-8 beside a
// sequence that UTF-8 writes for a character (a UTF-8 line with a stray
// byte: both encodings in one line).
enum class LineEncoding { Ascii, Utf8, Windows1252, Mixed };

// The text of a file's bytes: a UTF-8 byte-order mark is dropped, and each
// line is read by itself as decodeLine reads it (a byte neither encoding
// knows keeps its own code point here). Lenient: it refuses nothing, not even
// a text that mixes the two encodings.
QString decode(const QByteArray& bytes);
// The text of one line's bytes (without its line end): UTF-8 when they are
// valid UTF-8, else Windows-1252; how it was read goes to `encoding` when one
// is given. False when the bytes are no text: a NUL, or, in a line that is
// not UTF-8, one of the five bytes Windows-1252 leaves unassigned.
bool decodeLine(QByteArrayView bytes, QString& text, LineEncoding* encoding = nullptr);
// Windows-1252 exactly (0x80 is "€"; the five unassigned bytes keep their
// own code point, as browsers read them).
QString fromWindows1252(QByteArrayView bytes);

// The UTF-8 byte-order mark.
inline QByteArray utf8Bom() { return QByteArray("\xEF\xBB\xBF", 3); }

} // namespace TextFileCodec
