/*
 * The article editor window. It lays out labelled boxes in fixed rows, binds the text boxes to the
 * length limits of their "Artikel" columns through mColumns, and passes OK, Cancel and tariff
 * changes on to clsContrArtikelBewerken. checkFields runs in a fixed order: the number and price
 * checks, then the column lengths, then the stock value, stopping at the first refusal. On a
 * resize, layoutControls stretches the description box to the window width and sizes the number
 * box from it, unless mblnGeenRezise is set.
 */
#include "catalogue/frmArtikelBewerken.h"

#include "catalogue/PriceText.h"
#include "catalogue/clsContrArtikelBewerken.h"
#include "platform/EntryGuard.h"
#include "platform/Regional.h"
#include "ui/FieldCheck.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/TypedInputFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// Title of the refusal messages from the number and price checks.
const QString kOngeldig = QStringLiteral("Ongeldige waarde");
// The boxes' column and the rows, in twips.
constexpr int kBoxLeft = 1800, kRow = 360, kFirstRow = 1080;
// Top of a row in twips: row 4, for example, is 1080 + 4 * 360 = 2520.
constexpr int rowTop(int row) { return kFirstRow + row * kRow; }
} // namespace

frmArtikelBewerken::frmArtikelBewerken(QWidget* parent)
    : EditorWindow(QStringLiteral("imgArtikelLogo"), QStringLiteral("Artikel"), parent)
    , mColumns(QStringLiteral("Artikel"))
{
    setObjectName(QStringLiteral("frmArtikelBewerken"));
    lblTitel->setText(QStringLiteral("Artikel cq Uur"));

    lblArtikelNummer = makeLabel(QStringLiteral("lblArtikelNummer"), QStringLiteral("Nummer:"), Margin, rowTop(0));
    txtNummer = makeBox(QStringLiteral("txtNummer"), kBoxLeft, rowTop(0), 900, 0);
    // The result of bind serves as the filter's length limit, where frmArtikel passes
    // BoxMaxLength.
    new TypedInputFilter(txtNummer, TypedInputFilter::digit,
        mColumns.bind(txtNummer, QStringLiteral("Nummer"), QStringLiteral("Nummer")));
    lblOmschrijving = makeLabel(QStringLiteral("lblOmschrijving"), QStringLiteral("Omschrijving:"), Margin, rowTop(1));
    txtOmschrijving = makeBox(QStringLiteral("txtOmschrijving"), kBoxLeft, rowTop(1), 2945, 0);
    new TypedInputFilter(txtOmschrijving, TypedInputFilter::anyCharacter,
        mColumns.bind(txtOmschrijving, QStringLiteral("Omschrijving"), QStringLiteral("Omschrijving")));
    lblEenheid = makeLabel(QStringLiteral("lblEenheid"), QStringLiteral("Eenheid:"), Margin, rowTop(2));
    txtEenheid = makeBox(QStringLiteral("txtEenheid"), kBoxLeft, rowTop(2), 1800, 0);
    new TypedInputFilter(
        txtEenheid, TypedInputFilter::anyCharacter, mColumns.bind(txtEenheid, QStringLiteral("Eenheid"), QStringLiteral("Eenheid")));
    lblPrijs = makeLabel(QStringLiteral("lblPrijs"), QStringLiteral("Prijs/tarief:"), Margin, rowTop(3));
    txtPrijs = makeBox(QStringLiteral("txtPrijs"), kBoxLeft, rowTop(3), 1215, 0);
    txtPrijs->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The price box has a fixed limit, PrijsMaxLength, and is not bound to a column in mColumns.
    new TypedInputFilter(txtPrijs, TypedInputFilter::digitOrSeparator, PrijsMaxLength);
    // The price box selects its whole text on every focus.
    new SelectAllOnFocus(txtPrijs, SelectAllOnFocus::EveryFocus);

    lblBTWTarief = makeLabel(QStringLiteral("lblBTWTarief"), QStringLiteral("BTW tarief:"), Margin, rowTop(4));
    cmbBTWTarief = new QComboBox(this);
    cmbBTWTarief->setObjectName(QStringLiteral("cmbBTWTarief"));
    // The three tariff codes. Choosing one asks the controller to update lblPercentage.
    cmbBTWTarief->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    setSizeTwips(cmbBTWTarief, 735, BoxHeight);
    place(cmbBTWTarief, kBoxLeft, rowTop(4));
    // Placed 835 twips right of the combo's left edge; layoutControls later moves it to 100 twips
    // past the combo's right edge.
    lblPercentage = makeLabel(QStringLiteral("lblPercentage"), QStringLiteral("0 %"), kBoxLeft + 835, rowTop(4));
    setSizeTwips(lblPercentage, 1200, BoxHeight); // room for "(19,25%)"

    lblVoorraad = makeLabel(QStringLiteral("lblVoorraad"), QStringLiteral("Voorraad"), Margin, rowTop(5));
    txtVoorraad = makeBox(QStringLiteral("txtVoorraad"), kBoxLeft, rowTop(5), 900, 0);
    chkNegatief = new QCheckBox(this);
    chkNegatief->setObjectName(QStringLiteral("chkNegatief"));
    setSizeTwips(chkNegatief, 255, BoxHeight);
    place(chkNegatief, 2880, rowTop(5));
    lblNegVoorraadl = makeLabel(QStringLiteral("lblNegVoorraadl"), QStringLiteral("Negatief toestaan"), 3165, rowTop(5));
    lblGeenVoorraad = makeLabel(QStringLiteral("lblGeenVoorraad"), QStringLiteral("Geen voorraad"), Margin, rowTop(6));
    chkGeenVoorraad = new QCheckBox(this);
    chkGeenVoorraad->setObjectName(QStringLiteral("chkGeenVoorraad"));
    setSizeTwips(chkGeenVoorraad, 255, BoxHeight);
    place(chkGeenVoorraad, kBoxLeft, rowTop(6));
    // A click on a check box's label ticks it.
    lblNegVoorraadl->setBuddy(chkNegatief);
    lblGeenVoorraad->setBuddy(chkGeenVoorraad);

    // The check delegates to numberAcceptable, so the number may keep the opened article's own
    // text.
    mCheckNummer = new FieldCheck(
        txtNummer, [this](QLineEdit& box) { return numberAcceptable(box); },
        QStringLiteral("Het programma verwacht hier alleen cijfers!"), kOngeldig);
    mCheckPrijs = new FieldCheck(
        txtPrijs,
        [](QLineEdit& box) {
            // An empty price is first replaced by the two-decimal text of a default-constructed
            // Currency, so an empty box passes with that value.
            if (box.text().isEmpty()) box.setText(PriceText::twoDecimals(Currency()));
            // "," or "." as the decimal separator, and an amount that fits.
            return Regional::tryReading([&] { return Regional::boxCurrency(box.text()); }).has_value();
        },
        QStringLiteral("Ongeldige waarde voor prijs ingevuld"), kOngeldig);

    // Tab order follows the rows top to bottom, then OK and Cancel; focus starts in the number
    // box.
    setTabOrder(txtNummer, txtOmschrijving);
    setTabOrder(txtOmschrijving, txtEenheid);
    setTabOrder(txtEenheid, txtPrijs);
    setTabOrder(txtPrijs, cmbBTWTarief);
    setTabOrder(cmbBTWTarief, txtVoorraad);
    setTabOrder(txtVoorraad, chkNegatief);
    setTabOrder(chkNegatief, chkGeenVoorraad);
    setTabOrder(chkGeenVoorraad, cmdOK);
    setTabOrder(cmdOK, cmdAnnuleren);
    txtNummer->setFocus();

    connectGuarded(cmdOK, &QPushButton::clicked, this, [this] { controller().Opslaan(); });
    connectGuarded(cmdAnnuleren, &QPushButton::clicked, this, [this] { controller().Annuleren(); });
    connectGuarded(cmbBTWTarief, &QComboBox::currentIndexChanged, this, [this] {
        // An index of -1 (an empty combo) is skipped, so no text is read as a tariff then.
        if (cmbBTWTarief->currentIndex() >= 0)
            controller().PasPercentageLabelAan(Regional::toInteger(cmbBTWTarief->currentText()));
    });

    setHelpTopic(QStringLiteral("artikelen.htm"));
    // The window opens at its minimum size.
    setMinimumOuterSizeTwips(MinimumWidth, MinimumHeight);
    setOuterSizeTwips(MinimumWidth, MinimumHeight);
}

frmArtikelBewerken::~frmArtikelBewerken() = default;

void frmArtikelBewerken::SetArtikelBewerkenController(clsContrArtikelBewerken* objController)
{
    mobjController = objController;
}

clsContrArtikelBewerken& frmArtikelBewerken::controller() const
{
    clsContrArtikelBewerken* controller = mobjController.data();
    return *requireObject(controller, "frmArtikelBewerken.mobjController");
}

bool frmArtikelBewerken::numberAcceptable(const QLineEdit& box) const
{
    const QString& text = box.text();
    // Empty or numeric text always passes. Other text passes only when it equals the opened
    // article's number: "A12" kept unchanged passes, while "A13" is refused.
    if (text.isEmpty() || Regional::isNumeric(text)) return true;
    return mobjController && mobjController->Artikel() && text == mobjController->Artikel()->Nummer();
}

bool frmArtikelBewerken::checkFields()
{
    // Each stage runs only if the one before it passed, so only one refusal is shown at a time.
    if (!FieldCheck::runAll({mCheckNummer, mCheckPrijs})) return false;
    if (!mColumns.fit()) return false;
    // An empty or unreadable stock text is refused with the full qint32 range in the message.
    if (!stockFromText(txtVoorraad->text())) {
        FieldCheck::refuse(txtVoorraad,
            QStringLiteral("Vul bij Voorraad een geheel getal in van -2147483648 tot 2147483647."),
            QStringLiteral("Voorraad"));
        return false;
    }
    return true;
}

std::optional<qint32> frmArtikelBewerken::stockFromText(const QString& text)
{
    // Text must first look like a box number; then toLong reads it, and a value outside qint32,
    // such as "3000000000", makes tryReading return empty.
    if (!Regional::isBoxNumber(text)) return std::nullopt;
    return Regional::tryReading([&] { return Regional::toLong(Regional::boxNumber(text)); });
}

// The resize rule, in twips: W the outer width.
void frmArtikelBewerken::layoutControls()
{
    if (mblnGeenRezise) return;
    layoutFrame(75);
    const int W = outerWidthTwips();
    for (QWidget* box : {static_cast<QWidget*>(txtNummer), static_cast<QWidget*>(txtOmschrijving),
                         static_cast<QWidget*>(txtEenheid), static_cast<QWidget*>(txtPrijs),
                         static_cast<QWidget*>(cmbBTWTarief), static_cast<QWidget*>(txtVoorraad),
                         static_cast<QWidget*>(chkGeenVoorraad)})
        place(box, kBoxLeft, topTwips(box));
    // The description box fills the width from the box column to the margin. The number box takes
    // 30% of that, rounded half to even: 4000 gives 1200, and 4005 gives 1201.5, which rounds to
    // 1202.
    const int omschrijvingWidth = std::max(0, W - kBoxLeft - Margin);
    setSizeTwips(txtOmschrijving, omschrijvingWidth, BoxHeight);
    setSizeTwips(txtNummer, int(Regional::roundHalfEven(0.3 * omschrijvingWidth)), BoxHeight);
    for (QWidget* label : {lblArtikelNummer, lblOmschrijving, lblEenheid, lblPrijs, lblBTWTarief, lblVoorraad,
                           lblGeenVoorraad})
        place(label, Margin, topTwips(label));
    // Placed 100 twips past the combo's right edge, at its own current top.
    place(lblPercentage, leftTwips(cmbBTWTarief) + widthTwips(cmbBTWTarief) + 100, topTwips(lblPercentage));
}
