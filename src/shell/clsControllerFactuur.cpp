#include "shell/clsControllerFactuur.h"

#include "catalogue/clsControllerArtikel.h"
#include "catalogue/clsControllerKlant.h"
#include "platform/AppError.h"
#include "shell/clsHelp.h"
#include "shell/frmFactuur.h"
#include "shell/modGlobal.h"

clsControllerFactuur::clsControllerFactuur(QObject* parent)
    : QObject(parent)
{
}

clsControllerFactuur::~clsControllerFactuur() = default;

clsControllerArtikel* clsControllerFactuur::ArtikelController() const
{
    return mobjArtikelEvent.get();
}

clsControllerKlant* clsControllerFactuur::KlantController() const
{
    return mobjKlantEvent.get();
}

// The four area starts. Each becomes:
//   mobjXxxEvent.obtain(this, [](QObject* owner) { make the controller with owner as parent,
//       connect its closing event to mobjXxxEvent_SluitXxx }).StartXxx(...);
void clsControllerFactuur::StartArtikelen()
{
    mobjArtikelEvent
        .obtain(this,
                [this](QObject* owner) {
                    auto* controller = new clsControllerArtikel(owner);
                    connect(controller, &clsControllerArtikel::SluitArtikel, this,
                            &clsControllerFactuur::mobjArtikelEvent_SluitArtikel, Qt::DirectConnection);
                    return controller;
                })
        .StartArtikelen(false);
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
    mobjKlantEvent
        .obtain(this,
                [this](QObject* owner) {
                    auto* controller = new clsControllerKlant(owner);
                    connect(controller, &clsControllerKlant::SluitKlant, this,
                            &clsControllerFactuur::mobjKlantEvent_SluitKlant, Qt::DirectConnection);
                    return controller;
                })
        .StartKlanten(false);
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

void clsControllerFactuur::forgetAreaControllers()
{
    mobjArtikelEvent.release();
    mobjKlantEvent.release();
    mobjFactuurEvent.release();
    mobjInstellingenEvent.release();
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
