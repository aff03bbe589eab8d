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

// The first `count` lines of the text (none: the text is left out); when
// lines remain, the last one shown holds the rest of the text from its
// start, cut to the width with "…" where the mode says.
QStringList firstLines(const QString& text, const QStringList& lines, qsizetype count, const QFontMetricsF& metrics,
    double width, Qt::TextElideMode mode = Qt::ElideRight)
{
    if (count >= lines.size()) return lines;
    if (count <= 0) return {};
    QStringList shown = lines.first(count);
    qsizetype from = 0;
    for (qsizetype i = 0; i + 1 < count; ++i) from = text.indexOf(lines.at(i), from) + lines.at(i).size();
    from = text.indexOf(lines.at(count - 1), from);
    shown.last() = metrics.elidedText(text.mid(from), mode, width);
    return shown;
}

// Gives the room's slots one at a time, in turn, to the texts of `which`
// that need more lines, until they are whole or the room is used up.
void giveInTurn(QVector<qsizetype>& counts, const QVector<QStringList>& lines, std::initializer_list<qsizetype> which,
    qsizetype& room)
{
    for (bool more = true; room > 0 && more;) {
        more = false;
        for (const qsizetype i : which) {
            if (room == 0 || counts.at(i) == lines.at(i).size()) continue;
            ++counts[i];
            --room;
            more = true;
        }
    }
}

// The printed texts of a label (name, street line, town) in the slots from
// FirstPrintedSlot to lastSlot. What the post needs comes first: the street
// line and the town each get their first line, then the lines they need
// more, in turn; the name takes the slots that remain, and is left out when
// none remains. A street line cut short keeps its start (the postcode) and
// its end (the house number), losing the middle of the street's name.
TextLines allot(const QStringList& texts, const QFont& font, const QFontMetricsF& metrics, double width, int lastSlot)
{
    constexpr qsizetype name = 0, street = 1, town = 2;
    QVector<QStringList> lines;
    for (const QString& text : texts) lines.append(wrapped(text, font, metrics, width));
    QVector<qsizetype> counts(lines.size(), 0);
    qsizetype room = lastSlot - FirstPrintedSlot + 1;
    counts[street] = counts[town] = 1;
    room -= 2;
    giveInTurn(counts, lines, {street, town}, room);
    giveInTurn(counts, lines, {name}, room);
    return {firstLines(texts.at(name), lines.at(name), counts.at(name), metrics, width),
        firstLines(texts.at(street), lines.at(street), counts.at(street), metrics, width,
            counts.at(street) > 1 ? Qt::ElideLeft : Qt::ElideMiddle),
        firstLines(texts.at(town), lines.at(town), counts.at(town), metrics, width)};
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
            if (lines.isEmpty()) continue;
            page.items.append(AddressPrint::linesInCell(lines,
                QPointF(room.left(), geometry.slotTop(at.row, slot) + down), geometry.RegelHoogte(), font,
                QStringLiteral("r%1k%2s%3").arg(at.row).arg(at.column).arg(slot), room));
            slot += int(lines.size());
        }
    }
    return document;
}

} // namespace LabelSheet
