/*
 * Builds ";"-separated lines in UTF-8. appendLine maps each QString onto appendField, which
 * decides whether to quote by the field's bytes; a null field and an empty field differ only in
 * whether their view is null.
 */
#include "rules/CsvWriter.h"

namespace CsvWriter {

namespace {
bool needsQuotes(QByteArrayView value)
{
    // A non-null empty view is written as "", and a null view is written as nothing.
    if (value.isEmpty()) return !value.isNull();
    for (const char c : value) {
        if (c == ';' || c == '"' || c == '\r' || c == '\n') return true;
    }
    return false;
}
} // namespace

void appendField(QByteArray& out, QByteArrayView utf8, bool firstOfLine)
{
    if (!firstOfLine) out += ';';
    if (!needsQuotes(utf8)) {
        out += utf8;
        return;
    }
    out += '"';
    for (const char c : utf8) {
        // Inner quotes are doubled: a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

QByteArray field(QByteArrayView utf8)
{
    QByteArray written;
    appendField(written, utf8, true);
    return written;
}

void endLine(QByteArray& out)
{
    out += "\r\n";
}

void appendLine(QByteArray& out, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString& value = fields.at(i);
        const bool first = i == 0;
        // A null QString becomes a null view and an empty one a non-null empty view, which keeps
        // the Null-versus-empty distinction needlessQuotes relies on.
        if (value.isNull()) appendField(out, QByteArrayView(), first);
        else if (value.isEmpty()) appendField(out, QByteArrayView("", 0), first);
        else appendField(out, value.toUtf8(), first);
    }
    endLine(out);
}

} // namespace CsvWriter
