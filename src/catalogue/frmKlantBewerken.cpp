/*
 * Builds the customer editor and binds its text boxes to the columns of table Klant. The
 * constructor creates a label and a box for each row of two field tables, hands every box to
 * mColumns through a TypedInputFilter, and sets the tab order and the OK and Cancel buttons. Those
 * buttons reach the controller only when clicked, so SetKlantBewerkenController must have run
 * before then. checkFields defers to mColumns. layoutControls and resizeEvent keep the right
 * column just past the company name box and snap a too narrow window to the load width.
 */
#include "catalogue/frmKlantBewerken.h"

#include "catalogue/clsContrKlantBewerken.h"
#include "platform/AppError.h"
#include "platform/EntryGuard.h"
#include "ui/TypedInputFilter.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>

#include <iterator>

namespace {
// The left column's boxes, the offset of the right column's controls from
// its labels, and the rows, in twips.
constexpr int kBoxLeft = 1800, kRightBoxOffset = 1400, kMevrOffset = 2200, kRow = 330, kFirstRow = 960;
// The top of a row in twips: row 3 (Postcode) gives 960 + 3 × 330 = 1950.
constexpr int rowTop(int row) { return kFirstRow + row * kRow; }
} // namespace

frmKlantBewerken::frmKlantBewerken(QWidget* parent)
    : EditorWindow(QStringLiteral("imgKlantLogo"), QStringLiteral("Klant invoeren of bewerken"), parent)
    , mColumns(QStringLiteral("Klant"))
{
    setObjectName(QStringLiteral("frmKlantBewerken"));
    lblTitel->setText(QStringLiteral("Klant"));

    // Each box bound to the customer's column of its name; ownLimit > 0:
    // typing stops there, short of the column's length.
    struct Field {
        // References to the form's own members, so the loops below fill lblX and txtX in place
        // through f.label and f.box.
        QLabel*& label;
        QLineEdit*& box;
        const char* name;
        const char* caption;
        int width;
        int ownLimit;
    };
    const Field left[] = {
        {lblBedrijfsnaam, txtBedrijfsnaam, "Bedrijfsnaam", "Bedrijfsnaam:", 3495, 0},
        {lblEmail, txtEmail, "Email", "Email:", 3495, 70},
        {lblAdres, txtAdres, "Adres", "Adres:", 3495, 0},
        {lblPostcode, txtPostcode, "Postcode", "Postcode:", 1000, 7},
        {lblPlaats, txtPlaats, "Plaats", "Plaats:", 3495, 0},
        {lblLand, txtLand, "Land", "Land:", 2400, 50},
        {lblTelefoon, txtTelefoon, "Telefoon", "Telefoon:", 1800, 15},
        {lblExtra, txtExtra, "Extra", "BTW-nummer:", 2400, 20},
    };
    // The save's message names a box by its caption without the colon.
    const auto bind = [this](const Field& f) {
        // For example "BTW-nummer:" loses its last character and becomes "BTW-nummer". Every
        // caption in both tables ends in a colon.
        QString caption = QString::fromUtf8(f.caption);
        caption.chop(1);
        return mColumns.bind(f.box, QLatin1String(f.name), caption, f.ownLimit);
    };
    // Row counts 0 to 7 for the eight left fields, so the loop leaves it at 8 for the checkbox.
    int row = 0;
    for (const Field& f : left) {
        f.label = makeLabel(QStringLiteral("lbl") + QLatin1String(f.name), QString::fromUtf8(f.caption), Margin, rowTop(row));
        f.box = makeBox(QStringLiteral("txt") + QLatin1String(f.name), kBoxLeft, rowTop(row), f.width, 0);
        // The filter takes whatever bind returns from mColumns, so the limit it keeps while typing
        // comes from the column binding.
        new TypedInputFilter(f.box, TypedInputFilter::anyCharacter, bind(f));
        ++row;
    }
    chkBTW = new QCheckBox(QStringLiteral("0% BTW klant"), this);
    chkBTW->setObjectName(QStringLiteral("chkBTW"));
    chkBTW->adjustSize();
    // The checkbox sits under the last left box, at rowTop(8) = 960 + 8 × 330 = 3600.
    place(chkBTW, kBoxLeft, rowTop(row));

    // The right column; its left edge follows the company name box.
    const int x2 = kBoxLeft + widthTwips(txtBedrijfsnaam) + Margin;
    lblContactpersoon = makeLabel(QStringLiteral("lblContactpersoon"), QStringLiteral("Contactpersoon"), x2, rowTop(0));
    QFont bold = lblContactpersoon->font();
    bold.setBold(true);
    lblContactpersoon->setFont(bold);
    lblContactpersoon->adjustSize();
    lblGeslacht = makeLabel(QStringLiteral("lblGeslacht"), QStringLiteral("Geslacht:"), x2, rowTop(1));
    optDhr = new QRadioButton(QStringLiteral("Dhr"), this);
    optDhr->setObjectName(QStringLiteral("optDhr"));
    optMevr = new QRadioButton(QStringLiteral("Mevr."), this);
    optMevr->setObjectName(QStringLiteral("optMevr"));
    // The buttons get their natural size before they are placed, because they are not resized
    // later.
    for (QRadioButton* option : {optDhr, optMevr}) option->adjustSize();
    place(optDhr, x2 + kRightBoxOffset, rowTop(1));
    place(optMevr, x2 + kMevrOffset, rowTop(1));
    const Field right[] = {
        {lblVoorletters, txtVoorletters, "Voorletters", "Voorletters:", 1200, 20},
        {lblTussenvoegsel, txtTussenvoegsel, "Tussenvoegsel", "Tussenvoegsel:", 1200, 20},
        {lblAchternaam, txtAchternaam, "Achternaam", "Achternaam:", 2900, 0},
    };
    // The right fields start at row 2, under the bold Contactpersoon heading (row 0) and the
    // Geslacht row (row 1).
    row = 2;
    for (const Field& f : right) {
        f.label = makeLabel(QStringLiteral("lbl") + QLatin1String(f.name), QString::fromUtf8(f.caption), x2, rowTop(row));
        f.box = makeBox(QStringLiteral("txt") + QLatin1String(f.name), x2 + kRightBoxOffset, rowTop(row), f.width, 0);
        new TypedInputFilter(f.box, TypedInputFilter::anyCharacter, bind(f));
        ++row;
    }

    // The order runs down the left column, then the checkbox, the right column and the two
    // buttons.
    QWidget* tabOrder[] = {txtBedrijfsnaam, txtEmail, txtAdres, txtPostcode, txtPlaats, txtLand, txtTelefoon, txtExtra,
                           chkBTW, optDhr, optMevr, txtVoorletters, txtTussenvoegsel, txtAchternaam, cmdOK, cmdAnnuleren};
    // Each widget is chained to the one before it, so a change to the array is enough to reorder
    // the whole tab sequence.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    txtBedrijfsnaam->setFocus();

    // The controller is looked up when the button is clicked, not when it is connected, so it can
    // be set after construction.
    connectGuarded(cmdOK, &QPushButton::clicked, this, [this] { controller().Opslaan(); });
    connectGuarded(cmdAnnuleren, &QPushButton::clicked, this, [this] { controller().Annuleren(); });

    setHelpTopic(QStringLiteral("klanten.htm"));
    setMinimumOuterSizeTwips(MinimumWidth, MinimumHeight);
    // The width at load is SnapWidth, the same width that resizeEvent jumps to.
    setOuterSizeTwips(10500, 5415);
}

frmKlantBewerken::~frmKlantBewerken() = default;

void frmKlantBewerken::SetKlantBewerkenController(clsContrKlantBewerken* objController)
{
    mobjController = objController;
}

clsContrKlantBewerken& frmKlantBewerken::controller() const
{
    clsContrKlantBewerken* controller = mobjController.data();
    // controller() passes the pointer it holds to requireObject. A QPointer reads as null once its
    // object is gone, so a deleted controller arrives there as null too.
    return *requireObject(controller, "frmKlantBewerken.mobjController");
}

void frmKlantBewerken::RefreshScherm()
{
    layoutControls();
}

bool frmKlantBewerken::checkFields()
{
    return mColumns.fit();
}

void frmKlantBewerken::resizeEvent(QResizeEvent* event)
{
    // Narrower than the minimum jumps to the load width, not to the minimum.
    QWidget* outer = frame();
    // A minimized or maximized window is left alone. Otherwise, with MinimumWidth 10320, an outer
    // width of 10000 twips is widened to 10500.
    if (!(outer->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) && outer->width() < px(MinimumWidth)) {
        outer->resize(px(SnapWidth), outer->height());
        return; // the resize lays out again
    }
    EditorWindow::resizeEvent(event);
}

// The resize rule, in twips.
void frmKlantBewerken::layoutControls()
{
    layoutFrame(200);
    // Each label keeps its own top. Only its left edge is set again.
    for (QWidget* label : {lblBedrijfsnaam, lblEmail, lblAdres, lblPostcode, lblPlaats, lblLand, lblTelefoon, lblExtra})
        place(label, Margin, topTwips(label));
    for (QWidget* box : {static_cast<QWidget*>(txtBedrijfsnaam), static_cast<QWidget*>(txtEmail),
                         static_cast<QWidget*>(txtAdres), static_cast<QWidget*>(txtPostcode),
                         static_cast<QWidget*>(txtPlaats), static_cast<QWidget*>(txtLand),
                         static_cast<QWidget*>(txtTelefoon), static_cast<QWidget*>(txtExtra),
                         static_cast<QWidget*>(chkBTW)})
        place(box, kBoxLeft, topTwips(box));
    // The right edge is worked out again from the box's current left and width, so the right
    // column follows that box.
    const int x2 = leftTwips(txtBedrijfsnaam) + widthTwips(txtBedrijfsnaam) + Margin;
    for (QWidget* label : {lblGeslacht, lblContactpersoon, lblVoorletters, lblTussenvoegsel, lblAchternaam})
        place(label, x2, topTwips(label));
    // The radio buttons keep the same offsets from x2 that the constructor used.
    place(optDhr, x2 + kRightBoxOffset, topTwips(optDhr));
    place(optMevr, x2 + kMevrOffset, topTwips(optMevr));
    for (QWidget* box : {txtVoorletters, txtTussenvoegsel, txtAchternaam})
        place(box, x2 + kRightBoxOffset, topTwips(box));
}
