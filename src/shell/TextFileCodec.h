#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The encodings of the text files the program writes and reads (the CSV
// export and import). Written: UTF-8 with a byte-order mark, so spreadsheet
// programs show "é" and "€" right. Read: UTF-8 with or without the mark; a
// file that is not valid UTF-8 is read as Windows-1252, the code page such
// files come in from older programs.
namespace TextFileCodec {

// The text of a file's bytes: a UTF-8 byte-order mark is dropped.
QString decode(const QByteArray& bytes);
// Windows-1252 exactly (0x80 is "€"; the five unassigned bytes keep their
// own code point, as browsers read them).
QString fromWindows1252(QByteArrayView bytes);

// The UTF-8 byte-order mark.
inline QByteArray utf8Bom() { return QByteArray("\xEF\xBB\xBF", 3); }

} // namespace TextFileCodec
