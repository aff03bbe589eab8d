#pragma once

#include <QString>

// The layout preview of the settings window: shows the stored invoice
// factuurId in the invoice layout at position sjabloon (0 to 6) of the
// settings' layout list, through the invoice documents (which show their
// own messages). Any other position shows nothing.
void showLayoutPreview(const QString& factuurId, int sjabloon);
