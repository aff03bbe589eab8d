/*
 * The article list window, built on ListWindow, adds a quantity box and a discount box for pick
 * mode. Its list actions (new, edit, remove, print, cancel) are passed on to the controller
 * through a QPointer, which becomes null once the controller is gone. OK checks both boxes, then
 * the selection and the ranges in pick mode, and returns the values through the controller's
 * Annuleren with a false flag. Column widths and the row of boxes under the grid are recalculated
 * by ListWindow's resize hooks.
 */
#include "catalogue/frmArtikel.h"

#include "catalogue/clsControllerArtikel.h"
#include "platform/AppError.h"
#include "platform/FlexGrid.h"
#include "platform/MessageService.h"
#include "platform/Regional.h"
#include "ui/FieldCheck.h"
#include "ui/TypedInputFilter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
const QString kInvalidValue = QStringLiteral("Ongeldige waarde ingevoerd");
const QString kPickTitle = QStringLiteral("Artikel selecteren");
// Used both as ListWindow's no-selection text and as confirm's selection refusal.
const QString kNoArticle = QStringLiteral("Er is geen artikel geselecteerd.");

// Column widths in twips; column 1 takes the rest of the grid.
constexpr int kNummerWidth = 1300, kEenheidWidth = 1900, kPrijsWidth = 1100, kBtwWidth = 900, kScrollBar = 250;
} // namespace

// The base gets the logo and grid names, plus the message texts and titles for an empty selection,
// an edit and a removal.
frmArtikel::frmArtikel(QWidget* parent)
    : ListWindow(Shape{QStringLiteral("imgArtikelLogo"), QStringLiteral("fgrArtikelen"),
                       Texts{kNoArticle, QStringLiteral("Artikel"),
                       QStringLiteral("Er is geen artikel geselecteerd om te bewerken."), QStringLiteral("Artikel bewerken"),
                       QStringLiteral("Er is geen artikel geselecteerd om te verwijderen."),
                       QStringLiteral("Artikel verwijderen")}},
                 parent)
{
    setObjectName(QStringLiteral("frmArtikel"));
    setWindowTitle(QStringLiteral("Artikelen"));
    lblTitel->setText(QStringLiteral("Artikelen of uren"));
    cmdAfdrukken->setToolTip(QStringLiteral("Afdrukken artikelen lijst"));
    // Five columns, matching the headers the controller writes in fill.
    fgrArtikelen()->setCols(5);

    lblAantal = makeLabel(QStringLiteral("lblAantal"), QStringLiteral("Aantal:"));
    txtAantal = new QLineEdit(this);
    txtAantal->setObjectName(QStringLiteral("txtAantal"));
    lblKorting = makeLabel(QStringLiteral("lblKorting"), QStringLiteral("Korting:"));
    txtKorting = new QLineEdit(this);
    txtKorting->setObjectName(QStringLiteral("txtKorting"));
    lblProcent = makeLabel(QStringLiteral("lblProcent"), QStringLiteral("%"));
    // Both boxes take only digits and separators, at most BoxMaxLength (6) characters,
    // right-aligned like numbers.
    for (QLineEdit* box : {txtAantal, txtKorting}) {
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setSizeTwips(box, 735, 315);
        new TypedInputFilter(box, TypedInputFilter::digitOrSeparator, BoxMaxLength);
    }
    // Empty text passes this check; confirm later turns an empty box into "0".
    mCheckAantal = new FieldCheck(txtAantal, FieldCheck::emptyOrNumeric, kInvalidValue, QStringLiteral("Aantal"));
    mCheckKorting = new FieldCheck(txtKorting, FieldCheck::emptyOrNumeric, kInvalidValue, QStringLiteral("Korting"));
    // Their Left stays; the resize rule sets their Top.
    place(lblAantal, 960, 0);
    place(txtAantal, 1560, 0);
    place(lblKorting, 2460, 0);
    place(txtKorting, 3180, 0);
    place(lblProcent, 3960, 0);

    setHelpTopic(QStringLiteral("artikelen.htm"));
    setMinimumOuterSizeTwips(8000, 4500);
    setOuterSizeTwips(8000, 6900);
}

frmArtikel::~frmArtikel() = default;

void frmArtikel::SetArtikelController(clsControllerArtikel* objController)
{
    mobjController = objController;
}

void frmArtikel::applyMode(bool blnVoorSelecteren)
{
    // Pick mode keeps OK and Cancel but hides the editing buttons.
    if (blnVoorSelecteren) {
        lblTitel->setText(QStringLiteral("Selecteer een artikel"));
        for (QWidget* control : {static_cast<QWidget*>(cmdNieuw), static_cast<QWidget*>(cmdBewerk),
                                 static_cast<QWidget*>(cmdVerwijder)})
            control->hide();
    } else {
        // Management mode has no cancel and no boxes. OK moves into the Cancel button's place, so
        // no gap is left.
        for (QWidget* control : {static_cast<QWidget*>(cmdAnnuleren), static_cast<QWidget*>(txtAantal),
                                 static_cast<QWidget*>(lblAantal), static_cast<QWidget*>(txtKorting),
                                 static_cast<QWidget*>(lblKorting), static_cast<QWidget*>(lblProcent)})
            control->hide();
        cmdOK->move(cmdAnnuleren->pos());
    }
}

clsControllerArtikel& frmArtikel::controller() const
{
    clsControllerArtikel* controller = mobjController.data();
    // A deleted controller reads as null through the QPointer and goes to requireObject as null.
    return *requireObject(controller, "frmArtikel.mobjController");
}

void frmArtikel::newItem()
{
    controller().NieuwArtikel();
}

void frmArtikel::editSelected()
{
    controller().BewerkenArtikel();
}

void frmArtikel::removeItems(const QList<qint32>& keys)
{
    controller().VerwijderArtikelen(keys);
}

void frmArtikel::printList()
{
    controller().AfdrukkenLijst();
}

void frmArtikel::cancel()
{
    // Cancel always reports true, with zero discount and zero quantity.
    controller().Annuleren(true, 0, 0);
}

// OK: in pick mode the selection, the quantity and the discount are checked;
// every refusal shows its box and ends here. Each check looks at the leading
// number of the text and also at the value the box is read as, which is the
// value passed on ("1.000" leads with 1 but is 1000).
void frmArtikel::confirm()
{
    // Both boxes again, so that text that never left its box (confirmed
    // with Enter, or pasted) cannot pass unchecked.
    if (!FieldCheck::runAll({mCheckAantal, mCheckKorting})) return;
    // The mode is read from the box's visibility, which applyMode set; no separate flag is kept.
    const bool pick = !txtAantal->isHidden();
    if (pick) {
        if (!checkSelection(kNoArticle, QStringLiteral("Artikel toevoegen aan factuur"))) return;
        // Both readings must be non-zero, so "1.000" passes (1 and 1000), while text whose leading
        // number is 0 is refused even when the converted value is not 0.
        if (Regional::leadingNumber(txtAantal->text()) == 0 || FieldCheck::numberIn(*txtAantal) == 0) {
            msgBox(QStringLiteral("Geeft u a.u.b. een geldig aantal op voor het artikel."), MessageService::Information,
                   kPickTitle);
            return;
        }
    }
    // The discount box is shown in the same mode as the quantity box, so this runs in pick mode
    // only.
    if (!txtKorting->isHidden()) {
        if (!checkSelection(kNoArticle, QStringLiteral("Artikel toevoegen aan factuur"))) return;
        // "100,5" reads 100 as a leading number but is 100,5 %, which would
        // make the line total negative.
        const double leading = Regional::leadingNumber(txtKorting->text());
        const double converted = FieldCheck::numberIn(*txtKorting);
        // Both readings must lie in 0..100; a negative leading number is refused as well as one
        // above 100.
        if (leading < 0 || leading > 100 || converted < 0 || converted > 100) {
            msgBox(QStringLiteral("Geeft u a.u.b. een geldig kortingspercentage op voor het artikel."),
                   MessageService::Information, kPickTitle);
            return;
        }
    }
    // In management mode the hidden boxes stay empty, so OK there passes 0 discount and 0
    // quantity.
    if (txtKorting->text().isEmpty()) txtKorting->setText(QStringLiteral("0"));
    if (txtAantal->text().isEmpty()) txtAantal->setText(QStringLiteral("0"));
    // False marks the close as a confirmation; the discount comes before the quantity, as in
    // SluitArtikel.
    controller().Annuleren(false, FieldCheck::numberIn(*txtKorting), FieldCheck::numberIn(*txtAantal));
}

void frmArtikel::setColumnWidths(int gridWidthTwips)
{
    FlexGrid* grid = fgrArtikelen();
    grid->setColWidth(0, kNummerWidth);
    // Column 1 takes what is left. At a grid width of 8000 twips it gets 8000 - 1300 - 1900 - 1100
    // - 900 - 250 = 2550; below 5450 it is clamped to 0.
    grid->setColWidth(1, std::max(0, gridWidthTwips - kNummerWidth - kEenheidWidth - kPrijsWidth - kBtwWidth - kScrollBar));
    grid->setColWidth(2, kEenheidWidth);
    grid->setColWidth(3, kPrijsWidth);
    grid->setColWidth(4, kBtwWidth);
}

void frmArtikel::layoutRowUnderGrid(int topTwips)
{
    // All five get the same top, so they stay on one line under the grid at their own Left.
    for (QWidget* control : {static_cast<QWidget*>(txtAantal), static_cast<QWidget*>(lblAantal),
                             static_cast<QWidget*>(lblProcent), static_cast<QWidget*>(txtKorting),
                             static_cast<QWidget*>(lblKorting)})
        place(control, leftTwips(control), topTwips);
}
