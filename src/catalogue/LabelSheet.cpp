#include "catalogue/LabelSheet.h"

#include "catalogue/AddressPrint.h"
#include "data/clsDatabase.h"

namespace LabelSheet {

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

ReportDocument build(const QVector<LabelAddress>& addresses, const LabelGeometry& geometry)
{
    ReportDocument document;
    document.caption = QStringLiteral("Etiketten");
    document.paper = geometry.page();
    const QFont font = AddressPrint::font(FontSize);
    for (qint64 i = 0; i < addresses.size(); ++i) {
        const LabelGeometry::Place at = geometry.place(i);
        if (at.page == document.pageCount()) document.pages.append(ReportPage {at.page + 1, {}});
        ReportPage& page = document.pages.last();
        const QStringList texts = slotTexts(addresses.at(i));
        const int x = geometry.columnLeft(at.column);
        const QRect cell(x, geometry.rowTop(at.row), geometry.EtiketBreedte(), geometry.EtiketHoogte());
        for (int slot = FirstPrintedSlot; slot <= LastPrintedSlot; ++slot) {
            page.items.append(AddressPrint::textInCell(texts.at(slot - 1), QPointF(x, geometry.slotTop(at.row, slot)),
                font, QStringLiteral("r%1k%2s%3").arg(at.row).arg(at.column).arg(slot), cell));
        }
    }
    return document;
}

} // namespace LabelSheet
