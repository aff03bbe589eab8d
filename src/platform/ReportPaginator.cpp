#include "platform/ReportPaginator.h"

#include "platform/AppError.h"
#include "platform/Currency.h"
#include "platform/Regional.h"
#include "platform/ReportFormat.h"
#include "platform/ReportLayout.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <vector>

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

class Paginator {
public:
    Paginator(const ReportLayout& layout, const ReportRowSet& data, const QSize& paper)
        : m_layout(layout)
        , m_data(data)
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
        m_bodyBottom = paper.height() - layout.BottomMargin() - (m_pageFooter ? m_pageFooter->Height : 0);
    }

    ReportDocument run()
    {
        startPage();
        runLevel(0);
        if (m_reportFooter) placeBody(*m_reportFooter);
        finishPage();
        return std::move(m_doc);
    }

private:
    // --- pages ------------------------------------------------------------

    void startPage()
    {
        ReportPage page;
        page.number = m_doc.pageCount() + 1;
        m_doc.pages.append(page);
        m_y = m_layout.TopMargin();
        m_pageHasBody = false;
        if (page.number == 1 && m_reportHeader) placeFixed(*m_reportHeader, m_bodyBottom);
        if (m_pageHeader) placeFixed(*m_pageHeader, m_bodyBottom);
    }

    void finishPage()
    {
        if (!m_pageFooter) return;
        m_y = m_doc.paper.height() - m_layout.BottomMargin() - m_pageFooter->Height;
        placeFixed(*m_pageFooter, m_doc.paper.height());
    }

    void breakPage()
    {
        finishPage();
        startPage();
    }

    void placeFixed(const ReportSection& section, int limit)
    {
        const PreparedSection prepared = prepare(section);
        put(prepared, limit);
        m_y += prepared.height;
    }

    void placeBody(const ReportSection& section)
    {
        PreparedSection prepared = prepare(section);
        if (m_pageHasBody && m_y + prepared.height > m_bodyBottom) {
            breakPage();
            prepared = prepare(section); // page numbers in it have changed
        }
        put(prepared, m_bodyBottom);
        m_y += prepared.height;
        m_pageHasBody = true;
    }

    // Puts a prepared section on the current page at m_y; nothing of it
    // below limit is painted.
    void put(const PreparedSection& prepared, int limit)
    {
        const QPoint offset(m_layout.LeftMargin(), m_y);
        const QRect visible(0, 0, m_doc.paper.width(), limit);
        auto& items = m_doc.pages.last().items;
        for (ReportItem item : prepared.items) {
            item.rect.translate(offset);
            if (item.kind == ReportItem::Text) {
                for (auto& line : item.lines) line.baseline += offset;
            } else {
                item.pictureRect.translate(offset);
            }
            if (item.clip.isValid()) item.clip.translate(offset);
            if (item.rect.top() >= limit) continue;
            if (item.kind == ReportItem::Text) {
                // Whole lines only.
                while (!item.lines.isEmpty()
                       && item.lines.last().baseline.y() - item.ascent + item.lineHeight > limit + 0.5)
                    item.lines.removeLast();
                if (item.lines.isEmpty()) continue;
            } else if (item.rect.top() + item.rect.height() > limit) {
                item.clip = item.clip.isValid() ? item.clip.intersected(visible) : visible;
            }
            items.append(std::move(item));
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

    PreparedSection prepare(const ReportSection& section)
    {
        PreparedSection prepared;
        int growth = 0;
        for (const ReportControl& c : section.Controls) {
            ReportItem item;
            item.controlName = c.Name;
            item.rect = c.rect;
            switch (c.kind) {
            case ReportControl::Label: {
                QString text = c.Caption;
                text.replace(QLatin1String("%p"), QString::number(m_doc.pages.last().number));
                growth = qMax(growth, layoutText(item, c, text));
                break;
            }
            case ReportControl::TextBox:
                growth = qMax(growth, layoutText(item, c, ReportFormat::format(fieldValue(c.DataMember, c.DataField), c.Format)));
                break;
            case ReportControl::Function:
                growth = qMax(growth, layoutText(item, c, ReportFormat::format(sum(c.DataMember, c.DataField), c.Format)));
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
                if (c.Picture.isNull()) continue;
                item.kind = ReportItem::Image;
                item.picture = c.Picture;
                item.pictureRect = pictureRect(c);
                item.clip = c.rect;
                break;
            }
            if (item.kind == ReportItem::Text && item.lines.isEmpty() && !item.fill.isValid()) continue;
            prepared.items.append(std::move(item));
        }
        prepared.height = section.Height + growth;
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
        bool tooWide = false;
        const QStringList lines = wrap(text, f, width, tooWide);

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
        if (fitting < 1 && !lines.isEmpty()) {
            fitting = 1; // a box lower than one line shows what of it fits
            tooWide = true;
        }
        for (int i = 0; i < lines.size() && i < fitting; ++i) {
            const QString& line = lines.at(i);
            qreal x = c.rect.x();
            if (c.Alignment & (Qt::AlignRight | Qt::AlignHCenter)) {
                const qreal advance = f.metrics.horizontalAdvance(line);
                x += (c.Alignment & Qt::AlignRight) ? width - advance : (width - advance) / 2.0;
            }
            item.lines.append({line, QPointF(x, c.rect.y() + f.ascent + i * f.lineSpacing)});
        }
        if (tooWide) item.clip = item.rect;
        return growth;
    }

    static QStringList wrap(const QString& text, const MeasuredFont& f, qreal width, bool& tooWide)
    {
        QStringList lines;
        if (text.isEmpty()) return lines;
        if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))
            && f.metrics.horizontalAdvance(text) <= width) {
            lines.append(text);
            return lines;
        }
        QString normalized = text;
        normalized.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& paragraph : normalized.split(QLatin1Char('\n'))) {
            if (f.metrics.horizontalAdvance(paragraph) <= width) {
                lines.append(paragraph);
                continue;
            }
            QTextLayout layout(paragraph, f.font);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                QString piece = paragraph.mid(line.textStart(), line.textLength());
                while (piece.endsWith(QLatin1Char(' '))) piece.chop(1);
                if (line.naturalTextWidth() > width + 0.5) tooWide = true;
                lines.append(piece);
            }
            layout.endLayout();
        }
        return lines;
    }

    const ReportLayout& m_layout;
    const ReportRowSet& m_data;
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
    int m_y = 0;
    int m_bodyBottom = 0;
    bool m_pageHasBody = false;
};

} // namespace

namespace ReportPaginator {

ReportDocument paginate(const ReportLayout& layout, const ReportRowSet& data, const QSize& paper)
{
    return Paginator(layout, data, paper).run();
}

} // namespace ReportPaginator
