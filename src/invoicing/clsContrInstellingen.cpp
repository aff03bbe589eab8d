/*
 * Loads the first settings row and the first visible VAT pair, which other controllers use through
 * Ophalen and requiredBTW, and runs the settings window. VulScherm copies the loaded values into
 * the controls, readScreen reads them back as text, and Bewaar converts the numbers and writes the
 * settings and a changed VAT pair in one transaction. Opslaan runs the window's checks and Bewaar,
 * then emits SluitInstellingen and closes; Annuleren emits and closes without writing. ToonMarges
 * edits the margins directly on the loaded settings, and marginsChanged compares them with the
 * values noted at the last fill.
 */
#include "invoicing/clsContrInstellingen.h"

#include "data/Connection.h"
#include "data/clsFoutCodeVertaler.h"
#include "invoicing/frmInstellingen.h"
#include "invoicing/frmMarges.h"
#include "platform/EntryGuard.h"
#include "platform/FileDialogService.h"
#include "platform/Regional.h"
#include "shell/modGlobal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

#include <limits>
#include <optional>

namespace {
AppError emptyList()
{
    // An empty list is reported as a subscript error with this class as its source.
    return AppError::subscriptOutOfRange(QStringLiteral("clsContrInstellingen"));
}
} // namespace

clsContrInstellingen::clsContrInstellingen(QObject* parent)
    : QObject(parent)
{
}

clsContrInstellingen::~clsContrInstellingen() = default;

clsObjInstellingen& clsContrInstellingen::requiredSettings() const
{
    // Throws until Ophalen has loaded a settings row.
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
    // Errors are shown, not passed on. When a list is empty the throw comes before the assignment,
    // so that member keeps its earlier value; an empty VAT list still leaves new settings in
    // place.
    catchAndShow([this] {
        const auto settings = clsObjInstellingen().OphalenLijst(QString());
        if (settings.isEmpty()) throw emptyList();
        mobjInstellingen = settings.first();

        // Of the visible pairs, the one with the lowest BTWId is used.
        const auto rates = clsObjBTW().OphalenLijst(QStringLiteral("Zichtbaar = 1 ORDER BY BTWId"));
        if (rates.isEmpty()) throw emptyList();
        mobjBTW = rates.first();
    });
}

// ---- The settings window ---------------------------------------------------

namespace {
// Errors of the save are titled with the program's short name.
const QString kSaveTitle = QStringLiteral("Movrelta");

// The stored single-precision size as the user typed it ("10,5", not
// "10,5000000000000001").
QString sizeText(float size)
{
    // Seven significant digits fit single precision. For example, 10.1f widened to double is
    // 10.100000381…, and this gives "10.1".
    return Regional::numberText(QString::number(size, 'g', 7).toDouble());
}

// A number of a rate or size box ("," or "." as the separator); error 13
// for anything else.
double boxValue(const QString& text, const char* source)
{
    // Text the box rules reject becomes a type-mismatch error carrying the box's name.
    if (!Regional::isBoxNumber(text)) throw AppError::typeMismatch(QString::fromLatin1(source));
    return Regional::boxNumber(text);
}
} // namespace

frmInstellingen* clsContrInstellingen::Scherm() const
{
    return mfrmInstellingen.data();
}

frmInstellingen& clsContrInstellingen::settingsWindow(const char* source) const
{
    frmInstellingen* window = mfrmInstellingen.data();
    return *requireObject(window, source);
}

void clsContrInstellingen::StartInstellingen()
{
    catchAndShow([this] {
        // The window is built and filled once. A second start only brings it forward and keeps
        // what the user typed.
        if (!mfrmInstellingen) {
            auto* window = new frmInstellingen;
            window->SetInstellingenController(this);
            mfrmInstellingen = window;
            RefreshScherm();
        }
        mfrmInstellingen->present();
        mfrmInstellingen->raise();
        mfrmInstellingen->activateWindow();
    });
}

void clsContrInstellingen::RefreshScherm()
{
    Ophalen();
    // VulScherm runs even when Ophalen failed; requiredSettings then throws and this catchAndShow
    // shows it.
    catchAndShow([this] { VulScherm(); });
}

void clsContrInstellingen::VulScherm()
{
    frmInstellingen& w = settingsWindow("clsContrInstellingen.VulScherm");
    w.Laden();
    // Every control is filled, also when a stored value is odd, so that OK
    // never stores defaults over good data.
    const clsObjInstellingen& s = requiredSettings();
    w.txtBedrijfsnaam->setText(s.Bedrijfsnaam());
    w.txtAdres->setText(s.Adres());
    w.txtPostcode->setText(s.Postcode());
    w.txtPlaats->setText(s.Plaats());
    w.txtLand->setText(s.Land());
    w.txtTelefoonNummer->setText(s.Telefoonnummer());
    w.txtFaxNummer->setText(s.Faxnummer());
    w.txtBanknaam->setText(s.Banknaam());
    w.txtBankNummer->setText(s.Banknummer());
    w.txtBTWNummer->setText(s.BTWNummer());
    w.txtKVKNummer->setText(s.KVKNummer());
    w.txtOpmerking->setPlainText(s.Opmerking());
    w.txtLogo->setText(s.Logo());
    // A stored layout outside the list selects nothing; the save keeps it.
    const bool known = s.Sjabloon() >= 0 && s.Sjabloon() < w.cmbSjabloon->count();
    // For example, stored layout 7 with three entries selects nothing. readScreen then gives -1
    // and Bewaar leaves the 7 stored.
    w.cmbSjabloon->setCurrentIndex(known ? s.Sjabloon() : -1);
    w.txtDagen->setText(QString::number(s.BetaalTermijn()));
    w.txtEmail->setText(s.Email());
    w.txtWebsite->setText(s.WebSite());
    // Without a current pair the rate boxes start empty.
    w.txtBTWTarief1->setText(mobjBTW ? Regional::numberText(mobjBTW->BTW1()) : QString());
    w.txtBTWTarief2->setText(mobjBTW ? Regional::numberText(mobjBTW->BTW2()) : QString());
    w.chkNoSound->setChecked(s.NoSound() == 1);
    w.chooseFont(s.FontName());
    w.cboPoint->setEditText(sizeText(s.FontSize()));
    InstellenLogo(s.Logo());
    // Noted after the fill so that marginsChanged starts out false.
    mMargesBijVullen = margins();
    w.keepFieldsAsFilled();
}

std::array<qint16, 4> clsContrInstellingen::margins() const
{
    // Without loaded settings the noted values are returned, so no change is reported.
    if (!mobjInstellingen) return mMargesBijVullen;
    const clsObjInstellingen& s = *mobjInstellingen;
    return {s.MargeBoven(), s.MargeLinks(), s.MargeFactuurBoven(), s.MargeFactuurOnder()};
}

bool clsContrInstellingen::marginsChanged() const
{
    return margins() != mMargesBijVullen;
}

void clsContrInstellingen::ToonMarges()
{
    clsObjInstellingen& s = requiredSettings();
    const auto marges = frmMarges::ask({s.MargeBoven(), s.MargeLinks(), s.MargeFactuurBoven(), s.MargeFactuurOnder()},
                                       mfrmInstellingen.data());
    // A cancelled dialog changes nothing. Accepted margins are stored only by the next Bewaar,
    // which copies these settings.
    if (!marges) return;
    s.setMargeBoven(marges->Boven);
    s.setMargeLinks(marges->Links);
    s.setMargeFactuurBoven(marges->FactuurBoven);
    s.setMargeFactuurOnder(marges->FactuurOnder);
}

void clsContrInstellingen::OphalenLogo()
{
    catchAndShow([this] {
        const QString path = FileDialogService::instance().openFile(QString(), QString(),
            modGlobal::toQtFileFilter(
                QStringLiteral("Afbeelding (*.bmp;*.jpg;*.jpeg;*.gif;*.png)|*.bmp;*.jpg;*.jpeg;*.gif;*.png")));
        if (path.isEmpty()) return; // cancelled
        InstellenLogo(path);
    });
}

void clsContrInstellingen::InstellenLogo(const QString& sLogo)
{
    frmInstellingen& w = settingsWindow("clsContrInstellingen.InstellenLogo");
    w.txtLogo->setText(sLogo);
    // A file that is no picture is shown as a missing one.
    QPixmap picture;
    // A directory or missing path is not loaded at all.
    const bool shown = QFileInfo(sLogo).isFile() && picture.load(sLogo);
    w.imgBedrijfslogo->setPixmap(shown ? picture : QPixmap());
    w.imgBedrijfslogo->setVisible(shown);
    w.lblGeenAfbeelding->setVisible(!shown);
}

clsContrInstellingen::Invoer clsContrInstellingen::readScreen() const
{
    const frmInstellingen& w = settingsWindow("clsContrInstellingen.Opslaan");
    // Numbers stay as raw text here; Bewaar converts and checks them.
    Invoer in;
    in.Bedrijfsnaam = w.txtBedrijfsnaam->text();
    in.Adres = w.txtAdres->text();
    in.Postcode = w.txtPostcode->text();
    in.Plaats = w.txtPlaats->text();
    in.Land = w.txtLand->text();
    in.Telefoonnummer = w.txtTelefoonNummer->text();
    in.Faxnummer = w.txtFaxNummer->text();
    in.Banknaam = w.txtBanknaam->text();
    in.Banknummer = w.txtBankNummer->text();
    in.BTWNummer = w.txtBTWNummer->text();
    in.KVKNummer = w.txtKVKNummer->text();
    in.Opmerking = w.txtOpmerking->toPlainText();
    in.Logo = w.txtLogo->text();
    in.Sjabloon = w.cmbSjabloon->currentIndex();
    in.Email = w.txtEmail->text();
    in.WebSite = w.txtWebsite->text();
    in.BetaalTermijn = w.txtDagen->text();
    in.BTWTarief1 = w.txtBTWTarief1->text();
    in.BTWTarief2 = w.txtBTWTarief2->text();
    in.FontSize = w.cboPoint->currentText();
    in.FontName = w.chosenFont();
    in.NoSound = w.chkNoSound->isChecked();
    return in;
}

void clsContrInstellingen::Bewaar(const Invoer& in)
{
    // Every number first: nothing is written when one of them is wrong.
    const qint16 termijn = Regional::toInteger(boxValue(in.BetaalTermijn, "txtDagen"));
    // A negative number of days is refused as an overflow.
    if (termijn < 0) throw AppError::overflow(QStringLiteral("txtDagen"));
    const double tarief1 = boxValue(in.BTWTarief1, "txtBTWTarief1");
    const double tarief2 = boxValue(in.BTWTarief2, "txtBTWTarief2");
    const double size = boxValue(in.FontSize, "cboPoint");
    // The negated test also refuses NaN; sizes above the float maximum are refused because the
    // cast to float below would not hold them.
    if (!(size > 0) || size > std::numeric_limits<float>::max()) throw AppError::typeMismatch(QStringLiteral("cboPoint"));

    // A copy, so the loaded object changes only after the commit.
    clsObjInstellingen settings = requiredSettings();
    settings.setBedrijfsnaam(in.Bedrijfsnaam);
    settings.setAdres(in.Adres);
    settings.setPostcode(in.Postcode);
    settings.setPlaats(in.Plaats);
    settings.setLand(in.Land);
    settings.setTelefoonnummer(in.Telefoonnummer);
    settings.setFaxnummer(in.Faxnummer);
    settings.setBanknaam(in.Banknaam);
    settings.setBanknummer(in.Banknummer);
    settings.setBTWNummer(in.BTWNummer);
    settings.setKVKNummer(in.KVKNummer);
    settings.setOpmerking(in.Opmerking);
    settings.setLogo(in.Logo);
    if (in.Sjabloon >= 0) settings.setSjabloon(static_cast<qint16>(in.Sjabloon));
    settings.setEmail(in.Email);
    settings.setWebSite(in.WebSite);
    settings.setBetaalTermijn(termijn);
    settings.setFontSize(static_cast<float>(size));
    settings.setFontName(in.FontName);
    settings.setNoSound(in.NoSound ? 1 : 0);

    // Rates are compared exactly; with no current pair, a new one is always written.
    const bool changed = !mobjBTW || tarief1 != mobjBTW->BTW1() || tarief2 != mobjBTW->BTW2();
    std::optional<clsObjBTW> hidden;
    std::shared_ptr<clsObjBTW> current = mobjBTW;

    // The one place where a transaction spans several rows: the settings and
    // the change of the current VAT pair are stored together or not at all.
    Transaction transaction;
    settings.Bijwerken();
    if (changed) {
        if (mobjBTW) {
            // The old pair stays stored but hidden, so Ophalen's Zichtbaar filter skips it; the
            // new pair is inserted visible.
            hidden = *mobjBTW;
            hidden->setZichtbaar(false);
            hidden->Bijwerken();
        }
        current = std::make_shared<clsObjBTW>();
        current->setBTW1(tarief1);
        current->setBTW2(tarief2);
        current->setZichtbaar(true);
        current->Opslaan();
    }
    transaction.commit();

    *mobjInstellingen = settings;
    // The hidden flag is copied into the shared old object, so other holders of that pointer see
    // it hidden.
    if (hidden) *mobjBTW = *hidden;
    mobjBTW = current;
    // The global sound flag follows the saved choice.
    gNoSound = in.NoSound;
}

void clsContrInstellingen::Opslaan()
{
    frmInstellingen* w = mfrmInstellingen.data();
    // The window's own field and value checks run first; a refusal keeps the window open and
    // writes nothing.
    if (!w || !w->checkFields() || !w->checkValues()) return;
    const bool saved = catchAndShow([&] { Bewaar(readScreen()); }, kSaveTitle);
    if (!saved) return;
    // The signal is emitted before the window closes, and only after a successful save.
    emit SluitInstellingen();
    closeScreen();
}

void clsContrInstellingen::Annuleren()
{
    emit SluitInstellingen();
    closeScreen();
}

void clsContrInstellingen::closeScreen()
{
    // A window already unloading is not unloaded a second time.
    if (mfrmInstellingen && !mfrmInstellingen->isUnloading()) mfrmInstellingen->Unload();
}
