#pragma once

#include "platform/ReportLayout.h"
#include "platform/ReportPage.h"
#include "support/PdfText.h"

#include <QHash>
#include <QRegularExpression>

#include <map>
#include <tuple>

// Every word of the PDF of a document that is not a word of the text item
// whose box holds it, or that reaches out of that box (by more than a hair),
// as "page n: 'word' in name": empty when each text was painted where it was
// measured and no two texts ran together. Header only: the tests of the
// report engine include it, the rest of the test support needs no widgets.
inline QStringList misplacedWords(const ReportDocument& document, const QVector<PdfWord>& words)
{
    constexpr qreal hair = 0.2;
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    auto points = [](const QRect& twips) {
        return QRectF(twips.x() / 20.0, twips.y() / 20.0, twips.width() / 20.0, twips.height() / 20.0);
    };
    QStringList found;
    for (const PdfWord& word : words) {
        const ReportItem* box = nullptr;
        if (word.page >= 1 && word.page <= document.pageCount())
            for (const ReportItem& item : document.pages.at(word.page - 1).items)
                if (item.kind == ReportItem::Text && points(item.rect).contains(word.box.center())) box = &item;
        const QString where = QStringLiteral("page %1: '%2' in %3")
                                  .arg(word.page)
                                  .arg(word.text, box ? box->controlName : QStringLiteral("no box"));
        if (!box || !box->text().split(blanks).contains(word.text)) {
            found << where;
            continue;
        }
        const QRectF inside = points(box->rect);
        if (word.box.left() < inside.left() - hair || word.box.right() > inside.right() + hair) found << where;
    }
    return found;
}

// The words of the PDF whose centres lie in the box of the item on page
// (counted from 1).
inline QVector<PdfWord> wordsIn(const ReportItem& item, int page, const QVector<PdfWord>& words)
{
    const QRectF box(item.rect.x() / 20.0, item.rect.y() / 20.0, item.rect.width() / 20.0, item.rect.height() / 20.0);
    QVector<PdfWord> found;
    for (const PdfWord& word : words)
        if (word.page == page && box.contains(word.box.center())) found.append(word);
    return found;
}

// What the PDF shows in the item's box, its words joined without blanks.
inline QString printedIn(const ReportItem& item, int page, const QVector<PdfWord>& words)
{
    QString joined;
    for (const PdfWord& word : wordsIn(item, page, words)) joined += word.text;
    return joined;
}

// Every row of the section whose texts the PDF does not print on one
// baseline, as "page n: a b c". A row is the texts of the section's
// controls laid out at the same top in one font; the k-th text of each
// control on a page belongs to the k-th time the section was placed there.
// The baseline of a text is read from the bottom of the words of its first
// line (words of one font and size reach equally far below it).
inline QStringList rowsOffTheirBaseline(
    const ReportLayout& layout, const QString& section, const ReportDocument& document, const QVector<PdfWord>& words)
{
    QHash<QString, const ReportControl*> controls;
    for (const ReportSection& s : layout.Sections())
        if (s.Name == section)
            for (const ReportControl& c : s.Controls)
                if (c.hasText()) controls.insert(c.Name, &c);
    QStringList found;
    for (int p = 0; p < document.pageCount(); ++p) {
        // (top, family, size, time placed) -> (name, baseline)
        std::map<std::tuple<int, QString, int, int>, QVector<QPair<QString, qreal>>> rows;
        QHash<QString, int> placed;
        for (const ReportItem& item : document.pages.at(p).items) {
            const ReportControl* c = controls.value(item.controlName);
            if (!c || item.kind != ReportItem::Text) continue;
            const int time = placed[item.controlName]++;
            const QVector<PdfWord> in = wordsIn(item, p + 1, words);
            if (in.isEmpty()) continue;
            qreal baseline = in.first().box.bottom();
            for (const PdfWord& w : in) baseline = qMin(baseline, w.box.bottom());
            rows[{c->rect.top(), item.font.family(), item.font.pixelSize(), time}].append({item.controlName, baseline});
        }
        for (const auto& [key, texts] : rows) {
            qreal low = texts.first().second, high = low;
            QStringList names;
            for (const auto& [name, baseline] : texts) {
                low = qMin(low, baseline);
                high = qMax(high, baseline);
                names << name;
            }
            if (high - low > 0.5) found << QStringLiteral("page %1: %2").arg(p + 1).arg(names.join(QLatin1Char(' ')));
        }
    }
    return found;
}

// Every word of the PDF that reaches out of the paper, as "page n: 'word'".
inline QStringList wordsOffThePaper(const ReportDocument& document, const QVector<PdfWord>& words)
{
    const QRectF paper(0, 0, document.paper.width() / 20.0, document.paper.height() / 20.0);
    QStringList found;
    for (const PdfWord& word : words)
        if (!paper.adjusted(-0.1, -0.1, 0.1, 0.1).contains(word.box))
            found << QStringLiteral("page %1: '%2'").arg(word.page).arg(word.text);
    return found;
}
