/*
 * Holds one slot per area for the main menu. Each Start operation obtains the area's controller
 * from its slot, connects that controller's closing signal to the matching handler here, and
 * starts it. The closing handlers and forgetAreaControllers empty the slots, so the next Start
 * builds a new controller. The accessors return whatever a slot holds at that moment.
 */
#include "shell/clsControllerFactuur.h"

#include "catalogue/clsControllerArtikel.h"
#include "catalogue/clsControllerKlant.h"
#include "invoicing/clsControllerFacturen.h"
#include "invoicing/clsContrInstellingen.h"
#include "platform/AppError.h"
#include "ui/clsHelp.h"
#include "shell/frmFactuur.h"
#include "shell/modGlobal.h"

clsControllerFactuur::clsControllerFactuur(QObject* parent)
    : QObject(parent)
{
}

clsControllerFactuur::~clsControllerFactuur() = default;

clsControllerArtikel* clsControllerFactuur::articleController() const
{
    return mobjArtikelEvent.get();
}

clsControllerKlant* clsControllerFactuur::customerController() const
{
    return mobjKlantEvent.get();
}

clsControllerFacturen* clsControllerFactuur::FacturenController() const
{
    return mobjFactuurEvent.get();
}

clsContrInstellingen* clsControllerFactuur::settingsController() const
{
    return mobjInstellingenEvent.get();
}

void clsControllerFactuur::StartArtikelen()
{
    // The false argument starts the list in management mode, not pick mode; the customer list
    // starts the same way.
    mobjArtikelEvent
        .obtain(this, &clsControllerArtikel::SluitArtikel, &clsControllerFactuur::mobjArtikelEvent_SluitArtikel)
        .StartArtikelen(false);
}

void clsControllerFactuur::StartFacturen()
{
    mobjFactuurEvent
        .obtain(this, &clsControllerFacturen::SluitFactuur, &clsControllerFactuur::mobjFactuurEvent_SluitFactuur)
        .StartFacturen();
}

void clsControllerFactuur::StartInstellingen()
{
    mobjInstellingenEvent
        .obtain(this, &clsContrInstellingen::SluitInstellingen,
                &clsControllerFactuur::mobjInstellingenEvent_SluitInstellingen)
        .StartInstellingen();
}

void clsControllerFactuur::StartKlanten()
{
    mobjKlantEvent.obtain(this, &clsControllerKlant::SluitKlant, &clsControllerFactuur::mobjKlantEvent_SluitKlant)
        .StartKlanten(false);
}

void clsControllerFactuur::Afsluiten()
{
    // Looked up through requireObject, with this operation's name as context; closing the main
    // window is how the menu ends the program.
    frmFactuur* window = requireObject(gfrmHoofdvenster, "clsControllerFactuur.Afsluiten");
    window->close();
}

void clsControllerFactuur::StartHelp()
{
    // A temporary clsHelp is made for each call.
    clsHelp().ToonHelpPagina(QStringLiteral("Introductie.htm"));
}

void clsControllerFactuur::forgetAreaControllers()
{
    // Only the slots are emptied here; the area windows are expected to be closed already, so
    // nothing is shown or asked.
    mobjArtikelEvent.release();
    mobjKlantEvent.release();
    mobjFactuurEvent.release();
    mobjInstellingenEvent.release();
}

void clsControllerFactuur::mobjArtikelEvent_SluitArtikel(bool blnGeannuleerd, double dblKorting, double dblAantal)
{
    // The cancel flag, discount and amount matter only to callers that pick an article; the menu
    // only lets go of the controller.
    Q_UNUSED(blnGeannuleerd);
    Q_UNUSED(dblKorting);
    Q_UNUSED(dblAantal);
    mobjArtikelEvent.release();
}

void clsControllerFactuur::mobjKlantEvent_SluitKlant(bool blnGeannuleerd)
{
    Q_UNUSED(blnGeannuleerd);
    // Emptying the slot lets the next StartKlanten build a fresh customer controller.
    mobjKlantEvent.release();
}

void clsControllerFactuur::mobjFactuurEvent_SluitFactuur(bool blnGeannuleerd)
{
    Q_UNUSED(blnGeannuleerd);
    mobjFactuurEvent.release();
}

void clsControllerFactuur::mobjInstellingenEvent_SluitInstellingen()
{
    // The settings close event carries no arguments; releasing the slot is all it does.
    mobjInstellingenEvent.release();
}
