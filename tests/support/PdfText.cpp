/*
 * Runs pdftotext and parses its output into page texts or positioned words. overlappingWords works
 * on pdfWords' result. runPdfToText throws std::runtime_error on any failure, so callers get
 * either text or an exception.
 */
#include "support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>

#include <stdexcept>

namespace {

QByteArray runPdfToText(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    // Waits up to 60 seconds; a timeout, crash or non-zero exit code throws with the tool's error
    // output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("pdftotext failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput();
}

QString unescape(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // The ampersand goes last, so "&amp;lt;" becomes "&lt;" and not "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

QStringList pdfPages(const QString& fileName)
{
    // "-" sends the text to standard output, and form feeds split it into pages.
    QStringList pages = QString::fromUtf8(runPdfToText({QStringLiteral("-layout"), fileName, QStringLiteral("-")}))
                            .split(QLatin1Char('\f'));
    // A form feed after the last page leaves an empty last piece, which is dropped.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QVector<PdfWord> pdfWords(const QString& fileName)
{
    const QString html = QString::fromUtf8(runPdfToText({QStringLiteral("-bbox"), fileName, QStringLiteral("-")}));
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page\b|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QVector<PdfWord> words;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            // The count starts at 0, so words after the first page tag are on page 1.
            ++page;
            continue;
        }
        const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
        const double x1 = m.captured(3).toDouble(), y1 = m.captured(4).toDouble();
        words.append({page, unescape(m.captured(5)), QRectF(QPointF(x0, y0), QPointF(x1, y1))});
    }
    return words;
}

QStringList overlappingWords(const QVector<PdfWord>& words)
{
    // Both sides of the overlap must pass the hair: boxes spanning x 0 to 10 and 9.95 to 20
    // overlap only 0.05 wide, so they are not reported.
    constexpr qreal hair = 0.1;
    QStringList found;
    // Starting j after i compares each pair once, with earlier words named first.
    for (int i = 0; i < words.size(); ++i)
        for (int j = i + 1; j < words.size(); ++j) {
            if (words.at(i).page != words.at(j).page) continue;
            const QRectF both = words.at(i).box.intersected(words.at(j).box);
            if (both.width() > hair && both.height() > hair)
                found << QStringLiteral("page %1: '%2' over '%3'").arg(words.at(i).page).arg(words.at(i).text, words.at(j).text);
        }
    return found;
}
