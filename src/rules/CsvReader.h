#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <exception>
#include <functional>

class TextLineReader;

// Reads the records of a ";"-separated text, one at a time. A record ends at
// a line end (CR LF, LF or CR). A field that starts with a double quote is
// quoted: it runs to the next lone double quote, may hold ";" and line ends,
// and writes a double quote as two; a double quote anywhere else in a field
// is an ordinary character. Nothing is trimmed. An empty field reads as a
// null text, a quoted empty field ("") as an empty text that is not null, so
// a reader can tell "nothing" from "an empty text" (CsvWriter writes them so).
// A record, with the line ends inside its quoted fields, holds at most
// TextLineReader::MaxLineBytes characters.
class CsvReader {
public:
    struct Record {
        int line = 0; // the file line the record starts on, from 1
        QStringList fields;
    };

    // A record that cannot be read: the line it starts on, the field (from 0,
    // or -1 for the record as a whole) and why.
    class Error : public std::exception {
    public:
        Error(int line, int field, QString reason)
            : m_line(line)
            , m_field(field)
            , m_reason(std::move(reason))
        {
        }
        int line() const { return m_line; }
        int field() const { return m_field; }
        const QString& reason() const { return m_reason; }
        const char* what() const noexcept override { return "CsvReader::Error"; }

    private:
        int m_line;
        int m_field;
        QString m_reason;
    };

    static constexpr QChar Separator = u';';

    // Reads from the text, which must outlive the reader.
    explicit CsvReader(QStringView text);
    // Reads the lines of a file as they come, which must outlive the reader;
    // its errors (TextLineReader::Error) pass through next().
    explicit CsvReader(TextLineReader& lines);

    // The next record; false at the end of the text. An empty line is a
    // record of one empty field. Raises Error for a quoted field that is not
    // closed, or that has other characters after its closing quote.
    bool next(Record& record);

private:
    // Makes the next line the current one; false at the end.
    bool nextLine();

    // Gives the next line and its line end; false at the end.
    std::function<bool(QString&, QString&)> m_lines;
    QString m_current;
    QString m_currentEnd;
    qsizetype m_pos = 0;
    int m_line = 0;
};
