#pragma once

#include "ui/ListWindow.h"

#include <QPointer>

class clsControllerFacturen;

// The invoice list "Facturen": every stored invoice with its number,
// customer name, date and total; find, sort, new, edit, delete, and show the
// selected invoices as a print preview. Outer size 8000 x 6900 twips when it
// loads, at least 8000 x 4500 while not maximised. No cancel button, and F1
// does nothing here.
class frmFacturen : public ListWindow {
    Q_OBJECT
public:
    explicit frmFacturen(QWidget* parent = nullptr);
    ~frmFacturen() override;

    void SetFacturenController(clsControllerFacturen* objController);

    FlexGrid* fgrFacturen() const { return grid(); }
    QPushButton* cmdToon;

    // The selected block's keys as the invoice documents read them: decimal
    // texts joined by "," without blanks, top-down ("12,13,14").
    QString selectedIdList() const;
    // The width of column 1 (Klantnaam) for a grid width, in twips.
    static int customerNameWidth(int gridWidthTwips);

protected:
    void newItem() override;
    void editSelected() override;
    void removeItems(const QList<qint32>& keys) override;
    void confirm() override;
    void cancel() override;
    void setColumnWidths(int gridWidthTwips) override;

private:
    void cmdToon_Click();
    clsControllerFacturen& controller() const;

    QPointer<clsControllerFacturen> mobjController;
};
