/*
 * Drives the article list window. It owns the loaded article collection, builds the window once on
 * demand, and refills the window's grid from the database after a table-change notice, a hide or a
 * refresh. Each grid row carries its article's key as row data, so a selection is mapped back to
 * the collection by key and not by row position. Editing runs through a separate editor controller
 * that refreshes this one after a save. For an existing invoice line, a modal dialog collects the
 * quantity and discount, and the stock ledger is written before the line itself changes.
 */
#include "catalogue/clsControllerArtikel.h"

#include "catalogue/clsContrArtikelBewerken.h"
#include "catalogue/frmArtikel.h"
#include "catalogue/frmBewerkRegel.h"
#include "data/InvoiceStockLedger.h"
#include "data/TableChanges.h"
#include "data/clsObjArtikelPerFactuur.h"
#include "invoicing/clsContrInstellingen.h"
#include "platform/EntryGuard.h"
#include "platform/FlexGrid.h"
#include "platform/MessageService.h"
#include "platform/Regional.h"
#include "ui/FieldCheck.h"
#include "ui/RemoveAfterQuestion.h"

#include <QHash>
#include <QLineEdit>

namespace {
// Column titles of the grid; their count sets the column count in fill, whose alignment loops
// assume these five columns: three text columns, then price and VAT.
const QStringList kHeaders{QStringLiteral("Artikelnummer"), QStringLiteral("Omschrijving"), QStringLiteral("Eenheid"),
                           QStringLiteral("Prijs"), QStringLiteral("BTW tarief")};
} // namespace

clsControllerArtikel::clsControllerArtikel(QObject* parent)
    : QObject(parent)
{
    // Articles imported meanwhile: the open list shows them.
    connect(&TableChanges::instance(), &TableChanges::changed, this, [this](const QString& table) {
        // With no window yet, or after it was unloaded, the notice is ignored; fill needs the
        // window through requireObject.
        if (mfrmArtikel && TableChanges::isTable(table, clsObjArtikel::TableName())) RefreshScherm();
    });
}

clsControllerArtikel::~clsControllerArtikel()
{
    if (mfrmArtikel) mfrmArtikel->Unload();
}

frmArtikel* clsControllerArtikel::Window() const
{
    return mfrmArtikel.data();
}

QString clsControllerArtikel::ListFilter()
{
    // Omschrijving is declared COLLATE NOCASE: the order ignores letter case.
    return QStringLiteral("Zichtbaar = true ORDER BY Omschrijving, ArtikelID");
}

void clsControllerArtikel::Annuleren(bool blnGeannuleerd, double dblKorting, double dblAantal)
{
    // The signal goes out even when the window is already gone; only the unload is skipped then.
    emit SluitArtikel(blnGeannuleerd, dblKorting, dblAantal);
    if (mfrmArtikel) mfrmArtikel->Unload();
}

std::shared_ptr<clsObjArtikel> clsControllerArtikel::GeselecteerdArtikel()
{
    std::shared_ptr<clsObjArtikel> selected;
    // Any error, including a missing window, is shown here and leaves the result empty.
    catchAndShow([&] {
        const FlexGrid* grid = requireObject(mfrmArtikel, "clsControllerArtikel.GeselecteerdArtikel")->fgrArtikelen();
        // Row 0 is the header row, so Rows() of 1 means the list is empty.
        if (grid->Rows() <= 1 || grid->Row() == 0) return;
        // A linear search of the current collection by key. For example, row data 42 returns the
        // article whose artikelID is 42, or nothing if a reload has dropped it.
        const qint32 key = grid->RowData(grid->Row());
        for (const auto& artikel : mcolArtikelen)
            if (artikel->artikelID() == key) {
                selected = artikel;
                return;
            }
    });
    return selected;
}

void clsControllerArtikel::StartArtikelen(bool blnVoorSelecteren)
{
    catchAndShow([&] {
        if (!mfrmArtikel) {
            auto* window = new frmArtikel;
            // Stored before RefreshScherm, because fill reaches the window only through
            // mfrmArtikel.
            mfrmArtikel = window;
            window->SetArtikelController(this);
            window->setVoorSelecteren(blnVoorSelecteren);
            window->applyMode(blnVoorSelecteren);
            // Shows its own error: the window opens (empty) all the same.
            RefreshScherm();
        }
        mfrmArtikel->present();
    });
}

void clsControllerArtikel::RefreshScherm()
{
    catchAndShow([&] {
        reload();
    });
}

void clsControllerArtikel::reload()
{
    // Replaces the whole collection; the keys stored in the grid must match this new list.
    mcolArtikelen = clsObjArtikel().OphalenLijst(ListFilter());
    fill();
}

void clsControllerArtikel::fill()
{
    frmArtikel* window = requireObject(mfrmArtikel, "clsControllerArtikel.RefreshScherm");
    FlexGrid* grid = window->fgrArtikelen();
    // The key selected before the rebuild, handed to selectAfterFill once the rows are back.
    const qint32 current = window->currentKey();
    // Guard object: redraw stays off until fill returns or throws.
    FlexGrid::RedrawOff redraw(*grid);
    grid->Clear();
    // Only the header row is left; each AddRow appends below it, so grid row i + 1 shows the i-th
    // article of mcolArtikelen.
    grid->setRows(1);
    grid->setCols(kHeaders.size());
    for (int col = 0; col < kHeaders.size(); ++col) grid->setTextMatrix(0, col, kHeaders.at(col));
    for (int col = 0; col < 3; ++col) grid->setColAlignment(col, FlexGrid::AlignLeftCenter);
    for (int col = 3; col < 5; ++col) grid->setColAlignment(col, FlexGrid::AlignRightCenter);
    // The current VAT rates, fetched once for the whole fill.
    clsContrInstellingen instellingen;
    instellingen.Ophalen();
    const clsObjBTW& btw = instellingen.requiredBTW();
    const Regional::CurrencyFormat currency;
    // One text per tariff code met.
    QHash<qint16, QString> percentages;
    // Cache by tariff code. If ten articles share code 2, GeefBTWPercentage is asked once, and its
    // number text plus "%" is reused for all ten.
    for (const auto& artikel : mcolArtikelen) {
        auto percentage = percentages.constFind(artikel->BTWTarief());
        if (percentage == percentages.cend())
            percentage = percentages.insert(artikel->BTWTarief(),
                                            Regional::numberText(btw.GeefBTWPercentage(artikel->BTWTarief()))
                                                + QLatin1Char('%'));
        grid->AddRow({artikel->Nummer(), artikel->Omschrijving(), artikel->Eenheid(), currency.text(artikel->Prijs()),
                      *percentage});
        // The row just added is the last one, Rows() - 1; its key is what GeselecteerdArtikel
        // reads back.
        grid->setRowData(grid->Rows() - 1, artikel->artikelID());
    }
    window->selectAfterFill(current);
}

void clsControllerArtikel::VerwijderArtikelen(const QList<qint32>& slngArtikelID)
{
    catchAndShow([&] {
        // The list reloads only when hideAfterQuestion returns true; otherwise the grid keeps its
        // rows.
        if (hideAfterQuestion(slngArtikelID,
                              QStringLiteral("Weet u zeker dat u het geselecteerde artikel/uur wilt verwijderen?"),
                              QStringLiteral("Weet u zeker dat u de geselecteerde artikelen/uren wilt verwijderen?"),
                              clsObjArtikel::TableName(), clsObjArtikel::KeyColumn()))
            reload();
    });
}

void clsControllerArtikel::NieuwArtikel()
{
    catchAndShow([&] {
        // The editor gets no QObject parent here; only SetParentController links it back to this
        // list.
        auto* editor = new clsContrArtikelBewerken;
        editor->SetParentController(this);
        // A default-constructed article stands for a new one.
        editor->StartArtikelBewerken(std::make_shared<clsObjArtikel>());
    });
}

void clsControllerArtikel::BewerkenArtikel()
{
    catchAndShow([&] {
        auto* editor = new clsContrArtikelBewerken;
        editor->SetParentController(this);
        // GeselecteerdArtikel shows its own errors and may hand over an empty pointer.
        editor->StartArtikelBewerken(GeselecteerdArtikel());
    });
}

void clsControllerArtikel::AfdrukkenLijst()
{
    catchAndShow([&] {
        requireObject(mfrmArtikel, "clsControllerArtikel.AfdrukkenLijst")->printGrid(QStringLiteral("Artikelen"));
    });
}

void clsControllerArtikel::BewerkGeselecteerdArtikel(
    clsObjArtikelPerFactuur& objArtikelPerFactuur, InvoiceStockLedger& stock)
{
    // The dialog is modal: exec returns once it closes, with the boxes prefilled from the line's
    // current values.
    frmBewerkRegel dialog;
    dialog.txtAantal->setText(Regional::numberText(objArtikelPerFactuur.Aantal()));
    dialog.txtKorting->setText(Regional::numberText(objArtikelPerFactuur.Korting()));
    dialog.exec();
    if (dialog.Geannuleerd()) return;

    // The dialog's OK has checked both boxes.
    const double aantal = FieldCheck::numberIn(*dialog.txtAantal);
    const double korting = FieldCheck::numberIn(*dialog.txtKorting);
    // The stock first: the line changes only once the stock is written.
    if (!catchAndShow([&] { stock.change(objArtikelPerFactuur, aantal); })) return;
    objArtikelPerFactuur.setAantal(aantal);
    objArtikelPerFactuur.setKorting(korting);
    emit BewerkArtikel(objArtikelPerFactuur);
}
