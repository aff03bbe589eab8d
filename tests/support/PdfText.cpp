#include "support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <stdexcept>

namespace {

QByteArray pdftotext(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("pdftotext failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput();
}

} // namespace

QStringList pdfPages(const QString& fileName)
{
    QStringList pages =
        QString::fromUtf8(pdftotext({QStringLiteral("-layout"), fileName, QStringLiteral("-")})).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QVector<QVector<PdfWord>> pdfWords(const QString& fileName)
{
    QVector<QVector<PdfWord>> pages;
    QXmlStreamReader xml(pdftotext({QStringLiteral("-bbox"), fileName, QStringLiteral("-")}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("page")) {
            pages.append(QVector<PdfWord>());
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QXmlStreamAttributes a = xml.attributes();
            const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
            const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble());
            pages.last().append({xml.readElementText(), QRectF(topLeft, bottomRight)});
        }
    }
    if (xml.hasError()) throw std::runtime_error("pdftotext -bbox: " + xml.errorString().toStdString());
    return pages;
}

QStringList overlappingWords(const QVector<QVector<PdfWord>>& pages)
{
    constexpr qreal hair = 0.1;
    QStringList found;
    for (int p = 0; p < pages.size(); ++p) {
        const QVector<PdfWord>& words = pages.at(p);
        for (int i = 0; i < words.size(); ++i)
            for (int j = i + 1; j < words.size(); ++j) {
                const QRectF both = words.at(i).box.intersected(words.at(j).box);
                if (both.width() > hair && both.height() > hair)
                    found << QStringLiteral("page %1: '%2' over '%3'").arg(p + 1).arg(words.at(i).text, words.at(j).text);
            }
    }
    return found;
}

QStringList misplacedWords(const ReportDocument& document, const QVector<QVector<PdfWord>>& pages)
{
    constexpr qreal hair = 0.2;
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    auto points = [](const QRect& twips) {
        return QRectF(twips.x() / 20.0, twips.y() / 20.0, twips.width() / 20.0, twips.height() / 20.0);
    };
    QStringList found;
    for (int p = 0; p < pages.size(); ++p)
        for (const PdfWord& word : pages.at(p)) {
            const ReportItem* box = nullptr;
            if (p < document.pageCount())
                for (const ReportItem& item : document.pages.at(p).items)
                    if (item.kind == ReportItem::Text && points(item.rect).contains(word.box.center())) box = &item;
            const QString where = QStringLiteral("page %1: '%2' in %3").arg(p + 1).arg(word.text, box ? box->controlName : "no box");
            if (!box || !box->text().split(blanks).contains(word.text)) {
                found << where;
                continue;
            }
            const QRectF inside = points(box->rect);
            if (word.box.left() < inside.left() - hair || word.box.right() > inside.right() + hair) found << where;
        }
    return found;
}
