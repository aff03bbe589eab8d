#pragma once

#include <QSize>
#include <QtGlobal>

// What the eight boxes of the label window hold, read as numbers.
struct LabelSettings {
    double across = 0; // labels per page in the width
    double down = 0; // labels per page in the length
    // Millimetres.
    double marginLeft = 0;
    double marginRight = 0;
    double marginTop = 0;
    double marginBottom = 0;
    double gapHorizontal = 0;
    double gapVertical = 0;
};

// The layout of a sheet of address labels on a page, in twips from the
// top-left corner of the page (the paper, so that each label lands on the
// sheet's own label whatever the printer's margins). Counts are made whole
// (nearest, halves to even), the margins and the label sizes are whole
// twips, the gaps keep their fraction. A label has six line slots of
// RegelHoogte each. Label (row, column) starts at
//   x = left margin + (column - 1) * (EtiketBreedte + horizontal gap)
//   y = top margin + (row - 1) * (EtiketHoogte + vertical gap)
// both taken to the nearest whole twip, on every page alike; its slots lie
// whole line heights below that.
class LabelGeometry {
public:
    static constexpr double TwipsPerMillimetre = 1440.0 / 25.4;
    static constexpr int LineSlots = 6;

    LabelGeometry(const LabelSettings& settings, QSize pageTwips);

    // True when there is at least one label across and one down.
    static bool countsValid(double across, double down);
    // True when the counts are valid and a label is at least one twip wide
    // and high: only then are the positions below defined.
    bool fits() const { return m_fits; }
    // The page the layout was made for, in twips.
    QSize page() const { return m_page; }

    int across() const { return int(m_across); }
    int down() const { return int(m_down); }
    qint64 labelsPerPage() const { return qint64(m_across) * qint64(m_down); }

    int BeschikbaarBreedte() const { return int(m_availableWidth); }
    int BeschikbaarHoogte() const { return int(m_availableHeight); }
    int EtiketBreedte() const { return int(m_labelWidth); }
    int EtiketHoogte() const { return int(m_labelHeight); }
    int RegelHoogte() const { return int(m_lineHeight); }

    // Positions, columns, rows and slots counted from 1.
    int columnLeft(int column) const;
    int rowTop(int row) const;
    int slotTop(int row, int slot) const { return rowTop(row) + (slot - 1) * RegelHoogte(); }

    // Where the label with this 0-based number in the print goes.
    struct Place {
        int page; // from 0
        int row; // from 1
        int column; // from 1
    };
    Place place(qint64 index) const;

private:
    QSize m_page;
    double m_across;
    double m_down;
    double m_marginLeft;
    double m_marginTop;
    double m_gapHorizontal;
    double m_gapVertical;
    double m_availableWidth;
    double m_availableHeight;
    double m_labelWidth;
    double m_labelHeight;
    double m_lineHeight;
    bool m_fits;
};
