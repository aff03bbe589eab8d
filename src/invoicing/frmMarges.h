#pragma once

#include <QDialog>

#include <optional>

class FieldCheck;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Instellen kantlijn marges": the modal dialog that edits the four margins
// of the settings in whole millimetres (envelope top and left, invoice top
// and bottom). The settings controller fills it, shows it and reads it back
// only when it was confirmed with "OK": its close box changes nothing. The
// boxes take digits only (four at most when typed; Ctrl+C/V/X beep); an
// emptied box becomes "0" when left, and "OK" refuses a box that does not
// hold a whole number from 0 to 9999, and invoice margins that together
// leave less than a third of the current printer's page, so the dialog then
// stays open.
class frmMarges : public QDialog {
    Q_OBJECT
public:
    // The four margins, in millimetres.
    struct Marges {
        qint16 Boven = 40;
        qint16 Links = 55;
        qint16 FactuurBoven = 0;
        qint16 FactuurOnder = 0;
        bool operator==(const Marges&) const = default;
    };

    explicit frmMarges(QWidget* parent = nullptr);
    ~frmMarges() override;

    // Writes the four boxes.
    void setMarges(const Marges& marges);
    // The four boxes as numbers; valid once the dialog was confirmed.
    Marges marges() const;
    // True when the dialog was left through "OK".
    bool Bevestigd() const { return mBevestigd; }

    // Shows the dialog modally, filled with marges; the margins confirmed
    // with "OK", or nothing when the dialog was closed otherwise.
    static std::optional<Marges> ask(const Marges& marges, QWidget* parent = nullptr);

    static constexpr int BoxMaxLength = 4;
    // The invoice documents take a unit of their margins as this many twips.
    static constexpr int TwipsPerInvoiceMarginUnit = 50;
    // The largest sum of the invoice top and bottom margins that leaves at
    // least a third of a page of this height.
    static int largestInvoiceMargins(int pageHeightTwips);
    // The dialog's rule for the invoice margins: each from 0 to 9999, and
    // together at most largestInvoiceMargins of the page.
    static bool invoiceMarginsAccepted(int boven, int onder, int pageHeightTwips);

    QLabel* lblTitel;
    QLabel* lblWaarden;
    QGroupBox* fraEnvelop;
    QLineEdit* txtBoven;
    QLineEdit* txtLinks;
    QGroupBox* fraFacturen;
    QLineEdit* txtFactuurBoven;
    QLineEdit* txtFactuurOnder;
    QPushButton* cmdOK;

protected:
    // F1 opens the help topic; Esc does nothing (the dialog has no cancel button).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdOK_Click();
    // False, after saying so, when the invoice margins leave too little of the page.
    bool invoiceMarginsLeaveRoom();

    QList<FieldCheck*> mChecks;
    bool mBevestigd = false;
};
