/*
 * Builds ";"-separated lines: needsQuotes decides for each field, field() wraps a value in quotes
 * with its quotes doubled, and appendLine joins the fields and ends the line with CR LF.
 */
#include "shell/CsvWriter.h"

namespace CsvWriter {

namespace {
bool needsQuotes(const QString& value)
{
    // A null text is written as nothing, an empty one that is not null as "", so QString() gives
    // an empty field and QString("") gives "".
    if (value.isEmpty()) return !value.isNull();
    for (const QChar c : value) {
        if (c == u';' || c == u'"' || c == u'\r' || c == u'\n') return true;
    }
    return false;
}
} // namespace

QString field(const QString& value)
{
    if (!needsQuotes(value)) return value;
    QString quoted;
    quoted.reserve(value.size() + 2);
    quoted += u'"';
    for (const QChar c : value) {
        // Each quote is doubled: a"b is written as "a""b".
        if (c == u'"') quoted += u'"';
        quoted += c;
    }
    quoted += u'"';
    return quoted;
}

void appendLine(QString& out, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) out += u';';
        const QString& value = fields.at(i);
        if (needsQuotes(value)) out += field(value);
        else out += value;
    }
    out += QStringLiteral("\r\n");
}

} // namespace CsvWriter
