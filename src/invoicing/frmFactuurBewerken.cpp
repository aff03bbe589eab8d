/*
 * The invoice editor's window. The constructor places the number, customer, date and credit boxes,
 * the dark blue customer block, the article grid and its three buttons. It wires each control to
 * clsContrFactuurBewerken, which must be set with SetFactuurBewerkenController first, because
 * controller() throws while none is set. layoutControls puts the buttons, boxes, grid and rule
 * lines back in place at every window size. The number box passes each whole number to the
 * controller as it is typed, and checkNumber tests it again before a save. closeEvent lets the
 * controller refuse a close made by the user and tells it whenever the window closes.
 */
#include "invoicing/frmFactuurBewerken.h"

#include "invoicing/clsContrFactuurBewerken.h"
#include "invoicing/frmSelecteerDatum.h"
#include "platform/AppError.h"
#include "platform/EntryGuard.h"
#include "platform/FlexGrid.h"
#include "platform/MessageService.h"
#include "platform/ProgramIcons.h"
#include "platform/Regional.h"
#include "rules/InvoiceInputRules.h"
#include "ui/ChildWindowHost.h"
#include "ui/FieldCheck.h"
#include "ui/TypedInputFilter.h"
#include "ui/WindowStyle.h"
#include "ui/modMouseHook.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace {
const QString kOngeldig = QStringLiteral("Ongeldige waarde ingevoerd");
const QString kNummerTitel = QStringLiteral("Factuurnummer");
// The boxes' column, the rows and the customer block, in twips.
constexpr int kBoxLeft = 1800, kFirstRow = 1020, kRow = 360, kKlantLeft = 5400, kGridTop = 2520;
// Example: row 2 begins at 1020 + 2 * 360 = 1740 twips.
constexpr int rowTop(int row)
{
    return kFirstRow + row * kRow;
}
// The fixed column widths: number, price, quantity, VAT, discount, total;
// and the room of the scroll bar.
constexpr int kColWidths[] = {1100, 0, 0, 1150, 645, 500, 700, 1150};
constexpr int kScrollBar = 250;
const QColor kDonkerBlauw(0, 0, 128);
} // namespace

frmFactuurBewerken::frmFactuurBewerken(QWidget* parent)
    : EditorWindow(QStringLiteral("imgFactuurLogo"), QStringLiteral("Factuur"), parent)
{
    setObjectName(QStringLiteral("frmFactuurBewerken"));

    // A square button of box height, placed 20 twips right of its box on the box's top;
    // layoutControls repeats this placing on every resize.
    auto pictureButton = [this](const QString& name, const QIcon& icon, QWidget* besideBox) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setIcon(icon);
        setSizeTwips(button, BoxHeight, BoxHeight);
        place(button, leftTwips(besideBox) + widthTwips(besideBox) + 20, topTwips(besideBox));
        return button;
    };

    lblFactuurNummer
        = makeLabel(QStringLiteral("lblFactuurNummer"), QStringLiteral("Factuurnummer:"), Margin, rowTop(0));
    txtNummer = makeBox(QStringLiteral("txtNummer"), kBoxLeft, rowTop(0), 1215, 0);
    // Only digits reach the box, at most NummerMaxLength of them.
    new TypedInputFilter(txtNummer, TypedInputFilter::digit, NummerMaxLength);
    lblKlant = makeLabel(QStringLiteral("lblKlant"), QStringLiteral("Klant:"), Margin, rowTop(1));
    txtKlant = makeBox(QStringLiteral("txtKlant"), kBoxLeft, rowTop(1), 2415, 255);
    // Read-only: the customer is set through the search button beside it.
    txtKlant->setReadOnly(true);
    cmdKlantZoeken = pictureButton(QStringLiteral("cmdKlantZoeken"), ProgramIcons::search(), txtKlant);
    lblDatum = makeLabel(QStringLiteral("lblDatum"), QStringLiteral("Datum:"), Margin, rowTop(2));
    txtDatum = makeBox(QStringLiteral("txtDatum"), kBoxLeft, rowTop(2), 1215, DatumMaxLength);
    cmdSelecteerDatum = pictureButton(QStringLiteral("cmdSelecteerDatum"), ProgramIcons::calendar(), txtDatum);
    lblCredit = makeLabel(QStringLiteral("lblCredit"), QStringLiteral("Creditfactuur"), Margin, rowTop(3));
    chkCredit = new QCheckBox(this);
    chkCredit->setObjectName(QStringLiteral("chkCredit"));
    chkCredit->setAccessibleName(QStringLiteral("creditnota"));
    setSizeTwips(chkCredit, 255, BoxHeight);
    place(chkCredit, kBoxLeft, rowTop(3));
    lblCredit->setBuddy(chkCredit);

    // The customer's data, dark blue under a bold heading.
    lblBedrijf = makeLabel(QStringLiteral("lblBedrijf"), QStringLiteral("Klantgegevens"), kKlantLeft, rowTop(0));
    QFont bold = lblBedrijf->font();
    bold.setBold(true);
    lblBedrijf->setFont(bold);
    lblBedrijf->adjustSize();
    // Each entry holds a reference to a member pointer, so the loop below fills the member itself.
    struct Gegeven {
        QLabel*& label;
        const char* name;
        const char* text;
        int left, top, width;
    };
    const Gegeven gegevens[] = {
        {lblContactpersoon, "lblContactpersoon", "#Contactpersoon#", kKlantLeft, rowTop(0) + 270, 4200},
        {lblAdres, "lblAdres", "#Adres#", kKlantLeft, rowTop(0) + 510, 4200},
        {lblPostcode, "lblPostcode", "#PCode#", kKlantLeft, rowTop(0) + 750, 900},
        {lblPlaats, "lblPlaats", "#Plaats#", kKlantLeft + 1000, rowTop(0) + 750, 3200},
        {lblTelefoon, "lblTelefoon", "#Telefoon#", kKlantLeft, rowTop(0) + 990, 4200},
    };
    for (const Gegeven& g : gegevens) {
        g.label = makeLabel(QLatin1String(g.name), QLatin1String(g.text), g.left, g.top);
        setSizeTwips(g.label, g.width, 240);
    }
    for (QLabel* label : {lblBedrijf, lblContactpersoon, lblAdres, lblPostcode, lblPlaats, lblTelefoon}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, kDonkerBlauw);
        label->setPalette(palette);
    }

    fgrArtikelen = new FlexGrid(this);
    fgrArtikelen->setObjectName(QStringLiteral("fgrArtikelen"));
    // Eight columns; their widths are set in layoutControls.
    fgrArtikelen->setCols(8);
    place(fgrArtikelen, Margin, kGridTop);

    auto rowButton = [this](const QString& name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        button->adjustSize();
        // A caption wider than ButtonWidth widens its button; the height is always ButtonHeight.
        setSizeTwips(button, std::max(ButtonWidth, widthTwips(button)), ButtonHeight);
        return button;
    };
    cmdNieuw = rowButton(QStringLiteral("cmdNieuw"), QStringLiteral("&Nieuw artikel"));
    cmdVerwijder = rowButton(QStringLiteral("cmdVerwijder"), QStringLiteral("&Verwijder artikel"));
    cmdBewerk = rowButton(QStringLiteral("cmdBewerk"), QStringLiteral("&Bewerk artikel"));
    // Top 0 only holds until layoutControls moves the whole row to cmdOK's top.
    place(cmdNieuw, Margin, 0);
    ln3 = WindowStyle::ruleLine(this, QStringLiteral("ln3"), WindowStyle::Shade::Grey);
    ln4 = WindowStyle::ruleLine(this, QStringLiteral("ln4"), WindowStyle::Shade::White);

    QWidget* tabOrder[] = {txtNummer, txtKlant, cmdKlantZoeken, txtDatum, cmdSelecteerDatum, fgrArtikelen, cmdNieuw,
        cmdVerwijder, cmdAnnuleren, cmdOK, chkCredit, cmdBewerk};
    // Each control is chained after the one before it, so the tab order follows the array from
    // start to end.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    txtNummer->setFocus();

    // The leave check accepts an empty box or any text that parses as a number; checkNumber adds
    // the stricter tests needed for a save.
    mCheckNummer = new FieldCheck(
        txtNummer,
        [](QLineEdit& box) {
            return box.text().isEmpty() || InvoiceInputRules::numberFromText(box.text()).has_value();
        },
        kOngeldig, kNummerTitel);

    connectGuarded(txtNummer, &QLineEdit::textChanged, this, [this] { txtNummer_Change(); });
    connectGuarded(cmdOK, &QPushButton::clicked, this, [this] { controller().Opslaan(); });
    connectGuarded(cmdAnnuleren, &QPushButton::clicked, this, [this] { controller().Annuleren(); });
    connectGuarded(cmdNieuw, &QPushButton::clicked, this, [this] { controller().ArtikelToevoegen(); });
    connectGuarded(cmdKlantZoeken, &QToolButton::clicked, this, [this] { controller().KlantSelecteren(); });
    connectGuarded(cmdBewerk, &QPushButton::clicked, this, [this] { cmdBewerk_Click(); });
    connectGuarded(fgrArtikelen, &FlexGrid::DblClick, this, [this] { cmdBewerk_Click(); });
    connectGuarded(cmdVerwijder, &QPushButton::clicked, this, [this] { cmdVerwijder_Click(); });
    connectGuarded(cmdSelecteerDatum, &QToolButton::clicked, this, [this] { cmdSelecteerDatum_Click(); });

    setMinimumOuterSizeTwips(MinimumWidth, MinimumHeight);
    setOuterSizeTwips(10500, 6900);
}

frmFactuurBewerken::~frmFactuurBewerken() = default;

void frmFactuurBewerken::SetFactuurBewerkenController(clsContrFactuurBewerken* objController)
{
    mobjController = objController;
}

clsContrFactuurBewerken& frmFactuurBewerken::controller() const
{
    clsContrFactuurBewerken* controller = mobjController.data();
    return *requireObject(controller, "frmFactuurBewerken.mobjController");
}

std::optional<qint32> frmFactuurBewerken::checkNumber(const QString& numberAtOpening)
{
    // An empty box passes when the focus leaves it, but is no number to save.
    if (!mCheckNummer->run()) return std::nullopt;
    // An empty or unparsable text is refused with the general message, and the empty optional is
    // returned.
    const std::optional<qint32> nummer = InvoiceInputRules::numberFromText(txtNummer->text());
    if (!nummer) {
        FieldCheck::refuse(txtNummer, kOngeldig, kNummerTitel);
    } else if (!InvoiceInputRules::typedNumberLeavesRoom(*nummer, numberAtOpening)) {
        // A number that parses but fails typedNumberLeavesRoom against the number the invoice
        // opened with is refused with its own message.
        FieldCheck::refuse(txtNummer, InvoiceInputRules::noRoomMessage(), kNummerTitel);
        return std::nullopt;
    }
    return nummer;
}

bool frmFactuurBewerken::holdsUnsavedWork() const
{
    // With no controller there is no unsaved work, so the answer is false.
    return mobjController && mobjController->hasUnsavedChanges();
}

int frmFactuurBewerken::freeColumnWidth(int gridWidthTwips, int firstColumnTwips)
{
    // Example: a grid of 10000 twips with a first column of 1100 leaves 10000 - 250 - 0 - 5245 =
    // 4505. Halved this is 2252.5, which rounds half to even to 2252, the width of columns 1 and 2
    // each. A wider first column takes its extra width from this room.
    int vrij = gridWidthTwips - kScrollBar - (firstColumnTwips - kColWidths[0]);
    for (int width : kColWidths) vrij -= width;
    return vrij <= 0 ? 0 : int(Regional::roundHalfEven(vrij / 2.0));
}

int frmFactuurBewerken::firstColumnWidth() const
{
    const QHeaderView* header = fgrArtikelen->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The header text's width plus four header margins, in pixels. It is converted to twips below
    // and is never narrower than 1100.
    const int needed = header->fontMetrics().horizontalAdvance(QStringLiteral("Artikelnummer")) + 4 * margin;
    return std::max(kColWidths[0], twips(needed));
}

void frmFactuurBewerken::txtNummer_Change()
{
    // Only a whole number reaches the invoice; an emptied box changes nothing.
    if (const std::optional<qint32> nummer = InvoiceInputRules::numberFromText(txtNummer->text()))
        controller().ChangeFN(*nummer);
}

void frmFactuurBewerken::cmdBewerk_Click()
{
    // The current row's data is the article key handed to the controller.
    if (!fgrArtikelen->hasDataRowSelected()) {
        msgBox(QStringLiteral("Er is geen artikel geselecteerd om te bewerken."), MessageService::Information,
            QStringLiteral("Artikel bewerken"));
        return;
    }
    controller().ArtikelBewerken(fgrArtikelen->RowData(fgrArtikelen->Row()));
}

void frmFactuurBewerken::cmdVerwijder_Click()
{
    if (!fgrArtikelen->hasDataRowSelected()) {
        msgBox(QStringLiteral("Er is geen artikel geselecteerd om te verwijderen."), MessageService::Information,
            QStringLiteral("Artikel verwijderen"));
        return;
    }
    // Every selected row's key goes to the controller, not only the current row's.
    controller().ArtikelenVerwijderen(selectedKeys());
}

QList<qint32> frmFactuurBewerken::selectedKeys() const
{
    return fgrArtikelen->selectedRowData();
}

void frmFactuurBewerken::cmdSelecteerDatum_Click()
{
    // The dialog starts at the date now typed; an invalid date coming back leaves the box
    // unchanged.
    const QDate gekozen = frmSelecteerDatum::ask(InvoiceInputRules::dateFromText(txtDatum->text()), this);
    if (gekozen.isValid()) txtDatum->setText(InvoiceInputRules::dateText(gekozen));
}

void frmFactuurBewerken::MouseWheel(qint32 MouseKeys, qint32 Rotation, qint32 Xpos, qint32 Ypos)
{
    modMouseHook::MouseWheelOverControls(this, MouseKeys, Rotation, Xpos, Ypos);
}

void frmFactuurBewerken::placed()
{
    modMouseHook::HookWhileActive(this);
}

void frmFactuurBewerken::closeEvent(QCloseEvent* event)
{
    // The close box asks and gives the stock back first, as "Annuleren"
    // does; "Nee", or stock that cannot be written, keeps the window open. A
    // close by code or by the main window's shut-down goes on.
    const ChildWindowHost* host = ChildWindowHost::current();
    // A close counts as the user's only when the window is not being unloaded by code and the host
    // window is not shutting down.
    const bool byUser = !isUnloading() && !(host && host->isClosing());
    if (byUser && mobjController) {
        bool mayClose = true;
        // mayClose runs inside catchAndShow, so its error is shown here and does not leave
        // closeEvent.
        catchAndShow([&] { mayClose = mobjController->mayClose(); });
        if (!mayClose) {
            event->ignore();
            return;
        }
    }
    // The base handling runs before the controller is told about the close.
    EditorWindow::closeEvent(event);
    // Every way of closing, also the main window's shut-down: an editor
    // that ends without a save gives back the stock it took.
    if (mobjController) catchAndShow([this] { mobjController->windowClosing(); });
}

// The resize rule, in twips.
void frmFactuurBewerken::layoutControls()
{
    const int W = outerWidthTwips();
    layoutFrame(200);
    // cmdOK's top is read after layoutFrame, so the article buttons follow the place that
    // layoutFrame has just given it.
    const int buttonsTop = topTwips(cmdOK);
    for (QWidget* button : {cmdNieuw, cmdVerwijder, cmdBewerk}) place(button, leftTwips(button), buttonsTop);
    // Verwijder and Bewerk follow Nieuw from left to right, 100 twips apart.
    place(cmdVerwijder, leftTwips(cmdNieuw) + widthTwips(cmdNieuw) + 100, buttonsTop);
    place(cmdBewerk, leftTwips(cmdVerwijder) + widthTwips(cmdVerwijder) + 100, buttonsTop);

    for (QWidget* box : {txtNummer, txtKlant, txtDatum}) place(box, kBoxLeft, topTwips(box));
    // The customer box keeps the same fixed width at every window size.
    setSizeTwips(txtKlant, 2415, BoxHeight);
    place(cmdKlantZoeken, leftTwips(txtKlant) + widthTwips(txtKlant) + 20, topTwips(cmdKlantZoeken));
    place(cmdSelecteerDatum, leftTwips(txtDatum) + widthTwips(txtDatum) + 20, topTwips(cmdSelecteerDatum));
    for (QWidget* label : {lblFactuurNummer, lblKlant, lblDatum}) place(label, Margin, topTwips(label));

    const int gridWidth = W - 2 * Margin;
    {
        // Redraw stays off only while the widths and geometry change, and comes back when this
        // block ends.
        const FlexGrid::RedrawOff redraw(*fgrArtikelen);
        const int eerste = firstColumnWidth();
        const int vrij = freeColumnWidth(gridWidth, eerste);
        for (int col = 0; col < 8; ++col)
            fgrArtikelen->setColWidth(col, col == 0 ? eerste : col == 1 || col == 2 ? vrij : kColWidths[col]);
        const int gridTop = topTwips(fgrArtikelen);
        // The grid runs from its top to 350 twips above the buttons; a window too short for that
        // gives a height of 0, never a negative one.
        fgrArtikelen->setGeometry(
            px(Margin), px(gridTop), std::max(0, px(gridWidth)), std::max(0, px(buttonsTop - 350 - gridTop)));
    }

    // The grey rule sits 200 twips above the buttons and the white rule 15 twips below it, both
    // across the window's width.
    for (auto [rule, y] : {std::pair {ln3, buttonsTop - 200}, std::pair {ln4, buttonsTop - 185}})
        placeRule(rule, y, W, Margin);
}
