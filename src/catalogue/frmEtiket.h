#pragma once

#include "catalogue/LabelGeometry.h"

#include <QDialog>
#include <QList>

#include <optional>

class FieldCheck;
class QLabel;
class QLineEdit;
class QPushButton;

// "Export naar etiketten": prints a sheet of address labels for all visible
// customers on A4. A separate top-level window, not modal, one at a time; it
// keeps its typed values while it is open and starts empty after it was
// unloaded ("Annuleren", Enter, or its close box). Printing leaves it open.
// "Annuleren" is the default button; Esc does nothing.
class frmEtiket : public QDialog {
    Q_OBJECT
public:
    // Shows the one label window, making it (centred on the screen) when
    // there is none and bringing it forward when there is.
    static frmEtiket* Toon();
    // The open label window, or nullptr.
    static frmEtiket* openWindow();

    // The numbers in the eight boxes, "," or "." being the decimal separator;
    // empty when a box holds no number.
    std::optional<LabelSettings> settings() const;

    // Unloads the window, as "Annuleren" and the close box do.
    void reject() override;

    QLabel* Label10;
    QLabel* Label7;
    QLineEdit* txtAantalBreedte;
    QLineEdit* txtAantalLengte;
    QLineEdit* txtMargeLinks;
    QLineEdit* txtMargeRechts;
    QLineEdit* txtMargeOnder;
    QLineEdit* txtMargeBoven;
    QLineEdit* txtTussenHor;
    QLineEdit* txtTussenVert;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmEtiket();
    // Checks the boxes, then the printer dialog, then the sheet on the
    // chosen printer's A4 page in one print job.
    void cmdOK_Click();
    void cmdCancel_Click();
    QLineEdit* makeBox(const QString& name, const QString& caption);
    // Every box filled with a number, the counts at least 1, no size below 0.
    bool boxesAcceptable();

    QList<FieldCheck*> mChecks;
};
