/*
 * Maps the list position to a new layout object and, only when there is one, opens the stored
 * invoice in it through a fresh clsObjSjabloon.
 */
#include "invoicing/SjabloonVoorbeeld.h"

#include "invoicing/FactuurSjabloon.h"
#include "invoicing/InvoiceLayoutChoice.h"
#include "invoicing/clsObjSjabloon.h"

void showLayoutPreview(const QString& invoiceId, int position)
{
    // No layout chosen (position -1): nothing to show.
    if (std::shared_ptr<FactuurSjabloon> layout = InvoiceLayoutChoice::make(qint16(position)))
        clsObjSjabloon().OpenSjabloon(invoiceId, layout, false);
}
