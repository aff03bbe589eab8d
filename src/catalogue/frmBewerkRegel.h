#pragma once

#include <QDialog>

class FieldCheck;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// "Factuurregel bewerken": the modal dialog that changes the quantity and the
// discount of one invoice line (clsControllerArtikel::BewerkGeselecteerdArtikel
// fills it, shows it and reads it). It shares the window pattern of the
// program's windows where a dialog has it: Enter clicks "OK" (the default
// button), Esc clicks "Annuleren" (the cancel button), the boxes take digits,
// "," and "." only, six at most when typed, with a beep for any other key, and
// are read by the rule of typed numbers ("1.5" is 1,5, "1.000" is 1000); a
// box left with text that is not a number is refused; an emptied box becomes
// "0" when left. "OK" checks both boxes again and refuses a discount below 0
// or above 100 %; a quantity of 0 is allowed.
class frmBewerkRegel : public QDialog {
    Q_OBJECT
public:
    explicit frmBewerkRegel(QWidget* parent = nullptr);
    ~frmBewerkRegel() override;

    // True when the dialog was left with "Annuleren", Esc or the close box.
    bool Geannuleerd() const { return mGeannuleerd; }

    QLabel* lblTitel;
    QLabel* lblAantal;
    QLineEdit* txtAantal;
    QLabel* lblKorting;
    QLineEdit* txtKorting;
    QLabel* lblProcent;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    static constexpr int BoxMaxLength = 6;

public slots:
    // Esc and the close box come here, as "Annuleren" does.
    void reject() override;

private:
    void cmdOK_Click();
    void cmdCancel_Click();

    FieldCheck* mCheckAantal;
    FieldCheck* mCheckKorting;
    bool mGeannuleerd = false;
};
