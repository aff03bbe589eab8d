/*
 * Drives the customer editing window. StartKlantBewerken keeps the given customer, builds the
 * window, becomes its child and fills it. Opslaan runs the window's field checks, builds a new
 * version from the boxes and writes it through modDatabase::ReplaceVersion. The table of text
 * fields drives both the filling and the saving, so an entry added to it is shown and saved alike.
 * Fax and DebiteurNummer have no box and pass from the opened version to the new one.
 */
#include "catalogue/clsContrKlantBewerken.h"

#include "catalogue/clsControllerKlant.h"
#include "catalogue/frmKlantBewerken.h"
#include "data/clsFoutCodeVertaler.h"
#include "data/modDatabase.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// The ten text boxes and the customer's fields they show and set.
struct TextField {
    // Member pointers: the box inside a frmKlantBewerken, and the customer's getter and setter for
    // the same field.
    QLineEdit* frmKlantBewerken::*box;
    const QString& (clsObjKlant::*get)() const;
    void (clsObjKlant::*set)(const QString&);
};
// Each entry links one box to one field in both directions, once on filling and once on saving; a
// getter and setter of different fields in one entry would show one field and save into another.
const TextField kTextFields[] = {
    {&frmKlantBewerken::txtVoorletters, &clsObjKlant::Voorletters, &clsObjKlant::setVoorletters},
    {&frmKlantBewerken::txtTussenvoegsel, &clsObjKlant::Tussenvoegsel, &clsObjKlant::setTussenvoegsel},
    {&frmKlantBewerken::txtAchternaam, &clsObjKlant::Achternaam, &clsObjKlant::setAchternaam},
    {&frmKlantBewerken::txtAdres, &clsObjKlant::Adres, &clsObjKlant::setAdres},
    {&frmKlantBewerken::txtPostcode, &clsObjKlant::Postcode, &clsObjKlant::setPostcode},
    {&frmKlantBewerken::txtPlaats, &clsObjKlant::Plaats, &clsObjKlant::setPlaats},
    {&frmKlantBewerken::txtLand, &clsObjKlant::Land, &clsObjKlant::setLand},
    {&frmKlantBewerken::txtTelefoon, &clsObjKlant::Telefoon, &clsObjKlant::setTelefoon},
    {&frmKlantBewerken::txtBedrijfsnaam, &clsObjKlant::Bedrijfsnaam, &clsObjKlant::setBedrijfsnaam},
    {&frmKlantBewerken::txtEmail, &clsObjKlant::Email, &clsObjKlant::setEmail},
    // The VAT number (column Extra).
    {&frmKlantBewerken::txtExtra, &clsObjKlant::Extra, &clsObjKlant::setExtra},
};
} // namespace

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
    startEditor(*this, [&] {
        // The given object is kept as it is, neither copied nor read afresh; fillScreen and
        // Opslaan read the opened version from it.
        mobjKlant = requireObject(objKlant, "clsContrKlantBewerken.StartKlantBewerken");
        mblnNieuw = mobjKlant->KlantID() == 0;
        auto* window = new frmKlantBewerken;
        mfrmKlantBewerken = window;
        setParent(window);
        window->SetKlantBewerkenController(this);
        fillScreen();
        window->present();
    });
}

void clsContrKlantBewerken::fillScreen()
{
    frmKlantBewerken& w = *requireObject(mfrmKlantBewerken, "clsContrKlantBewerken.StartKlantBewerken");
    const clsObjKlant& klant = *mobjKlant;
    const QString titel = mblnNieuw ? QStringLiteral("Nieuwe klant") : QStringLiteral("Bewerken klant");
    w.setWindowTitle(titel);
    w.lblTitel->setText(titel);
    // A new customer starts as Dhr; a stored one shows Mevr when its Dhr is false.
    if (mblnNieuw || klant.Dhr()) w.optDhr->setChecked(true);
    else w.optMevr->setChecked(true);
    w.chkBTW->setChecked(klant.BTW());
    for (const TextField& field : kTextFields) (w.*field.box)->setText((klant.*field.get)());
    w.RefreshScherm();
    w.keepFieldsAsFilled();
}

void clsContrKlantBewerken::Opslaan()
{
    catchAndShow([&] {
        frmKlantBewerken& w = *requireObject(mfrmKlantBewerken, "clsContrKlantBewerken.Opslaan");
        const clsObjKlant& geopend = *requireObject(mobjKlant, "clsContrKlantBewerken.Opslaan");
        // A failed check returns with the window open and nothing written.
        if (!w.checkFields()) return;
        auto nieuw = std::make_shared<clsObjKlant>();
        nieuw->setDhr(w.optDhr->isChecked());
        nieuw->setBTW(w.chkBTW->isChecked());
        // The texts exactly as typed; only their lengths were checked.
        for (const TextField& field : kTextFields) ((*nieuw).*field.set)((w.*field.box)->text());
        // Not in the window: kept from the opened version.
        nieuw->setFax(geopend.Fax());
        nieuw->setDebiteurNummer(geopend.DebiteurNummer());
        nieuw->setZichtbaar(true);
        // A new customer's KlantID is 0, so there is no opened row to pass as the version being
        // replaced.
        modDatabase::ReplaceVersion(clsObjKlant::TableName(), clsObjKlant::KeyColumn(), geopend.KlantID(), *nieuw);
        mobjKlant = nieuw;
        // The list controller is held by a QPointer, so a list that was closed meanwhile is
        // skipped.
        if (mobjParent) mobjParent->RefreshScherm();
        w.Unload();
    });
}
