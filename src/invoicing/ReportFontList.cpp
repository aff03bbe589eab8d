/*
 * Builds the settings window's font list in three steps: it filters the installed families against
 * the admitted names, adds the names that an installed twin draws, then sorts the result.
 */
#include "invoicing/ReportFontList.h"

#include <QFontDatabase>

#include <algorithm>

namespace ReportFontList {

const QString& admittedText()
{
    static const QString text = QStringLiteral(
        "MS Sans Serif;Arial;Arabic Transparent;Arial Baltic;Arial CE;Arial CYR;Arial Greek;Arial TUR;"
        "Bahnschrift Light;Bahnschrift SemiLight;Bahnschrift;Bahnschrift Condensed;Calibri;Cambria;Candara;"
        "Consolas;Corbel;Courier New;Ebrima;Gadugi;Georgia;Ink Free;Lucida Console;Malgun Gothic;"
        "Gill Sans Nova;Microsoft Himalaya;Palatino Linotype;Segoe Print;Segoe UI;Sitka Text;Tahoma;"
        "Times New Roman;Verdana;Georgia Pro;Georgia Pro Light");
    return text;
}

QStringList build(const QStringList& installed)
{
    QStringList list;
    for (const QString& family : installed) {
        // contains is a substring test on the joined text, so "Courier", as part of "Courier New",
        // passes it and is dropped by the next line.
        if (family.isEmpty() || !admittedText().contains(family, Qt::CaseSensitive)) continue;
        if (family.trimmed().toLower() == QLatin1String("courier")) continue;
        list << family;
    }
    struct Twin {
        const char* name;
        const char* twin;
    };
    static const Twin twins[] = {{"Arial", "Liberation Sans"},
                                 {"Times New Roman", "Liberation Serif"},
                                 {"Courier New", "Liberation Mono"}};
    for (const Twin& t : twins)
        if (installed.contains(QLatin1String(t.twin))) list << QString::fromLatin1(t.name);
    // A name that is both installed and added through its twin would otherwise appear twice.
    list.removeDuplicates();
    std::sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        // Names equal apart from case are ordered case-sensitively, so the order does not depend
        // on the input order.
        return c != 0 ? c < 0 : a < b;
    });
    return list;
}

QStringList installed()
{
    return build(QFontDatabase::families());
}

} // namespace ReportFontList
