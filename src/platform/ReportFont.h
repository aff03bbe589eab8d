#pragma once

#include <QFont>
#include <QString>

// A font of a report control: a face, a size in points and a style. Reports
// measure and paint fonts in twips (a point is 20 twips), so preview,
// printer and PDF lay text out alike.
struct ReportFont {
    QString family = QStringLiteral("Arial");
    double pointSize = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const ReportFont&, const ReportFont&) = default;

    // The font sized in twips (its pixel size is the size in twips), for a
    // painter whose unit is the twip.
    QFont toTwipsFont() const
    {
        QFont font(family);
        font.setPixelSize(qMax(1, int(pointSize * 20.0 + 0.5)));
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(false);
        return font;
    }
};
