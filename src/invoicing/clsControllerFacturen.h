#pragma once

#include "data/clsObjFactuur.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class frmFacturen;

// The controller of the invoice list (frmFacturen): lists every stored
// invoice, proposes a new invoice, deletes invoices and shows them as a
// print preview in the layout of the settings. The main controller makes it
// on the first menu click and drops it when SluitFactuur arrives.
//
// SluitFactuur is raised while the window is still open (connect it
// directly); the listener drops the controller with deleteLater, never
// delete. Editors opened from the list do not belong to it: an editor's
// controller lives with its own window and may find the list gone when it
// saves.
class clsControllerFacturen : public QObject {
    Q_OBJECT
public:
    explicit clsControllerFacturen(QObject* parent = nullptr);
    // Closes a window that is still open, without a notification.
    ~clsControllerFacturen() override;

    // Raises SluitFactuur with the flag as given, then unloads the window.
    // Catches nothing.
    void Annuleren(bool blnGeannuleerd);
    // Builds the window and fills it on the first call; shows it on every
    // call (later calls do not reload). A failed first load shows its error
    // and then the window, empty.
    void StartFacturen();
    // Shows the listed invoices (keys joined by ",", top-down) in the
    // layout that the settings choose.
    void OpenSjabloon(const QString& strFactuurIds);
    // Reloads every invoice and refills the grid.
    void RefreshScherm();
    // Asks once, then deletes each listed invoice's row (its lines stay, no
    // stock is given back) and reloads. An error stops the deleting: the
    // invoices before it stay deleted and the list is not reloaded.
    void VerwijderFactuur(const QList<qint32>& slngFactuurID);
    // A new invoice with the next number, today's date and the current VAT
    // rate pair, handed to the invoice editor (stored only when saved there).
    void NieuwFactuur();
    // The invoice of the grid's current row, freshly loaded, handed to the
    // invoice editor: what the editor changes and then cancels never
    // reaches the list's own objects. An invoice already open in an editor
    // brings that editor forward instead.
    void BewerkenFactuur();

    frmFacturen* Window() const;
    const clsObjFactuur::List& Facturen() const { return mcolFacturen; }

    // The proposed number of a new invoice, from the stored numbers; after
    // 999.999.999 a warning box first. Overflow (6) when it does not fit 32
    // bits: an invoice could not hold it.
    static QString nextInvoiceNumber();

signals:
    // False after "OK", true after the window's close box.
    void SluitFactuur(bool blnGeannuleerd);

protected:
    // The invoice editor on the invoice: a new clsContrFactuurBewerken with
    // this list as its Parent, then StartFactuurBewerken(objFactuur). The
    // editor lives with its own window.
    virtual void StartFactuurBewerken(const std::shared_ptr<clsObjFactuur>& objFactuur);

private:
    void LaadFacturen();
    void VulFacturenGrid();

    QPointer<frmFacturen> mfrmFacturen;
    clsObjFactuur::List mcolFacturen;
};
