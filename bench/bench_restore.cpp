// The restore of a backup of 100,000 invoices (each with one line, 1,000
// customers and articles) from before the schema upgrade, beside a bare copy
// of the same file flushed to the disk, in the same run: the restore's copy
// is made fresh from the schema and filled row by row, then swapped in.
#include "BenchProgram.h"
#include "BenchTiming.h"
#include "data/Connection.h"
#include "data/SchemaFile.h"
#include "platform/FileSync.h"
#include "shell/DatabaseBackup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int kRounds = 3;

// The schema as it was before the upgrade added its columns and the index on
// the invoice numbers.
QString oldSchema()
{
    QString schema = SchemaFile::text();
    schema.remove(QRegularExpression(QStringLiteral(",\\s*\\n\\s*GeenVoorraad[^\\n]*")));
    schema.remove(QRegularExpression(QStringLiteral(",\\s*\\n\\s*NoSound[^\\n]*")));
    schema.replace(QStringLiteral("FontName, FontSize, NoSound)"), QStringLiteral("FontName, FontSize)"));
    schema.replace(QStringLiteral("'Arial', 10, 0);"), QStringLiteral("'Arial', 10);"));
    schema.remove(QRegularExpression(QStringLiteral("CREATE INDEX FactuurNummerWaarde [^;]*;")));
    return schema;
}

void makeBackup(const QString& path)
{
    SchemaFile::createDatabase(path, oldSchema());
    sqlite3* handle = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &handle);
    const int rc = sqlite3_exec(handle,
        "BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "INSERT INTO Klant (Bedrijfsnaam, Plaats, Zichtbaar) SELECT 'Klant ' || i, 'Utrecht', 1 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "INSERT INTO Artikel (Nummer, Omschrijving, Prijs, Zichtbaar) SELECT 'A' || i, 'Artikel ' || i, i * 100, 1 "
        "FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO Factuur (Nummer, KlantId, Datum, Klantnaam, TotaalPrijs, TotaalPrijsExBTW, BTWId) "
        "SELECT i, 1 + i % 1000, date('2020-01-01', '+' || (i % 2000) || ' days') || ' 10:00:00', "
        "'Klant ' || (1 + i % 1000), i * 121, i * 100, 1 FROM n;"
        "INSERT INTO ArtikelPerFactuur (FactuurId, ArtikelId, Aantal, TotaalPrijs, BTWTarief, Prijs) "
        "SELECT FactuurID, 1 + FactuurID % 1000, 1, TotaalPrijsExBTW, 21, TotaalPrijsExBTW FROM Factuur;"
        "COMMIT;",
        nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) qFatal("%s", sqlite3_errmsg(handle));
    sqlite3_close_v2(handle);
}

} // namespace

int main(int argc, char** argv)
{
    BenchProgram<QCoreApplication> program(argc, argv);
    QTemporaryDir folder;
    const QString backup = folder.filePath(QStringLiteral("groot.bu1"));
    makeBackup(backup);

    const qint64 restore = bestOf(kRounds, [&] { DatabaseBackup::restoreBackup(backup); });
    const QString copy = folder.filePath(QStringLiteral("kopie.daa"));
    const qint64 bare = bestOf(kRounds, [&] {
        QFile::remove(copy);
        FileSync::copyFile(backup, copy);
    });
    if (gobjConnectie().select(QStringLiteral("SELECT count(*) FROM Factuur")).valueAt(0, 0).toInt() != 100000)
        qFatal("the restore lost invoices");
    std::printf("BENCH restore_100k_ms %lld\n", static_cast<long long>(restore));
    std::printf("BENCH restore_100k_copy_ms %lld\n", static_cast<long long>(bare));
    return 0;
}
