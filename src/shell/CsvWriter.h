#pragma once

#include <QString>
#include <QStringList>

// Writes records of a ";"-separated text, each line ended by CR LF. A field
// that holds ";", a double quote, CR or LF is written between double quotes
// with its inner quotes doubled, so it reads back as it was; any other field
// is written as it stands. A null text is written as nothing and an empty
// text that is not null as "", so that a Null and an empty text each read
// back as themselves (see CsvReader).
namespace CsvWriter {

// The field as it is written.
QString field(const QString& value);
// Appends the fields as one line, with its CR LF.
void appendLine(QString& out, const QStringList& fields);

} // namespace CsvWriter
