#pragma once

#include "platform/ReportPage.h"
#include "support/PdfText.h"

#include <QRegularExpression>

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
