#pragma once

#include "platform/ReportPage.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// The text of a PDF file as pdftotext reads it (with -layout), one entry
// per page.
QStringList pdfPages(const QString& fileName);

// A word of a PDF page and its box, in points from the page's top-left
// corner, as pdftotext -bbox reads it.
struct PdfWord {
    QString text;
    QRectF box;
};

// The words of each page.
QVector<QVector<PdfWord>> pdfWords(const QString& fileName);

// Every pair of words of a page whose boxes overlap by more than a hair
// (a tenth of a point each way), as "page n: 'a' over 'b'".
QStringList overlappingWords(const QVector<QVector<PdfWord>>& pages);

// Every word of the PDF of a document that is not a word of the text item
// whose box holds it, or reaches out of that box (by more than a hair), as
// "page n: 'word' in name": empty when each text was painted where it was
// measured and no two texts ran together.
QStringList misplacedWords(const ReportDocument& document, const QVector<QVector<PdfWord>>& pages);
