#pragma once

#include <QString>

// The schema as it was before the columns Artikel.GeenVoorraad and
// Instellingen.NoSound and the index on the invoice numbers' values existed:
// an "old file" for the schema upgrade.
QString schemaWithoutUpgradeColumns();
