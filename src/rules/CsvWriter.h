#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Writes records of a ";"-separated text in UTF-8, each line ended by CR LF.
// A field that holds ";", a double quote, CR or LF is written between double
// quotes with its inner quotes doubled, so it reads back as it was; any
// other field is written as it stands. A null field is written as nothing
// and an empty text that is not null as "", so that a Null and an empty text
// each read back as themselves (see CsvReader).
namespace CsvWriter {

// The field as it is written.
QByteArray field(QByteArrayView utf8);
// Appends a field of the line being written; every field but the first of a
// line is preceded by ";".
void appendField(QByteArray& out, QByteArrayView utf8, bool firstOfLine);
// Ends the line being written.
void endLine(QByteArray& out);
// Appends the fields as one line, with its CR LF.
void appendLine(QByteArray& out, const QStringList& fields);

} // namespace CsvWriter
