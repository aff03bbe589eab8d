#pragma once

#include <QString>

class ReportLayout;
class ReportPreview;

// The report routines of modGlobal: the report font of the invoice layouts
// and the customer and article overviews.
namespace modGlobal {

// The largest size in points that the report font takes.
constexpr double LargestReportFontSize = 1000.0;

// The report-font override, set by the settings window's layout preview:
// while the name is not empty it replaces the settings font.
extern QString gRapportLettertype;
extern QString gRapportLettergrootte;

// Gives every label, text box and function of the report one font: the
// settings font (or the override) in its size made whole (halves to even)
// and the plain style. Lines, shapes and images are left alone. An empty
// font name leaves the design fonts. A size of 0 or less keeps each
// control's own size. A size text that is no number, or a size above 1000
// points, raises error 13.
void ZetRapportLettertype(ReportLayout& rapport);

// Opens a preview of the visible articles (soort 1) or customers (soort 3),
// each with its own snapshot of the rows; any other soort shows nothing and
// gives nullptr. direct is passed false by every caller and has no effect.
// Errors (no connection, a failing query) reach the caller as AppError.
ReportPreview* ToonOverzicht(qint32 soort, bool direct);

// The statements of the two overviews.
QString articleOverviewSql();
QString customerOverviewSql();

} // namespace modGlobal
