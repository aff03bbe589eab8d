#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// The page model: what a report looks like once paginated, in twips from
// the top-left corner of the paper. The same model feeds the preview, the
// printer and PDF output.
struct ReportTextLine {
    QString text;
    QPointF baseline; // start of the line's baseline
};

struct ReportItem {
    enum Kind { Text, Line, Rectangle, RoundedRectangle, Image };

    Kind kind = Text;
    QRect rect;           // the control's box on the page (for a line: its two corners)
    QString controlName;  // the control it came from
    // Text: whole lines that fit the box.
    QFont font;
    QVector<ReportTextLine> lines;
    qreal ascent = 0;     // of the font, twips
    qreal lineHeight = 0; // distance between baselines, twips
    qreal textRoom = 0; // the width the lines were wrapped in, twips
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor color = Qt::black;   // text or border colour
    QColor fill;                // invalid: transparent
    int penWidth = 15;          // twips
    QImage picture;
    QRect pictureRect;          // where the picture is drawn (zoomed, stretched or clipped)
    // Painted with this clip (invalid: none): a text's box, a picture's box,
    // or a box cut off at the page's foot.
    QRect clip;

    // The text of all lines, joined by "\n" (for checks and tests).
    QString text() const
    {
        QString joined;
        for (int i = 0; i < lines.size(); ++i) {
            if (i) joined += QLatin1Char('\n');
            joined += lines.at(i).text;
        }
        return joined;
    }
};

struct ReportPage {
    int number = 0; // 1-based
    QVector<ReportItem> items;
};

struct ReportDocument {
    QString caption;
    QSize paper; // twips
    QVector<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
};

// A paper size in twips.
namespace ReportPaper {
inline QSize a4() { return QSize(11906, 16838); }
} // namespace ReportPaper
