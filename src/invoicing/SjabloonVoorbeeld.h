#pragma once

#include <QString>

// The layout preview of the settings window: shows the stored invoice
// invoiceId in the invoice layout at this position (0 to 6) of the
// settings' layout list, through the invoice documents (which show their
// own messages). Any other position shows nothing.
void showLayoutPreview(const QString& invoiceId, int position);
