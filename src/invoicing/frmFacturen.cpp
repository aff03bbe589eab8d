/*
 * The invoice list window. ListWindow supplies the grid and the shared buttons. This class adds
 * the Toon button and the column widths, and passes each action on to clsControllerFacturen. That
 * controller must be set with SetFacturenController before the first action, because controller()
 * throws while none is set.
 */
#include "invoicing/frmFacturen.h"

#include "invoicing/clsControllerFacturen.h"
#include "platform/AppError.h"
#include "platform/EntryGuard.h"
#include "platform/FlexGrid.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
// Fixed widths in twips of the number, date and total columns, and the room kept for the grid's
// scroll bar.
constexpr int kNummerWidth = 1300, kDatumWidth = 1100, kTotaalWidth = 1500, kScrollBar = 250;
} // namespace

frmFacturen::frmFacturen(QWidget* parent)
    : ListWindow(Shape{QStringLiteral("imgFactuurLogo"), QStringLiteral("fgrFacturen"),
                       Texts{QString(), QString(), QStringLiteral("Er is geen factuur geselecteerd om te bewerken."),
                             QStringLiteral("Factuur bewerken"),
                             QStringLiteral("Er is geen factuur geselecteerd om te verwijderen."),
                             QStringLiteral("Factuur verwijderen")},
                       975, false, false},
                 parent)
{
    setObjectName(QStringLiteral("frmFacturen"));
    setWindowTitle(QStringLiteral("Facturen"));
    lblTitel->setText(QStringLiteral("Facturen"));
    fgrFacturen()->setCols(4);
    cmdToon = addRowButton(QStringLiteral("cmdToon"), QStringLiteral("&Toon"));
    // Toon goes between Verwijder and OK in the tab order.
    setTabOrder(cmdVerwijder, cmdToon);
    setTabOrder(cmdToon, cmdOK);
    connectGuarded(cmdToon, &QPushButton::clicked, this, [this] { cmdToon_Click(); });

    setMinimumOuterSizeTwips(8000, 4500);
    setOuterSizeTwips(8000, 6900);
}

frmFacturen::~frmFacturen() = default;

void frmFacturen::SetFacturenController(clsControllerFacturen* objController)
{
    mobjController = objController;
}

clsControllerFacturen& frmFacturen::controller() const
{
    clsControllerFacturen* controller = mobjController.data();
    // A controller that is gone or was never set throws here instead of being used.
    return *requireObject(controller, "frmFacturen.mobjController");
}

QString frmFacturen::selectedIdList() const
{
    QStringList ids;
    // Keys in the order that selectedKeys gives them.
    for (const qint32 key : selectedKeys()) ids << QString::number(key);
    return ids.join(QLatin1Char(','));
}

int frmFacturen::customerNameWidth(int gridWidthTwips)
{
    // Example: a grid of 7600 twips leaves 7600 - 1300 - 1100 - 1500 - 250 = 1450 for the customer
    // name; a grid narrower than 4150 gives 0, not a negative width.
    return std::max(0, gridWidthTwips - kNummerWidth - kDatumWidth - kTotaalWidth - kScrollBar);
}

void frmFacturen::newItem()
{
    controller().NieuwFactuur();
}

void frmFacturen::editSelected()
{
    controller().BewerkenFactuur();
}

void frmFacturen::removeItems(const QList<qint32>& keys)
{
    controller().VerwijderFactuur(keys);
}

void frmFacturen::cmdToon_Click()
{
    if (checkSelection(QStringLiteral("Er is geen factuur geselecteerd om te tonen."), QStringLiteral("Factuur tonen")))
        controller().OpenSjabloon(selectedIdList());
}

void frmFacturen::confirm()
{
    // False means OK, the flag that SluitFactuur reports.
    controller().Annuleren(false);
}

void frmFacturen::cancel()
{
    // True means the window's close box.
    controller().Annuleren(true);
}

void frmFacturen::setColumnWidths(int gridWidthTwips)
{
    FlexGrid* grid = fgrFacturen();
    grid->setColWidth(0, kNummerWidth);
    grid->setColWidth(2, kDatumWidth);
    grid->setColWidth(3, kTotaalWidth);
    // Column 1 is set last and takes whatever the three fixed columns and the scroll bar leave.
    grid->setColWidth(1, customerNameWidth(gridWidthTwips));
}
