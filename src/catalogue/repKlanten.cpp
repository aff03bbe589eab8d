#include "catalogue/repKlanten.h"

namespace {
const QColor DarkGrey(0x40, 0x40, 0x40);
const QColor Grey(0x80, 0x80, 0x80);
const ReportFont Arial825{QStringLiteral("Arial"), 8.25};
const ReportFont Courier9{QStringLiteral("Courier New"), 9};

struct Column {
    const char* name;
    int left;
    int top;
    int width;
};
} // namespace

repKlanten::repKlanten()
{
    setCaption(QStringLiteral("Rapport klanten"));
    setReportWidth(11430);
    setMargins(100, 100, 100, 1440);
    setDefaultFont(Arial825);

    addSection(ReportSection::ReportHeader, 0, QStringLiteral("Section4"));

    ReportSection& header = addSection(ReportSection::PageHeader, 2235, QStringLiteral("Section2"));
    ReportControl& title = header.add(ReportControl::label(QStringLiteral("lblTitel"), QRect(330, 150, 2970, 570),
                                                           QStringLiteral("Overzicht klanten"),
                                                           ReportFont{QStringLiteral("Arial"), 15.75}));
    title.ForeColor = DarkGrey;
    const Column captions[] = {
        {"Bedrijfsnaam", 150, 1260, 2655}, {"Postc", 2865, 1260, 720},   {"Adres", 3660, 1260, 2655},
        {"Plaats", 6345, 1260, 1980},      {"Telefoon", 8355, 1260, 1380}, {"Fax", 9765, 1260, 1380},
        {"Voorl.", 1905, 1695, 720},       {"Tussenv.", 2685, 1695, 915}, {"Achternaam", 3645, 1695, 2625},
        {"M/V", 6300, 1695, 495},          {"Email", 6900, 1695, 2535},  {"BTW 0", 9435, 1695, 630},
    };
    int number = 1;
    for (const Column& c : captions)
        header.add(ReportControl::label(QStringLiteral("lblKop%1").arg(number++), QRect(c.left, c.top, c.width, 345),
                                        QString::fromUtf8(c.name), Courier9));
    header.add(ReportControl::shape(QStringLiteral("shpKader"), QRect(30, 1140, 11220, 1035), ReportControl::Rectangle,
                                    Grey));

    ReportSection& detail = addSection(ReportSection::Detail, 720, QStringLiteral("Section1"));
    const Column fields[] = {
        {"Bedrijfsnaam", 60, 0, 2760},   {"Postcode", 2850, 0, 825},     {"Adres", 3690, 0, 2565},
        {"Plaats", 6345, 0, 1965},       {"Telefoon", 8310, 0, 1470},    {"Fax", 9780, 0, 1545},
        {"Voorletters", 1875, 300, 780}, {"Tussenvoegsel", 2730, 300, 855}, {"Achternaam", 3630, 300, 2655},
        {"HeerMevrouw", 6315, 300, 405}, {"Email", 6810, 300, 2595},     {"NulP", 9465, 300, 600},
    };
    for (const Column& f : fields) {
        const QString field = QString::fromUtf8(f.name);
        ReportControl& box = detail.add(
            ReportControl::textBox(QStringLiteral("txt") + field, QRect(f.left, f.top, f.width, 255), field, Courier9));
        box.CanGrow = true;
    }
    detail.add(ReportControl::line(QStringLiteral("linKlant"), QRect(120, 675, 11100, 0), DarkGrey));

    ReportSection& footer = addSection(ReportSection::PageFooter, 315, QStringLiteral("Section3"));
    footer.add(ReportControl::label(QStringLiteral("lblPagina"), QRect(9810, 75, 525, 225), QStringLiteral("Pagina "),
                                    Arial825));
    footer.add(ReportControl::label(QStringLiteral("lblPaginaNummer"), QRect(10395, 75, 555, 225), QStringLiteral("%p"),
                                    Arial825));

    addSection(ReportSection::ReportFooter, 0, QStringLiteral("Section5"));
}
