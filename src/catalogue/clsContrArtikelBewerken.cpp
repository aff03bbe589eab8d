/*
 * Drives the article editing window. StartArtikelBewerken copies the given article, reads a stored
 * one afresh, builds the window, makes itself the window's child and fills the boxes. Opslaan
 * checks the boxes, the number and the stored version, builds a new version from the window and
 * passes it to modDatabase::ReplaceVersion. mobjArtikel, mblnNieuw, mobjBTW and
 * mstrVoorraadGetoond are set while opening and read again at save, so the window must be filled
 * before any save.
 */
#include "catalogue/clsContrArtikelBewerken.h"

#include "catalogue/PriceText.h"
#include "catalogue/clsControllerArtikel.h"
#include "catalogue/frmArtikelBewerken.h"
#include "data/ArticleNumber.h"
#include "data/NextNumber.h"
#include "data/clsDatabase.h"
#include "data/clsFoutCodeVertaler.h"
#include "data/modDatabase.h"
#include "invoicing/clsContrInstellingen.h"
#include "platform/MessageService.h"
#include "platform/Regional.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString kSource = QStringLiteral("clsContrArtikelBewerken");
const QString kOpslaanTitel = QStringLiteral("Artikel opslaan");
} // namespace

clsContrArtikelBewerken::clsContrArtikelBewerken(QObject* parent)
    : QObject(parent)
{
}

clsContrArtikelBewerken::~clsContrArtikelBewerken() = default;

frmArtikelBewerken* clsContrArtikelBewerken::Window() const
{
    return mfrmArtikelBewerken.data();
}

void clsContrArtikelBewerken::SetParentController(clsControllerArtikel* objControllerArtikel)
{
    mobjParent = objControllerArtikel;
}

void clsContrArtikelBewerken::Annuleren()
{
    if (mfrmArtikelBewerken) mfrmArtikelBewerken->Unload();
}

void clsContrArtikelBewerken::StartArtikelBewerken(const std::shared_ptr<clsObjArtikel>& objArtikel)
{
    startEditor(*this, [&] {
        const clsObjArtikel& gegeven = *requireObject(objArtikel, "clsContrArtikelBewerken.StartArtikelBewerken");
        // A copy, so reading the row afresh and any later changes leave the caller's object as it
        // was.
        mobjArtikel = std::make_shared<clsObjArtikel>(gegeven);
        mblnNieuw = mobjArtikel->artikelID() == 0;
        // The row as it is now: the list's copy may hold a stock sold since.
        if (!mblnNieuw) mobjArtikel->Ophalen();
        auto* window = new frmArtikelBewerken;
        mfrmArtikelBewerken = window;
        // The controller becomes the window's child, so it lives exactly as long as the window.
        setParent(window);
        window->SetArtikelBewerkenController(this);
        // The VAT rates are read once here, and the percentage label uses them for every later
        // rate code.
        clsContrInstellingen instellingen;
        instellingen.Ophalen();
        mobjBTW = instellingen.BTW();
        fillScreen();
        window->present();
    });
}

void clsContrArtikelBewerken::fillScreen()
{
    frmArtikelBewerken& w = *requireObject(mfrmArtikelBewerken, "clsContrArtikelBewerken.StartArtikelBewerken");
    w.mblnGeenRezise = true;
    if (mblnNieuw) {
        w.setWindowTitle(QStringLiteral("Nieuw Artikel/Uur"));
        w.lblTitel->setText(QStringLiteral("Nieuw Artikel/Uur"));
        // A new article gets the proposed number before the boxes are filled; when the proposal
        // fails, that number is the empty text.
        mobjArtikel->setNummer(HaalNieuwNummer());
    } else {
        w.setWindowTitle(QStringLiteral("Bewerken artikel"));
        w.lblTitel->setText(QStringLiteral("Bewerken Artikel/Uur"));
    }
    w.txtVoorraad->setEnabled(true);
    w.txtNummer->setText(mobjArtikel->Nummer());
    // With a proposed number the cursor starts in the description box; with an empty number the
    // focus is not moved here.
    if (mblnNieuw && !w.txtNummer->text().isEmpty()) w.txtOmschrijving->setFocus();
    w.txtOmschrijving->setText(mobjArtikel->Omschrijving());
    w.txtEenheid->setText(mobjArtikel->Eenheid());
    w.txtPrijs->setText(PriceText::twoDecimals(mobjArtikel->Prijs()));
    const int tarief = w.cmbBTWTarief->findText(QString::number(mobjArtikel->BTWTarief()));
    // The rate code must match one of the combo box's texts. Any other code raises error 380,
    // which ends the start before the window is presented.
    if (tarief < 0) throw AppError(380, kSource, QStringLiteral("Ongeldige eigenschapswaarde"));
    w.cmbBTWTarief->setCurrentIndex(tarief);
    w.txtVoorraad->setText(QString::number(mobjArtikel->Voorraad()));
    // The stock text is recorded only while the box shows the stored stock; fromScreen uses this
    // non-null text to keep the stock as read at save time.
    mstrVoorraadGetoond = w.txtVoorraad->text();
    w.chkNegatief->setChecked(mobjArtikel->Negatief());
    w.chkGeenVoorraad->setChecked(mobjArtikel->GeenVoorraad());
    if (w.chkGeenVoorraad->isChecked()) {
        // In the window only; the article changes when it is saved.
        w.txtVoorraad->setText(QStringLiteral("0"));
        w.chkNegatief->setChecked(false);
        // A null text tells fromScreen that the box did not show the stored stock, so its text is
        // then taken as typed.
        mstrVoorraadGetoond = QString();
    }
    PasPercentageLabelAan(mobjArtikel->BTWTarief());
    w.mblnGeenRezise = false;
    w.keepFieldsAsFilled();
}

// Code 1 shows BTW1 and code 2 shows BTW2 of the rates read when the editor opened, each as a
// regional number in brackets.
void clsContrArtikelBewerken::PasPercentageLabelAan(qint16 intBTWTarief)
{
    catchAndShow([&] {
        QLabel* label = requireObject(mfrmArtikelBewerken, "clsContrArtikelBewerken.PasPercentageLabelAan")->lblPercentage;
        auto rate = [this](bool first) {
            const clsObjBTW& btw = *requireObject(mobjBTW, "clsContrArtikelBewerken.PasPercentageLabelAan");
            return QLatin1Char('(') + Regional::numberText(first ? btw.BTW1() : btw.BTW2()) + QStringLiteral("%)");
        };
        if (intBTWTarief == 0) label->setText(QStringLiteral("(0 %)"));
        else if (intBTWTarief == 1) label->setText(rate(true));
        else if (intBTWTarief == 2) label->setText(rate(false));
    });
}

QString clsContrArtikelBewerken::HaalNieuwNummer()
{
    try {
        // Removed articles count too: the save refuses every stored number.
        return NextNumber::forTable(QStringLiteral("Artikel"));
    } catch (const AppError& error) {
        // On failure the message gives the error's number and description, and the empty proposal
        // is returned; fillScreen stores it as the new article's number.
        msgBox(QStringLiteral("Error %1 (%2) in procedure HaalNieuwNummer of Class Module clsContrArtikelBewerken")
                   .arg(error.Number())
                   .arg(error.Description()));
    }
    return QString();
}

bool clsContrArtikelBewerken::numberExists(const QString& number)
{
    return ArticleNumber::isTaken(number);
}

// opgeslagen is null for a new article, which then takes the typed stock. Example: the window
// opened showing 10, 3 were sold meanwhile so the row now holds 7, and the box was not touched:
// the new version gets 7, not 10.
std::shared_ptr<clsObjArtikel> clsContrArtikelBewerken::fromScreen(const clsObjArtikel* opgeslagen) const
{
    const frmArtikelBewerken& w = *requireObject(mfrmArtikelBewerken, "clsContrArtikelBewerken.Opslaan");
    auto nieuw = std::make_shared<clsObjArtikel>();
    nieuw->setNummer(w.txtNummer->text());
    nieuw->setOmschrijving(w.txtOmschrijving->text());
    nieuw->setEenheid(w.txtEenheid->text());
    nieuw->setPrijs(Regional::boxCurrency(w.txtPrijs->text()));
    nieuw->setBTWTarief(Regional::toInteger(w.cmbBTWTarief->currentText()));
    nieuw->setNegatief(w.chkNegatief->isChecked());
    // A stock box the user did not edit keeps the stock as stored now, so
    // that stock sold while the editor was open stays sold; the same text
    // typed again is an edit.
    if (opgeslagen && !mstrVoorraadGetoond.isNull() && !w.txtVoorraad->isModified())
        nieuw->setVoorraad(opgeslagen->Voorraad());
    else
        nieuw->setVoorraad(Regional::toLong(Regional::boxNumber(w.txtVoorraad->text())));
    // Each saved version is visible; only the version it replaces is hidden.
    nieuw->setZichtbaar(true);
    nieuw->setGeenVoorraad(w.chkGeenVoorraad->isChecked());
    return nieuw;
}

void clsContrArtikelBewerken::Opslaan()
{
    catchAndShow([&] {
        frmArtikelBewerken& w = *requireObject(mfrmArtikelBewerken, "clsContrArtikelBewerken.Opslaan");
        const clsObjArtikel& geopend = *requireObject(mobjArtikel, "clsContrArtikelBewerken.Opslaan");
        // Every field first: pasted text or text confirmed with Enter never left its box.
        if (!w.checkFields()) return;
        const QString nummer = w.txtNummer->text();
        // A stored article's unchanged number is its own and is not tested. On refusal the box
        // gets the opened number back and nothing is written.
        if ((mblnNieuw || nummer != geopend.Nummer()) && numberExists(nummer)) {
            msgBox(QStringLiteral("Het artikelnummer bestaat al. Het artikel kan niet worden opgeslagen."),
                   MessageService::Exclamation, kOpslaanTitel);
            w.txtNummer->setText(geopend.Nummer());
            return;
        }
        // The opened version as stored now: one hidden since (replaced in
        // another editor, or removed from the list) is not brought back.
        std::shared_ptr<clsObjArtikel> opgeslagen;
        if (!mblnNieuw) {
            opgeslagen = std::make_shared<clsObjArtikel>();
            opgeslagen->setArtikelID(geopend.artikelID());
            opgeslagen->Ophalen();
            if (!opgeslagen->Zichtbaar()) {
                msgBox(QStringLiteral("Dit artikel is intussen verwijderd of door een andere versie vervangen. "
                                      "Het artikel kan niet worden opgeslagen."),
                       MessageService::Exclamation, kOpslaanTitel);
                return;
            }
        }
        // Every value is converted before anything is written.
        const std::shared_ptr<clsObjArtikel> nieuw = fromScreen(opgeslagen.get());
        // A new article passes key 0, as it has no opened row.
        modDatabase::ReplaceVersion(clsObjArtikel::TableName(), clsObjArtikel::KeyColumn(),
                                    mblnNieuw ? 0 : geopend.artikelID(), *nieuw);
        // From here Artikel() returns the version just written.
        mobjArtikel = nieuw;
        // The list controller is held by a QPointer, so a list that was closed meanwhile is
        // skipped.
        if (mobjParent) mobjParent->RefreshScherm();
        w.Unload();
    });
}
