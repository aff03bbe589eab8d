#pragma once

#include "platform/ReportPage.h"

#include <QSize>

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
// - A section that does not fit below what the page already holds moves to
//   the next page; a section taller than a whole page is placed once and cut
//   off at the page's foot.
// - Text wraps at word boundaries within its box (a word wider than the box
//   breaks where the box ends); the text of a text box or function keeps a
//   small room free on the side it runs towards, so neighbouring columns
//   never run together. Only whole lines that fit the box are kept, and
//   nothing of a text is painted outside its box.
// - A box that can grow grows downwards with its text. It pushes down the
//   controls that lie below it and overlap it horizontally (and what lies
//   below those), keeping the gap between them, and its section grows with
//   them; the controls beside it keep their places. So no text is printed
//   over another.
// A field or member that does not exist raises error 3265.
namespace ReportPaginator {

ReportDocument paginate(const ReportLayout& layout, const ReportRowSet& data, const QSize& paper);

} // namespace ReportPaginator
