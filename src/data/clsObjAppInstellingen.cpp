#include "data/clsObjAppInstellingen.h"

#include "data/Connection.h"
#include "data/SchemaFile.h"
#include "data/clsDatabase.h"
#include "platform/AppError.h"
#include "platform/FileHelpers.h"

#include <QFile>

namespace {
// Column kind 5: Yes/No.
constexpr qint32 kYesNo = 5;
} // namespace

bool clsObjAppInstellingen::DatabaseNietOpAlleenLezen()
{
    const QString path = databasePath();
    if (!modGlobal::BestandBestaat(path)) return false;
    // The file's owner may read and write it; a failure here is passed over.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

void clsObjAppInstellingen::AanpassenDatabase()
{
    clsDatabase database;
    database.NieuweKolom(QStringLiteral("Artikel"), QStringLiteral("GeenVoorraad"), kYesNo, 1);
    database.NieuweKolom(QStringLiteral("Instellingen"), QStringLiteral("NoSound"), kYesNo, 1);
    // The index on the invoice numbers' values, as the schema declares it.
    QString index = SchemaFile::statementStartingWith(QStringLiteral("CREATE INDEX FactuurNummerWaarde "));
    if (index.isEmpty() || !gobjConnectie().isOpen()) return;
    index.insert(int(qstrlen("CREATE INDEX ")), QStringLiteral("IF NOT EXISTS "));
    try {
        gobjConnectie().exec(index).finish();
    } catch (const AppError&) {
        // Ignored as the columns' errors are: the next number is then read
        // without the index, more slowly but the same.
    }
}
