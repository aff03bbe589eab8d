#pragma once

#include <QString>

// The schema as it was before the columns Artikel.GeenVoorraad and
// Instellingen.NoSound and the index on the invoice numbers' values existed:
// an "old file" for the schema upgrade.
QString schemaWithoutUpgradeColumns();

// A backup in that old schema with the given number of invoices (one line
// each), 1,000 customers ("Uit de backup 1" ...) and 1,000 articles, and the
// company name "Backup BV": the large file a restore is tried and timed on.
void createLargeOldBackup(const QString& path, int invoices);
