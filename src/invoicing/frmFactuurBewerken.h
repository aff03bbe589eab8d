#pragma once

#include "ui/EditorWindow.h"
#include "ui/MouseWheelWindow.h"

#include <QList>
#include <QPointer>
#include <optional>

class FieldCheck;
class FlexGrid;
class QCheckBox;
class QToolButton;
class clsContrFactuurBewerken;

// The invoice editor: number, customer (picked with the search button), date
// (typed as "dd-mm-yyyy", or picked in the date dialog), the customer's data
// and the invoice lines (new, edit, remove). Every decision sits in its
// controller, which fills the window and reads it back; the window passes the
// user's actions on, filters and checks the number box and runs the date
// dialog. Enter saves, Esc cancels (asking first when the invoice was
// changed), the wheel scrolls the grid. Outer size
// 10500 x 6900 twips when it loads, at least 7500 x 4035 while not maximised.
//
// The controller belongs to the window (it is the window's child). However
// the window closes (OK, "Annuleren", the close box, the main window
// closing) the controller is told while the window is still open, so an
// editor that ends without a save can undo the stock it changed.
class frmFactuurBewerken : public EditorWindow, public MouseWheelWindow {
    Q_OBJECT
public:
    explicit frmFactuurBewerken(QWidget* parent = nullptr);
    ~frmFactuurBewerken() override;

    void SetFactuurBewerkenController(clsContrFactuurBewerken* objController);

    // The wheel over the window: the grid under the pointer scrolls one page,
    // an enabled text box under it gets the focus.
    void MouseWheel(qint32 MouseKeys, qint32 Rotation, qint32 Xpos, qint32 Ypos) override;

    // The number box checked for a save: an empty, non-numeric or too large
    // number is refused with "Ongeldige waarde ingevoerd", a typed number
    // (another than the number at opening) that leaves no room for the next
    // with a message that says so; the focus is then put in the box and its
    // text selected.
    std::optional<qint32> checkNumber(const QString& numberAtOpening);

    // Something would be lost by closing without a save (the controller's
    // hasUnsavedChanges).
    bool holdsUnsavedWork() const override;

    // The row data of the selected block of lines, from the smaller to the
    // larger of the current row and the selection's end, top-down.
    QList<qint32> selectedKeys() const;

    // The widths of the grid's columns 1 and 2 (each half of the free width)
    // for a grid width and the width of column 0, in twips.
    static int freeColumnWidth(int gridWidthTwips, int firstColumnTwips = 1100);
    // Column 0: 1100 twips, wider where its header "Artikelnummer" needs more.
    int firstColumnWidth() const;

    FlexGrid* fgrArtikelen;
    QLabel* lblFactuurNummer;
    QLineEdit* txtNummer;
    QLabel* lblKlant;
    QLineEdit* txtKlant;
    QToolButton* cmdKlantZoeken;
    QLabel* lblDatum;
    QLineEdit* txtDatum;
    QToolButton* cmdSelecteerDatum;
    QLabel* lblBedrijf;
    QLabel* lblContactpersoon;
    QLabel* lblAdres;
    QLabel* lblPostcode;
    QLabel* lblPlaats;
    QLabel* lblTelefoon;
    QCheckBox* chkCredit;
    QLabel* lblCredit;
    QPushButton* cmdNieuw;
    QPushButton* cmdVerwijder;
    QPushButton* cmdBewerk;
    // The rule above the buttons: a grey line and a white one under it.
    QFrame* ln3;
    QFrame* ln4;

    static constexpr int NummerMaxLength = 9, DatumMaxLength = 50;
    static constexpr int MinimumWidth = 7500, MinimumHeight = 4035;

protected:
    void layoutControls() override;
    void placed() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdBewerk_Click();
    void cmdVerwijder_Click();
    void cmdSelecteerDatum_Click();
    void txtNummer_Change();
    clsContrFactuurBewerken& controller() const;

    QPointer<clsContrFactuurBewerken> mobjController;
    FieldCheck* mCheckNummer;
};
