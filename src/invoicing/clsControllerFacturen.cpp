/*
 * Drives the invoice list. StartFacturen builds frmFacturen once and fills it through
 * LaadFacturen, which reads every invoice into mcolFacturen, and VulFacturenGrid, which writes
 * them into the grid with each row's FactuurId as its row data. The window calls back into
 * NieuwFactuur, BewerkenFactuur, VerwijderFactuur and OpenSjabloon. NieuwFactuur and
 * BewerkenFactuur build an invoice object and hand it to a new editor controller. Every public
 * entry except Annuleren runs inside catchAndShow, so its error is shown and the call returns
 * normally.
 */
#include "invoicing/clsControllerFacturen.h"

#include "data/NextNumber.h"
#include "data/clsDatabase.h"
#include "invoicing/InvoiceLayoutChoice.h"
#include "invoicing/clsContrFactuurBewerken.h"
#include "invoicing/clsContrInstellingen.h"
#include "invoicing/clsObjSjabloon.h"
#include "invoicing/frmFacturen.h"
#include "platform/Clock.h"
#include "platform/EntryGuard.h"
#include "platform/FlexGrid.h"
#include "platform/MessageService.h"
#include "platform/Regional.h"
#include "rules/InvoiceInputRules.h"
#include "ui/RemoveAfterQuestion.h"

#include <QHash>

namespace {
// Header texts and alignments of the four columns, by column index; VulFacturenGrid reads both
// with the same index, 0 to 3.
const QString kHeaders[] = {QStringLiteral("Factuurnummer"), QStringLiteral("Klantnaam"), QStringLiteral("Datum"),
                            QStringLiteral("Totaal prijs")};
const int kAlignments[] = {FlexGrid::AlignLeftCenter, FlexGrid::AlignLeftCenter, FlexGrid::AlignRightCenter,
                           FlexGrid::AlignRightCenter};
} // namespace

clsControllerFacturen::clsControllerFacturen(QObject* parent)
    : QObject(parent)
{
}

clsControllerFacturen::~clsControllerFacturen()
{
    // Unloads without emitting SluitFactuur; the QPointer is null once the window is gone, so a
    // window already closed is skipped.
    if (mfrmFacturen) mfrmFacturen->Unload();
}

frmFacturen* clsControllerFacturen::Window() const
{
    return mfrmFacturen.data();
}

void clsControllerFacturen::Annuleren(bool blnGeannuleerd)
{
    // The signal goes out before the unload, while the window still exists, so a listener still
    // finds it open.
    emit SluitFactuur(blnGeannuleerd);
    if (mfrmFacturen) mfrmFacturen->Unload();
}

void clsControllerFacturen::StartFacturen()
{
    catchAndShow([&] {
        if (!mfrmFacturen) {
            auto* window = new frmFacturen;
            // The QPointer is set before RefreshScherm because VulFacturenGrid requires it and
            // would throw without it.
            mfrmFacturen = window;
            window->SetFacturenController(this);
            // Shows its own error: the window opens (empty) all the same.
            RefreshScherm();
        }
        mfrmFacturen->present();
    });
}

void clsControllerFacturen::RefreshScherm()
{
    catchAndShow([&] {
        // Loading and filling share one catch: a failed load skips the fill and leaves the grid as
        // it was.
        LaadFacturen();
        VulFacturenGrid();
    });
}

void clsControllerFacturen::LaadFacturen()
{
    // An empty filter text: every stored invoice.
    mcolFacturen = clsObjFactuur().OphalenLijst(QString());
}

void clsControllerFacturen::VulFacturenGrid()
{
    frmFacturen* window = requireObject(mfrmFacturen, "clsControllerFacturen.RefreshScherm");
    FlexGrid* grid = window->fgrFacturen();
    // The selected key is read before Clear, so selectAfterFill can put the selection back on the
    // same invoice after the refill.
    const qint32 current = window->currentKey();
    const FlexGrid::RedrawOff redraw(*grid);
    grid->Clear();
    // One row: the header row stays and every data row goes.
    grid->setRows(1);
    for (int col = 0; col < 4; ++col) {
        grid->setTextMatrix(0, col, kHeaders[col]);
        grid->setColAlignment(col, kAlignments[col]);
    }
    // Many invoices share a date: each date is put into words once.
    QHash<QDate, QString> dates;
    const Regional::CurrencyFormat currency;
    for (const auto& factuur : mcolFacturen) {
        const QDate day = factuur->Datum().date();
        auto date = dates.find(day);
        if (date == dates.end()) date = dates.insert(day, Regional::shortDate(day));
        grid->AddRow({factuur->Nummer(), factuur->Klantnaam(), *date, currency.text(factuur->TotaalPrijs())});
        // The row's key is what BewerkenFactuur reads back from the grid's current row.
        grid->setRowData(grid->Rows() - 1, factuur->FactuurId());
    }
    window->selectAfterFill(current);
}

QString clsControllerFacturen::nextInvoiceNumber()
{
    const QString next = NextNumber::forTable(QStringLiteral("Factuur"));
    // An invoice holds a 32-bit number: past it no editor opens.
    if (!InvoiceInputRules::numberFromText(next))
        throw AppError::overflow(QStringLiteral("clsControllerFacturen.NieuwFactuur"));
    // Example: a next number of 1000000000 fits 32 bits, so it passes the test above, but it has
    // ten digits; the box warns and the number is still returned.
    if (InvoiceInputRules::beyondNineDigits(next))
        msgBox(QStringLiteral("Het opvolgende factuurnummer is groter dan 999.999.999 waardoor\r\n"
                              "het nummer foutief zal worden weergegeven."),
               MessageService::Exclamation, QStringLiteral("Factuurnummer"));
    return next;
}

void clsControllerFacturen::NieuwFactuur()
{
    catchAndShow([&] {
        // The number comes first, so its overflow error or its warning appears before the settings
        // are read.
        const QString nummer = nextInvoiceNumber();
        clsContrInstellingen instellingen;
        instellingen.Ophalen();
        auto factuur = std::make_shared<clsObjFactuur>();
        factuur->setFactuurId(0);
        // Today at midnight, straight from the clock: no detour through a
        // regional date text, which would swap day and month in some regions.
        factuur->setDatum(QDateTime(currentDateTime().date(), QTime(0, 0)));
        factuur->setNummer(nummer);
        // requiredBTW throws when Ophalen could not load the pair; catchAndShow then shows the
        // error and no editor opens.
        factuur->setBTWId(instellingen.requiredBTW().BTWId());
        StartFactuurBewerken(factuur);
    });
}

void clsControllerFacturen::BewerkenFactuur()
{
    catchAndShow([&] {
        const FlexGrid* grid = requireObject(mfrmFacturen, "clsControllerFacturen.BewerkenFactuur")->fgrFacturen();
        // The key that VulFacturenGrid stored on the current row.
        const qint32 key = grid->RowData(grid->Row());
        // Deleted meanwhile (by another window): no current record.
        const RecordSet row = clsDatabase().ExecuteQuery(clsObjFactuur().GetSelectClause(), {key});
        if (row.isEOF())
            throw AppError(AppError::NoCurrentRecord, QStringLiteral("clsControllerFacturen.BewerkenFactuur"),
                           QStringLiteral("Er is geen huidige record."));
        // One editor per stored invoice: two would count its stock twice.
        if (clsContrFactuurBewerken* open = clsContrFactuurBewerken::openEditorOf(key)) {
            open->bringForward();
            return;
        }
        auto factuur = std::make_shared<clsObjFactuur>();
        // CopyData fills a new object from the fresh row, so the editor never shares an object
        // with mcolFacturen.
        factuur->CopyData(row);
        StartFactuurBewerken(factuur);
    });
}

void clsControllerFacturen::StartFactuurBewerken(const std::shared_ptr<clsObjFactuur>& objFactuur)
{
    // The editor belongs to its own window, not to this list.
    auto* editor = new clsContrFactuurBewerken;
    // The parent controller is set before StartFactuurBewerken, so the editor can already reach
    // the list while it starts.
    editor->SetParentController(this);
    editor->StartFactuurBewerken(objFactuur);
}

void clsControllerFacturen::VerwijderFactuur(const QList<qint32>& slngFactuurID)
{
    catchAndShow([&] {
        // One object serves every key: each pass sets the key and reloads the invoice, its
        // customer and its article lines before Verwijderen.
        clsObjFactuur factuur;
        const bool removed = removeAfterQuestion(
            slngFactuurID, QStringLiteral("Weet u zeker dat u de geselecteerde factuur wilt verwijderen?"),
            QStringLiteral("Weet u zeker dat u de geselecteerde facturen wilt verwijderen?"), [&](qint32 key) {
                factuur.setFactuurId(key);
                factuur.Ophalen();
                factuur.LaadKlant();
                factuur.LaadArtikelenPerFactuur();
                factuur.Verwijderen();
            });
        // False leaves the grid as it was.
        if (!removed) return;
        LaadFacturen();
        VulFacturenGrid();
    });
}

void clsControllerFacturen::OpenSjabloon(const QString& strFactuurIds)
{
    catchAndShow([&] {
        clsContrInstellingen instellingen;
        instellingen.Ophalen();
        const qint16 sjabloon = instellingen.requiredSettings().Sjabloon();
        // make returns null for a layout number it does not know; that case is handled just below.
        std::shared_ptr<FactuurSjabloon> layout = InvoiceLayoutChoice::make(sjabloon);
        if (!layout) {
            msgBox(QStringLiteral("Factuur sjabloon niet gevonden."), MessageService::Information,
                   QStringLiteral("Factuur sjabloon openen"));
            return;
        }
        // The preview that OpenSjabloon returns is not kept here.
        clsObjSjabloon().OpenSjabloon(strFactuurIds, layout, false);
    });
}
