/*
 * Builds and runs the margins dialog: four digit boxes in two frames, each with a FieldCheck
 * collected in mChecks, and an OK button. A click on OK runs every check, then the page-room rule,
 * and only then confirms. ask fills the boxes with setMarges, runs exec and reads marges back only
 * when Bevestigd is true. The room rule compares the sum of the invoice top and bottom margins
 * with two thirds of the current printer's page height, converting twips through
 * TwipsPerInvoiceMarginUnit.
 */
#include "invoicing/frmMarges.h"

#include "platform/CurrentPrinter.h"
#include "platform/DigitText.h"
#include "platform/EntryGuard.h"
#include "platform/FixedDialog.h"
#include "platform/ReportPainter.h"
#include "platform/WindowFit.h"
#include "ui/FieldCheck.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/TypedInputFilter.h"
#include "ui/WindowStyle.h"
#include "ui/clsHelp.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// An emptied box becomes "0"; otherwise the box must hold a whole number of
// at most four digits.
bool wholeMillimetres(QLineEdit& box)
{
    // The text is set before it is read, so an emptied box is left showing 0, and 0 passes.
    if (box.text().isEmpty()) box.setText(QStringLiteral("0"));
    const QString text = box.text();
    // Four digits cap the value at 9999, the same upper bound that invoiceMarginsAccepted uses.
    return text.size() <= frmMarges::BoxMaxLength && DigitText::isDigitsOnly(text);
}
} // namespace

frmMarges::frmMarges(QWidget* parent)
    : QDialog(parent, kFixedDialogFlags)
{
    setObjectName(QStringLiteral("frmMarges"));
    WindowFit::fitOnScreenWhenShown(this);
    setWindowTitle(QStringLiteral("Instellen kantlijn marges"));
    setModal(true);

    lblTitel = new QLabel(QStringLiteral("Marges instellen"), this);
    lblTitel->setObjectName(QStringLiteral("lblTitel"));
    lblTitel->setFont(WindowStyle::titleFont());
    lblWaarden = new QLabel(QStringLiteral("Waarden in millimeters"), this);
    lblWaarden->setObjectName(QStringLiteral("lblWaarden"));
    QFont bold = lblWaarden->font();
    bold.setBold(true);
    lblWaarden->setFont(bold);

    auto makeBox = [this](QGroupBox* frame, const QString& name, const QString& text) {
        auto* box = new QLineEdit(text, frame);
        box->setObjectName(name);
        box->setFixedWidth(60);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        new TypedInputFilter(box, TypedInputFilter::digit, BoxMaxLength, TypedInputFilter::RefuseControlKeys);
        new SelectAllOnFocus(box);
        // mChecks keeps the order in which the boxes are made, so cmdOK_Click tests envelope top,
        // left, invoice top, then bottom, and stops at the first box that is refused.
        mChecks.append(new FieldCheck(box, wholeMillimetres, QStringLiteral("Ongeldige waarde ingevoerd"),
                                      QStringLiteral("Instellen kantlijn marges")));
        return box;
    };
    fraEnvelop = new QGroupBox(QStringLiteral("Enveloppen"), this);
    fraEnvelop->setObjectName(QStringLiteral("fraEnvelop"));
    // The start texts 40 and 55 equal the defaults of Marges; ask overwrites them through
    // setMarges.
    txtBoven = makeBox(fraEnvelop, QStringLiteral("txtBoven"), QStringLiteral("40"));
    txtLinks = makeBox(fraEnvelop, QStringLiteral("txtLinks"), QStringLiteral("55"));
    auto* envelop = new QFormLayout(fraEnvelop);
    envelop->addRow(QStringLiteral("Boven:"), txtBoven);
    envelop->addRow(QStringLiteral("Links:"), txtLinks);

    fraFacturen = new QGroupBox(QStringLiteral("Facturen"), this);
    fraFacturen->setObjectName(QStringLiteral("fraFacturen"));
    txtFactuurBoven = makeBox(fraFacturen, QStringLiteral("txtFactuurBoven"), QStringLiteral("0"));
    txtFactuurOnder = makeBox(fraFacturen, QStringLiteral("txtFactuurOnder"), QStringLiteral("0"));
    auto* facturen = new QFormLayout(fraFacturen);
    facturen->addRow(QStringLiteral("Boven:"), txtFactuurBoven);
    facturen->addRow(QStringLiteral("Onder:"), txtFactuurOnder);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);

    auto* frames = new QHBoxLayout;
    frames->addWidget(fraEnvelop);
    frames->addWidget(fraFacturen);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitel);
    layout->addWidget(WindowStyle::rule(this, QStringLiteral("ln1")));
    layout->addWidget(lblWaarden);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtBoven, txtLinks);
    setTabOrder(txtLinks, txtFactuurBoven);
    setTabOrder(txtFactuurBoven, txtFactuurOnder);
    setTabOrder(txtFactuurOnder, cmdOK);
    txtBoven->setFocus();

    connectGuarded(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

frmMarges::~frmMarges() = default;

void frmMarges::setMarges(const Marges& marges)
{
    txtBoven->setText(QString::number(marges.Boven));
    txtLinks->setText(QString::number(marges.Links));
    txtFactuurBoven->setText(QString::number(marges.FactuurBoven));
    txtFactuurOnder->setText(QString::number(marges.FactuurOnder));
}

frmMarges::Marges frmMarges::marges() const
{
    // A text that is not a whole number gives 0 from toInt; after the checks, values run to 9999,
    // which fits in qint16.
    auto value = [](const QLineEdit* box) { return static_cast<qint16>(box->text().toInt()); };
    return {value(txtBoven), value(txtLinks), value(txtFactuurBoven), value(txtFactuurOnder)};
}

std::optional<frmMarges::Marges> frmMarges::ask(const Marges& marges, QWidget* parent)
{
    frmMarges dialog(parent);
    dialog.setMarges(marges);
    // Esc is swallowed by keyPressEvent, so only OK or the close box ends exec; Bevestigd tells
    // the two apart.
    dialog.exec();
    if (!dialog.Bevestigd()) return std::nullopt;
    return dialog.marges();
}

void frmMarges::keyPressEvent(QKeyEvent* event)
{
    // Esc with no modifier is accepted and dropped, so QDialog never rejects through it; Esc with
    // a modifier falls through to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F1) { // from any control: the boxes pass F1 on
        event->accept();
        catchAndShow([] { clsHelp().ToonHelpPagina(QStringLiteral("klanten.htm")); });
        return;
    }
    QDialog::keyPressEvent(event);
}

// For a page 16838 twips high: 16838 * 2 / (3 * 50) = 33676 / 150 = 224 in integer division.
int frmMarges::largestInvoiceMargins(int pageHeightTwips)
{
    // What is left, page height - margins, must be at least a third of the page.
    return pageHeightTwips * 2 / (3 * TwipsPerInvoiceMarginUnit);
}

bool frmMarges::invoiceMarginsAccepted(int boven, int onder, int pageHeightTwips)
{
    // The same 0 to 9999 range that wholeMillimetres enforces, repeated so the rule also holds
    // when it is called on its own with any ints.
    const auto box = [](int value) { return value >= 0 && value <= 9999; };
    return box(boven) && box(onder) && boven + onder <= largestInvoiceMargins(pageHeightTwips);
}

bool frmMarges::invoiceMarginsLeaveRoom()
{
    // The height is read at each OK, so the limit follows whichever printer is current at that
    // moment.
    const int pageHeight = ReportPainter::paperSize(CurrentPrinter::printer()).height();
    const int largest = largestInvoiceMargins(pageHeight);
    if (invoiceMarginsAccepted(txtFactuurBoven->text().toInt(), txtFactuurOnder->text().toInt(), pageHeight))
        return true;
    // The refusal is tied to the top box and names the largest sum allowed, for example 224.
    FieldCheck::refuse(txtFactuurBoven,
        QStringLiteral("De marges \"Boven\" en \"Onder\" van de facturen laten samen minder dan een derde van de "
                       "pagina over. Samen mogen ze hoogstens %1 zijn.")
            .arg(largest),
        QStringLiteral("Instellen kantlijn marges"));
    return false;
}

void frmMarges::cmdOK_Click()
{
    for (FieldCheck* check : mChecks)
        if (!check->run()) return;
    if (!invoiceMarginsLeaveRoom()) return;
    // Set before accept so that ask finds it once exec has returned.
    mBevestigd = true;
    accept();
}
