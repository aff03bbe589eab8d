#pragma once

#include "platform/ReportPage.h"

#include <QMargins>

// Keeps a page model off a printer's unprintable border (twips from the
// paper's edges), the edges of the paper that the printer cannot reach.
namespace ReportBorder {

// Moves every item of every page sideways by one whole number of twips, so
// that the document's texts (as painted, inside their clips) stay out of the
// left and right border: to the right when a text lies in the left border,
// else to the left when one lies in the right border, never so far that a
// text enters the left border. Texts wider than the room between the two
// borders start at the left border's edge. Without a text in a border
// nothing moves; frames, rules and pictures move with the texts.
void moveTextOffSides(ReportDocument& document, const QMargins& border);

} // namespace ReportBorder
