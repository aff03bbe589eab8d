#pragma once

#include "data/InvoiceStockLedger.h"
#include "data/clsObjFactuur.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <tuple>

class clsControllerArtikel;
class clsControllerFacturen;
class clsControllerKlant;
class frmFactuurBewerken;

// The invoice editor: a new invoice proposed by the invoice list, or a
// stored one chosen there. It takes the customer from the customer list and
// the lines from the article list (both in pick mode, a new picker each
// time; only the newest one is listened to), edits a line through the line
// dialog, removes lines, and saves the invoice through its save road. After a
// save the invoice list that started it is refreshed, when it is still open.
//
// Stock: the editor's InvoiceStockLedger writes every stock change of its
// lines (a line added, changed in the line dialog, removed) and records it;
// when the editor ends without a successful save it gives every change back,
// after a save the changes stand (the ledger's header holds the rules). When
// the stock cannot be given back (the database locked by another program),
// "Annuleren" and the close box leave the editor open with the message, so
// it can be tried again.
//
// Leaving without a save ("Annuleren", Esc, the close box) asks first when
// the invoice was changed since it opened; an unchanged editor closes at once.
//
// A stored invoice has one editor at a time: two would count its stock twice.
//
// The editor belongs to its window (it is the window's child) and is told
// when the window closes; it then stops listening to its pickers.
class clsContrFactuurBewerken : public QObject {
    Q_OBJECT
public:
    explicit clsContrFactuurBewerken(QObject* parent = nullptr);
    ~clsContrFactuurBewerken() override;

    // Keeps the invoice's number in step with the number box: the number's
    // plain decimal text ("007" typed gives "7").
    void ChangeFN(qint32 Factuurnummer);
    // Parent (set): the invoice list refreshed after a save.
    void SetParentController(clsControllerFacturen* objControllerFacturen);
    // Asks first when the editor holds changes not yet saved ("Nee", the
    // default, keeps editing); then gives back the stock changes and closes
    // the window. When they cannot be written the message is shown and the
    // window stays open.
    void Annuleren();
    // The user closes the window itself: the same question and giving back
    // as Annuleren. False keeps the window open.
    bool mayClose();
    // Whether closing without a save would lose something: another
    // customer, a line added, changed or removed, or the number or date box
    // edited, compared with the invoice as it was opened (a value put back
    // as it was is no change). False once saved or ended.
    bool hasUnsavedChanges() const;
    // The editor open on the stored invoice, or nullptr.
    static clsContrFactuurBewerken* openEditorOf(qint32 invoiceId);
    // Shows the editor's window in front.
    void bringForward();
    // Loads the invoice's lines and customer, builds, fills and shows the
    // window. Works on the object it is given. Shows any error; the window
    // is then not shown.
    void StartFactuurBewerken(const std::shared_ptr<clsObjFactuur>& objFactuur);
    // Checks the number (a whole number: "Ongeldige waarde ingevoerd") and
    // the date ("dd-mm-yyyy"), refuses a new invoice without a customer ("Er
    // is geen klant geselecteerd.", the focus to the customer box) and a
    // number another invoice has (a new invoice always, a stored one when its
    // number changed), then saves the
    // invoice, refreshes the list when it is still open and closes the
    // window. A refusal or an error leaves the editor open.
    void Opslaan();
    // Opens a new article list in pick mode; the choice arrives through SluitArtikel.
    void ArtikelToevoegen();
    // The line dialog for the line of the article.
    void ArtikelBewerken(qint32 lngArtikelID);
    // Asks once, then removes the lines of these articles, giving their
    // stock back.
    void ArtikelenVerwijderen(const QList<qint32>& slngArtikelID);
    // Opens a new customer list in pick mode; the choice arrives through SluitKlant.
    void KlantSelecteren();

    // The window is closing, by any road: without a successful save the
    // recorded stock changes are undone; the pickers are no longer heard.
    void windowClosing();

    frmFactuurBewerken* Window() const;
    const clsObjFactuur* Factuur() const { return mobjFactuur.get(); }
    // The stock changes written and not yet made final, per article key.
    const QHash<qint32, qint64>& stockChanges() const { return mStockLedger.changes(); }
    // The pickers listened to (the newest of each kind), or nullptr.
    clsControllerArtikel* articleController() const;
    clsControllerKlant* customerController() const;

    // Whether another invoice than ownId has the number: its text, or
    // the same whole number written with leading zeros.
    static bool numberExists(const QString& number, qint32 ownId);

private:
    // A line of the grid: its texts and its article's key.
    struct GridRegel {
        QStringList cells;
        qint32 artikelID;
    };
    void fillGrid(const QList<GridRegel>& rows);
    void dropRemovedRows();
    void mobjArtikelController_SluitArtikel(bool blnGeannuleerd, double dblKorting, double dblAantal);
    void mobjArtikelController_BewerkArtikel(clsObjArtikelPerFactuur& objBewerkteRegel);
    void mobjKlantController_SluitKlant(bool blnGeannuleerd);
    void VulScherm();
    void returnToWindow();
    frmFactuurBewerken& window(const char* source) const;
    clsControllerArtikel* newArticleController();
    void stopListening();
    // True when every recorded change is given back (or none was left).
    bool restoreStock();
    // True when nothing would be lost, or the user chooses to close anyway.
    bool mayDiscard();

    // What a close without a save can lose besides the boxes: the customer's
    // key and each line's article, quantity, price, discount, VAT and total.
    struct Inhoud {
        qint32 klant = 0;
        QList<std::tuple<qint32, double, Currency, double, double, Currency>> regels;
        bool operator==(const Inhoud&) const = default;
    };
    Inhoud inhoud() const;

    QPointer<clsControllerFacturen> mobjParent;
    bool mblnNieuw = false;
    QPointer<frmFactuurBewerken> mfrmFactuurBewerken;
    std::shared_ptr<clsObjFactuur> mobjFactuur;
    QPointer<clsControllerArtikel> mobjArtikelController;
    QPointer<clsControllerKlant> mobjKlantController;
    // The number and date as they were when the editor opened.
    QString mstrNummerBijOpenen;
    QDateTime mdatDatumBijOpenen;
    // The date box, the customer and the lines as the editor opened.
    QString mstrDatumBijOpenen;
    Inhoud mInhoudBijOpenen;
    InvoiceStockLedger mStockLedger;
    bool mblnOpgeslagen = false;
    bool mblnBeeindigd = false;
};
