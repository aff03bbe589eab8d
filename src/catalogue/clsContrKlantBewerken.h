#pragma once

#include "data/clsObjKlant.h"

#include <QObject>
#include <QPointer>

#include <memory>

class clsControllerKlant;
class frmKlantBewerken;

// The customer editor: a new customer, or a new version of a stored one. A
// save never changes a stored row in place: it hides the version that was
// opened (only its Zichtbaar changes) and inserts the window's content as a
// new row with a new key, in one transaction, so invoices keep the customer
// data they were made with. After a save the list that opened the editor is
// refreshed and the window closes; cancelling only closes it.
//
// The editor lives as long as its window (it is the window's child); several
// can be open at once, also on one customer (each save then makes a version).
class clsContrKlantBewerken : public QObject {
    Q_OBJECT
public:
    explicit clsContrKlantBewerken(QObject* parent = nullptr);
    ~clsContrKlantBewerken() override;

    // Parent (set): the list controller refreshed after a save.
    void SetParentController(clsControllerKlant* objControllerKlant);
    // Closes the window; nothing is written.
    void Annuleren();
    // Builds, fills and shows the window for the customer (KlantID 0: a new
    // one). Shows any error; the window is then not shown.
    void StartKlantBewerken(const std::shared_ptr<clsObjKlant>& objKlant);
    // Saves the window's content as the new version, without any check of
    // the input. What the window does not show (fax, debtor number) comes
    // from the opened version. An error (such as a text too long for its
    // column) is shown, nothing is written and the window stays open.
    void Opslaan();

    frmKlantBewerken* Window() const;

private:
    void fillScreen();

    QPointer<clsControllerKlant> mobjParent;
    std::shared_ptr<clsObjKlant> mobjKlant;
    bool mblnNieuw = false;
    QPointer<frmKlantBewerken> mfrmKlantBewerken;
};
