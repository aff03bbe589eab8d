#pragma once

#include <QString>

// The layout preview of the settings window: shows the stored invoice
// factuurId in the invoice layout at position sjabloon (0 to 6) of the
// settings' layout list, through the invoice documents. Until the invoice
// documents are part of the program this shows nothing.
void ToonSjabloonVoorbeeld(const QString& factuurId, int sjabloon);
