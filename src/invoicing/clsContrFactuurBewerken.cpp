/*
 * Runs the edit window for one invoice. It loads the invoice with its customer and lines, fills
 * the window, and takes a customer or article from picker controllers whose notifications arrive
 * through direct connections. It also changes lines through the line dialog, removes lines and
 * saves. Every stock change of a line goes through mStockLedger: a successful Opslaan settles it,
 * and restoreStock gives it back when the editor ends without one. A snapshot of the number box,
 * the date box, the customer and the lines, taken when the editor opens, lets hasUnsavedChanges
 * decide whether leaving needs a question. A registry of live editors lets openEditorOf find the
 * editor that holds a stored invoice.
 */
#include "invoicing/clsContrFactuurBewerken.h"

#include "catalogue/clsControllerArtikel.h"
#include "catalogue/clsControllerKlant.h"
#include "catalogue/frmArtikel.h"
#include "catalogue/frmKlant.h"
#include "data/ArticleVersion.h"
#include "data/clsDatabase.h"
#include "invoicing/clsContrInstellingen.h"
#include "invoicing/clsControllerFacturen.h"
#include "invoicing/frmFactuurBewerken.h"
#include "platform/EntryGuard.h"
#include "platform/FlexGrid.h"
#include "platform/MessageService.h"
#include "platform/Regional.h"
#include "rules/InvoiceInputRules.h"
#include "ui/FieldCheck.h"
#include "ui/RemoveAfterQuestion.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSignalBlocker>

#include <iterator>

namespace {
// Column titles in grid order; fillGrid writes exactly eight columns from this array and
// left-aligns the first three text columns, right-aligning the numeric ones.
const QString kHeaders[] = {QStringLiteral("Artikelnummer"), QStringLiteral("Omschrijving"), QStringLiteral("Eenheid"),
    QStringLiteral("Prijs per stuk"), QStringLiteral("Aantal"), QStringLiteral("BTW"), QStringLiteral("Korting"),
    QStringLiteral("Totaal prijs")};

// Only the key is set before Ophalen, so price, VAT code, stock and the stock flags come from
// storage rather than from the picker's copy.
std::shared_ptr<clsObjArtikel> freshlyRead(qint32 articleId)
{
    auto article = std::make_shared<clsObjArtikel>();
    article->setArtikelID(articleId);
    article->Ophalen();
    return article;
}

// Every invoice editor of the program, open or ending.
QList<clsContrFactuurBewerken*>& editors()
{
    // A function-local static is built on first use, so constructors anywhere find the list ready;
    // it holds raw pointers that the constructor and destructor keep current.
    static QList<clsContrFactuurBewerken*> list;
    return list;
}
} // namespace

clsContrFactuurBewerken::clsContrFactuurBewerken(QObject* parent)
    : QObject(parent)
{
    // Registered before any invoice is loaded; openEditorOf skips editors that have no invoice
    // yet.
    editors().append(this);
}

clsContrFactuurBewerken::~clsContrFactuurBewerken()
{
    // Each editor is appended once, so removing its first occurrence takes it out entirely.
    editors().removeOne(this);
}

clsContrFactuurBewerken* clsContrFactuurBewerken::openEditorOf(qint32 invoiceId)
{
    // std::as_const keeps the range loop from detaching the shared list.
    for (clsContrFactuurBewerken* editor : std::as_const(editors())) {
        const frmFactuurBewerken* w = editor->mfrmFactuurBewerken.data();
        // Editors whose window is gone or unloading, that have ended, or that hold a new invoice
        // are skipped. New invoices all have key 0, so without the mblnNieuw test a request for 0
        // would find them.
        if (!w || w->isUnloading() || editor->mblnBeeindigd || editor->mblnNieuw || !editor->mobjFactuur) continue;
        // The first matching editor is returned; the header's one-editor-per-invoice rule means
        // there should be no second.
        if (editor->mobjFactuur->FactuurId() == invoiceId) return editor;
    }
    return nullptr;
}

void clsContrFactuurBewerken::bringForward()
{
    if (mfrmFactuurBewerken) mfrmFactuurBewerken->present();
}

frmFactuurBewerken* clsContrFactuurBewerken::Window() const
{
    return mfrmFactuurBewerken.data();
}

clsControllerArtikel* clsContrFactuurBewerken::articleController() const
{
    return mobjArtikelController.data();
}

clsControllerKlant* clsContrFactuurBewerken::customerController() const
{
    return mobjKlantController.data();
}

frmFactuurBewerken& clsContrFactuurBewerken::window(const char* source) const
{
    // A missing window goes to requireObject with the caller's name, so callers work with a
    // reference instead of testing for null.
    return *requireObject(mfrmFactuurBewerken, source);
}

void clsContrFactuurBewerken::SetParentController(clsControllerFacturen* objControllerFacturen)
{
    mobjParent = objControllerFacturen;
}

void clsContrFactuurBewerken::ChangeFN(qint32 Factuurnummer)
{
    const QString nummer = QString::number(Factuurnummer);
    // Written only when the text differs. For example 7 gives "7"; a stored "007" differs and
    // becomes "7", and a second call with 7 changes nothing.
    if (mobjFactuur && mobjFactuur->Nummer() != nummer) mobjFactuur->setNummer(nummer);
}

void clsContrFactuurBewerken::Annuleren()
{
    // The question comes first, so answering "Nee" leaves both the stock and the window untouched.
    if (!mayDiscard()) return;
    // Stock that cannot be given back now keeps the editor open: Annuleren
    // can be tried again once the database is free.
    if (!restoreStock()) return;
    // Unload comes last, after the stock has been given back.
    if (mfrmFactuurBewerken) mfrmFactuurBewerken->Unload();
}

bool clsContrFactuurBewerken::mayClose()
{
    // Short-circuit order: an ended or saved editor closes without a question or stock work.
    // Otherwise the same two steps as Annuleren run, without Unload, because the close is already
    // under way.
    return mblnBeeindigd || mblnOpgeslagen || (mayDiscard() && restoreStock());
}

bool clsContrFactuurBewerken::mayDiscard()
{
    // An Esc pressed by reflex (after a refusal in a picker, say) must not
    // throw a filled invoice away.
    if (!hasUnsavedChanges()) return true;
    // Only "Yes" allows closing. DefaultButton2 makes the second button of the Yes/No pair the
    // default, so Enter keeps editing.
    return msgBox(QStringLiteral("De factuur is gewijzigd en nog niet opgeslagen. Wilt u de factuur sluiten zonder "
                                 "de wijzigingen op te slaan?"),
               int(MessageService::YesNo) | int(MessageService::Question) | int(MessageService::DefaultButton2),
               QStringLiteral("Factuur sluiten"))
        == MessageService::Yes;
}

bool clsContrFactuurBewerken::hasUnsavedChanges() const
{
    const frmFactuurBewerken* w = mfrmFactuurBewerken.data();
    // Without a window or invoice there is nothing to lose; once saved, the changes are stored,
    // and once ended, they are given back.
    if (!w || !mobjFactuur || mblnOpgeslagen || mblnBeeindigd) return false;
    // The date is compared as box text, not as mdatDatumBijOpenen, because the snapshot was taken
    // from the box after it was filled in the same format. A value typed back as it was therefore
    // counts as no change.
    return w->txtNummer->text() != mstrNummerBijOpenen || w->txtDatum->text() != mstrDatumBijOpenen
        || inhoud() != mInhoudBijOpenen;
}

clsContrFactuurBewerken::Inhoud clsContrFactuurBewerken::inhoud() const
{
    // With no invoice the snapshot is customer 0 and no lines.
    Inhoud nu;
    if (!mobjFactuur) return nu;
    // A missing customer leaves the key at 0.
    if (const std::shared_ptr<clsObjKlant> klant = mobjFactuur->Klant()) nu.klant = klant->KlantID();
    if (const std::shared_ptr<clsObjFactuur::LineList> regels = mobjFactuur->ArtikelenPerFactuur())
        for (const auto& regel : *regels)
            if (regel)
                nu.regels.append({regel->artikelID(), regel->Aantal(), regel->Prijs(), regel->Korting(),
                    regel->BTWTarief(), regel->TotaalPrijs()});
    return nu;
}

void clsContrFactuurBewerken::StartFactuurBewerken(const std::shared_ptr<clsObjFactuur>& objFactuur)
{
    startEditor(*this, [&] {
        // Number and date are captured before the lines and customer are loaded, as the values the
        // invoice had when opened.
        mobjFactuur = requireObject(objFactuur, "clsContrFactuurBewerken.StartFactuurBewerken");
        mstrNummerBijOpenen = mobjFactuur->Nummer();
        mdatDatumBijOpenen = mobjFactuur->Datum();
        mobjFactuur->LaadArtikelenPerFactuur();
        mobjFactuur->LaadKlant();
        // Key 0 marks an invoice not yet stored; this flag drives the title, the credit box, the
        // customer check in Opslaan and the registry lookup.
        mblnNieuw = mobjFactuur->FactuurId() == 0;
        auto* w = new frmFactuurBewerken;
        mfrmFactuurBewerken = w;
        // As the window's child the editor is deleted with the window and then leaves the registry
        // through its destructor.
        setParent(w);
        w->SetFactuurBewerkenController(this);
        // Number and date are filled once: what the user types stays while
        // the window is refilled after each change.
        {
            // The blocker stops the number box from emitting change signals during this first
            // fill; blocking ends at the closing brace.
            const QSignalBlocker quiet(w->txtNummer);
            w->txtNummer->setText(mobjFactuur->Nummer());
        }
        w->txtDatum->setText(InvoiceInputRules::dateText(mobjFactuur->Datum().date()));
        VulScherm();
        // Both snapshots are taken after VulScherm, so they match exactly what the window shows.
        mstrDatumBijOpenen = w->txtDatum->text();
        mInhoudBijOpenen = inhoud();
        // The window is shown last, so a failure in loading or filling leaves it unshown.
        w->present();
    });
}

void clsContrFactuurBewerken::VulScherm()
{
    frmFactuurBewerken& w = window("clsContrFactuurBewerken.VulScherm");
    const QString titel = mblnNieuw ? QStringLiteral("Nieuwe factuur") : QStringLiteral("Bewerken factuur");
    w.setWindowTitle(titel);
    w.lblTitel->setText(titel);
    w.lblTitel->adjustSize();
    // The credit choice is offered only while the invoice is new.
    w.chkCredit->setVisible(mblnNieuw);
    w.lblCredit->setVisible(mblnNieuw);

    const std::shared_ptr<clsObjKlant> klantObject = mobjFactuur->Klant();
    const clsObjKlant& klant = *requireObject(klantObject, "clsContrFactuurBewerken.VulScherm");
    w.txtKlant->setText(klant.Bedrijfsnaam());
    w.txtKlant->setCursorPosition(0); // a long name shows its start
    w.lblTelefoon->setText(klant.Telefoon());
    w.lblAdres->setText(klant.Adres());
    w.lblPostcode->setText(klant.Postcode());
    w.lblPlaats->setText(klant.Plaats());
    // Parts are joined with single spaces, so an empty Tussenvoegsel leaves two spaces between the
    // initials and the surname.
    w.lblContactpersoon->setText(
        klant.Voorletters() + QLatin1Char(' ') + klant.Tussenvoegsel() + QLatin1Char(' ') + klant.Achternaam());

    // Every line is read before the grid changes: a read that fails leaves
    // the grid as it was.
    QList<GridRegel> rows;
    // One formatter serves every price cell of the fill.
    const Regional::CurrencyFormat currency;
    const std::shared_ptr<clsObjFactuur::LineList> regels = mobjFactuur->ArtikelenPerFactuur();
    for (const auto& regel : *requireObject(regels, "clsContrFactuurBewerken.VulScherm")) {
        const std::shared_ptr<clsObjArtikel> artikel = regel->Artikel();
        // Eight cells in kHeaders order, plus the article key kept as row data for
        // dropRemovedRows.
        rows.append(GridRegel {
            {artikel->Nummer(), artikel->Omschrijving(), artikel->Eenheid(), currency.text(regel->Prijs()),
                Regional::numberText(regel->Aantal()), Regional::numberText(regel->BTWTarief()) + QLatin1Char('%'),
                Regional::numberText(regel->Korting()) + QLatin1Char('%'), currency.text(regel->TotaalPrijs())},
            artikel->artikelID()});
    }
    fillGrid(rows);
}

void clsContrFactuurBewerken::fillGrid(const QList<GridRegel>& rows)
{
    FlexGrid& grid = *window("clsContrFactuurBewerken.VulScherm").fgrArtikelen;
    // Drawing stays suspended until the guard goes out of scope at the end of the function.
    FlexGrid::RedrawOff redraw(grid);
    grid.Clear();
    // Clear and one row leave only the header row; each added row is then the last one, Rows() -
    // 1, which receives its key.
    grid.setRows(1);
    for (int col = 0; col < 8; ++col) {
        grid.setTextMatrix(0, col, kHeaders[col]);
        grid.setColAlignment(col, col < 3 ? FlexGrid::AlignLeftCenter : FlexGrid::AlignRightCenter);
    }
    for (const GridRegel& row : rows) {
        grid.AddRow(row.cells.constData(), row.cells.size());
        grid.setRowData(grid.Rows() - 1, row.artikelID);
    }
}

void clsContrFactuurBewerken::dropRemovedRows()
{
    // Only lines were removed: the rows of the others are still right, and
    // nothing needs to be read (the database may be what failed).
    const FlexGrid& grid = *window("clsContrFactuurBewerken.ArtikelenVerwijderen").fgrArtikelen;
    const std::shared_ptr<clsObjFactuur::LineList> regels
        = requireObject(mobjFactuur, "clsContrFactuurBewerken.ArtikelenVerwijderen")->ArtikelenPerFactuur();
    // Keys of the lines the invoice still holds; grid rows whose key is absent are dropped.
    QSet<qint32> held;
    for (const auto& regel : *requireObject(regels, "clsContrFactuurBewerken.ArtikelenVerwijderen"))
        held.insert(regel->artikelID());
    QList<GridRegel> rows;
    // Row 0 is the header. Cells are copied as shown, so no formatting or read is repeated. For
    // example, grid rows A, B, C with A and C held are rebuilt as A, C.
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!held.contains(grid.RowData(row))) continue;
        GridRegel kept {{}, grid.RowData(row)};
        for (int col = 0; col < grid.Cols(); ++col) kept.cells << grid.TextMatrix(row, col);
        rows.append(kept);
    }
    fillGrid(rows);
}

bool clsContrFactuurBewerken::numberExists(const QString& number, qint32 ownId)
{
    // Numbers are compared as whole numbers: "007" stored is number 7.
    return !clsDatabase().ExecuteQuery(InvoiceInputRules::sameNumberSql(), {ownId, number, number}).isEOF();
}

void clsContrFactuurBewerken::Opslaan()
{
    // Any error is shown and the editor stays open.
    catchAndShow([&] {
        frmFactuurBewerken& w = window("clsContrFactuurBewerken.Opslaan");
        clsObjFactuur& factuur = *requireObject(mobjFactuur, "clsContrFactuurBewerken.Opslaan");
        // Everything is checked before anything is written.
        const std::optional<qint32> getal = w.checkNumber(mstrNummerBijOpenen);
        if (!getal) return;
        const QString nummer = QString::number(*getal);
        const QDate datum = InvoiceInputRules::dateFromText(w.txtDatum->text());
        // A date that parses to a year below 100 is refused like an invalid one.
        if (!datum.isValid() || datum.year() < 100) {
            FieldCheck::refuse(
                w.txtDatum, QStringLiteral("Vul een geldige datum in als dd-mm-jjjj"), QStringLiteral("Datum"));
            return;
        }
        // A new invoice is stored with a customer only: an empty one would
        // use a number of the series.
        if (mblnNieuw && (!factuur.Klant() || factuur.Klant()->KlantID() == 0)) {
            msgBox(QStringLiteral("Er is geen klant geselecteerd."), MessageService::Exclamation,
                QStringLiteral("Factuur opslaan"));
            w.txtKlant->setFocus(Qt::OtherFocusReason);
            return;
        }
        // A new invoice is always tested: another editor may have stored the
        // number it was proposed meanwhile. The test runs in the save's own
        // write transaction, so no other save can store the number between.
        const bool numberTested = mblnNieuw || nummer != mstrNummerBijOpenen;
        // The lambda runs inside the save. Returning false there leaves saved false, which is then
        // reported as a duplicate number.
        const bool saved = factuur.OpslaanFactuur([&] {
            if (numberTested && numberExists(nummer, factuur.FactuurId())) return false;
            factuur.setNummer(nummer);
            // The time of day the invoice had stays with it.
            factuur.setDatum(QDateTime(datum, mdatDatumBijOpenen.time(), mdatDatumBijOpenen.timeSpec()));
            return true;
        });
        if (!saved) {
            msgBox(QStringLiteral("Het factuurnummer bestaat al. De factuur kan niet worden opgeslagen."),
                MessageService::Exclamation, QStringLiteral("Factuur opslaan"));
            // After a refusal the box returns to the number the invoice had when opened.
            w.txtNummer->setText(mstrNummerBijOpenen);
            return;
        }
        // The flag is set before Unload so that windowClosing, run as the window closes, does not
        // give the stock back. settle makes the recorded changes final first.
        mblnOpgeslagen = true;
        mStockLedger.settle();
        if (mobjParent) mobjParent->RefreshScherm();
        w.Unload();
    });
}

clsControllerArtikel* clsContrFactuurBewerken::newArticleController()
{
    // The newest picker wins: an older one still open is no longer heard.
    if (mobjArtikelController) disconnect(mobjArtikelController, nullptr, this, nullptr);
    // As the editor's child the picker is deleted with the editor, unless stopListening detaches
    // it.
    auto* artikelen = new clsControllerArtikel(this);
    // Direct connections run the handlers inside the picker's emit, while the picker still exists.
    connect(
        artikelen, &clsControllerArtikel::SluitArtikel, this,
        [this](bool g, double korting, double aantal) { mobjArtikelController_SluitArtikel(g, korting, aantal); },
        Qt::DirectConnection);
    connect(
        artikelen, &clsControllerArtikel::BewerkArtikel, this,
        [this](clsObjArtikelPerFactuur& regel) { mobjArtikelController_BewerkArtikel(regel); }, Qt::DirectConnection);
    mobjArtikelController = artikelen;
    return artikelen;
}

void clsContrFactuurBewerken::ArtikelToevoegen()
{
    catchAndShow([&] { newArticleController()->StartArtikelen(true); });
}

void clsContrFactuurBewerken::KlantSelecteren()
{
    catchAndShow([&] {
        // Same pattern as newArticleController: only the newest customer picker is heard.
        if (mobjKlantController) disconnect(mobjKlantController, nullptr, this, nullptr);
        auto* klanten = new clsControllerKlant(this);
        connect(
            klanten, &clsControllerKlant::SluitKlant, this, [this](bool g) { mobjKlantController_SluitKlant(g); },
            Qt::DirectConnection);
        mobjKlantController = klanten;
        klanten->StartKlanten(true);
    });
}

void clsContrFactuurBewerken::returnToWindow()
{
    // The picker closes after its notification, and the main window's area
    // would then make its first window active: the editor comes back instead.
    if (frmFactuurBewerken* w = mfrmFactuurBewerken.data())
        QMetaObject::invokeMethod(
            w,
            [w] {
                // Checked when the queued call runs, not when it is posted. With w as context, the
                // call is dropped if the window is destroyed first.
                if (!w->isUnloading()) w->present();
            },
            Qt::QueuedConnection);
}

void clsContrFactuurBewerken::mobjArtikelController_SluitArtikel(
    bool blnGeannuleerd, double dblKorting, double dblAantal)
{
    // Posted before the cancel test, so the editor comes back also when the pick was cancelled.
    returnToWindow();
    catchAndShow([&] {
        clsContrInstellingen instellingen;
        // Ophalen shows its own errors; when no VAT pair was loaded, requiredBTW below throws and
        // the line is not added.
        instellingen.Ophalen();
        if (blnGeannuleerd || !mobjArtikelController) return;
        const std::shared_ptr<clsObjArtikel> gekozen = mobjArtikelController->GeselecteerdArtikel();
        if (!gekozen) return;
        // A picker left open may list a version replaced since: the line is
        // made of the version the article list shows now.
        const qint32 artikelID = ArticleVersion::current(gekozen->artikelID());
        clsObjFactuur& factuur = *requireObject(mobjFactuur, "clsContrFactuurBewerken.SluitArtikel");
        std::shared_ptr<clsObjFactuur::LineList> regels = factuur.ArtikelenPerFactuur();
        requireObject(regels, "clsContrFactuurBewerken.SluitArtikel");
        // Duplicates are checked by the current version's key, so an older version of an article
        // already on the invoice also counts.
        for (const auto& regel : *regels)
            if (regel->artikelID() == artikelID) {
                msgBox(QStringLiteral("Het artikel is reeds in de factuur aanwezig en kan niet nog een keer worden "
                                      "toegevoegd"),
                    MessageService::Information, QStringLiteral("Artikel toevoegen"));
                return;
            }
        // The article as stored now: the list's copy may hold a stock sold since.
        const std::shared_ptr<clsObjArtikel> artikel = freshlyRead(artikelID);
        auto regel = std::make_shared<clsObjArtikelPerFactuur>();
        regel->setAantal(dblAantal);
        regel->setArtikelID(artikel->artikelID());
        regel->setPrijs(artikel->Prijs());
        // The article's VAT code becomes a percentage through the VAT pair Ophalen loaded.
        regel->setBTWTarief(instellingen.requiredBTW().GeefBTWPercentage(artikel->BTWTarief()));
        regel->setKorting(dblKorting);
        regel->setTotaalPrijs(clsObjArtikelPerFactuur::lineTotal(regel->Prijs(), dblAantal, dblKorting));
        regel->setVoorraad(artikel->Voorraad());
        regel->setVoorraadNegatief(artikel->Negatief());
        // Refused only when the article keeps stock, negative stock is not allowed and the stock
        // is below the quantity. For example, stock 3 and quantity 5 is refused; with either flag
        // set it is accepted.
        if (!artikel->GeenVoorraad() && !regel->VoorraadNegatief() && double(regel->Voorraad()) < regel->Aantal()) {
            msgBox(QStringLiteral("U kunt dit artikel niet leveren! U heeft niet voldoende voorraad!"),
                MessageService::Critical, QStringLiteral("Onvoldoende voorraad"));
            return;
        }
        // The ledger writes the stock change and returns the stock kept on the line. It runs only
        // after every check, and before the line joins the list.
        regel->setVoorraad(mStockLedger.take(*artikel, regel->Aantal()));
        regels->append(regel);
        VulScherm();
    });
}

void clsContrFactuurBewerken::ArtikelBewerken(qint32 lngArtikelID)
{
    catchAndShow([&] {
        clsControllerArtikel* artikelen = newArticleController();
        std::shared_ptr<clsObjFactuur::LineList> lijst
            = requireObject(mobjFactuur, "clsContrFactuurBewerken.ArtikelBewerken")->ArtikelenPerFactuur();
        // A copy of the list: the dialog's notification refills the window meanwhile.
        const clsObjFactuur::LineList regels = *requireObject(lijst, "clsContrFactuurBewerken.ArtikelBewerken");
        // The dialog corrects the stock through the editor's ledger.
        for (const auto& regel : regels)
            if (regel->artikelID() == lngArtikelID) artikelen->BewerkGeselecteerdArtikel(*regel, mStockLedger);
    });
}

void clsContrFactuurBewerken::mobjArtikelController_BewerkArtikel(clsObjArtikelPerFactuur& objBewerkteRegel)
{
    catchAndShow([&] {
        std::shared_ptr<clsObjFactuur::LineList> regels
            = requireObject(mobjFactuur, "clsContrFactuurBewerken.BewerkArtikel")->ArtikelenPerFactuur();
        for (const auto& regel : *requireObject(regels, "clsContrFactuurBewerken.BewerkArtikel"))
            if (regel->artikelID() == objBewerkteRegel.artikelID()) {
                // Only quantity and discount are taken from the dialog's line, and the total is
                // recomputed from the invoice line's own price.
                regel->setAantal(objBewerkteRegel.Aantal());
                regel->setKorting(objBewerkteRegel.Korting());
                regel->setTotaalPrijs(
                    clsObjArtikelPerFactuur::lineTotal(regel->Prijs(), regel->Aantal(), regel->Korting()));
                break;
            }
        VulScherm();
    });
}

void clsContrFactuurBewerken::ArtikelenVerwijderen(const QList<qint32>& slngArtikelID)
{
    // The callback sets the flag itself, so when removeAfterQuestion throws after some removals
    // the flag still reports them. On a normal return its result replaces the flag.
    bool verwijderd = false;
    catchAndShow([&] {
        std::shared_ptr<clsObjFactuur::LineList> regels
            = requireObject(mobjFactuur, "clsContrFactuurBewerken.ArtikelenVerwijderen")->ArtikelenPerFactuur();
        requireObject(regels, "clsContrFactuurBewerken.ArtikelenVerwijderen");
        verwijderd = removeAfterQuestion(slngArtikelID,
            QStringLiteral("Weet u zeker dat u het geselecteerde artikel/uur wilt verwijderen?"),
            QStringLiteral("Weet u zeker dat u de geselecteerde artikelen/uren wilt verwijderen?"), [&](qint32 key) {
                verwijderd = true;
                for (qsizetype i = 0; i < regels->size(); ++i) {
                    const clsObjArtikelPerFactuur& regel = *regels->at(i);
                    if (regel.artikelID() != key) continue;
                    // The stock is given back before the line leaves the list, so the ledger sees
                    // the line whole. The break removes one line per key.
                    mStockLedger.giveBack(regel);
                    regels->removeAt(i);
                    break;
                }
            });
    });
    // Lines removed before an error are gone, the others stay: the grid
    // shows the lines the invoice holds.
    if (verwijderd) catchAndShow([&] { dropRemovedRows(); });
}

void clsContrFactuurBewerken::mobjKlantController_SluitKlant(bool blnGeannuleerd)
{
    returnToWindow();
    catchAndShow([&] {
        if (blnGeannuleerd || !mobjKlantController) return;
        std::shared_ptr<clsObjKlant> klant = mobjKlantController->GeselecteerdeKlant();
        if (!klant) return;
        // The chosen customer object replaces the invoice's customer; the window is then refilled
        // from it.
        requireObject(mobjFactuur, "clsContrFactuurBewerken.SluitKlant")->setKlant(std::move(klant));
        VulScherm();
    });
}

void clsContrFactuurBewerken::stopListening()
{
    // Pickers left open outlive the editor and go when their windows close.
    const auto pickers = findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly);
    for (QObject* picker : pickers) {
        QWidget* pickerWindow = nullptr;
        if (auto* artikelen = qobject_cast<clsControllerArtikel*>(picker))
            pickerWindow = artikelen->Window();
        else if (auto* klanten = qobject_cast<clsControllerKlant*>(picker))
            pickerWindow = klanten->Window();
        else
            continue;
        // Every picker is disconnected, including older ones already unheard.
        disconnect(picker, nullptr, this, nullptr);
        // A picker without a window stays a child and is deleted with the editor.
        if (!pickerWindow) continue;
        // Detached so that the editor's deletion does not take it along; it is deleted later, once
        // its own window is destroyed.
        picker->setParent(nullptr);
        connect(pickerWindow, &QObject::destroyed, picker, &QObject::deleteLater);
    }
    // articleController and customerController return nullptr from here on.
    mobjArtikelController.clear();
    mobjKlantController.clear();
}

bool clsContrFactuurBewerken::restoreStock()
{
    // One message for the first change that cannot be written; what was
    // given back before it is no longer recorded, the rest stays recorded.
    return catchAndShow([&] { mStockLedger.giveAllBack(); });
}

void clsContrFactuurBewerken::windowClosing()
{
    // Runs once: the flag is set before any other step, so a second notice does nothing.
    if (mblnBeeindigd) return;
    mblnBeeindigd = true;
    stopListening();
    // The result is not used here: the window is closing regardless.
    if (!mblnOpgeslagen) restoreStock();
}
