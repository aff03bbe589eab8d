/*
 * Makes an old-format database file by cutting the upgrade columns and an index out of the current
 * schema text, then filling it in one SQLite transaction. createLargeOldBackup builds on
 * schemaWithoutUpgradeColumns, so both change together.
 */
#include "support/OldSchema.h"

#include "data/SchemaFile.h"

#include <QFile>
#include <QRegularExpression>

#include <sqlite3.h>

QString schemaWithoutUpgradeColumns()
{
    QString schema = SchemaFile::text();
    // Takes the comma before the column's line and the rest of that line, so the column before it
    // becomes the last one with no trailing comma.
    schema.remove(QRegularExpression(QStringLiteral(",\\s*\\n\\s*GeenVoorraad[^\\n]*")));
    schema.remove(QRegularExpression(QStringLiteral(",\\s*\\n\\s*NoSound[^\\n]*")));
    // The seeded Instellingen row loses NoSound's name and its value together; dropping only one
    // would leave the INSERT with unequal counts.
    schema.replace(QStringLiteral("FontName, FontSize, NoSound)"), QStringLiteral("FontName, FontSize)"));
    schema.replace(QStringLiteral("'Arial', 10, 0);"), QStringLiteral("'Arial', 10);"));
    schema.remove(QRegularExpression(QStringLiteral("CREATE INDEX FactuurNummerWaarde [^;]*;")));
    return schema;
}

void createLargeOldBackup(const QString& path, int invoices)
{
    SchemaFile::createDatabase(path, schemaWithoutUpgradeColumns());
    // Invoice i goes to customer 1 + i % 1000 and is dated i % 2000 days after 2020-01-01: invoice
    // 1000 goes to customer 1. Each invoice gets one line that reuses its total ex VAT.
    const QByteArray sql = QStringLiteral(
        "BEGIN;"
        "UPDATE Instellingen SET Bedrijfsnaam = 'Backup BV';"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "INSERT INTO Klant (Bedrijfsnaam, Plaats, Zichtbaar) SELECT 'Uit de backup ' || i, 'Utrecht', 1 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "INSERT INTO Artikel (Nummer, Omschrijving, Prijs, Zichtbaar) SELECT 'A' || i, 'Artikel ' || i, i * 100, 1 "
        "FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO Factuur (Nummer, KlantId, Datum, Klantnaam, TotaalPrijs, TotaalPrijsExBTW, BTWId) "
        "SELECT i, 1 + i % 1000, date('2020-01-01', '+' || (i % 2000) || ' days') || ' 10:00:00', "
        "'Uit de backup ' || (1 + i % 1000), i * 121, i * 100, 1 FROM n;"
        "INSERT INTO ArtikelPerFactuur (FactuurId, ArtikelId, Aantal, TotaalPrijs, BTWTarief, Prijs) "
        "SELECT FactuurID, 1 + FactuurID % 1000, 1, TotaalPrijsExBTW, 21, TotaalPrijsExBTW FROM Factuur;"
        "COMMIT;")
                               .arg(invoices)
                               .toUtf8();
    sqlite3* handle = nullptr;
    const bool opened = sqlite3_open(QFile::encodeName(path).constData(), &handle) == SQLITE_OK;
    const bool done = opened && sqlite3_exec(handle, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Any failing statement ends the test program with SQLite's message.
    if (!done) qFatal("%s", sqlite3_errmsg(handle));
    sqlite3_close_v2(handle);
}
