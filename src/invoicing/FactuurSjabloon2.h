#pragma once

#include "invoicing/FactuurSjabloon.h"

// Layout 2, "Briefvenster links": company data in a framed band across the
// top with "FACTUUR" on the right, the customer on the left below it (for an
// envelope window on the left) with the logo on the right, the line table
// between rules.
class FactuurSjabloon2 : public FactuurSjabloon {
    Q_OBJECT
public:
    FactuurSjabloon2();
};
