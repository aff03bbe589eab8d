/*
 * Adapts the shared list window to customers. The constructor supplies the customer texts, seven
 * grid columns, an extra envelope button and the window sizes. The overrides pass each list action
 * on to the clsControllerKlant set through SetKlantController, which must be set before any of
 * them runs. Column widths are recomputed from the grid width, with three columns fixed and four
 * sharing the rest. The envelope button is placed in the row under the grid beside the print
 * button.
 */
#include "catalogue/frmKlant.h"

#include "catalogue/clsControllerKlant.h"
#include "platform/AppError.h"
#include "platform/EntryGuard.h"
#include "platform/FlexGrid.h"
#include "platform/ProgramIcons.h"
#include "platform/Regional.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include <algorithm>

namespace {
// Twips: the three fixed column widths and the room kept for the vertical scroll bar, 3100 in all.
constexpr int kPostcodeWidth = 900, kTelefoonWidth = 1200, kBtwWidth = 750, kScrollBar = 250;
} // namespace

frmKlant::frmKlant(QWidget* parent)
    : ListWindow(Shape{QStringLiteral("imgKlantLogo"), QStringLiteral("fgrKlanten"),
                       Texts{QStringLiteral("Er is geen klant geselecteerd."), QStringLiteral("Klant"),
                       QStringLiteral("Er is geen klant geselecteerd om te bewerken."), QStringLiteral("Klant bewerken"),
                       QStringLiteral("Er is geen klant geselecteerd om te verwijderen."),
                       QStringLiteral("Klant verwijderen")}},
                 parent)
{
    setObjectName(QStringLiteral("frmKlant"));
    setWindowTitle(QStringLiteral("Klanten"));
    lblTitel->setText(QStringLiteral("Klanten"));
    cmdAfdrukken->setToolTip(QStringLiteral("Afdrukken klantenlijst"));
    // setColumnWidths sizes all seven columns; envelopeAddress reads columns 0 to 4.
    fgrKlanten()->setCols(7);
    cmdAfdrukkenEnveloppe = makePictureButton(QStringLiteral("cmdAfdrukkenEnveloppe"),
                                              QStringLiteral("Afdrukken enveloppen"));
    cmdAfdrukkenEnveloppe->setIcon(ProgramIcons::envelope());
    connectGuarded(cmdAfdrukkenEnveloppe, &QToolButton::clicked, this, [this] { cmdAfdrukkenEnveloppe_Click(); });

    setHelpTopic(QStringLiteral("klanten.htm"));
    setMinimumOuterSizeTwips(8000, 4500);
    setOuterSizeTwips(10500, 6900);
}

frmKlant::~frmKlant() = default;

void frmKlant::SetKlantController(clsControllerKlant* objController)
{
    mobjController = objController;
}

void frmKlant::applyMode(bool blnVoorSelecteren)
{
    if (blnVoorSelecteren) {
        lblTitel->setText(QStringLiteral("Selecteer een klant"));
        cmdNieuw->hide();
        cmdBewerk->hide();
        cmdVerwijder->hide();
    } else {
        cmdAnnuleren->hide();
        // OK takes the place of the hidden "Annuleren", so no gap is left where it stood.
        cmdOK->move(cmdAnnuleren->pos());
    }
}

clsControllerKlant& frmKlant::controller() const
{
    clsControllerKlant* controller = mobjController.data();
    // The pointer is null when SetKlantController was not called or the controller has been
    // destroyed; requireObject gets it together with the member's name.
    return *requireObject(controller, "frmKlant.mobjController");
}

void frmKlant::newItem()
{
    controller().NieuwKlant();
}

void frmKlant::editSelected()
{
    controller().BewerkenKlant();
}

void frmKlant::removeItems(const QList<qint32>& keys)
{
    controller().VerwijderKlant(keys);
}

void frmKlant::printList()
{
    controller().AfdrukkenLijst();
}

QString frmKlant::envelopeAddress(int row) const
{
    const FlexGrid& grid = *fgrKlanten();
    const QChar tab(u'\t');
    // Columns 3 and 4 share one part, joined by a space: a row "A", "B", "C", "1234 AB", "D" gives
    // "A", Tab, "B", Tab, "C", Tab, "1234 AB D".
    return grid.TextMatrix(row, 0) + tab + grid.TextMatrix(row, 1) + tab + grid.TextMatrix(row, 2) + tab
        + grid.TextMatrix(row, 3) + QLatin1Char(' ') + grid.TextMatrix(row, 4);
}

void frmKlant::cmdAfdrukkenEnveloppe_Click()
{
    if (!checkSelection(QStringLiteral("Er is geen klant geselecteerd om een enveloppe af te drukken."),
            QStringLiteral("Enveloppe afdrukken")))
        return;
    const FlexGrid& grid = *fgrKlanten();
    QStringList adressen;
    // Row and RowSel may come in either order: with Row 5 and RowSel 2, rows 2, 3, 4 and 5 are
    // taken, upper first.
    for (int row = std::min(grid.Row(), grid.RowSel()); row <= std::max(grid.Row(), grid.RowSel()); ++row)
        adressen.append(envelopeAddress(row));
    controller().AfdrukkenEnveloppe(adressen);
}

void frmKlant::confirm()
{
    if (VoorSelecteren()
        && !checkSelection(
            QStringLiteral("Er is geen klant geselecteerd."), QStringLiteral("Klant selecteren voor factuur")))
        return;
    // Both ways out end in the controller's Annuleren, with false here and true from cancel();
    // management mode needs no selection to leave.
    controller().Annuleren(false);
}

void frmKlant::cancel()
{
    controller().Annuleren(true);
}

int frmKlant::sharedColumnWidth(int gridWidthTwips)
{
    const double rest = gridWidthTwips - kPostcodeWidth - kTelefoonWidth - kBtwWidth - kScrollBar;
    // The rest is split four ways, rounded half to even and never below 0. For example, 10000
    // twips leave 6900, so 1725 each. 3106 leave 6, and 1.5 rounds to 2. Any width under 3100
    // gives 0.
    return std::max(0, static_cast<int>(Regional::roundHalfEven(rest / 4)));
}

void frmKlant::setColumnWidths(int gridWidthTwips)
{
    FlexGrid* grid = fgrKlanten();
    const int shared = sharedColumnWidth(gridWidthTwips);
    // Four shared and three fixed columns fill the grid except for the 250 twips kept for the
    // scroll bar, give or take the rounding.
    for (int col : {0, 1, 2, 4}) grid->setColWidth(col, shared);
    grid->setColWidth(3, kPostcodeWidth);
    grid->setColWidth(5, kTelefoonWidth);
    grid->setColWidth(6, kBtwWidth);
}

void frmKlant::layoutRowUnderGrid(int topTwips)
{
    // Placed 40 twips right of the print button, at the top the base class passes for the row
    // under the grid.
    place(cmdAfdrukkenEnveloppe, leftTwips(cmdAfdrukken) + widthTwips(cmdAfdrukken) + 40, topTwips);
}
