#pragma once

#include "ui/ChildWindow.h"
#include "ui/ColumnBoxes.h"
#include "ui/FilledFields.h"

#include <QPointer>

#include <functional>

class FieldCheck;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class clsContrInstellingen;

// "Instellingen": the settings window with three tabs (company data with the
// VAT rates; invoice layout, payment term, report font, margins, remark and
// logo; sound switch and the two overviews). Its buttons go to the settings
// controller, which fills, saves and closes it. Of its own it builds the font
// list, previews the chosen layout on the first stored invoice, opens the font
// sample and the overviews, and checks the rate and days boxes.
class frmInstellingen : public ChildWindow {
    Q_OBJECT
public:
    // Shows the layout preview of one stored invoice in a layout (0 to 6).
    using LayoutPreview = std::function<void(const QString& factuurId, int sjabloon)>;

    explicit frmInstellingen(QWidget* parent = nullptr);
    ~frmInstellingen() override;

    void SetInstellingenController(clsContrInstellingen* objController);

    // The load step, once: first tab, font list, size list.
    void Laden();
    // Shows tab i (0 to 2).
    void chooseTab(int i);
    // Selects the stored report font; a name missing from the list is added
    // as an entry of its own. An empty name or "0" (a Null) changes nothing.
    void chooseFont(const QString& name);
    // The selected entry of the font list ("" when none).
    QString chosenFont() const;
    // Runs the checks of the rate and days boxes; false at the first refusal.
    bool checkFields();
    // The values a save would store: every text fits its column, the rates
    // lie from 0 to 100, the payment term from 0 to 32767 days and the font
    // size above 0 and at most what the report font takes. False at the first
    // that does not, after a message naming its box, its tab shown and the
    // focus in the box.
    bool checkValues();

    // What shows the layout preview (by default the invoice documents').
    void setLayoutPreview(LayoutPreview preview) { mLayoutPreview = std::move(preview); }

    // The controller has filled the window: what it holds now is nothing to lose.
    void keepFieldsAsFilled() { mFilledFields.keep(*this); }
    // Something was changed since the window was filled: a box, a list, a
    // switch, or the margins in their dialog.
    bool holdsUnsavedWork() const override;

    QLabel* lblTitel;
    QLabel* imgInstellingenLogo;
    QFrame* ln1;
    QFrame* ln2;
    QFrame* ln3;
    QFrame* ln4;
    QFrame* shpKnoppen;
    QPushButton* cmdInstellingen[3];
    QGroupBox* fraInstellingen[3];
    QPushButton* cmdOK;
    QPushButton* cmdAnnuleren;

    // Tab 0
    QLineEdit* txtBedrijfsnaam;
    QLineEdit* txtAdres;
    QLineEdit* txtPostcode;
    QLineEdit* txtPlaats;
    QLineEdit* txtLand;
    QLineEdit* txtEmail;
    QLineEdit* txtWebsite;
    QLineEdit* txtTelefoonNummer;
    QLineEdit* txtFaxNummer;
    QLineEdit* txtBanknaam;
    QLineEdit* txtBankNummer;
    QLineEdit* txtBTWNummer;
    QLineEdit* txtKVKNummer;
    QGroupBox* fraBTWTarief;
    QLineEdit* txtBTWTarief1;
    QLineEdit* txtBTWTarief2;

    // Tab 1
    QGroupBox* frafactuur;
    QComboBox* cmbSjabloon;
    QPushButton* cmdExReport;
    QPushButton* cmdMarges;
    QLineEdit* txtDagen;
    QComboBox* cboFont;
    QComboBox* cboPoint;
    QPushButton* cmbVb;
    QPlainTextEdit* txtOpmerking;
    QLineEdit* txtLogo;
    QPushButton* cmdLogo;
    QLabel* imgBedrijfslogo;
    QLabel* lblGeenAfbeelding;

    // Tab 2
    QCheckBox* chkNoSound;
    QPushButton* cmdArtOverzicht;
    QPushButton* cmdKlantOverzicht;

    static constexpr int OpmerkingMaxLength = 200;

protected:
    void closedByUser() override;
    void layoutControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the tab that holds the box, then refuses the box (FieldCheck::refuse).
    void refuseBox(QWidget* box, const QString& message, const QString& title);
    void showTabOf(QWidget* box);
    // The three tabs and their boxes and captions (frmInstellingenTabs.cpp).
    void buildCompany();
    void buildInvoice();
    void buildReport();
    // A text box bound to the column; ownLimit > 0: typing stops there, short
    // of the column's length.
    QLineEdit* lineBox(
        QWidget* parent, const QString& name, const QString& column, const QString& caption, int ownLimit = 0);
    QLabel* label(QWidget* parent, const QString& caption, int x, int y);
    // A frame in the window's tint, and a button that never becomes the default one.
    static void paintFrame(QWidget* frame);
    static QPushButton* button(QWidget* parent, const QString& name, const QString& caption);
    void applyTabOrder();

    void cmdExReport_Click();
    void cmbVb_Click();

    QPointer<clsContrInstellingen> mobjController;
    FieldCheck* mCheckTarief1;
    FieldCheck* mCheckTarief2;
    FieldCheck* mCheckDagen;
    LayoutPreview mLayoutPreview;
    // The text boxes and their columns of table Instellingen.
    ColumnBoxes mColumns;
    bool mGeladen = false;
    FilledFields mFilledFields;
};
