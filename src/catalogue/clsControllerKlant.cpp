/*
 * Drives the customer list window and prints envelopes. It holds the loaded customer collection,
 * builds its window once, and rebuilds the grid from the database after a table-change notice, a
 * hide or a refresh. Each row's key is stored as row data, so GeselecteerdeKlant maps the current
 * row back to a collection entry. New and changed customers go through a separate editor
 * controller that refreshes this list after a save. Envelope printing asks for a printer, reads
 * the margins from the settings and prints each built job in turn.
 */
#include "catalogue/clsControllerKlant.h"

#include "catalogue/AddressPrint.h"
#include "catalogue/EnvelopePrint.h"
#include "catalogue/clsContrKlantBewerken.h"
#include "catalogue/frmKlant.h"
#include "data/TableChanges.h"
#include "data/modDatabase.h"
#include "invoicing/clsContrInstellingen.h"
#include "platform/CurrentPrinter.h"
#include "platform/EntryGuard.h"
#include "platform/FlexGrid.h"
#include "platform/MessageService.h"
#include "ui/RemoveAfterQuestion.h"
#include "ui/clsPrinter.h"

namespace {
// Seven column titles; fill aligns columns 0 to 5 to the left and centres column 6, the zero-VAT
// mark.
const QStringList kHeaders{QStringLiteral("Bedrijfsnaam"), QStringLiteral("Contactpersoon"), QStringLiteral("Adres"),
                           QStringLiteral("Postcode"),     QStringLiteral("Plaats"),         QStringLiteral("Telefoon"),
                           QStringLiteral("0% btw")};
} // namespace

clsControllerKlant::clsControllerKlant(QObject* parent)
    : QObject(parent)
{
    // Customers imported meanwhile: the open list shows them.
    connect(&TableChanges::instance(), &TableChanges::changed, this, [this](const QString& table) {
        if (mfrmKlant && TableChanges::isTable(table, clsObjKlant::TableName())) RefreshScherm();
    });
}

clsControllerKlant::~clsControllerKlant()
{
    if (mfrmKlant) mfrmKlant->Unload();
}

frmKlant* clsControllerKlant::Window() const
{
    return mfrmKlant.data();
}

QString clsControllerKlant::ListFilter()
{
    // Customers are listed by key alone, with no name ordering.
    return QStringLiteral("Zichtbaar = true ORDER BY KlantID");
}

QString clsControllerKlant::Contactpersoon(const clsObjKlant& klant)
{
    // Example: Dhr true, initials "A.", infix "van", surname "B" gives "Dhr. A. van B". With an
    // empty infix it gives "Dhr. A.  B", with two blanks.
    const QChar blank(u' ');
    return (klant.Dhr() ? QStringLiteral("Dhr.") : QStringLiteral("Mevr.")) + blank + klant.Voorletters() + blank
        + klant.Tussenvoegsel() + blank + klant.Achternaam();
}

void clsControllerKlant::Annuleren(bool blnGeannuleerd)
{
    emit SluitKlant(blnGeannuleerd);
    if (mfrmKlant) mfrmKlant->Unload();
}

// Unlike the article version, this method is const and lets requireObject's error reach the
// caller; BewerkenKlant calls it inside catchAndShow.
std::shared_ptr<clsObjKlant> clsControllerKlant::GeselecteerdeKlant() const
{
    const FlexGrid* grid = requireObject(mfrmKlant, "clsControllerKlant.GeselecteerdeKlant")->fgrKlanten();
    // Row 0 is the header, so an empty list or a current header row yields nothing.
    if (grid->Rows() <= 1 || grid->Row() == 0) return {};
    const qint32 key = grid->RowData(grid->Row());
    for (const auto& klant : mcolKlanten)
        if (klant->KlantID() == key) return klant;
    return {};
}

void clsControllerKlant::StartKlanten(bool blnVoorSelecteren)
{
    catchAndShow([&] {
        if (!mfrmKlant) {
            auto* window = new frmKlant;
            // Stored before RefreshScherm, because fill finds the window only through mfrmKlant.
            mfrmKlant = window;
            window->SetKlantController(this);
            window->setVoorSelecteren(blnVoorSelecteren);
            window->applyMode(blnVoorSelecteren);
            // Shows its own error: the window opens (empty) all the same.
            RefreshScherm();
        }
        mfrmKlant->present();
    });
}

void clsControllerKlant::RefreshScherm()
{
    catchAndShow([&] { reload(); });
}

void clsControllerKlant::reload()
{
    // Replaces the whole collection; the keys in the grid are matched against this new list.
    mcolKlanten = clsObjKlant().OphalenLijst(ListFilter());
    fill();
}

void clsControllerKlant::fill()
{
    frmKlant* window = requireObject(mfrmKlant, "clsControllerKlant.RefreshScherm");
    FlexGrid* grid = window->fgrKlanten();
    // The key selected before the rebuild, passed to selectAfterFill afterwards.
    const qint32 current = window->currentKey();
    FlexGrid::RedrawOff redraw(*grid);
    grid->Clear();
    grid->setRows(1);
    grid->setCols(kHeaders.size());
    for (int col = 0; col < kHeaders.size(); ++col) grid->setTextMatrix(0, col, kHeaders.at(col));
    for (int col = 0; col < 6; ++col) grid->setColAlignment(col, FlexGrid::AlignLeftCenter);
    grid->setColAlignment(6, FlexGrid::AlignCenterCenter);
    // Customers with BTW set get "<JA>" in the last column; all others get an empty cell.
    const QString ja = QStringLiteral("<JA>");
    for (const auto& klant : mcolKlanten) {
        grid->AddRow({klant->Bedrijfsnaam(), Contactpersoon(*klant), klant->Adres(), klant->Postcode(), klant->Plaats(),
                      klant->Telefoon(), klant->BTW() ? ja : QString()});
        // The row just added is the last one; its key is what GeselecteerdeKlant reads back.
        grid->setRowData(grid->Rows() - 1, klant->KlantID());
    }
    window->selectAfterFill(current);
}

void clsControllerKlant::VerwijderKlant(const QList<qint32>& slngKlantID)
{
    catchAndShow([&] {
        // The grid reloads only when hideAfterQuestion returns true.
        if (hideAfterQuestion(slngKlantID, QStringLiteral("Weet u zeker dat u de geselecteerde klant wilt verwijderen?"),
                              QStringLiteral("Weet u zeker dat u de geselecteerde klanten wilt verwijderen?"),
                              clsObjKlant::TableName(), clsObjKlant::KeyColumn()))
            reload();
    });
}

void clsControllerKlant::NieuwKlant()
{
    catchAndShow([&] {
        // The editor gets no QObject parent here; SetParentController is its only link back to
        // this list.
        auto* editor = new clsContrKlantBewerken;
        editor->SetParentController(this);
        editor->StartKlantBewerken(std::make_shared<clsObjKlant>());
    });
}

void clsControllerKlant::BewerkenKlant()
{
    catchAndShow([&] {
        auto* editor = new clsContrKlantBewerken;
        editor->SetParentController(this);
        editor->StartKlantBewerken(GeselecteerdeKlant());
    });
}

void clsControllerKlant::AfdrukkenLijst()
{
    catchAndShow([&] {
        requireObject(mfrmKlant, "clsControllerKlant.AfdrukkenLijst")->printGrid(QStringLiteral("Klanten"));
    });
}

void clsControllerKlant::AfdrukkenEnveloppe(const QStringList& straAdressen)
{
    catchAndShow([&] {
        // A cancelled printer dialog ends the method before the settings are read.
        if (!clsPrinter().ShowPrinter(mfrmKlant.data(), 0)) return;
        clsContrInstellingen instellingen;
        instellingen.Ophalen();
        const clsObjInstellingen& marges = instellingen.requiredSettings();
        // Read after the dialog, so the file-or-paper choice, the width and the printable
        // rectangle all come from the printer the user just chose.
        const bool oneJob = AddressPrint::printsToFile(CurrentPrinter::printer());
        const QPrinter& printer = CurrentPrinter::printer();
        const int width = AddressPrint::printableArea(printer).width();
        const QRect printable = AddressPrint::printableRect(printer, AddressPrint::Origin::PrintableArea);
        // Jobs are printed in the order they were built; an exception in one stops the loop there.
        for (const ReportDocument& job :
            EnvelopePrint::build(straAdressen, marges.MargeLinks(), marges.MargeBoven(), oneJob, width, printable))
            AddressPrint::printJob(job);
    });
}
