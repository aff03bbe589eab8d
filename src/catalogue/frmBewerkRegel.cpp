/*
 * Builds the modal invoice-line dialog with its quantity and discount boxes, and decides how it
 * closes. One helper in the constructor makes both boxes alike. Each box is tied to a check that
 * lets an empty box through as zero. The constructor then lays the dialog out at a fixed size and
 * centres it. "OK" reruns the checks and the 0 to 100 discount bound before accept(). The
 * cancelling paths end in reject(), which records the cancellation that Geannuleerd() reports to
 * the caller.
 */
#include "catalogue/frmBewerkRegel.h"

#include "platform/EntryGuard.h"
#include "platform/FixedDialog.h"
#include "platform/MessageService.h"
#include "platform/Regional.h"
#include "platform/WindowFit.h"
#include "ui/FieldCheck.h"
#include "ui/TypedInputFilter.h"
#include "ui/WindowStyle.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// What a title bar holds beside its caption: the icon, the close box and their margins, in pixels.
constexpr int kTitleBarButtons = 120;
} // namespace

frmBewerkRegel::frmBewerkRegel(QWidget* parent)
    : QDialog(parent, kFixedDialogFlags)
{
    setObjectName(QStringLiteral("frmBewerkRegel"));
    WindowFit::fitOnScreenWhenShown(this);
    setWindowTitle(QStringLiteral("Factuurregel bewerken"));
    setModal(true);

    lblTitel = new QLabel(QStringLiteral("Factuurregel bewerken"), this);
    lblTitel->setObjectName(QStringLiteral("lblTitel"));
    lblTitel->setFont(WindowStyle::titleFont());

    // Both boxes come from here: right-aligned, 80 pixels wide, and filtered to digits, "," and
    // "." with at most BoxMaxLength (6) characters when typed.
    auto makeBox = [this](const QString& name) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setFixedWidth(80);
        new TypedInputFilter(box, TypedInputFilter::digitOrSeparator, BoxMaxLength);
        return box;
    };
    lblAantal = new QLabel(QStringLiteral("Aantal:"), this);
    lblAantal->setObjectName(QStringLiteral("lblAantal"));
    txtAantal = makeBox(QStringLiteral("txtAantal"));
    lblKorting = new QLabel(QStringLiteral("Korting:"), this);
    lblKorting->setObjectName(QStringLiteral("lblKorting"));
    txtKorting = makeBox(QStringLiteral("txtKorting"));
    lblProcent = new QLabel(QStringLiteral("%"), this);
    lblProcent->setObjectName(QStringLiteral("lblProcent"));
    const QString invalid = QStringLiteral("Ongeldige waarde ingevoerd");
    // Both checks use the zeroWhenEmptyOrNumeric rule and share the one refusal text; only the
    // last argument tells them apart.
    mCheckAantal = new FieldCheck(txtAantal, FieldCheck::zeroWhenEmptyOrNumeric, invalid, QStringLiteral("Aantal"));
    mCheckKorting = new FieldCheck(txtKorting, FieldCheck::zeroWhenEmptyOrNumeric, invalid, QStringLiteral("Korting"));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(lblAantal, 0, 0);
    fields->addWidget(txtAantal, 0, 1);
    fields->addWidget(lblKorting, 1, 0);
    fields->addWidget(txtKorting, 1, 1);
    fields->addWidget(lblProcent, 1, 2);
    fields->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitel);
    layout->addWidget(WindowStyle::rule(this, QStringLiteral("ln1")));
    layout->addLayout(fields);
    layout->addWidget(WindowStyle::rule(this, QStringLiteral("Line1")));
    layout->addLayout(buttons);
    // SetFixedSize gives the dialog its layout's size hint and keeps the user from resizing it, so
    // the title's minimum width set next also widens the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the whole caption beside the window's icon and close box.
    lblTitel->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarButtons);

    // The discount box has the focus first.
    setTabOrder(txtKorting, txtAantal);
    setTabOrder(txtAantal, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtKorting->setFocus();

    connectGuarded(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // Sized before centring, so the centring works on the final size.
    adjustSize();
    WindowFit::centreOnScreen(this, screen());
}

frmBewerkRegel::~frmBewerkRegel() = default;

void frmBewerkRegel::cmdOK_Click()
{
    // The discount check is listed first, as it is first in the tab order; numberIn is only
    // reached when runAll reports success.
    if (!FieldCheck::runAll({mCheckKorting, mCheckAantal})) return;
    const double korting = FieldCheck::numberIn(*txtKorting);
    // Both bounds are inclusive: 0 and 100 pass, while "100,5" is refused and the dialog stays
    // open.
    if (korting < 0 || korting > 100) {
        // A discount above 100 % would make the line total negative.
        FieldCheck::refuse(txtKorting,
            QStringLiteral("Geeft u a.u.b. een geldig kortingspercentage op voor het artikel."),
            QStringLiteral("Artikel selecteren"), MessageService::Information);
        return;
    }
    accept();
}

void frmBewerkRegel::cmdCancel_Click()
{
    reject();
}

void frmBewerkRegel::reject()
{
    // The flag is set before the base reject() ends the dialog, so it is already true whenever the
    // dialog has been left this way.
    mGeannuleerd = true;
    QDialog::reject();
}
