/*
 * Builds the fixed report that the paginator tests run on. It holds a layout with page header,
 * detail and page footer sections, a one-column row set holding a chosen number of names, and a
 * helper that picks a page's items by control name.
 */
#pragma once

#include "platform/ReportLayout.h"

#include <QRect>
#include <QSize>

#include <memory>

// The small list report the paginator's tests run on.

inline const QSize Paper(12000, 10000);
inline const ReportFont Sans {QStringLiteral("Arial"), 10};

// Margins 1000; page header 1000 ("Kop"), page footer 500 ("Pagina n"),
// detail 1000: the body runs from 2000 to 8500, room for six records.
inline std::shared_ptr<ReportLayout> listLayout()
{
    auto layout = std::make_shared<ReportLayout>();
    layout->setCaption(QStringLiteral("Lijst"));
    // The report width of 10000 plus left and right margins of 1000 each fills the paper width of
    // 12000 exactly.
    layout->setReportWidth(10000);
    layout->setLeftMargin(1000);
    layout->setRightMargin(1000);
    layout->setTopMargin(1000);
    layout->setBottomMargin(1000);
    layout->addSection(ReportSection::PageHeader, 1000)
        .add(ReportControl::label("lblKop", QRect(0, 0, 3000, 300), "Kop", Sans));
    layout->addSection(ReportSection::Detail, 1000)
        .add(ReportControl::textBox("txtNaam", QRect(100, 0, 3000, 300), "naam", Sans));
    ReportSection& footer = layout->addSection(ReportSection::PageFooter, 500);
    footer.add(ReportControl::label("lblPagina", QRect(0, 0, 3000, 300), "Pagina %p", Sans));
    return layout;
}

inline ReportRowSet names(int count)
{
    ReportRowSet rows({"Naam"});
    // For count 3 the rows are "Naam 1", "Naam 2" and "Naam 3"; a count of zero or less gives a
    // row set with only its column.
    for (int i = 1; i <= count; ++i) rows.addRow({QStringLiteral("Naam %1").arg(i)});
    return rows;
}

inline QVector<const ReportItem*> itemsOf(const ReportPage& page, const QString& control)
{
    // The pointers point into page.items, so the page must outlive the returned vector.
    QVector<const ReportItem*> found;
    for (const auto& item : page.items)
        if (item.controlName == control) found.append(&item);
    return found;
}
