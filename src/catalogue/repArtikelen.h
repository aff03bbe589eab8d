#pragma once

#include "platform/ReportLayout.h"

// The article overview: one row per visible article under a page header
// with the title and the column captions. Bound to the article query of the
// overview reports (with Neg). Keeps its own fonts.
class repArtikelen : public ReportLayout {
public:
    repArtikelen();
};
