/*
 * Turns the label window's numbers into whole-twip positions on the page. The constructor rounds
 * the counts and margins and derives the room between the margins, the label size and the line
 * height from them once. The position methods then only add multiples of those stored values.
 * fits() must be true before place() is used, since place() divides by the number of labels per
 * page.
 */
#include "catalogue/LabelGeometry.h"

#include "platform/Regional.h"

#include <cmath>

namespace {

double whole(double value)
{
    return Regional::roundHalfEven(value);
}

double twips(double millimetres)
{
    return millimetres * LabelGeometry::TwipsPerMillimetre;
}

} // namespace

// Example: a 10 mm margin is 566.93 twips and is stored as 567. Three labels across 10772 twips
// with no gap are 3590.67 twips each, stored as 3591.
LabelGeometry::LabelGeometry(const LabelSettings& settings, QSize pageTwips)
    : m_page(pageTwips)
    , m_across(whole(settings.across))
    , m_down(whole(settings.down))
    , m_marginLeft(whole(twips(settings.marginLeft)))
    , m_marginTop(whole(twips(settings.marginTop)))
    , m_gapHorizontal(twips(settings.gapHorizontal))
    , m_gapVertical(twips(settings.gapVertical))
{
    const double marginRight = whole(twips(settings.marginRight));
    const double marginBottom = whole(twips(settings.marginBottom));
    m_availableWidth = whole(pageTwips.width() - m_marginLeft - marginRight);
    m_availableHeight = whole(pageTwips.height() - m_marginTop - marginBottom);
    m_labelWidth = whole((m_availableWidth - m_gapHorizontal * (m_across - 1)) / m_across);
    m_labelHeight = whole((m_availableHeight - m_gapVertical * (m_down - 1)) / m_down);
    m_lineHeight = whole(m_labelHeight / LineSlots);
    // A label at least one twip in each direction can only be that on the
    // page: every value above is then bounded by the page's size.
    m_fits = countsValid(m_across, m_down) && std::isfinite(m_labelWidth) && std::isfinite(m_labelHeight)
        && m_labelWidth >= 1 && m_labelHeight >= 1;
}

bool LabelGeometry::countsValid(double across, double down)
{
    return whole(across) >= 1 && whole(down) >= 1;
}

int LabelGeometry::columnLeft(int column) const
{
    return int(whole(m_marginLeft + (column - 1) * (m_labelWidth + m_gapHorizontal)));
}

int LabelGeometry::rowTop(int row) const
{
    return int(whole(m_marginTop + (row - 1) * (m_labelHeight + m_gapVertical)));
}

// Labels fill a page row by row. With 3 across and 7 down, index 25 is on page 1 (counted from 0)
// at position 4 on that page, so row 2, column 2.
LabelGeometry::Place LabelGeometry::place(qint64 index) const
{
    const qint64 perPage = labelsPerPage();
    const qint64 onPage = index % perPage;
    const qint64 across = qint64(m_across);
    return Place {int(index / perPage), int(onPage / across) + 1, int(onPage % across) + 1};
}
