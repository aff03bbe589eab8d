#include "catalogue/clsContrKlantBewerken.h"

#include "catalogue/clsControllerKlant.h"
#include "catalogue/frmKlantBewerken.h"
#include "data/clsFoutCodeVertaler.h"
#include "data/modDatabase.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

clsContrKlantBewerken::clsContrKlantBewerken(QObject* parent)
    : QObject(parent)
{
}

clsContrKlantBewerken::~clsContrKlantBewerken() = default;

frmKlantBewerken* clsContrKlantBewerken::Window() const
{
    return mfrmKlantBewerken.data();
}

void clsContrKlantBewerken::SetParentController(clsControllerKlant* objControllerKlant)
{
    mobjParent = objControllerKlant;
}

void clsContrKlantBewerken::Annuleren()
{
    if (mfrmKlantBewerken) mfrmKlantBewerken->Unload();
}

void clsContrKlantBewerken::StartKlantBewerken(const std::shared_ptr<clsObjKlant>& objKlant)
{
    const bool started = catchAndShow([&] {
        mobjKlant = requireObject(objKlant, "clsContrKlantBewerken.StartKlantBewerken");
        mblnNieuw = mobjKlant->KlantID() == 0;
        auto* window = new frmKlantBewerken;
        mfrmKlantBewerken = window;
        setParent(window);
        window->SetKlantBewerkenController(this);
        vulScherm();
        window->present();
    });
    if (started) return;
    // A failed start leaves nothing behind: the window takes this editor with it.
    if (mfrmKlantBewerken) mfrmKlantBewerken->deleteLater();
    else deleteLater();
}

void clsContrKlantBewerken::vulScherm()
{
    frmKlantBewerken& w = *requireObject(mfrmKlantBewerken, "clsContrKlantBewerken.StartKlantBewerken");
    const clsObjKlant& klant = *mobjKlant;
    const QString titel = mblnNieuw ? QStringLiteral("Nieuwe klant") : QStringLiteral("Bewerken klant");
    w.setWindowTitle(titel);
    w.lblTitel->setText(titel);
    if (mblnNieuw || klant.Dhr()) w.optDhr->setChecked(true);
    else w.optMevr->setChecked(true);
    w.chkBTW->setChecked(klant.BTW());
    w.txtVoorletters->setText(klant.Voorletters());
    w.txtTussenvoegsel->setText(klant.Tussenvoegsel());
    w.txtAchternaam->setText(klant.Achternaam());
    w.txtAdres->setText(klant.Adres());
    w.txtPostcode->setText(klant.Postcode());
    w.txtPlaats->setText(klant.Plaats());
    w.txtLand->setText(klant.Land());
    w.txtTelefoon->setText(klant.Telefoon());
    w.txtBedrijfsnaam->setText(klant.Bedrijfsnaam());
    w.txtEmail->setText(klant.Email());
    w.txtExtra->setText(klant.Extra());
    w.RefreshScherm();
}

void clsContrKlantBewerken::Opslaan()
{
    catchAndShow([&] {
        frmKlantBewerken& w = *requireObject(mfrmKlantBewerken, "clsContrKlantBewerken.Opslaan");
        const clsObjKlant& geopend = *requireObject(mobjKlant, "clsContrKlantBewerken.Opslaan");
        auto nieuw = std::make_shared<clsObjKlant>();
        nieuw->setDhr(w.optDhr->isChecked());
        nieuw->setBTW(w.chkBTW->isChecked());
        nieuw->setVoorletters(w.txtVoorletters->text());
        nieuw->setTussenvoegsel(w.txtTussenvoegsel->text());
        nieuw->setAchternaam(w.txtAchternaam->text());
        nieuw->setAdres(w.txtAdres->text());
        nieuw->setPostcode(w.txtPostcode->text());
        nieuw->setPlaats(w.txtPlaats->text());
        nieuw->setLand(w.txtLand->text());
        nieuw->setTelefoon(w.txtTelefoon->text());
        nieuw->setBedrijfsnaam(w.txtBedrijfsnaam->text());
        nieuw->setEmail(w.txtEmail->text());
        nieuw->setExtra(w.txtExtra->text());
        // Not in the window: kept from the opened version.
        nieuw->setFax(geopend.Fax());
        nieuw->setDebiteurNummer(geopend.DebiteurNummer());
        nieuw->setZichtbaar(true);
        modDatabase::ReplaceVersion(clsObjKlant::TableName(), clsObjKlant::KeyColumn(), geopend.KlantID(), *nieuw);
        mobjKlant = nieuw;
        if (mobjParent) mobjParent->RefreshScherm();
        w.Unload();
    });
}
