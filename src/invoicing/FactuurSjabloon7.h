#pragma once

#include "invoicing/FactuurSjabloon.h"

// Layout 7, "Briefpapier extra": company data in a frame top left, the
// logo top right, the customer under "FACTUUR VOOR" and the order data, then
// the line table. The invoices run on one after the other (no new page per
// invoice), and it has no payment term row.
class FactuurSjabloon7 : public FactuurSjabloon {
    Q_OBJECT
public:
    FactuurSjabloon7();
};
