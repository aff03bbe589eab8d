#include "shell/clsControllerFactuur.h"

#include "platform/AppError.h"
#include "shell/clsHelp.h"
#include "shell/frmFactuur.h"
#include "shell/modGlobal.h"

clsControllerFactuur::clsControllerFactuur(QObject* parent)
    : QObject(parent)
{
}

clsControllerFactuur::~clsControllerFactuur() = default;

// The four area starts. Each becomes:
//   mobjXxxEvent.obtain(this, [](QObject* owner) { make the controller with owner as parent,
//       connect its closing event to mobjXxxEvent_SluitXxx }).StartXxx(...);
void clsControllerFactuur::StartArtikelen()
{
    // The article list: clsControllerArtikel::StartArtikelen(false).
}

void clsControllerFactuur::StartFacturen()
{
    // The invoice list: clsControllerFacturen::StartFacturen().
}

void clsControllerFactuur::StartInstellingen()
{
    // The settings window: clsContrInstellingen::StartInstellingen().
}

void clsControllerFactuur::StartKlanten()
{
    // The customer list: clsControllerKlant::StartKlanten(false).
}

void clsControllerFactuur::Afsluiten()
{
    frmFactuur* window = requireObject(gfrmHoofdvenster, "clsControllerFactuur.Afsluiten");
    window->close();
}

void clsControllerFactuur::StartHelp()
{
    clsHelp().ToonHelpPagina(QStringLiteral("Introductie.htm"));
}

void clsControllerFactuur::mobjArtikelEvent_SluitArtikel(bool blnGeannuleerd, double dblKorting, double dblAantal)
{
    Q_UNUSED(blnGeannuleerd);
    Q_UNUSED(dblKorting);
    Q_UNUSED(dblAantal);
    mobjArtikelEvent.release();
}

void clsControllerFactuur::mobjKlantEvent_SluitKlant(bool blnGeannuleerd)
{
    Q_UNUSED(blnGeannuleerd);
    mobjKlantEvent.release();
}

void clsControllerFactuur::mobjFactuurEvent_SluitFactuur(bool blnGeannuleerd)
{
    Q_UNUSED(blnGeannuleerd);
    mobjFactuurEvent.release();
}

void clsControllerFactuur::mobjInstellingenEvent_SluitInstellingen()
{
    mobjInstellingenEvent.release();
}
