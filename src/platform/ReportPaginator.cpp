#include "platform/ReportPaginator.h"

#include "platform/AppError.h"
#include "platform/Currency.h"
#include "platform/Regional.h"
#include "platform/ReportBorder.h"
#include "platform/ReportFormat.h"
#include "platform/ReportGrowth.h"
#include "platform/ReportLayout.h"
#include "platform/ReportSectionCut.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

using ReportGrowth::GrowthPlan;
using ReportGrowth::makeGrowthPlan;
using ReportGrowth::wrap;
using ReportGrowth::WrappedLine;
using ReportSectionCut::moveItem;

namespace {

AppError missingItem(const QString& name)
{
    return AppError(3265, QStringLiteral("ReportPaginator"),
                    QStringLiteral("Kan het item '%1' niet vinden in de verzameling.").arg(name));
}

struct MeasuredFont {
    explicit MeasuredFont(const ReportFont& f)
        : key(f)
        , font(f.toTwipsFont())
        , metrics(font)
        , lineSpacing(metrics.lineSpacing())
        , ascent(metrics.ascent())
    {
    }
    ReportFont key;
    QFont font;
    QFontMetricsF metrics;
    qreal lineSpacing;
    qreal ascent;
};

// A section laid out at the top of its band, before it is put on a page.
struct PreparedSection {
    QVector<ReportItem> items;
    int height = 0;
};

// One level of current records: the set a group or detail runs over and the
// record it stands on.
struct Level {
    QString member;
    const ReportRowSet* set;
    int row;
};

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Data texts keep this much room (twips) on the side they run towards, so
// the texts of neighbouring columns never run together. Labels are made to
// fit their captions and use their whole width.
constexpr int DataTextInset = 20;

class Paginator {
public:
    Paginator(const ReportLayout& layout, const ReportRowSet& data, const QSize& paper, const QMargins& border)
        : m_layout(layout)
        , m_data(data)
        , m_topMargin(std::max(layout.TopMargin(), border.top()))
        , m_bottomMargin(std::max(layout.BottomMargin(), border.bottom()))
        , m_footLimit(paper.height() - border.bottom())
    {
        m_doc.caption = layout.Caption();
        m_doc.paper = paper;
        for (const auto& s : layout.Sections()) {
            switch (s.kind) {
            case ReportSection::ReportHeader: if (!m_reportHeader) m_reportHeader = &s; break;
            case ReportSection::PageHeader: if (!m_pageHeader) m_pageHeader = &s; break;
            case ReportSection::GroupHeader: m_groupHeaders.push_back(&s); break;
            case ReportSection::Detail: if (!m_detail) m_detail = &s; break;
            case ReportSection::GroupFooter: m_groupFooters.insert(m_groupFooters.begin(), &s); break;
            case ReportSection::PageFooter: if (!m_pageFooter) m_pageFooter = &s; break;
            case ReportSection::ReportFooter: if (!m_reportFooter) m_reportFooter = &s; break;
            }
        }
        m_bodyBottom = paper.height() - m_bottomMargin - (m_pageFooter ? m_pageFooter->Height : 0);
    }

    ReportDocument run()
    {
        startPage();
        runLevel(0);
        if (m_reportFooter) placeBody(*m_reportFooter);
        finishPage();
        dropEmptyPages();
        return std::move(m_doc);
    }

private:
    // --- pages ------------------------------------------------------------

    void startPage()
    {
        ReportPage page;
        page.number = m_doc.pageCount() + 1;
        m_doc.pages.append(page);
        m_y = m_topMargin;
        m_pageHasBody = false;
        m_contentPages.push_back(false);
        m_placedPages.push_back(false);
        if (page.number == 1 && m_reportHeader) placeFixed(*m_reportHeader, m_bodyBottom, true);
        if (m_pageHeader) placeFixed(*m_pageHeader, m_bodyBottom);
    }

    // A page without any of the report's content (only its page header and
    // footer, or content that does not fit the margins at all) is not part of
    // the document; the pages left are numbered again. A report without
    // records keeps its first page.
    void dropEmptyPages()
    {
        QVector<ReportPage> kept;
        const bool placedAny = std::find(m_placedPages.begin(), m_placedPages.end(), true) != m_placedPages.end();
        for (int i = 0; i < m_doc.pageCount(); ++i)
            if (m_contentPages[i] || (i == 0 && !placedAny)) kept.append(std::move(m_doc.pages[i]));
        for (int i = 0; i < kept.size(); ++i) kept[i].number = i + 1;
        m_doc.pages = std::move(kept);
    }

    void finishPage()
    {
        if (!m_pageFooter) return;
        m_y = m_doc.paper.height() - m_bottomMargin - m_pageFooter->Height;
        placeFixed(*m_pageFooter, m_footLimit);
    }

    void breakPage()
    {
        finishPage();
        startPage();
    }

    void placeFixed(const ReportSection& section, int limit, bool content = false)
    {
        const PreparedSection prepared = prepare(section);
        put(prepared.items, limit, content);
        m_y += prepared.height;
    }

    // An empty section of no height takes no room and starts no page. A
    // section that does not fit below what the page holds (records, or the
    // report header) moves to the next page; one taller than the room of a whole page fills it and continues
    // on the next pages, cut above the first text line that does not fit.
    // Where no line fits at all (margins that leave less than a line) the
    // section is cut off at the foot, its texts cut short ending with "…".
    void placeBody(const ReportSection& section)
    {
        PreparedSection prepared = prepare(section);
        if (prepared.items.isEmpty() && prepared.height == 0) return;
        if ((m_pageHasBody || m_contentPages.back()) && m_y + prepared.height > m_bodyBottom) {
            breakPage();
            prepared = prepare(section); // page numbers in it have changed
        }
        m_pageHasBody = true;
        while (m_y + prepared.height > m_bodyBottom) {
            const int cut = ReportSectionCut::cutLine(prepared.items, m_bodyBottom - m_y);
            if (cut <= 0) break;
            ReportSectionCut::Parts parts = ReportSectionCut::divide(prepared.items, cut);
            if (!parts.continues) break;
            put(parts.above, m_bodyBottom, true);
            breakPage();
            m_pageHasBody = true;
            prepared.items = std::move(parts.below);
            prepared.height -= cut;
        }
        put(prepared.items, m_bodyBottom, true);
        m_y += prepared.height;
    }

    // Puts the items of a prepared section on the current page at m_y;
    // nothing of them below limit is painted. A text line that does not fit
    // above limit whole is left off, never cut, and the last line that
    // stands ends with "…".
    void put(const QVector<ReportItem>& prepared, int limit, bool content)
    {
        const QPoint offset(m_layout.LeftMargin(), m_y);
        const QRect visible(0, 0, m_doc.paper.width(), limit);
        auto& items = m_doc.pages.last().items;
        if (content && !prepared.isEmpty()) m_placedPages.back() = true;
        for (ReportItem item : prepared) {
            moveItem(item, offset);
            if (item.rect.top() >= limit) continue;
            if (item.kind == ReportItem::Text) {
                // Whole lines only.
                const qsizetype count = item.lines.size();
                while (!item.lines.isEmpty()
                       && item.lines.last().baseline.y() - item.ascent + item.lineHeight > limit + 0.5)
                    item.lines.removeLast();
                if (item.lines.isEmpty()) continue;
                if (item.lines.size() < count) ReportSectionCut::endLastLine(item);
            } else if (item.rect.top() + item.rect.height() > limit) {
                item.clip = item.clip.isValid() ? item.clip.intersected(visible) : visible;
            }
            items.append(std::move(item));
            if (content) m_contentPages.back() = true;
        }
    }

    // --- records ------------------------------------------------------------

    // Runs body once per record of member, or once when member does not
    // iterate (see ReportSection).
    template <typename F>
    void forEachRecord(const QString& member, F&& body)
    {
        const ReportRowSet* set = iteratedSet(member);
        if (!set) {
            body();
            return;
        }
        for (int row = 0; row < set->rowCount(); ++row) {
            m_levels.push_back({member, set, row});
            body();
            m_levels.pop_back();
        }
    }

    const ReportRowSet* iteratedSet(const QString& member)
    {
        if (m_levels.empty() && (member.isEmpty() || sameName(member, m_layout.DataMember()))) return &m_data;
        if (member.isEmpty()) return nullptr;
        for (auto it = m_levels.rbegin(); it != m_levels.rend(); ++it)
            if (sameName(it->member, member)) return nullptr;
        if (const ReportRowSet* child = childSet(member)) return child;
        throw missingItem(member);
    }

    // The child set of that name of the innermost current record that has one.
    const ReportRowSet* childSet(const QString& member) const
    {
        for (auto it = m_levels.rbegin(); it != m_levels.rend(); ++it) {
            const int index = it->set->childIndex(member);
            if (index >= 0) return &it->set->child(it->row, index);
        }
        return nullptr;
    }

    void runLevel(size_t group)
    {
        if (group == m_groupHeaders.size()) {
            if (m_detail) forEachRecord(m_detail->DataMember, [this] { placeBody(*m_detail); });
            return;
        }
        const ReportSection& header = *m_groupHeaders[group];
        const ReportSection* footer = group < m_groupFooters.size() ? m_groupFooters[group] : nullptr;
        forEachRecord(header.DataMember, [&] {
            if (header.NewPagePerRecord && m_pageHasBody) breakPage();
            placeBody(header);
            runLevel(group + 1);
            if (footer) placeBody(*footer);
        });
    }

    // The value of a bound field: the current record of the member.
    QVariant fieldValue(const QString& member, const QString& field) const
    {
        const ReportRowSet* set = nullptr;
        int row = -1;
        if (member.isEmpty()) {
            if (m_levels.empty()) set = &m_data;
            else set = m_levels.back().set, row = m_levels.back().row;
        } else {
            for (auto it = m_levels.rbegin(); it != m_levels.rend() && !set; ++it)
                if (sameName(it->member, member)) set = it->set, row = it->row;
            if (!set) {
                set = childSet(member);
                if (set) row = set->rowCount() > 0 ? 0 : -1;
            }
            if (!set && sameName(member, m_layout.DataMember())) set = &m_data;
            if (!set) throw missingItem(member);
        }
        return column(*set, row, field);
    }

    // A cell; a set that was never filled (no columns) gives Null for any field.
    static QVariant column(const ReportRowSet& set, int row, const QString& field)
    {
        if (set.columns().isEmpty()) return QVariant();
        const int index = set.fieldIndex(field);
        if (index < 0) throw missingItem(field);
        return set.value(row, index);
    }

    // The sum of a field over the records of a member within the current group.
    QVariant sum(const QString& member, const QString& field) const
    {
        const ReportRowSet* set = nullptr;
        if (member.isEmpty() || sameName(member, m_layout.DataMember())) set = &m_data;
        for (auto it = m_levels.rbegin(); it != m_levels.rend() && !set; ++it)
            if (sameName(it->member, member)) set = it->set;
        if (!set) set = childSet(member);
        if (!set) throw missingItem(member);

        bool hasMoney = false, hasDouble = false;
        Currency money;
        qint64 whole = 0;
        double real = 0.0;
        for (int row = 0; row < set->rowCount(); ++row) {
            const QVariant v = column(*set, row, field);
            if (v.isNull()) continue;
            if (v.typeId() == qMetaTypeId<Currency>()) {
                money += v.value<Currency>();
                hasMoney = true;
            } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
                real += v.toDouble();
                hasDouble = true;
            } else if (v.typeId() == QMetaType::QString) {
                if (!Regional::isNumeric(v.toString())) throw AppError::typeMismatch(QStringLiteral("ReportPaginator"));
                real += Regional::toDouble(v.toString());
                hasDouble = true;
            } else {
                bool ok = false;
                const qlonglong n = v.toLongLong(&ok);
                if (!ok) throw AppError::typeMismatch(QStringLiteral("ReportPaginator"));
                if (__builtin_add_overflow(whole, n, &whole)) throw AppError::overflow(QStringLiteral("ReportPaginator"));
            }
        }
        if (hasMoney) {
            qint64 raw;
            if (__builtin_mul_overflow(whole, Currency::Scale, &raw)) throw AppError::overflow(QStringLiteral("ReportPaginator"));
            return QVariant::fromValue(money + Currency::fromRaw(raw) + Currency::fromDouble(real));
        }
        if (hasDouble) return real + double(whole);
        return QVariant(qlonglong(whole));
    }

    // --- sections -------------------------------------------------------------

    const MeasuredFont& measured(const ReportFont& f)
    {
        for (const auto& m : m_fonts)
            if (m->key == f) return *m;
        m_fonts.push_back(std::make_unique<MeasuredFont>(f));
        return *m_fonts.back();
    }

    const GrowthPlan& growthPlan(const ReportSection& section)
    {
        auto found = m_growthPlans.find(&section);
        if (found == m_growthPlans.end()) found = m_growthPlans.emplace(&section, makeGrowthPlan(section)).first;
        return found->second;
    }

    // Lays the section's controls out for the current record. When text
    // boxes grow, everything wholly below them moves down as rows: a control
    // moves by the largest growth of the growing boxes whose bottom lies at
    // or above its top (counting how far those moved themselves), whatever
    // its horizontal place, so a caption stays on its value's line; controls
    // beside a growing box keep their places, and a frame round growing boxes
    // grows with them. The section grows with the lowest of them.
    PreparedSection prepare(const ReportSection& section)
    {
        const int count = int(section.Controls.size());
        std::vector<ReportItem> items(count);
        std::vector<int> growth(count, 0);
        std::vector<char> shown(count, 1);
        for (int i = 0; i < count; ++i) {
            const ReportControl& c = section.Controls.at(i);
            ReportItem& item = items[i];
            item.controlName = c.Name;
            item.rect = c.rect;
            switch (c.kind) {
            case ReportControl::Label: {
                QString text = c.Caption;
                text.replace(QLatin1String("%p"), QString::number(m_doc.pages.last().number));
                growth[i] = layoutText(item, c, text);
                break;
            }
            case ReportControl::TextBox:
                growth[i] = layoutText(item, c, ReportFormat::format(fieldValue(c.DataMember, c.DataField), c.Format));
                break;
            case ReportControl::Function:
                growth[i] = layoutText(item, c, ReportFormat::format(sum(c.DataMember, c.DataField), c.Format));
                break;
            case ReportControl::Line:
                item.kind = ReportItem::Line;
                item.color = c.BorderColor;
                item.penWidth = c.BorderWidth;
                break;
            case ReportControl::Shape:
                item.kind = c.ShapeStyle == ReportControl::RoundedRectangle ? ReportItem::RoundedRectangle : ReportItem::Rectangle;
                item.color = c.BorderColor;
                item.fill = c.BackColor;
                item.penWidth = c.BorderWidth;
                break;
            case ReportControl::Image:
                if (c.Picture.isNull()) {
                    shown[i] = 0;
                    break;
                }
                item.kind = ReportItem::Image;
                item.picture = c.Picture;
                item.pictureRect = pictureRect(c);
                item.clip = c.rect;
                break;
            }
            if (item.kind == ReportItem::Text && item.lines.isEmpty() && !item.fill.isValid()) shown[i] = 0;
        }

        int sectionGrowth = 0;
        const GrowthPlan& plan = growthPlan(section);
        if (!plan.growers.empty()) {
            std::vector<int> shift(count, 0);
            auto moveBy = [&](int i) {
                for (const int j : plan.below[i]) shift[i] = qMax(shift[i], shift[j] + growth[j]);
            };
            // A growing box moves only by boxes that lie higher, so these
            // are settled in order before the rest.
            for (const int i : plan.growers) moveBy(i);
            for (int i = 0; i < count; ++i) {
                if (!section.Controls.at(i).CanGrow || !section.Controls.at(i).hasText()) moveBy(i);
                for (const int j : plan.holds[i]) growth[i] = qMax(growth[i], shift[j] + growth[j] - shift[i]);
                if (shift[i] > 0) moveItem(items[i], QPoint(0, shift[i]));
                if (growth[i] > 0 && !section.Controls.at(i).hasText())
                    items[i].rect.setHeight(items[i].rect.height() + growth[i]);
                sectionGrowth = qMax(sectionGrowth, shift[i] + growth[i]);
            }
        }

        PreparedSection prepared;
        for (int i = 0; i < count; ++i)
            if (shown[i]) prepared.items.append(std::move(items[i]));
        prepared.height = section.Height + sectionGrowth;
        return prepared;
    }

    static QRect pictureRect(const ReportControl& c)
    {
        const QImage& p = c.Picture;
        const double dpmX = p.dotsPerMeterX() > 0 ? p.dotsPerMeterX() : 96 / 0.0254;
        const double dpmY = p.dotsPerMeterY() > 0 ? p.dotsPerMeterY() : 96 / 0.0254;
        const QSizeF natural(p.width() / dpmX / 0.0254 * 1440.0, p.height() / dpmY / 0.0254 * 1440.0);
        switch (c.SizeMode) {
        case ReportControl::Stretch: return c.rect;
        case ReportControl::Zoom: {
            const QSizeF fitted = natural.scaled(QSizeF(c.rect.size()), Qt::KeepAspectRatio);
            const QPointF at(c.rect.x() + (c.rect.width() - fitted.width()) / 2.0,
                             c.rect.y() + (c.rect.height() - fitted.height()) / 2.0);
            return QRectF(at, fitted).toRect();
        }
        case ReportControl::Clip: break;
        }
        return QRect(c.rect.topLeft(), natural.toSize());
    }

    // Wraps the text into the control's box and fills the item; returns how
    // much the box grew.
    int layoutText(ReportItem& item, const ReportControl& c, const QString& text)
    {
        const MeasuredFont& f = measured(c.Font);
        item.kind = ReportItem::Text;
        item.font = f.font;
        item.ascent = f.ascent;
        item.lineHeight = f.lineSpacing;
        item.color = c.ForeColor;
        item.fill = c.BackColor;
        const qreal width = c.rect.width();
        const qreal room = c.kind == ReportControl::Label || width <= 2 * DataTextInset ? width : width - DataTextInset;
        item.textRoom = room;
        item.alignment = c.Alignment;
        const QVector<WrappedLine> lines = wrap(text, f.font, f.metrics, room);

        int boxHeight = c.rect.height();
        int growth = 0;
        if (c.CanGrow) {
            const int needed = int(std::ceil(lines.size() * f.lineSpacing - 0.001));
            if (needed > boxHeight) {
                growth = needed - boxHeight;
                boxHeight = needed;
            }
        }
        item.rect.setHeight(boxHeight);
        int fitting = int(std::floor((boxHeight + 0.5) / f.lineSpacing));
        // Nothing of the text is painted outside its box: a box lower than
        // one line shows what of its first line fits, a line wider than the
        // box (one character wider than a narrow box) is cut at its edge, and
        // so is an italic glyph that leans out of its box.
        bool inside = !c.Font.italic;
        if (fitting < 1 && !lines.isEmpty()) {
            fitting = 1;
            inside = false;
        }
        for (int i = 0; i < lines.size() && i < fitting; ++i) {
            WrappedLine line = lines.at(i);
            // A text that does not fit a box that cannot grow ends its last
            // shown line with "…", so the cut is never silent.
            if (i == fitting - 1 && lines.size() > fitting) line = ellipsized(line, f, room);
            qreal x = c.rect.x();
            if (c.Alignment & Qt::AlignRight) x += width - line.advance;
            else if (c.Alignment & Qt::AlignHCenter) x += (width - line.advance) / 2.0;
            inside = inside && line.advance <= width + 0.01;
            item.lines.append({line.text, QPointF(x, c.rect.y() + f.ascent + i * f.lineSpacing)});
        }
        if (!inside) item.clip = item.rect;
        return growth;
    }

    // The line with as much of it as fits the width, ending with "…".
    static WrappedLine ellipsized(const WrappedLine& line, const MeasuredFont& f, qreal width)
    {
        const QString shown = ReportSectionCut::withEllipsis(line.text, f.metrics, width);
        return {shown, f.metrics.horizontalAdvance(shown)};
    }

    const ReportLayout& m_layout;
    const ReportRowSet& m_data;
    // The layout's top and bottom margins, at least the printer's border;
    // nothing of the page footer is painted below the border's top.
    const int m_topMargin;
    const int m_bottomMargin;
    const int m_footLimit;
    ReportDocument m_doc;
    const ReportSection* m_reportHeader = nullptr;
    const ReportSection* m_pageHeader = nullptr;
    const ReportSection* m_detail = nullptr;
    const ReportSection* m_pageFooter = nullptr;
    const ReportSection* m_reportFooter = nullptr;
    std::vector<const ReportSection*> m_groupHeaders;
    std::vector<const ReportSection*> m_groupFooters;
    std::vector<Level> m_levels;
    std::vector<std::unique_ptr<MeasuredFont>> m_fonts;
    std::map<const ReportSection*, GrowthPlan> m_growthPlans;
    // Per page: whether it holds any of the report's content, and whether
    // any was placed on it (though perhaps cut off whole).
    std::vector<bool> m_contentPages;
    std::vector<bool> m_placedPages;
    int m_y = 0;
    int m_bodyBottom = 0;
    bool m_pageHasBody = false;
};

} // namespace

namespace ReportPaginator {

ReportDocument paginate(const ReportLayout& layout, const ReportRowSet& data, const QSize& paper, const QMargins& border)
{
    ReportDocument document = Paginator(layout, data, paper, border).run();
    ReportBorder::moveTextOffSides(document, border);
    return document;
}

QStringList wrapText(const QString& text, const QFont& font, qreal width)
{
    QStringList lines;
    for (const WrappedLine& line : wrap(text, font, QFontMetricsF(font), width)) lines << line.text;
    return lines;
}

} // namespace ReportPaginator
