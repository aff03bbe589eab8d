/*
 * Runs the label export window: one non-modal instance held in a function-local QPointer, eight
 * numeric boxes each paired with a caption label and a field check, and a print action. Toon()
 * makes or raises the window. Closing through "Annuleren", reject() or the close box ends in
 * closeEvent, which drops the pointer while WA_DeleteOnClose deletes the widget. "OK" goes through
 * boxesAcceptable(), then the printer dialog, then builds a LabelGeometry on the A4 page from
 * settings() and prints a LabelSheet of the visible customers. settings() parses the box texts
 * afresh on each call.
 */
#include "catalogue/frmEtiket.h"

#include "catalogue/AddressPrint.h"
#include "catalogue/LabelSheet.h"
#include "platform/CurrentPrinter.h"
#include "platform/EntryGuard.h"
#include "platform/FixedDialog.h"
#include "platform/MessageService.h"
#include "platform/Regional.h"
#include "platform/ReportPainter.h"
#include "platform/WindowFit.h"
#include "ui/FieldCheck.h"
#include "ui/TypedInputFilter.h"
#include "ui/clsPrinter.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

const QString kTitle = QStringLiteral("Onvoldoende gegevens");
const QString kEmpty = QStringLiteral("U heeft niet alle velden ingevuld. Doe dat alsnog!");
const QString kNegative = QStringLiteral("Vul in elk veld een getal van 0 of meer in.");
const QString kAtLeastOne = QStringLiteral("Het aantal etiketten in de breedte en in de lengte moet minstens 1 zijn.");
const QString kDoesNotFit
    = QStringLiteral("De etiketten passen zo niet op een A4-pagina. Maak de marges of de tussenruimte kleiner.");
const QString kInvalid = QStringLiteral("Ongeldige waarde ingevoerd");

// The QPointer lives for the whole program and becomes null by itself once the window it points to
// is deleted, which is how one window at a time is kept.
QPointer<frmEtiket>& instance()
{
    static QPointer<frmEtiket> window;
    return window;
}

// Every refusal of the form's own rules shows under the same title, kTitle.
void insufficient(const QString& text)
{
    msgBox(text, MessageService::Information, kTitle);
}

} // namespace

frmEtiket::frmEtiket()
    : QDialog(nullptr, kFixedDialogFlags)
{
    setObjectName(QStringLiteral("frmEtiket"));
    WindowFit::fitOnScreenWhenShown(this);
    // Each close deletes the window, so typed values last only while it is open and Toon() has to
    // make a new one afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Export naar etiketten"));

    auto* grid = new QGridLayout(this);
    auto heading = [this](const QString& name, const QString& caption) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(name);
        return label;
    };
    Label10 = heading(QStringLiteral("Label10"), QStringLiteral("Etiket-instellingen"));
    QFont big = Label10->font();
    big.setPointSizeF(12);
    Label10->setFont(big);
    Label7 = heading(QStringLiteral("Label7"), QStringLiteral("Marges in mm"));

    // In the tab order of the window.
    txtAantalBreedte
        = makeBox(QStringLiteral("txtAantalBreedte"), QStringLiteral("Aantal etiketten per pag. in de breedte"));
    txtAantalLengte
        = makeBox(QStringLiteral("txtAantalLengte"), QStringLiteral("Aantal etiketten per pag. in de lengte"));
    txtMargeLinks = makeBox(QStringLiteral("txtMargeLinks"), QStringLiteral("Marge links"));
    txtMargeRechts = makeBox(QStringLiteral("txtMargeRechts"), QStringLiteral("Marge rechts"));
    txtMargeOnder = makeBox(QStringLiteral("txtMargeOnder"), QStringLiteral("Marge onder"));
    txtMargeBoven = makeBox(QStringLiteral("txtMargeBoven"), QStringLiteral("Marge boven "));
    txtTussenHor = makeBox(QStringLiteral("txtTussenHor"), QStringLiteral("Tussenruimte etiketten horizontaal"));
    txtTussenVert = makeBox(QStringLiteral("txtTussenVert"), QStringLiteral("Tussenruimte etiketten verticaal"));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    new TypedInputFilter(cmdOK, TypedInputFilter::digitOrSeparator);
    cmdCancel = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Cancel is the default, so Enter closes the window rather than printing.
    cmdCancel->setDefault(true);
    connectGuarded(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    int row = 0;
    grid->addWidget(Label10, row++, 0, 1, 2);
    auto addBox = [&](QLineEdit* box) {
        // Finds the caption label by the name makeBox derived for it, so each box name must start
        // with three characters that are dropped.
        grid->addWidget(findChild<QLabel*>(QStringLiteral("lbl") + box->objectName().mid(3)), row, 0);
        grid->addWidget(box, row++, 1);
    };
    addBox(txtAantalBreedte);
    addBox(txtAantalLengte);
    grid->addWidget(Label7, row++, 0, 1, 2);
    for (QLineEdit* box : {txtMargeLinks, txtMargeRechts, txtMargeOnder, txtMargeBoven}) addBox(box);
    // An eight-pixel empty row sets the gap boxes apart from the margins, and the one below
    // separates the buttons from the boxes.
    grid->setRowMinimumHeight(row++, 8);
    addBox(txtTussenHor);
    addBox(txtTussenVert);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    grid->setRowMinimumHeight(row++, 8);
    grid->addLayout(buttons, row, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    // Fixed to the size the grid asks for, so the window cannot be resized.
    setFixedSize(sizeHint());

    QWidget* previous = txtAantalBreedte;
    for (QWidget* next : std::initializer_list<QWidget*> {txtAantalLengte, txtMargeLinks, txtMargeRechts, txtMargeOnder,
             txtMargeBoven, txtTussenHor, txtTussenVert, cmdOK, cmdCancel}) {
        setTabOrder(previous, next);
        previous = next;
    }
    txtAantalBreedte->setFocus();
}

QLineEdit* frmEtiket::makeBox(const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, this);
    // The label name is the box name with its first three characters replaced: "txtAantalLengte"
    // gives "lblAantalLengte", which the constructor's addBox relies on to find it again.
    label->setObjectName(QStringLiteral("lbl") + name.mid(3));
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFixedWidth(70);
    label->setBuddy(box);
    new TypedInputFilter(box, TypedInputFilter::digitOrSeparator);
    // Checks are appended in creation order, which is also the tab order, so boxesAcceptable runs
    // them top to bottom; trimmed() drops the trailing space of "Marge boven ".
    mChecks.append(new FieldCheck(box, FieldCheck::emptyOrNumeric, kInvalid, caption.trimmed()));
    return box;
}

frmEtiket* frmEtiket::Toon()
{
    QPointer<frmEtiket>& window = instance();
    if (!window) {
        window = new frmEtiket();
        // Centred only when made; a window that already exists keeps its place and is just shown,
        // raised and activated.
        WindowFit::centreOnScreen(window, QGuiApplication::primaryScreen());
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

frmEtiket* frmEtiket::openWindow()
{
    // data() gives nullptr after the window was closed, since closeEvent clears the pointer at
    // once.
    return instance().data();
}

std::optional<LabelSettings> frmEtiket::settings() const
{
    LabelSettings s;
    // Each box is paired with its field by hand, so this order need not follow the screen: top
    // comes before bottom here, after it in the tab order.
    const std::pair<QLineEdit*, double*> boxes[] = {
        {txtAantalBreedte, &s.across},
        {txtAantalLengte, &s.down},
        {txtMargeLinks, &s.marginLeft},
        {txtMargeRechts, &s.marginRight},
        {txtMargeBoven, &s.marginTop},
        {txtMargeOnder, &s.marginBottom},
        {txtTussenHor, &s.gapHorizontal},
        {txtTussenVert, &s.gapVertical},
    };
    for (const auto& [box, value] : boxes) {
        // Stops at the first box that holds no number; the partly filled s is then dropped.
        if (!Regional::isBoxNumber(box->text())) return std::nullopt;
        *value = Regional::boxNumber(box->text());
    }
    return s;
}

bool frmEtiket::boxesAcceptable()
{
    // Emptiness is checked for all eight boxes first, so an empty box gets the one "fill in every
    // field" message before any number check runs.
    for (QLineEdit* box : {txtAantalBreedte, txtAantalLengte, txtMargeBoven, txtMargeLinks, txtMargeOnder,
             txtMargeRechts, txtTussenHor, txtTussenVert}) {
        if (box->text().isEmpty()) {
            insufficient(kEmpty);
            return false;
        }
    }
    // Stops at the first check that refuses, in tab order.
    for (FieldCheck* check : mChecks)
        if (!check->run()) return false;
    const std::optional<LabelSettings> numbers = settings();
    if (!numbers) return false; // the checks above have said why
    // The two counts are not in this list; countsValid judges them below with its own message.
    const double values[] = {numbers->marginLeft, numbers->marginRight, numbers->marginTop, numbers->marginBottom,
        numbers->gapHorizontal, numbers->gapVertical};
    if (std::any_of(std::begin(values), std::end(values), [](double v) { return v < 0; })) {
        insufficient(kNegative);
        return false;
    }
    if (!LabelGeometry::countsValid(numbers->across, numbers->down)) {
        insufficient(kAtLeastOne);
        return false;
    }
    return true;
}

void frmEtiket::cmdOK_Click()
{
    if (!boxesAcceptable()) return;
    // The printer dialog opens only after the boxes passed; when it returns false nothing is
    // printed.
    if (!clsPrinter().ShowPrinter(this, 0)) return;
    QPrinter& printer = CurrentPrinter::printer();
    // Paper is set to A4 on the chosen printer before the geometry reads the paper size from it.
    CurrentPrinter::setPaperSize(printer, QPageSize(QPageSize::A4));
    // The labels are measured on the A4 sheet itself and printed from its
    // corner, so they land on the sheet's labels whatever the printer's
    // margins; their texts keep off the border the printer cannot print on.
    const LabelGeometry geometry(*settings(), ReportPainter::paperSize(printer));
    // Boxes that passed every check can still describe a grid too large for the page; that refusal
    // comes only after the printer was chosen.
    if (!geometry.fits()) {
        insufficient(kDoesNotFit);
        return;
    }
    const QVector<LabelAddress> customers = LabelSheet::visibleCustomers();
    // With no visible customers nothing is printed and no message is shown.
    if (customers.isEmpty()) return;
    // The sheet is built with the printable rectangle of the same printer whose paper size set the
    // geometry.
    AddressPrint::printJob(
        LabelSheet::build(customers, geometry, CurrentPrinter::printableRect(printer)), AddressPrint::Origin::Paper);
}

void frmEtiket::cmdCancel_Click()
{
    close();
}

void frmEtiket::reject()
{
    // Goes through close(), so closeEvent runs and clears the instance just as it does for
    // "Annuleren".
    close();
}

void frmEtiket::keyPressEvent(QKeyEvent* event)
{
    // The window has no cancel button: Esc does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Accepted here so QDialog::keyPressEvent never sees Esc and so never calls reject().
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmEtiket::closeEvent(QCloseEvent* event)
{
    // Forgotten at once: the next show makes a fresh, empty window.
    if (instance() == this) instance().clear();
    // Accepting lets the close go ahead, after which WA_DeleteOnClose deletes the window.
    event->accept();
}
