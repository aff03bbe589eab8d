#pragma once

#include "ui/ColumnBoxes.h"
#include "ui/EditorWindow.h"

#include <QPointer>

#include <optional>

class FieldCheck;
class QCheckBox;
class QComboBox;
class clsContrArtikelBewerken;

// The article editor "Artikel": number, description, unit, price, VAT tariff
// with its percentage, stock and the two stock flags. Enter saves, Esc
// cancels, F1 opens "artikelen.htm"; the close box closes without saving.
// Outer size 5145 x 4710 twips when it loads, at least that while not
// maximised. The number box takes digits only (Backspace and Delete edit) and
// the price box digits, "," and "."; both are checked when the focus leaves
// them and again by every save.
class frmArtikelBewerken : public EditorWindow {
    Q_OBJECT
public:
    explicit frmArtikelBewerken(QWidget* parent = nullptr);
    ~frmArtikelBewerken() override;

    void SetArtikelBewerkenController(clsContrArtikelBewerken* objController);

    // Runs the number and price checks, then the stock and the lengths of
    // the texts; false at the first refusal, which has shown its message and
    // put the focus in its box.
    bool checkFields();

    // The stock a box text stands for, by the rule of typed numbers and made
    // whole (halves to even); nothing when it is no number or does not fit
    // in 32 bits.
    static std::optional<qint32> stockFromText(const QString& text);

    // While true, the resize rule does nothing.
    bool mblnGeenRezise = false;

    QLabel* lblArtikelNummer;
    QLineEdit* txtNummer;
    QLabel* lblOmschrijving;
    QLineEdit* txtOmschrijving;
    QLabel* lblEenheid;
    QLineEdit* txtEenheid;
    QLabel* lblPrijs;
    QLineEdit* txtPrijs;
    QLabel* lblBTWTarief;
    QComboBox* cmbBTWTarief;
    QLabel* lblPercentage;
    QLabel* lblVoorraad;
    QLineEdit* txtVoorraad;
    QLabel* lblNegVoorraadl;
    QCheckBox* chkNegatief;
    QLabel* lblGeenVoorraad;
    QCheckBox* chkGeenVoorraad;

    static constexpr int PrijsMaxLength = 15;
    static constexpr int MinimumWidth = 5145, MinimumHeight = 4710;

protected:
    void layoutControls() override;

private:
    clsContrArtikelBewerken& controller() const;
    // The number box accepts an empty text, a number, and the article's own
    // stored number (which may hold other characters).
    bool numberAcceptable(const QLineEdit& box) const;

    QPointer<clsContrArtikelBewerken> mobjController;
    FieldCheck* mCheckNummer;
    FieldCheck* mCheckPrijs;
    // The text boxes and their columns of table Artikel.
    ColumnBoxes mColumns;
};
