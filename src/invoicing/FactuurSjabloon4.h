#pragma once

#include "invoicing/FactuurSjabloon.h"

// Layout 4, "Klassiek", in a typewriter face: logo top left, company data
// in the middle under "BEDRIJFSGEGEVENS:", the customer top right under
// "FACTUUR VOOR:", then the order data and the line table.
class FactuurSjabloon4 : public FactuurSjabloon {
    Q_OBJECT
public:
    FactuurSjabloon4();
};
