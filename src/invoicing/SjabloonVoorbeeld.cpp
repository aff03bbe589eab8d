#include "invoicing/SjabloonVoorbeeld.h"

void ToonSjabloonVoorbeeld(const QString& factuurId, int sjabloon)
{
    // To be filled by the invoice documents: the layout of position sjabloon
    // (0 FactuurSjabloon4, 1 FactuurSjabloon1, 2 FactuurSjabloon5,
    // 3 FactuurSjabloon6, 4 FactuurSjabloon2, 5 FactuurSjabloon3,
    // 6 FactuurSjabloon7) opened with clsObjSjabloon::OpenSjabloon on the id
    // list factuurId.
    Q_UNUSED(factuurId);
    Q_UNUSED(sjabloon);
}
