#pragma once

#include "ui/ListWindow.h"

#include <QPointer>

class FieldCheck;
class QLineEdit;
class clsControllerArtikel;

// The article list "Artikelen": management mode (find, sort, print, add,
// edit, hide) or pick mode for an invoice line, where the user also types a
// quantity and a discount percentage (digits, "," and ".", read by the rule
// of typed numbers: "1.5" is 1,5, "1.000" is 1000). Outer size 8000 x 6900 twips when it
// loads, at least 8000 x 4500 while not maximised; F1 opens "artikelen.htm".
class frmArtikel : public ListWindow {
    Q_OBJECT
public:
    explicit frmArtikel(QWidget* parent = nullptr);
    ~frmArtikel() override;

    void SetArtikelController(clsControllerArtikel* objController);
    // Pick mode shows the quantity and discount boxes, management mode the
    // editing buttons; fixed before the window is first shown.
    void applyMode(bool blnVoorSelecteren);

    FlexGrid* fgrArtikelen() const { return grid(); }

    QLabel* lblAantal;
    QLineEdit* txtAantal;
    QLabel* lblKorting;
    QLineEdit* txtKorting;
    QLabel* lblProcent;

    static constexpr int BoxMaxLength = 6;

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
    clsControllerArtikel& controller() const;

    QPointer<clsControllerArtikel> mobjController;
    FieldCheck* mCheckAantal;
    FieldCheck* mCheckKorting;
};
