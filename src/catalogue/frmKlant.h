#pragma once

#include "ui/ListWindow.h"

#include <QPointer>

class clsControllerKlant;

// The customer list "Klanten": management mode (find, sort, print, add,
// edit, hide, envelopes) or pick mode for the invoice editor. Outer size
// 10500 x 6900 twips when it loads, at least 8000 x 4500 while not
// maximised; F1 opens "klanten.htm".
class frmKlant : public ListWindow {
    Q_OBJECT
public:
    explicit frmKlant(QWidget* parent = nullptr);
    ~frmKlant() override;

    void SetKlantController(clsControllerKlant* objController);
    // Pick mode hides the editing buttons and titles "Selecteer een klant";
    // management mode hides "Annuleren". Fixed before the window is first shown.
    void applyMode(bool blnVoorSelecteren);

    FlexGrid* fgrKlanten() const { return grid(); }
    QToolButton* cmdAfdrukkenEnveloppe;

    // The width each of the columns 0, 1, 2 and 4 gets (twips).
    static int sharedColumnWidth(int gridWidthTwips);

    // The envelope address of a grid row: company, contact person, street,
    // and postcode and town, joined by Tab characters.
    QString envelopeAddress(int row) const;

protected:
    void newItem() override;
    void editSelected() override;
    void removeItems(const QList<qint32>& keys) override;
    void printList() override;
    void confirm() override;
    void cancel() override;
    void setColumnWidths(int gridWidthTwips) override;
    void layoutRowUnderGrid(int topTwips) override;

private:
    clsControllerKlant& controller() const;
    // Envelopes for the selected rows, from the upper to the lower one.
    void cmdAfdrukkenEnveloppe_Click();

    QPointer<clsControllerKlant> mobjController;
};
