#pragma once

#include "ui/ChildWindow.h"
#include "ui/SingleChildWindow.h"

class QLabel;
class QPushButton;

// The field help of the import, "Help bij importeren": the columns a file
// for the chosen table must hold. One at a time: a new help text goes to the
// open window. Outer size 7755 x 8055 twips; cmdClose keeps to the bottom
// right corner.
class frmHelpImport : public ChildWindow {
    Q_OBJECT
public:
    // Shows the one help window, made when none is open.
    static frmHelpImport* Toon();
    static frmHelpImport* openWindow();

    // Label1 shows the text in full, as wide as lblHelp.
    void LabelTekst(const QString& sTekst);

    QLabel* lblHelp;
    QLabel* Label1;
    QPushButton* cmdClose;

    // Where cmdClose stands for an outer window size (all in twips): its left
    // edge at width - (button width + 200) - 150, its top at
    // height - (button height + 500) - 150.
    static QPoint closeButtonPosition(int outerWidth, int outerHeight, int buttonWidth, int buttonHeight);

protected:
    void layoutControls() override;

private:
    friend class SingleChildWindow<frmHelpImport>;
    frmHelpImport();
};
