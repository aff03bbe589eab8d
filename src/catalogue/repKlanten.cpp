/*
 * Sets up the customer overview report in twips. The page header holds a title and two caption
 * rows inside a grey frame. Each customer prints as a two-row detail band: company and address on
 * the first row, the contact person and e-mail on the second, with a rule under them. The page
 * footer holds a page label.
 */
#include "catalogue/repKlanten.h"

namespace {
const QColor DarkGrey(0x40, 0x40, 0x40);
// Colour of the shpKader frame round the captions. The darker grey is used for the title and the
// rule between customers.
const QColor Grey(0x80, 0x80, 0x80);
const ReportFont Arial825{QStringLiteral("Arial"), 8.25};
const ReportFont Arial1575{QStringLiteral("Arial"), 15.75};
// A fixed-width font for the captions and all detail texts, so each caption sits over its column's
// characters.
const ReportFont Courier9{QStringLiteral("Courier New"), 9};
} // namespace

repKlanten::repKlanten()
{
    setCaption(QStringLiteral("Rapport klanten"));
    // The widest detail row ends at txtFax, 9780 + 1545 = 11325 twips, inside this width.
    setReportWidth(11430);
    // Three margins are 100 twips and one is a full inch (1440 twips).
    setMargins(100, 100, 100, 1440);
    setDefaultFont(Arial825);

    using enum ReportSection::Kind;
    using enum ReportControlRow::Kind;
    // clang-format off
    addSections({
        {.kind = ReportHeader, .name = "Section4", .height =    0},
        {.kind = PageHeader,   .name = "Section2", .height = 2235},
        {.kind = Detail,       .name = "Section1", .height =  720},
        {.kind = PageFooter,   .name = "Section3", .height =  315},
        {.kind = ReportFooter, .name = "Section5", .height =    0},
    });
    // The caption rows sit at 1260 and 1695, inside the frame that runs from 1140 to 1140 + 1035 =
    // 2175. That frame ends within the 2235-twip header.
    addControls({
        {.section = "Section2", .kind = Label,     .name = "lblTitel",         .left =   330, .top =  150, .width =  2970, .height =  570, .text = "Overzicht klanten", .font = Arial1575, .colour = DarkGrey},
        {.section = "Section2", .kind = Label,     .name = "lblKop1",          .left =   150, .top = 1260, .width =  2655, .height =  345, .text = "Bedrijfsnaam",      .font = Courier9},
        {.section = "Section2", .kind = Label,     .name = "lblKop2",          .left =  2865, .top = 1260, .width =   720, .height =  345, .text = "Postc",             .font = Courier9},
        {.section = "Section2", .kind = Label,     .name = "lblKop3",          .left =  3660, .top = 1260, .width =  2655, .height =  345, .text = "Adres",             .font = Courier9},
        {.section = "Section2", .kind = Label,     .name = "lblKop4",          .left =  6345, .top = 1260, .width =  1980, .height =  345, .text = "Plaats",            .font = Courier9},
        {.section = "Section2", .kind = Label,     .name = "lblKop5",          .left =  8355, .top = 1260, .width =  1380, .height =  345, .text = "Telefoon",          .font = Courier9},
        {.section = "Section2", .kind = Label,     .name = "lblKop6",          .left =  9765, .top = 1260, .width =  1380, .height =  345, .text = "Fax",               .font = Courier9},
        {.section = "Section2", .kind = Label,     .name = "lblKop7",          .left =  1905, .top = 1695, .width =   720, .height =  345, .text = "Voorl.",            .font = Courier9},
        {.section = "Section2", .kind = Label,     .name = "lblKop8",          .left =  2685, .top = 1695, .width =   915, .height =  345, .text = "Tussenv.",          .font = Courier9},
        {.section = "Section2", .kind = Label,     .name = "lblKop9",          .left =  3645, .top = 1695, .width =  2625, .height =  345, .text = "Achternaam",        .font = Courier9},
        {.section = "Section2", .kind = Label,     .name = "lblKop10",         .left =  6300, .top = 1695, .width =   495, .height =  345, .text = "M/V",               .font = Courier9},
        {.section = "Section2", .kind = Label,     .name = "lblKop11",         .left =  6900, .top = 1695, .width =  2535, .height =  345, .text = "Email",             .font = Courier9},
        {.section = "Section2", .kind = Label,     .name = "lblKop12",         .left =  9435, .top = 1695, .width =   630, .height =  345, .text = "BTW 0",             .font = Courier9},
        {.section = "Section2", .kind = Rectangle, .name = "shpKader",         .left =    30, .top = 1140, .width = 11220, .height = 1035,                                                 .colour = Grey},

        {.section = "Section1", .kind = TextBox,   .name = "txtBedrijfsnaam",  .left =    60, .top =    0, .width =  2760, .height =  255, .text = "Bedrijfsnaam",      .font = Courier9,                      .canGrow = true},
        {.section = "Section1", .kind = TextBox,   .name = "txtPostcode",      .left =  2850, .top =    0, .width =   825, .height =  255, .text = "Postcode",          .font = Courier9,                      .canGrow = true},
        {.section = "Section1", .kind = TextBox,   .name = "txtAdres",         .left =  3690, .top =    0, .width =  2565, .height =  255, .text = "Adres",             .font = Courier9,                      .canGrow = true},
        {.section = "Section1", .kind = TextBox,   .name = "txtPlaats",        .left =  6345, .top =    0, .width =  1965, .height =  255, .text = "Plaats",            .font = Courier9,                      .canGrow = true},
        {.section = "Section1", .kind = TextBox,   .name = "txtTelefoon",      .left =  8310, .top =    0, .width =  1470, .height =  255, .text = "Telefoon",          .font = Courier9,                      .canGrow = true},
        {.section = "Section1", .kind = TextBox,   .name = "txtFax",           .left =  9780, .top =    0, .width =  1545, .height =  255, .text = "Fax",               .font = Courier9,                      .canGrow = true},
        {.section = "Section1", .kind = TextBox,   .name = "txtVoorletters",   .left =  1875, .top =  300, .width =   780, .height =  255, .text = "Voorletters",       .font = Courier9,                      .canGrow = true},
        {.section = "Section1", .kind = TextBox,   .name = "txtTussenvoegsel", .left =  2730, .top =  300, .width =   855, .height =  255, .text = "Tussenvoegsel",     .font = Courier9,                      .canGrow = true},
        {.section = "Section1", .kind = TextBox,   .name = "txtAchternaam",    .left =  3630, .top =  300, .width =  2655, .height =  255, .text = "Achternaam",        .font = Courier9,                      .canGrow = true},
        {.section = "Section1", .kind = TextBox,   .name = "txtHeerMevrouw",   .left =  6315, .top =  300, .width =   405, .height =  255, .text = "HeerMevrouw",       .font = Courier9,                      .canGrow = true},
        {.section = "Section1", .kind = TextBox,   .name = "txtEmail",         .left =  6810, .top =  300, .width =  2595, .height =  255, .text = "Email",             .font = Courier9,                      .canGrow = true},
        {.section = "Section1", .kind = TextBox,   .name = "txtNulP",          .left =  9465, .top =  300, .width =   600, .height =  255, .text = "NulP",              .font = Courier9,                      .canGrow = true},
        {.section = "Section1", .kind = Line,      .name = "linKlant",         .left =   120, .top =  675, .width = 11100, .height =    0,                                                 .colour = DarkGrey},

        {.section = "Section3", .kind = Label,     .name = "lblPagina",        .left =  9810, .top =   75, .width =   525, .height =  225, .text = "Pagina ",           .font = Arial825},
        {.section = "Section3", .kind = Label,     .name = "lblPaginaNummer",  .left = 10395, .top =   75, .width =   555, .height =  225, .text = "%p",                .font = Arial825},
    });
    // clang-format on
}
