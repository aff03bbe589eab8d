#pragma once

#include "platform/ReportLayout.h"

// The customer overview: one detail band of two rows per visible customer,
// under a page header with the title and two caption rows, with the page
// number at the foot. Bound to the customer query of the overview reports
// (every column of Klant plus NulP and HeerMevrouw). Keeps its own fonts.
class repKlanten : public ReportLayout {
public:
    repKlanten();
};
