/*
 * Creates a new layout object on each call. The choice numbers follow the settings list, not the
 * class numbers, so moving a case changes which layout a stored setting opens.
 */
#include "invoicing/InvoiceLayoutChoice.h"

#include "invoicing/FactuurSjabloon1.h"
#include "invoicing/FactuurSjabloon2.h"
#include "invoicing/FactuurSjabloon3.h"
#include "invoicing/FactuurSjabloon4.h"
#include "invoicing/FactuurSjabloon5.h"
#include "invoicing/FactuurSjabloon6.h"
#include "invoicing/FactuurSjabloon7.h"

namespace InvoiceLayoutChoice {

std::shared_ptr<FactuurSjabloon> make(qint16 choice)
{
    switch (choice) {
    case 0: return std::make_shared<FactuurSjabloon4>();
    case 1: return std::make_shared<FactuurSjabloon1>();
    case 2: return std::make_shared<FactuurSjabloon5>();
    case 3: return std::make_shared<FactuurSjabloon6>();
    case 4: return std::make_shared<FactuurSjabloon2>();
    case 5: return std::make_shared<FactuurSjabloon3>();
    case 6: return std::make_shared<FactuurSjabloon7>();
    // Covers -1 and any value above 6.
    default: return nullptr;
    }
}

} // namespace InvoiceLayoutChoice
