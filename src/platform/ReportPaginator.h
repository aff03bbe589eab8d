#pragma once

#include "platform/ReportPage.h"

#include <QFont>
#include <QMargins>
#include <QSize>
#include <QStringList>

class ReportLayout;
class ReportRowSet;

// Lays a report out on pages: a pure function from the layout, the data and
// the paper size (twips) to the page model.
// - The page header heads every page, the page footer sits at the foot of
//   every page; the report header opens the first page and the report
//   footer follows the last record.
// - Group headers, footers and the detail repeat per record (see
//   ReportSection); a group that starts every record on a new page does so
//   unless nothing but the page header stands on the page yet.
// - An empty section of no height takes no room and never starts a page. A
//   section that does not fit below what the page already holds moves to
//   the next page; a section taller than the room of a whole page fills it
//   and continues on the next pages, cut above the first text line that does
//   not fit (a frame or rule reaching over the cut is painted on both pages,
//   clipped at it). Where nothing can continue it (a page header or footer,
//   margins that leave less than a line) a text line that does not fit
//   above the foot whole is left off, never cut, and the last line that
//   stands ends with "…". A page without any of the report's content (only
//   its page header and footer, or content that does not fit the margins at
//   all) is left out, so no page without content is ever produced; a report
//   without records keeps its one page.
// - Text wraps at word boundaries within its box (a word wider than the box
//   breaks where the box ends); the text of a text box or function keeps a
//   small room free on the side it runs towards, so neighbouring columns
//   never run together. Only whole lines that fit the box are kept, and
//   nothing of a text is painted outside its box; a text cut short ends
//   with "…".
// - A box that can grow grows downwards with its text. Everything wholly
//   below the growing boxes of a section moves down as rows: a control moves
//   by the largest growth of the growing boxes whose bottom lies at or above
//   its top (with as far as those moved themselves), whatever its
//   horizontal place, so a caption stays on its
//   value's line and a table header on one line. Controls beside a growing
//   box (overlapping its height) keep their places; a frame round growing
//   boxes grows with them, and the section grows with its content.
// - Nothing is printed inside the printer's unprintable border (twips from
//   the paper's edges): the top and bottom margins are at least the
//   border's, and the texts of every page move sideways together, as far as
//   they need, off the left or right border (see ReportBorder). With no
//   border the layout's margins stand as they are.
// A field or member that does not exist raises error 3265.
namespace ReportPaginator {

ReportDocument paginate(
    const ReportLayout& layout, const ReportRowSet& data, const QSize& paper, const QMargins& border = QMargins());

// The lines a text wraps into within width (twips) in the font (sized in
// twips), by the rule of the text boxes above.
QStringList wrapText(const QString& text, const QFont& font, qreal width);

} // namespace ReportPaginator
