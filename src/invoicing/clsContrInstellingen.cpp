#include "invoicing/clsContrInstellingen.h"

#include "data/clsFoutCodeVertaler.h"

namespace {
AppError emptyList()
{
    return AppError::subscriptOutOfRange(QStringLiteral("clsContrInstellingen"));
}
} // namespace

clsContrInstellingen::clsContrInstellingen(QObject* parent)
    : QObject(parent)
{
}

clsContrInstellingen::~clsContrInstellingen() = default;

clsObjInstellingen& clsContrInstellingen::requiredInstellingen() const
{
    if (!mobjInstellingen) throw AppError::objectNotSet(QStringLiteral("clsContrInstellingen.Instellingen"));
    return *mobjInstellingen;
}

clsObjBTW& clsContrInstellingen::requiredBTW() const
{
    if (!mobjBTW) throw AppError::objectNotSet(QStringLiteral("clsContrInstellingen.BTW"));
    return *mobjBTW;
}

void clsContrInstellingen::Ophalen()
{
    catchAndShow([this] {
        const auto settings = clsObjInstellingen().OphalenLijst(QString());
        if (settings.isEmpty()) throw emptyList();
        mobjInstellingen = settings.first();

        const auto rates = clsObjBTW().OphalenLijst(QStringLiteral("Zichtbaar = 1 ORDER BY BTWId"));
        if (rates.isEmpty()) throw emptyList();
        mobjBTW = rates.first();
    });
}
