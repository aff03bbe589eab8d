#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// The text of a PDF file as pdftotext reads it (with -layout), one entry
// per page.
QStringList pdfPages(const QString& fileName);

// A word of a PDF page with its box in points from the paper's top-left
// corner, as pdftotext -bbox reads it (the box's top is the font's ascent
// above the baseline).
struct PdfWord {
    int page = 0; // from 1
    QString text;
    QRectF box;
};
QVector<PdfWord> pdfWords(const QString& fileName);

// Every pair of words of one page whose boxes overlap by more than a hair
// (a tenth of a point each way), as "page n: 'a' over 'b'".
QStringList overlappingWords(const QVector<PdfWord>& words);
