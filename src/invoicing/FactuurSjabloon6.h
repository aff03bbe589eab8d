#pragma once

#include "invoicing/FactuurSjabloon.h"

// Layout 6, "Standaard briefpapier 2", for pre-printed letter paper: no
// company data and never a logo; "* *  F A C T U U R * *" top left, the
// customer top right, the order data between two rules, the line table
// between rules, and the totals as one row of captions over one row of
// amounts.
class FactuurSjabloon6 : public FactuurSjabloon {
    Q_OBJECT
public:
    FactuurSjabloon6();

    // The logo box stays empty, whatever the settings say.
    void SetLogo(const QString& strPad) override;
};
