/*
 * Turns file bytes into text. A leading UTF-8 byte-order mark is cut off, then the rest is decoded
 * as strict UTF-8. On any decoding error the same bytes are read again byte by byte as
 * Windows-1252, where only the 32 bytes from 0x80 to 0x9F go through the table.
 */
#include "shell/TextFileCodec.h"

#include <QStringDecoder>

#include <array>

namespace TextFileCodec {

namespace {
// Windows-1252 from 0x80 to 0x9F; the rest of the page is Latin-1.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

QString fromWindows1252(QByteArrayView bytes)
{
    // Each byte yields exactly one UTF-16 unit, so the string is sized to the byte count and every
    // slot is filled by the loop.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        // Unsigned, so a high byte compares as 128 to 255 rather than as a negative char.
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

QString decode(const QByteArray& bytes)
{
    QByteArrayView body(bytes);
    const bool marked = body.startsWith(QByteArrayView("\xEF\xBB\xBF", 3));
    // The mark is removed before either decoding path sees it.
    if (marked) body = body.sliced(3);
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(body);
    if (!decoder.hasError()) return text;
    // A single bad sequence sends the whole body to Windows-1252, not only the bad bytes.
    return fromWindows1252(body);
}

} // namespace TextFileCodec
