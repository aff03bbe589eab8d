#pragma once

#include "invoicing/FactuurSjabloon.h"

// Layout 5, "Standaard briefpapier 1", for pre-printed letter paper: no
// company data; the customer top left under "FACTUUR VOOR:", the logo on the
// right, the order data in a double frame, then the line table.
class FactuurSjabloon5 : public FactuurSjabloon {
    Q_OBJECT
public:
    FactuurSjabloon5();
};
