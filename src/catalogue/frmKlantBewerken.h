#pragma once

#include "ui/ColumnBoxes.h"
#include "ui/EditorWindow.h"

#include <QPointer>

class QCheckBox;
class QRadioButton;
class clsContrKlantBewerken;

// The customer editor "Klant invoeren of bewerken": company and address in
// the left column, the contact person under "Contactpersoon" in the right
// one. Every input is accepted; the boxes limit only what is typed. Enter
// saves, Esc cancels, F1 opens "klanten.htm"; the close box closes without
// saving. Outer size 10500 x 5415 twips when it loads; while not maximised a
// width below 10320 jumps to 10500 and the height is at least 4875.
class frmKlantBewerken : public EditorWindow {
    Q_OBJECT
public:
    explicit frmKlantBewerken(QWidget* parent = nullptr);
    ~frmKlantBewerken() override;

    void SetKlantBewerkenController(clsContrKlantBewerken* objController);
    // Runs the resize rule.
    void RefreshScherm();
    // Every text fits its column; false at the first that does not, after a
    // message that names its box and the focus in that box.
    bool checkFields();

    QLabel* lblBedrijfsnaam;
    QLineEdit* txtBedrijfsnaam;
    QLabel* lblEmail;
    QLineEdit* txtEmail;
    QLabel* lblAdres;
    QLineEdit* txtAdres;
    QLabel* lblPostcode;
    QLineEdit* txtPostcode;
    QLabel* lblPlaats;
    QLineEdit* txtPlaats;
    QLabel* lblLand;
    QLineEdit* txtLand;
    QLabel* lblTelefoon;
    QLineEdit* txtTelefoon;
    // The customer's VAT number (column Extra), printed on the invoices.
    QLabel* lblExtra;
    QLineEdit* txtExtra;
    QCheckBox* chkBTW;
    QLabel* lblContactpersoon;
    QLabel* lblGeslacht;
    QRadioButton* optDhr;
    QRadioButton* optMevr;
    QLabel* lblVoorletters;
    QLineEdit* txtVoorletters;
    QLabel* lblTussenvoegsel;
    QLineEdit* txtTussenvoegsel;
    QLabel* lblAchternaam;
    QLineEdit* txtAchternaam;

    static constexpr int MinimumWidth = 10320, SnapWidth = 10500, MinimumHeight = 4875;

protected:
    void layoutControls() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    clsContrKlantBewerken& controller() const;

    QPointer<clsContrKlantBewerken> mobjController;
    // The text boxes and their columns of table Klant.
    ColumnBoxes mColumns;
};
