#pragma once

#include "data/clsObjKlant.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class frmKlant;

// The controller of the customer list (frmKlant): in management mode from
// the main menu, in pick mode for the invoice editor. Every controller has a
// window of its own, made by the first StartKlanten and unloaded by Annuleren.
//
// SluitKlant is raised while the window is still open (connect it directly);
// a listener reads GeselecteerdeKlant inside its handler, and drops the
// controller with deleteLater, never delete.
class clsControllerKlant : public QObject {
    Q_OBJECT
public:
    explicit clsControllerKlant(QObject* parent = nullptr);
    // Closes a window that is still open, without a notification.
    ~clsControllerKlant() override;

    // Raises SluitKlant with the flag as given, then unloads the window.
    // Catches nothing.
    void Annuleren(bool blnGeannuleerd);
    // The customer of the grid's current row; empty when the grid has only
    // the header row, row 0 is current, or no customer matches. Catches nothing.
    std::shared_ptr<clsObjKlant> GeselecteerdeKlant() const;
    // Builds the window on the first call (pick mode when blnVoorSelecteren)
    // and shows it on every call; later calls neither reload nor change mode.
    void StartKlanten(bool blnVoorSelecteren);
    // Reloads the visible customers (in key order) and refills the grid.
    void RefreshScherm();
    // Asks once, then hides every listed customer and reloads.
    void VerwijderKlant(const QList<qint32>& slngKlantID);
    // The customer editor (this controller its Parent, refreshed after a
    // save), for a new or the selected customer.
    void NieuwKlant();
    void BewerkenKlant();
    // The printer dialog, then the grid printed on the chosen printer.
    void AfdrukkenLijst();
    // Envelopes for the address texts (parts separated by Tab), in their
    // order: the printer dialog (owned by the list window; cancelled: nothing
    // more), then each envelope at the envelope margins of the settings, a
    // print job of its own (one job of a page per envelope when the printer
    // writes to a file). An error drops the job, skips the rest and is shown.
    virtual void AfdrukkenEnveloppe(const QStringList& straAdressen);

    frmKlant* Window() const;
    const clsObjKlant::List& Klanten() const { return mcolKlanten; }

    // The list query: visible customers, in key order.
    static QString ListFilter();
    // The "Contactpersoon" column: "Dhr." or "Mevr.", then the initials,
    // infix and surname, each after one blank (also when empty).
    static QString Contactpersoon(const clsObjKlant& klant);

signals:
    void SluitKlant(bool blnGeannuleerd);

private:
    void reload();
    void fill();

    QPointer<frmKlant> mfrmKlant;
    clsObjKlant::List mcolKlanten;
};
