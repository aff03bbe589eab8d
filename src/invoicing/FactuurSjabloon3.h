#pragma once

#include "invoicing/FactuurSjabloon.h"

// Layout 3, "Briefvenster rechts": company data in a framed band across
// the top with "FACTUUR" on the right, the logo on the left below it and the
// customer on the right (for an envelope window on the right), the line
// table between rules.
class FactuurSjabloon3 : public FactuurSjabloon {
    Q_OBJECT
public:
    FactuurSjabloon3();
};
