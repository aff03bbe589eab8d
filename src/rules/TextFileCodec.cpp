#include "rules/TextFileCodec.h"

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
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

namespace {
bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The line as UTF-8; false when it is not valid UTF-8. `ascii`, when
// given, tells whether it held nothing beyond ASCII.
bool fromUtf8(QByteArrayView bytes, QString& text, bool* ascii = nullptr)
{
    const bool plain = isAscii(bytes);
    if (ascii) *ascii = plain;
    if (plain) {
        text = QString::fromLatin1(bytes);
        return true;
    }
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

// Whether the bytes hold a well-formed UTF-8 sequence of two to four bytes
// (a character from U+0080 up).
bool holdsUtf8Sequence(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = p[i];
        int more = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            if (b == 0xE0) low = 0xA0; // no overlong form
            if (b == 0xED) high = 0x9F; // no surrogate
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F; // nothing past U+10FFFF
        } else {
            continue;
        }
        if (i + more >= n) continue;
        bool wellFormed = p[i + 1] >= low && p[i + 1] <= high;
        for (int k = 2; wellFormed && k <= more; ++k) wellFormed = p[i + k] >= 0x80 && p[i + k] <= 0xBF;
        if (wellFormed) return true;
    }
    return false;
}

bool isUnassigned(unsigned char b)
{
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}
} // namespace

bool decodeLine(QByteArrayView bytes, QString& text, LineEncoding* encoding)
{
    if (bytes.contains('\0')) return false;
    bool ascii = false;
    if (fromUtf8(bytes, text, &ascii)) {
        if (encoding) *encoding = ascii ? LineEncoding::Ascii : LineEncoding::Utf8;
        return true;
    }
    for (const char c : bytes)
        if (isUnassigned(static_cast<unsigned char>(c))) return false;
    text = fromWindows1252(bytes);
    if (encoding) *encoding = holdsUtf8Sequence(bytes) ? LineEncoding::Mixed : LineEncoding::Windows1252;
    return true;
}

QString decode(const QByteArray& bytes)
{
    QByteArrayView body(bytes);
    if (body.startsWith(QByteArrayView("\xEF\xBB\xBF", 3))) body = body.sliced(3);
    QString text;
    text.reserve(body.size());
    QString line;
    qsizetype from = 0;
    while (from < body.size()) {
        qsizetype end = from;
        while (end < body.size() && body[end] != '\r' && body[end] != '\n') ++end;
        const QByteArrayView bytesOfLine = body.sliced(from, end - from);
        text += fromUtf8(bytesOfLine, line) ? line : fromWindows1252(bytesOfLine);
        // Line ends (and the empty lines between them) as they stand.
        qsizetype next = end;
        while (next < body.size() && (body[next] == '\r' || body[next] == '\n')) text += QChar(body[next++]);
        from = next;
    }
    return text;
}

} // namespace TextFileCodec
