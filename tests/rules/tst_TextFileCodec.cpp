// The encodings of the CSV files: UTF-8 with or without its mark, and
// Windows-1252 for a line that is not valid UTF-8; bytes that are no text;
// a file read line by line is one encoding or the other, never both.
#include "rules/TextFileCodec.h"
#include "rules/TextLineReader.h"

#include <QBuffer>
#include <QtTest>

Q_DECLARE_METATYPE(TextFileCodec::LineEncoding)

class tst_TextFileCodec : public QObject {
    Q_OBJECT
private slots:
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The three leading bytes are the UTF-8 mark; the next row has the same bytes without it
        // and expects the same text, so the mark never reaches the result.
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF" "Caf\xC3\xA9;\xE2\x82\xAC 5") << QStringLiteral("Café;€ 5");
        QTest::newRow("UTF-8 without mark") << QByteArray("Caf\xC3\xA9;\xE2\x82\xAC 5") << QStringLiteral("Café;€ 5");
        // Bytes such as \xE9 and \x80 cannot be UTF-8 here, so the line is read as Windows-1252
        // and the expected text shows which letters and signs they give.
        QTest::newRow("Windows-1252") << QByteArray("Caf\xE9;\x80 5;\x93q\x94") << QStringLiteral("Café;€ 5;“q”");
        // A mark does not fix the encoding: a later byte that breaks UTF-8 still turns the line to
        // Windows-1252, and the mark is dropped either way.
        QTest::newRow("Windows-1252 after a mark") << QByteArray("\xEF\xBB\xBF" "Caf\xE9") << QStringLiteral("Café");
        QTest::newRow("ASCII") << QByteArray("a;b\r\n") << QStringLiteral("a;b\r\n");
        // A mark with nothing after it decodes to empty text.
        QTest::newRow("only a mark") << QByteArray("\xEF\xBB\xBF") << QString();
        // The lead byte \xC3 has no continuation before the input ends, so the line is not UTF-8
        // and each byte becomes its own Windows-1252 character.
        QTest::newRow("truncated UTF-8 sequence is not UTF-8") << QByteArray("a\xC3") << QStringLiteral("aÃ");
        // decode judges each line on its own: the first and last lines are UTF-8, the second
        // Windows-1252, and the line ends (\r\n, \n, a lone \r) and the empty line come through
        // unchanged.
        QTest::newRow("each line in its own encoding")
            << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC\r\nCaf\xE9 \x80\n\nZo\xC3\xAB\r")
            << QStringLiteral("Café €\r\nCafé €\n\nZoë\r");
    }
    void decodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(TextFileCodec::decode(bytes), text);
    }

    // Each row gives a line's bytes, whether decodeLine accepts it as text, the text it yields and
    // the encoding it reports.
    void decodesALine_data()
    {
        using E = TextFileCodec::LineEncoding;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("isText");
        QTest::addColumn<QString>("text");
        QTest::addColumn<E>("encoding");
        QTest::newRow("ASCII") << QByteArray("a;b") << true << QStringLiteral("a;b") << E::Ascii;
        QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC") << true << QStringLiteral("Café €")
                               << E::Utf8;
        QTest::newRow("Windows-1252") << QByteArray("Caf\xE9 \x80") << true << QStringLiteral("Café €")
                                      << E::Windows1252;
        // 0x81 alone is refused further down, but here it is a continuation byte inside a valid
        // UTF-8 pair, so the line is text.
        QTest::newRow("UTF-8 holding a byte 0x81") << QByteArray("\xC3\x81") << true << QStringLiteral("Á") << E::Utf8;
        // Valid UTF-8 plus a byte that breaks it is reported as Mixed, and the whole line is then
        // decoded as Windows-1252, so the valid pair turns into two characters.
        QTest::newRow("UTF-8 with a stray byte") << QByteArray("Caf\xC3\xA9 \xE9") << true << QStringLiteral("CafÃ© é")
                                                 << E::Mixed;
        // A sequence cut short counts as no UTF-8 at all, so unlike the row above this line is
        // Windows-1252, not Mixed.
        QTest::newRow("a truncated sequence is no UTF-8")
            << QByteArray("\xE2\x82 \xE9") << true << QStringLiteral("â‚ é") << E::Windows1252;
        QTest::newRow("empty") << QByteArray() << true << QString() << E::Ascii;
        // The length 3 keeps the bytes after the NUL; a NUL anywhere makes the line no text.
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << false << QString() << E::Ascii;
        for (const char b : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
            QTest::addRow("unassigned byte %02X", unsigned(static_cast<unsigned char>(b)))
                << QByteArray("x") + b << false << QString() << E::Ascii;
    }
    // decodeLine is called twice, without and with the encoding out-parameter, and both calls must
    // give the same verdict.
    void decodesALine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, isText);
        QFETCH(QString, text);
        QFETCH(TextFileCodec::LineEncoding, encoding);
        QString decoded;
        QCOMPARE(TextFileCodec::decodeLine(bytes, decoded), isText);
        if (isText) QCOMPARE(decoded, text);
        TextFileCodec::LineEncoding read = TextFileCodec::LineEncoding::Ascii;
        QCOMPARE(TextFileCodec::decodeLine(bytes, decoded, &read), isText);
        // Only lines accepted as text have their reported encoding compared.
        if (isText) QCOMPARE(read, encoding);
    }

    // A file read line by line is UTF-8 (with or without its mark) or
    // Windows-1252: one that holds UTF-8 beyond ASCII and also a line that is
    // not UTF-8 is refused, naming the first line that is not UTF-8, in
    // whichever order the two come.
    void aFileIsOneEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("refusedLine"); // 0: read to its end
        // Lines come back without their line ends; three of the accepted files yield these same
        // three lines.
        const QStringList cafe {"Café €", "plain", "Zoë"};
        QTest::newRow("Windows-1252") << QByteArray("Caf\xE9 \x80\r\nplain\r\nZo\xEB") << cafe << 0;
        QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC\r\nplain\r\nZo\xC3\xAB") << cafe << 0;
        QTest::newRow("UTF-8 with its mark")
            << QByteArray("\xEF\xBB\xBF" "Caf\xC3\xA9 \xE2\x82\xAC\nplain\nZo\xC3\xAB\n") << cafe << 0;
        QTest::newRow("ASCII only") << QByteArray("a\r\nb\r\n") << QStringList {"a", "b"} << 0;
        QTest::newRow("a stray byte after UTF-8")
            << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC\r\nplain\r\nCaf\xE9\r\nZo\xC3\xAB\r\n") << QStringList() << 3;
        QTest::newRow("a stray byte before UTF-8")
            << QByteArray("plain\r\nCaf\xE9\r\nmore\r\nZo\xEB\r\nZo\xC3\xAB\r\n") << QStringList() << 2;
        QTest::newRow("a mark and a stray byte") << QByteArray("\xEF\xBB\xBF" "plain\nCaf\xE9\n") << QStringList() << 2;
        // A Mixed line holds both encodings, so the file is refused at that same line.
        QTest::newRow("UTF-8 and a stray byte in one line")
            << QByteArray("plain\nCaf\xC3\xA9 \xE9\nmore\n") << QStringList() << 2;
        // Windows-1252 that holds no sequence UTF-8 would write.
        QTest::newRow("Windows-1252 letters and signs")
            << QByteArray("\xC9\xE9\xEB\xFC \x80 \x93q\x94 \xC3O\r\n") << QStringList {"Ééëü € “q” ÃO"} << 0;
    }
    void aFileIsOneEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(int, refusedLine);
        // QBuffer reads the fetched array in place, so bytes must stay alive while the reader
        // runs.
        QBuffer file(&bytes);
        QVERIFY(file.open(QIODevice::ReadOnly));
        TextLineReader reader(file);
        QStringList read;
        QString text;
        QString lineEnd;
        try {
            while (reader.next(text, lineEnd)) read << text;
            // Reading to the end without an exception is right only for rows that expect no
            // refusal.
            QCOMPARE(refusedLine, 0);
            QCOMPARE(read, lines);
        } catch (const TextLineReader::Error& error) {
            // Line numbers in the error count from 1, as in the rows.
            QCOMPARE(error.kind(), TextLineReader::Error::MixedEncodings);
            QCOMPARE(error.line(), refusedLine);
        }
    }

    // The whole upper half of the code page, against its published table.
    void windows1252Table()
    {
        // Expected code points for bytes 0x80 to 0x9F, indexed by byte minus 0x80.
        const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
        QByteArray bytes;
        for (int b = 0x80; b <= 0xFF; ++b) bytes.append(char(b));
        const QString text = TextFileCodec::fromWindows1252(bytes);
        // One UTF-16 unit per byte: 128 bytes must give 128 characters, none dropped or doubled.
        QCOMPARE(text.size(), 128);
        for (int b = 0x80; b <= 0xFF; ++b) {
            // From 0xA0 up, a byte's code point is its own value, e.g. 0xE9 gives U+00E9; below
            // that the table gives it, e.g. 0x80 gives high[0].
            const char16_t expected = b < 0xA0 ? high[b - 0x80] : char16_t(b);
            QCOMPARE(text.at(b - 0x80).unicode(), expected);
        }
    }
};

// No widgets are built here, so a QCoreApplication-based main is enough.
QTEST_GUILESS_MAIN(tst_TextFileCodec)
#include "tst_TextFileCodec.moc"
