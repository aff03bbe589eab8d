#include "catalogue/LabelSheet.h"

#include "catalogue/AddressPrint.h"
#include "data/clsDatabase.h"
#include "platform/ReportGrowth.h"

#include <QFontMetricsF>

#include <algorithm>

namespace LabelSheet {

namespace {

// The lines of each printed text of a label, one line per slot.
using TextLines = QVector<QStringList>;

// Every line of the text at the width: at word boundaries, inside a word
// wider than the label by itself; an empty text is one empty line.
QStringList wrapped(const QString& text, const QFont& font, const QFontMetricsF& metrics, double width)
{
    QStringList lines;
    for (const ReportGrowth::WrappedLine& line : ReportGrowth::wrap(text, font, metrics, width)) lines << line.text;
    if (lines.isEmpty()) lines << QString();
    return lines;
}

// The first `count` lines of the text; when lines remain, the last one
// shown holds the rest of the text from its start, cut to the width with "…".
QStringList firstLines(
    const QString& text, const QStringList& lines, qsizetype count, const QFontMetricsF& metrics, double width)
{
    if (count >= lines.size()) return lines;
    QStringList shown = lines.first(count);
    qsizetype from = 0;
    for (qsizetype i = 0; i + 1 < count; ++i) from = text.indexOf(lines.at(i), from) + lines.at(i).size();
    from = text.indexOf(lines.at(count - 1), from);
    shown.last() = metrics.elidedText(text.mid(from), Qt::ElideRight, width);
    return shown;
}

// The printed texts of a label in the slots from FirstPrintedSlot to
// lastSlot: every text keeps its first line, and the slots left over go one
// at a time to the texts that need more, in the label's order.
TextLines allot(const QStringList& texts, const QFont& font, const QFontMetricsF& metrics, double width, int lastSlot)
{
    QVector<QStringList> lines;
    for (const QString& text : texts) lines.append(wrapped(text, font, metrics, width));
    QVector<qsizetype> counts(lines.size(), 1);
    qsizetype room = lastSlot - FirstPrintedSlot + 1 - lines.size();
    for (bool more = true; room > 0 && more;) {
        more = false;
        for (qsizetype i = 0; i < lines.size() && room > 0; ++i) {
            if (counts.at(i) == lines.at(i).size()) continue;
            ++counts[i];
            --room;
            more = true;
        }
    }
    TextLines result;
    for (qsizetype i = 0; i < lines.size(); ++i)
        result.append(firstLines(texts.at(i), lines.at(i), counts.at(i), metrics, width));
    return result;
}

// The last slot whose line lies wholly inside the label's room, `depth`
// twips below the top of its first slot, and never above the last slot of
// the texts that fit.
int lastSlot(const LabelGeometry& geometry, double fontHeight, double depth)
{
    int slot = LabelGeometry::LineSlots;
    while (slot > LastPrintedSlot && (slot - 1) * geometry.RegelHoogte() + fontHeight > depth) --slot;
    return slot;
}

} // namespace

QStringList slotTexts(const LabelAddress& address)
{
    return {QString(), address.Bedrijfsnaam, address.Postcode + QLatin1Char(' ') + address.Adres, address.Plaats,
        QString(), QString()};
}

QVector<LabelAddress> visibleCustomers()
{
    RecordSet rs = clsDatabase().ExecuteQuery(QStringLiteral(
        "SELECT Bedrijfsnaam, Postcode, Adres, Plaats FROM Klant WHERE Zichtbaar <> 0 ORDER BY KlantID"));
    QVector<LabelAddress> addresses;
    addresses.reserve(rs.RecordCount());
    for (; !rs.EOF_(); rs.MoveNext())
        addresses.append({rs.Text(u"Bedrijfsnaam"), rs.Text(u"Postcode"), rs.Text(u"Adres"), rs.Text(u"Plaats")});
    return addresses;
}

ReportDocument build(const QVector<LabelAddress>& addresses, const LabelGeometry& geometry, const QRect& printable)
{
    ReportDocument document;
    document.caption = QStringLiteral("Etiketten");
    document.paper = geometry.page();
    const QFont font = AddressPrint::font(FontSize);
    const QFontMetricsF metrics(font);
    const double fontHeight = AddressPrint::lineHeight(font);
    for (qint64 i = 0; i < addresses.size(); ++i) {
        const LabelGeometry::Place at = geometry.place(i);
        if (at.page == document.pageCount()) document.pages.append(ReportPage {at.page + 1, {}});
        ReportPage& page = document.pages.last();
        const QStringList texts
            = slotTexts(addresses.at(i)).mid(FirstPrintedSlot - 1, LastPrintedSlot - FirstPrintedSlot + 1);
        const QRect cell(
            geometry.columnLeft(at.column), geometry.rowTop(at.row), geometry.EtiketBreedte(), geometry.EtiketHoogte());
        // The text keeps to the part of the label the printer can print on:
        // it starts no further left than that part and its lines come down
        // together as far as its top needs.
        const QRect inside = printable.isValid() ? cell.intersected(printable) : cell;
        const QRect room = inside.isEmpty() ? cell : inside;
        const int down = std::max(0, room.top() - geometry.slotTop(at.row, FirstPrintedSlot));
        const int last = lastSlot(geometry, fontHeight, room.bottom() + 1 - geometry.slotTop(at.row, 1) - down);
        int slot = FirstPrintedSlot;
        for (const QStringList& lines : allot(texts, font, metrics, room.width(), last)) {
            page.items.append(AddressPrint::linesInCell(lines,
                QPointF(room.left(), geometry.slotTop(at.row, slot) + down), geometry.RegelHoogte(), font,
                QStringLiteral("r%1k%2s%3").arg(at.row).arg(at.column).arg(slot), room));
            slot += int(lines.size());
        }
    }
    return document;
}

} // namespace LabelSheet
