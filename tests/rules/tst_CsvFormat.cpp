// Reading and writing ";"-separated records: quoting, line ends, line
// numbers, the faults of a quoted field, and the round trip of any text;
// the same records read from a file line by line.
#include "rules/CsvReader.h"
#include "rules/CsvWriter.h"
#include "rules/TextLineReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The records as "line:field|field|…", one entry per record.
QStringList readAll(const QString& text)
{
    QStringList records;
    CsvReader reader(text);
    // next fills record and returns false once the text is used up; record.line is the line the
    // record starts on, so a quoted line break makes the next record skip a number.
    CsvReader::Record record;
    while (reader.next(record)) records << QString::number(record.line) + u':' + record.fields.join(u'|');
    return records;
}
// The records of a file read line by line, as readAll gives them.
QStringList readFile(const QByteArray& bytes)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("regels.csv")));
    // A failed write or read returns a sentinel entry, so the comparison fails visibly instead of
    // reading a partial file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {QStringLiteral("<not written>")};
    file.close();
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("<not read>")};
    // The reader takes its lines from the file in chunks instead of from one whole string, and
    // must still give what readAll gives.
    TextLineReader lines(file);
    CsvReader reader(lines);
    QStringList records;
    CsvReader::Record record;
    while (reader.next(record)) records << QString::number(record.line) + u':' + record.fields.join(u'|');
    return records;
}

} // namespace

class tst_CsvFormat : public QObject {
    Q_OBJECT
private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("records");
        // CR LF, LF and a lone CR each end a record, and a final line end gives no extra empty
        // record.
        QTest::newRow("CR LF") << QStringLiteral("a;b\r\nc;d\r\n") << QStringList{"1:a|b", "2:c|d"};
        QTest::newRow("LF") << QStringLiteral("a;b\nc;d\n") << QStringList{"1:a|b", "2:c|d"};
        QTest::newRow("CR only") << QStringLiteral("a;b\rc;d\r") << QStringList{"1:a|b", "2:c|d"};
        QTest::newRow("no final line end") << QStringLiteral("a;b\r\nc;d") << QStringList{"1:a|b", "2:c|d"};
        QTest::newRow("empty fields kept") << QStringLiteral("a;;c;\r\n") << QStringList{"1:a||c|"};
        // A blank line between records is a record of one empty field and still counts as a line.
        QTest::newRow("empty line is one empty field") << QStringLiteral("a;b\r\n\r\nc;d") << QStringList{"1:a|b", "2:", "3:c|d"};
        QTest::newRow("nothing trimmed") << QStringLiteral(" a ; b ") << QStringList{"1: a | b "};
        QTest::newRow("quoted separator") << QStringLiteral("\"a;b\";c") << QStringList{"1:a;b|c"};
        QTest::newRow("doubled quote") << QStringLiteral("\"zei \"\"ja\"\"\";c") << QStringList{"1:zei \"ja\"|c"};
        QTest::newRow("quoted CR LF counts its line")
            << QStringLiteral("\"Dorpsstraat 1\r\nUtrecht\";x\r\nnext;y") << QStringList{"1:Dorpsstraat 1\r\nUtrecht|x", "3:next|y"};
        QTest::newRow("quoted lone CR and LF kept as written")
            << QStringLiteral("\"a\rb\nc\";x") << QStringList{"1:a\rb\nc|x"};
        // A quote opens quoting only at the start of a field; anywhere else it is an ordinary
        // character.
        QTest::newRow("quote inside a field is literal") << QStringLiteral("5\" disk;Jan \"de\" Boer") << QStringList{"1:5\" disk|Jan \"de\" Boer"};
        QTest::newRow("empty quoted field") << QStringLiteral("\"\";b") << QStringList{"1:|b"};
        QTest::newRow("quoted last field") << QStringLiteral("a;\"b\"\r\n") << QStringList{"1:a|b"};
        // A null text gives no records at all, not one empty record.
        QTest::newRow("empty text") << QString() << QStringList{};
    }
    void reads()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, records);
        QCOMPARE(readAll(text), records);
    }

    // A file gives the records its text gives, also where a line end falls
    // on the edge of what is read at once.
    void readsAFile_data()
    {
        // Every row of reads is repeated against a file, then rows placed at the 64 KB read edge
        // are added.
        reads_data();
        // The CR the last byte of the first 64 KB read, its LF the first of the next.
        const QString longLine(65533, u'x');
        QTest::newRow("CR LF across the read edge")
            << longLine + QStringLiteral(";a\r\nb;c") << QStringList {"1:" + longLine + "|a", "2:b|c"};
        // 65536 x's fill the first read exactly, so the lone CR is the first byte of the next read
        // and is followed by b, not LF.
        QTest::newRow("CR at the read edge")
            << QString(65536, u'x') + QStringLiteral("\rb;c") << QStringList {"1:" + QString(65536, u'x'), "2:b|c"};
        // A quote, 65533 x's and one more x again put the CR at byte 65536; inside quotes, the CR
        // LF pair split over two reads must stay in the field.
        QTest::newRow("quoted CR LF across the read edge") << QStringLiteral("\"") + longLine
                + QStringLiteral("x\r\nz\";a\r\n") << QStringList {"1:" + longLine + "x\r\nz|a"};
    }
    void readsAFile()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, records);
        QCOMPARE(readFile(text.toUtf8()), records);
        // The same bytes with a UTF-8 byte order mark in front, which shifts the read edge by
        // three bytes; the mark must not become part of the first field.
        QCOMPARE(readFile("\xEF\xBB\xBF" + text.toUtf8()), records);
    }

    void refusesBrokenQuotes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unclosed at the end") << QStringLiteral("a;b\r\nc;\"d;e\r\nf;g") << 2 << 1
                                             << QStringLiteral("aanhalingsteken niet gesloten");
        // A closing quote must be followed by a separator or a line end; field 0 shows that fields
        // are counted from zero.
        QTest::newRow("text after the closing quote") << QStringLiteral("a;b\n\"c\"d;e") << 2 << 0
                                                      << QStringLiteral("tekens na het sluitende aanhalingsteken");
    }
    void refusesBrokenQuotes()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(int, field);
        QFETCH(QString, reason);
        CsvReader reader(text);
        CsvReader::Record record;
        try {
            // Reads until the error is thrown; reaching the end without one fails the test.
            while (reader.next(record)) {
            }
            QFAIL("no error");
        } catch (const CsvReader::Error& error) {
            QCOMPARE(error.line(), line);
            QCOMPARE(error.field(), field);
            QCOMPARE(error.reason(), reason);
        }
    }

    void writesFields_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        // Only the separator, a quote, CR or LF cause quoting; other non-ASCII text is written as
        // is.
        QTest::newRow("plain stays as it is") << QStringLiteral("Café Zoë €") << QStringLiteral("Café Zoë €");
        QTest::newRow("separator") << QStringLiteral("De Vries; Zonen") << QStringLiteral("\"De Vries; Zonen\"");
        // Quotes inside a quoted field are doubled.
        QTest::newRow("quote") << QStringLiteral("5\" disk") << QStringLiteral("\"5\"\" disk\"");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("\"a\r\nb\"");
        QTest::newRow("LF") << QStringLiteral("a\nb") << QStringLiteral("\"a\nb\"");
        QTest::newRow("CR") << QStringLiteral("a\rb") << QStringLiteral("\"a\rb\"");
    }
    void writesFields()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QCOMPARE(CsvWriter::field(value.toUtf8()), written.toUtf8());
    }

    // A Null is written as nothing and an empty text as "": each reads back as itself.
    void nullAndEmptyTextStayApart()
    {
        // A null view writes nothing, while an empty non-null view writes two quotes, so the
        // reader can tell the two apart.
        QCOMPARE(CsvWriter::field(QByteArrayView()), QByteArray());
        QCOMPARE(CsvWriter::field(QByteArrayView("", 0)), QByteArray("\"\""));
        QByteArray bytes;
        CsvWriter::appendLine(bytes, {QString(), QStringLiteral(""), QStringLiteral("x")});
        // Fields are joined by ';' and every line ends in CR LF.
        QCOMPARE(bytes, QByteArray(";\"\";x\r\n"));
        const QString text = QString::fromUtf8(bytes);
        CsvReader reader(text);
        CsvReader::Record record;
        QVERIFY(reader.next(record));
        QCOMPARE(record.fields.size(), 3);
        // The unquoted empty field reads back as a null QString, and the quoted one as empty but
        // not null.
        QVERIFY(record.fields.at(0).isNull());
        QVERIFY(record.fields.at(1).isEmpty());
        QVERIFY(!record.fields.at(1).isNull());
    }

    // Whatever the fields hold, a written line reads back as the same fields.
    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("plain") << QStringList{"a", "b", "Café €"};
        QTest::newRow("every special character")
            << QStringList{"\"", "\"\"", ";", "a\r\nb", "\r", "\n", "\"begint\" met quote", "eindigt met \"", ""};
        QTest::newRow("quote and separator") << QStringList{"\";\"", "x"};
        QTest::newRow("blanks") << QStringList{" ", "  a  "};
    }
    void roundTrip()
    {
        QFETCH(QStringList, fields);
        QByteArray bytes;
        CsvWriter::appendLine(bytes, fields);
        // A second line proves the first line's end was consumed exactly, leaving no stray field
        // or record.
        CsvWriter::appendLine(bytes, {"volgende", "regel"});
        const QString text = QString::fromUtf8(bytes);
        CsvReader reader(text);
        CsvReader::Record record;
        QVERIFY(reader.next(record));
        QCOMPARE(record.fields, fields);
        QVERIFY(reader.next(record));
        QCOMPARE(record.fields, (QStringList{"volgende", "regel"}));
        QVERIFY(!reader.next(record));
    }
};

QTEST_GUILESS_MAIN(tst_CsvFormat)
#include "tst_CsvFormat.moc"
