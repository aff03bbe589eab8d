#pragma once

#include "data/clsObjArtikel.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class clsObjArtikelPerFactuur;
class InvoiceStockLedger;
class frmArtikel;

// The controller of the article list (frmArtikel): in management mode from
// the main menu, in pick mode for every new invoice line, and the line
// dialog (frmBewerkRegel) for an existing line. Every controller has a window
// of its own, made by the first StartArtikelen and unloaded by Annuleren.
//
// SluitArtikel is raised while the window is still open (connect it
// directly); a listener reads GeselecteerdArtikel inside its handler, and
// drops the controller with deleteLater, never delete.
class clsControllerArtikel : public QObject {
    Q_OBJECT
public:
    explicit clsControllerArtikel(QObject* parent = nullptr);
    // Closes a window that is still open, without a notification.
    ~clsControllerArtikel() override;

    // Raises SluitArtikel with the three values as given, then unloads the
    // window. Catches nothing.
    void Annuleren(bool blnGeannuleerd, double dblKorting, double dblAantal);
    // The article of the grid's current row; empty when the grid has only the
    // header row, row 0 is current, or no article matches.
    std::shared_ptr<clsObjArtikel> GeselecteerdArtikel();
    // Builds the window on the first call (pick mode when blnVoorSelecteren)
    // and shows it on every call; later calls neither reload nor change mode.
    void StartArtikelen(bool blnVoorSelecteren);
    // Reloads the visible articles ordered by description and refills the grid.
    void RefreshScherm();
    // Asks once, then hides every listed article and reloads.
    void VerwijderArtikelen(const QList<qint32>& slngArtikelID);
    // The article editor (this controller its Parent, refreshed after a
    // save), for a new or the selected article.
    void NieuwArtikel();
    void BewerkenArtikel();
    // The line dialog for an invoice line: on confirmation the stock is
    // corrected through the invoice editor's ledger (InvoiceStockLedger::change),
    // then the line gets the new quantity and discount and BewerkArtikel is
    // raised with it. A failing stock write is shown and leaves the line as
    // it was, without BewerkArtikel.
    void BewerkGeselecteerdArtikel(clsObjArtikelPerFactuur& objArtikelPerFactuur, InvoiceStockLedger& stock);
    // The printer dialog, then the grid printed on the chosen printer.
    void AfdrukkenLijst();

    frmArtikel* Window() const;
    const clsObjArtikel::List& Artikelen() const { return mcolArtikelen; }

    // The list query: visible articles by description, letter case ignored,
    // ties by key.
    static QString ListFilter();

signals:
    void SluitArtikel(bool blnGeannuleerd, double dblKorting, double dblAantal);
    void BewerkArtikel(clsObjArtikelPerFactuur& objBewerkteRegel);

private:
    void reload();
    void fill();

    QPointer<frmArtikel> mfrmArtikel;
    clsObjArtikel::List mcolArtikelen;
};
