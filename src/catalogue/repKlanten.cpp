#include "catalogue/repKlanten.h"

namespace {
const QColor DarkGrey(0x40, 0x40, 0x40);
const QColor Grey(0x80, 0x80, 0x80);
const ReportFont Arial825{QStringLiteral("Arial"), 8.25};
const ReportFont Arial1575{QStringLiteral("Arial"), 15.75};
const ReportFont Courier9{QStringLiteral("Courier New"), 9};
} // namespace

repKlanten::repKlanten()
{
    setCaption(QStringLiteral("Rapport klanten"));
    setReportWidth(11430);
    setMargins(100, 100, 100, 1440);
    setDefaultFont(Arial825);

    using enum ReportSection::Kind;
    using enum ReportControlRow::Kind;
    // clang-format off
    addSections({
        // kind        name        height
        {ReportHeader, "Section4",    0},
        {PageHeader,   "Section2", 2235},
        {Detail,       "Section1",  720},
        {PageFooter,   "Section3",  315},
        {ReportFooter, "Section5",    0},
    });
    const Qt::Alignment Left = Qt::AlignLeft;
    addControls({
        // section  kind       name               left   top  width height caption or field  font       align format colour    grow
        {"Section2", Label,     "lblTitel",          330,  150,  2970,  570, "Overzicht klanten", Arial1575, Left, {},    DarkGrey},
        {"Section2", Label,     "lblKop1",           150, 1260,  2655,  345, "Bedrijfsnaam",      Courier9},
        {"Section2", Label,     "lblKop2",          2865, 1260,   720,  345, "Postc",             Courier9},
        {"Section2", Label,     "lblKop3",          3660, 1260,  2655,  345, "Adres",             Courier9},
        {"Section2", Label,     "lblKop4",          6345, 1260,  1980,  345, "Plaats",            Courier9},
        {"Section2", Label,     "lblKop5",          8355, 1260,  1380,  345, "Telefoon",          Courier9},
        {"Section2", Label,     "lblKop6",          9765, 1260,  1380,  345, "Fax",               Courier9},
        {"Section2", Label,     "lblKop7",          1905, 1695,   720,  345, "Voorl.",            Courier9},
        {"Section2", Label,     "lblKop8",          2685, 1695,   915,  345, "Tussenv.",          Courier9},
        {"Section2", Label,     "lblKop9",          3645, 1695,  2625,  345, "Achternaam",        Courier9},
        {"Section2", Label,     "lblKop10",         6300, 1695,   495,  345, "M/V",               Courier9},
        {"Section2", Label,     "lblKop11",         6900, 1695,  2535,  345, "Email",             Courier9},
        {"Section2", Label,     "lblKop12",         9435, 1695,   630,  345, "BTW 0",             Courier9},
        {"Section2", Rectangle, "shpKader",           30, 1140, 11220, 1035, {},                  {},        Left, {},    Grey},

        {"Section1", TextBox,   "txtBedrijfsnaam",    60,    0,  2760,  255, "Bedrijfsnaam",      Courier9,  Left, {},    {},       true},
        {"Section1", TextBox,   "txtPostcode",      2850,    0,   825,  255, "Postcode",          Courier9,  Left, {},    {},       true},
        {"Section1", TextBox,   "txtAdres",         3690,    0,  2565,  255, "Adres",             Courier9,  Left, {},    {},       true},
        {"Section1", TextBox,   "txtPlaats",        6345,    0,  1965,  255, "Plaats",            Courier9,  Left, {},    {},       true},
        {"Section1", TextBox,   "txtTelefoon",      8310,    0,  1470,  255, "Telefoon",          Courier9,  Left, {},    {},       true},
        {"Section1", TextBox,   "txtFax",           9780,    0,  1545,  255, "Fax",               Courier9,  Left, {},    {},       true},
        {"Section1", TextBox,   "txtVoorletters",   1875,  300,   780,  255, "Voorletters",       Courier9,  Left, {},    {},       true},
        {"Section1", TextBox,   "txtTussenvoegsel", 2730,  300,   855,  255, "Tussenvoegsel",     Courier9,  Left, {},    {},       true},
        {"Section1", TextBox,   "txtAchternaam",    3630,  300,  2655,  255, "Achternaam",        Courier9,  Left, {},    {},       true},
        {"Section1", TextBox,   "txtHeerMevrouw",   6315,  300,   405,  255, "HeerMevrouw",       Courier9,  Left, {},    {},       true},
        {"Section1", TextBox,   "txtEmail",         6810,  300,  2595,  255, "Email",             Courier9,  Left, {},    {},       true},
        {"Section1", TextBox,   "txtNulP",          9465,  300,   600,  255, "NulP",              Courier9,  Left, {},    {},       true},
        {"Section1", Line,      "linKlant",          120,  675, 11100,    0, {},                  {},        Left, {},    DarkGrey},

        {"Section3", Label,     "lblPagina",        9810,   75,   525,  225, "Pagina ",           Arial825},
        {"Section3", Label,     "lblPaginaNummer", 10395,   75,   555,  225, "%p",                Arial825},
    });
    // clang-format on
}
