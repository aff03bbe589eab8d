// The encodings of the CSV files: UTF-8 with or without its mark, and
// Windows-1252 for a line that is not valid UTF-8; bytes that are no text.
#include "rules/TextFileCodec.h"

#include <QtTest>

class tst_TextFileCodec : public QObject {
    Q_OBJECT
private slots:
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF" "Caf\xC3\xA9;\xE2\x82\xAC 5") << QStringLiteral("Café;€ 5");
        QTest::newRow("UTF-8 without mark") << QByteArray("Caf\xC3\xA9;\xE2\x82\xAC 5") << QStringLiteral("Café;€ 5");
        QTest::newRow("Windows-1252") << QByteArray("Caf\xE9;\x80 5;\x93q\x94") << QStringLiteral("Café;€ 5;“q”");
        QTest::newRow("Windows-1252 after a mark") << QByteArray("\xEF\xBB\xBF" "Caf\xE9") << QStringLiteral("Café");
        QTest::newRow("ASCII") << QByteArray("a;b\r\n") << QStringLiteral("a;b\r\n");
        QTest::newRow("only a mark") << QByteArray("\xEF\xBB\xBF") << QString();
        QTest::newRow("truncated UTF-8 sequence is not UTF-8") << QByteArray("a\xC3") << QStringLiteral("aÃ");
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

    void decodesALine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("isText");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("a;b") << true << QStringLiteral("a;b");
        QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC") << true << QStringLiteral("Café €");
        QTest::newRow("Windows-1252") << QByteArray("Caf\xE9 \x80") << true << QStringLiteral("Café €");
        QTest::newRow("UTF-8 holding a byte 0x81") << QByteArray("\xC3\x81") << true << QStringLiteral("Á");
        QTest::newRow("empty") << QByteArray() << true << QString();
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << false << QString();
        for (const char b : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
            QTest::addRow("unassigned byte %02X", unsigned(static_cast<unsigned char>(b)))
                << QByteArray("x") + b << false << QString();
    }
    void decodesALine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, isText);
        QFETCH(QString, text);
        QString decoded;
        QCOMPARE(TextFileCodec::decodeLine(bytes, decoded), isText);
        if (isText) QCOMPARE(decoded, text);
    }

    // The whole upper half of the code page, against its published table.
    void windows1252Table()
    {
        const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
        QByteArray bytes;
        for (int b = 0x80; b <= 0xFF; ++b) bytes.append(char(b));
        const QString text = TextFileCodec::fromWindows1252(bytes);
        QCOMPARE(text.size(), 128);
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char16_t expected = b < 0xA0 ? high[b - 0x80] : char16_t(b);
            QCOMPARE(text.at(b - 0x80).unicode(), expected);
        }
    }
};

QTEST_GUILESS_MAIN(tst_TextFileCodec)
#include "tst_TextFileCodec.moc"
