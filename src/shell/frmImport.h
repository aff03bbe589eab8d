#pragma once

#include "ui/ChildWindow.h"
#include "ui/SingleChildWindow.h"

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

// The import window "Importeren": imports customers or articles from a text
// file, and shows the field help of either table. One at a time: the menu
// brings an open one forward. Outer size 5200 x 5695 twips.
class frmImport : public ChildWindow {
    Q_OBJECT
public:
    // Shows the one import window, made when none is open.
    static frmImport* Toon();
    // The open import window, or nullptr.
    static frmImport* openWindow();

    // The help text for the table of the help button: index 0 the customers,
    // 1 the articles. It lists the table's columns in order, without the key
    // and without any column whose name holds "Extra".
    static QString fieldHelpText(int Index);

    QLabel* lblKop;
    QLabel* Label1;
    QPushButton* cmdKlanten;
    QPushButton* cmdArtikelen;
    std::array<QToolButton*, 2> cmdHelpKlanten; // objectName "cmdHelpKlanten_0", "cmdHelpKlanten_1"
    QLabel* lblUitleg;
    QPushButton* cmdOK;

private:
    friend class SingleChildWindow<frmImport>;
    frmImport();
    void cmdHelpKlanten_Click(int Index);
};
