#include "support/OldSchema.h"

#include "data/SchemaFile.h"

#include <QRegularExpression>

QString schemaWithoutUpgradeColumns()
{
    QString schema = SchemaFile::text();
    schema.remove(QRegularExpression(QStringLiteral(",\\s*\\n\\s*GeenVoorraad[^\\n]*")));
    schema.remove(QRegularExpression(QStringLiteral(",\\s*\\n\\s*NoSound[^\\n]*")));
    schema.replace(QStringLiteral("FontName, FontSize, NoSound)"), QStringLiteral("FontName, FontSize)"));
    schema.replace(QStringLiteral("'Arial', 10, 0);"), QStringLiteral("'Arial', 10);"));
    schema.remove(QRegularExpression(QStringLiteral("CREATE INDEX FactuurNummerWaarde [^;]*;")));
    return schema;
}
