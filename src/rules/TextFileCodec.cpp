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

// The line as UTF-8; false when it is not valid UTF-8.
bool fromUtf8(QByteArrayView bytes, QString& text)
{
    if (isAscii(bytes)) {
        text = QString::fromLatin1(bytes);
        return true;
    }
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

bool isUnassigned(unsigned char b)
{
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}
} // namespace

bool decodeLine(QByteArrayView bytes, QString& text)
{
    if (bytes.contains('\0')) return false;
    if (fromUtf8(bytes, text)) return true;
    for (const char c : bytes)
        if (isUnassigned(static_cast<unsigned char>(c))) return false;
    text = fromWindows1252(bytes);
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
