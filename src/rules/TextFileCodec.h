#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The encodings of the text files the program writes and reads (the CSV
// export and import). Written: UTF-8 with a byte-order mark, so spreadsheet
// programs show "é" and "€" right. Read: UTF-8 with or without the mark,
// line by line: a line that is valid UTF-8 is read as UTF-8, any other line
// as Windows-1252, the code page such lines come in from older programs, so
// one stray byte spoils no more than its own line.
namespace TextFileCodec {

// The text of a file's bytes: a UTF-8 byte-order mark is dropped, and each
// line is read by itself as decodeLine reads it (a byte neither encoding
// knows keeps its own code point here).
QString decode(const QByteArray& bytes);
// The text of one line's bytes (without its line end): UTF-8 when they are
// valid UTF-8, else Windows-1252. False when the bytes are no text: a NUL,
// or, in a line that is not UTF-8, one of the five bytes Windows-1252 leaves
// unassigned.
bool decodeLine(QByteArrayView bytes, QString& text);
// Windows-1252 exactly (0x80 is "€"; the five unassigned bytes keep their
// own code point, as browsers read them).
QString fromWindows1252(QByteArrayView bytes);

// The UTF-8 byte-order mark.
inline QByteArray utf8Bom() { return QByteArray("\xEF\xBB\xBF", 3); }

} // namespace TextFileCodec
