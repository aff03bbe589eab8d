#pragma once

#include <QString>

// The schema file of "db.daa", built into the program.
namespace SchemaFile {
QString text();
// Makes a new database file from the schema (tables, the settings row and
// the current VAT rate pair). Raises AppError when the file exists already
// or cannot be written.
void createDatabase(const QString& path, const QString& schemaText = text());
// The schema's statement that begins with the text ("CREATE INDEX Name "),
// for the schema upgrade; empty when there is none.
QString statementStartingWith(const QString& start);
}
