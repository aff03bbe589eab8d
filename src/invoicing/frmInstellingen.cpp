/*
 * Runs the settings window: the constructor builds the three tab frames and their buttons, the OK
 * and cancel buttons, the tab order and the window size, and the controller does the filling,
 * saving and closing. Only one tab frame is visible at a time, and a refused box always brings its
 * own tab forward before taking the focus. checkFields guards the cancel path, while checkValues
 * checks every value a save would store. The layout preview swaps the global report font only for
 * as long as it runs, and the font sample hands the current font and size over through globals.
 */
#include "invoicing/frmInstellingen.h"

#include "data/clsDatabase.h"
#include "invoicing/ReportFontList.h"
#include "invoicing/SjabloonVoorbeeld.h"
#include "invoicing/clsContrInstellingen.h"
#include "invoicing/frmTekst.h"
#include "platform/AppError.h"
#include "platform/EntryGuard.h"
#include "platform/MessageService.h"
#include "platform/Regional.h"
#include "platform/SoundService.h"
#include "shell/modGlobalRapport.h"
#include "ui/FieldCheck.h"
#include "ui/WindowStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <optional>

namespace {
// The tint of the tab strip and the tab frames, plus the top and height in twips that
// layoutControls gives to each of the three frames.
const QColor kFrameColour(224, 228, 239);
constexpr int kFrameTop = 1380;
constexpr int kFrameHeight = 4100;

// The number in a box by the rule of typed numbers; nothing when the text is
// none or too large.
std::optional<double> typedNumber(const QString& text)
{
    // Text that is not a number under the box rule gives nothing, and reading through tryReading
    // means a value too large to read also gives nothing.
    if (!Regional::isBoxNumber(text)) return std::nullopt;
    return Regional::tryReading([&] { return Regional::boxNumber(text); });
}

// The report-font override for one layout preview: set while it lives, put
// back as it was afterwards, so later invoices keep the stored font.
class PreviewFontOverride {
public:
    // The current globals are copied in the member initialisers, before the body overwrites them,
    // so the destructor can put back exactly what was there.
    PreviewFontOverride(const QString& name, const QString& size)
        : m_name(modGlobal::gRapportLettertype), m_size(modGlobal::gRapportLettergrootte)
    {
        // The globals are overridden only when both a name and a size are given; otherwise the
        // font name is cleared and the size is left as it was.
        if (!name.isEmpty() && !size.isEmpty()) {
            modGlobal::gRapportLettertype = name;
            // Either separator: the report reads the regional form.
            modGlobal::gRapportLettergrootte =
                Regional::isBoxNumber(size) ? Regional::numberText(Regional::boxNumber(size)) : size;
        } else {
            modGlobal::gRapportLettertype.clear();
        }
    }
    // Runs on every way out of the scope that holds the object, including early returns and a
    // thrown AppError.
    ~PreviewFontOverride()
    {
        modGlobal::gRapportLettertype = m_name;
        modGlobal::gRapportLettergrootte = m_size;
    }
    // Copying is deleted so that no two objects can each restore the globals.
    PreviewFontOverride(const PreviewFontOverride&) = delete;
    PreviewFontOverride& operator=(const PreviewFontOverride&) = delete;

private:
    QString m_name, m_size;
};
} // namespace

// The preview starts as showLayoutPreview, and the column checks are bound to table Instellingen.
frmInstellingen::frmInstellingen(QWidget* parent)
    : ChildWindow(parent)
    , mLayoutPreview(showLayoutPreview)
    , mColumns(QStringLiteral("Instellingen"))
{
    setObjectName(QStringLiteral("frmInstellingen"));
    setWindowTitle(QStringLiteral("Instellingen"));

    imgInstellingenLogo = new QLabel(this);
    imgInstellingenLogo->setObjectName(QStringLiteral("imgInstellingenLogo"));
    imgInstellingenLogo->setPixmap(windowIcon().pixmap(32, 32));
    lblTitel = new QLabel(QStringLiteral("Instellingen"), this);
    lblTitel->setObjectName(QStringLiteral("lblTitel"));
    lblTitel->setFont(WindowStyle::titleFont());
    ln1 = WindowStyle::ruleLine(this, QStringLiteral("ln1"), WindowStyle::Shade::Grey);
    ln2 = WindowStyle::ruleLine(this, QStringLiteral("ln2"), WindowStyle::Shade::White);
    ln3 = WindowStyle::ruleLine(this, QStringLiteral("ln3"), WindowStyle::Shade::White);
    ln4 = WindowStyle::ruleLine(this, QStringLiteral("ln4"), WindowStyle::Shade::Grey);
    shpKnoppen = new QFrame(this);
    shpKnoppen->setObjectName(QStringLiteral("shpKnoppen"));
    shpKnoppen->setFrameShape(QFrame::Box);
    paintFrame(shpKnoppen);

    const QString tabs[3] = {QStringLiteral("Bedrijf"), QStringLiteral("Factuur"), QStringLiteral("Rapport/Overig")};
    const QString frames[3] = {QStringLiteral("Bedrijfsgegevens"), QStringLiteral("Factuur"), QStringLiteral(" Rapporten")};
    // Index i ties together tab caption i, frame caption i, button i and frame i, and clicking
    // button i shows frame i.
    for (int i = 0; i < 3; ++i) {
        cmdInstellingen[i] = button(this, QStringLiteral("cmdInstellingen_%1").arg(i), tabs[i]);
        connectGuarded(cmdInstellingen[i], &QPushButton::clicked, this, [this, i] { chooseTab(i); });
        fraInstellingen[i] = new QGroupBox(frames[i], this);
        fraInstellingen[i]->setObjectName(QStringLiteral("fraInstellingen_%1").arg(i));
        paintFrame(fraInstellingen[i]);
    }
    buildCompany();
    buildInvoice();
    buildReport();

    cmdOK = button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdAnnuleren = button(this, QStringLiteral("cmdAnnuleren"), QStringLiteral("Annuleren"));
    setDefaultButton(cmdOK);
    setCancelButton(cmdAnnuleren);
    setHelpTopic(QStringLiteral("Instellingen.htm"));
    connectGuarded(cmdOK, &QPushButton::clicked, this, [this] {
        if (mobjController) mobjController->Opslaan();
    });
    // Cancel reaches the controller only when the rate and days boxes pass; a refused box keeps
    // the window open with the focus in it.
    connectGuarded(cmdAnnuleren, &QPushButton::clicked, this, [this] {
        if (mobjController && checkFields()) mobjController->Annuleren();
    });
    // Runs after the three build calls, because the order list names the boxes they create.
    applyTabOrder();

    // The smallest outer size is 10980 x 6700 twips, and the window opens at 10980 x 7700.
    setMinimumOuterSizeTwips(10980, 6700);
    setOuterSizeTwips(10980, 7700);
}

frmInstellingen::~frmInstellingen() = default;

void frmInstellingen::paintFrame(QWidget* frame)
{
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, kFrameColour);
    frame->setPalette(palette);
}

QPushButton* frmInstellingen::button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Keeps a focused button from taking Enter away from the default OK button.
    b->setAutoDefault(false);
    return b;
}

void frmInstellingen::SetInstellingenController(clsContrInstellingen* objController)
{
    mobjController = objController;
}

void frmInstellingen::applyTabOrder()
{
    const QList<QWidget*> order = {cmdInstellingen[0], cmdInstellingen[1], cmdInstellingen[2], txtBedrijfsnaam, txtAdres,
                                   txtPostcode, txtPlaats, txtLand, txtEmail, txtWebsite, txtTelefoonNummer, txtFaxNummer,
                                   txtBanknaam, txtBankNummer, txtBTWNummer, txtKVKNummer, txtBTWTarief1, txtBTWTarief2,
                                   cmdAnnuleren, cmdOK, cmbSjabloon, txtDagen, cmdMarges, txtOpmerking, txtLogo, cmdLogo,
                                   cboFont, cboPoint, cmbVb, cmdArtOverzicht, cmdKlantOverzicht, cmdExReport, chkNoSound};
    // Chains neighbouring pairs: the 33 widgets give 32 setTabOrder calls, with Annuleren then OK
    // placed between tab 0's boxes and tab 1's.
    for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void frmInstellingen::Laden()
{
    // Guards against a second call, which would add the fonts and the sizes to the lists again.
    if (mGeladen) return;
    mGeladen = true;
    setOuterSizeTwips(10980, 7700);
    chooseTab(0);
    cboFont->addItems(ReportFontList::installed());
    // Selects the first font, or nothing when no fonts are installed.
    cboFont->setCurrentIndex(cboFont->count() > 0 ? 0 : -1);
    cboPoint->addItems({QStringLiteral("10"), QStringLiteral("12")});
    // Index 1 is "12".
    cboPoint->setCurrentIndex(1);
}

void frmInstellingen::chooseTab(int i)
{
    for (int t = 0; t < 3; ++t) {
        fraInstellingen[t]->setVisible(t == i);
        // The shown tab's button is white and the others are grey.
        cmdInstellingen[t]->setStyleSheet(t == i ? QStringLiteral("background-color: rgb(255, 255, 255);")
                                                 : QStringLiteral("background-color: rgb(192, 192, 192);"));
    }
}

void frmInstellingen::chooseFont(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String("0")) return;
    int index = cboFont->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // A stored font the list does not offer stays the choice until the user picks another.
        index = 0;
        // Stops at the first entry not below the name, ignoring case, so the list stays in order.
        // With "Arial" and "Verdana", "Tahoma" goes in at index 1.
        while (index < cboFont->count() && QString::compare(cboFont->itemText(index), name, Qt::CaseInsensitive) < 0)
            ++index;
        cboFont->insertItem(index, name);
    }
    cboFont->setCurrentIndex(index);
}

QString frmInstellingen::chosenFont() const
{
    // The selected entry, not a name typed into the box.
    const int index = cboFont->currentIndex();
    // Index -1 means no entry is selected, and gives an empty name.
    return index < 0 ? QString() : cboFont->itemText(index);
}

bool frmInstellingen::checkFields()
{
    // Checks in the order rate 1, rate 2, days, and stops at the first refusal.
    for (FieldCheck* check : {mCheckTarief1, mCheckTarief2, mCheckDagen}) {
        if (check->run()) continue;
        // The refused box on its tab, with the focus.
        showTabOf(check->box());
        FieldCheck::focusAndSelect(check->box());
        return false;
    }
    return true;
}

void frmInstellingen::showTabOf(QWidget* box)
{
    // Switches only when the frame holding the box is hidden, so the visible tab is not restyled.
    for (int t = 0; t < 3; ++t)
        if (fraInstellingen[t]->isAncestorOf(box) && !fraInstellingen[t]->isVisible()) chooseTab(t);
}

void frmInstellingen::refuseBox(QWidget* box, const QString& message, const QString& title)
{
    showTabOf(box);
    FieldCheck::refuse(box, message, title);
}

bool frmInstellingen::checkValues()
{
    // The texts, in the order of the window, each within its column.
    if (!mColumns.fit([this](QWidget* box, const QString& message, const QString& caption) {
            refuseBox(box, message, caption);
        }))
        return false;
    // An empty rate box means 0.
    for (QLineEdit* box : {txtBTWTarief1, txtBTWTarief2}) {
        const QString caption = box == txtBTWTarief1 ? QStringLiteral("BTW tarief 1") : QStringLiteral("BTW tarief 2");
        const std::optional<double> rate = typedNumber(box->text());
        // An empty box passes. For example "21" passes, while "101" or a non-number is refused.
        if (!box->text().isEmpty() && !(rate && *rate >= 0 && *rate <= 100)) {
            refuseBox(box, QStringLiteral("Vul bij %1 een percentage in van 0 tot 100.").arg(caption), caption);
            return false;
        }
    }
    const std::optional<double> term = typedNumber(txtDagen->text());
    // The term is rounded half to even before the range check: 32767.5 becomes 32768 and is
    // refused, and -0.5 becomes 0 and passes.
    if (!(term && Regional::roundHalfEven(*term) >= 0 && Regional::roundHalfEven(*term) <= 32767)) {
        refuseBox(txtDagen, QStringLiteral("Vul bij Betalingstermijn een aantal dagen in van 0 tot 32767."),
            QStringLiteral("Betalingstermijn"));
        return false;
    }
    // The size comes from the combo's text, so a size typed into the box counts, not only a list
    // entry.
    const std::optional<double> size = typedNumber(cboPoint->currentText());
    if (!(size && *size > 0 && *size <= modGlobal::LargestReportFontSize)) {
        refuseBox(cboPoint,
            QStringLiteral("Vul bij Grootte een lettergrootte in groter dan 0 en ten hoogste %1.")
                .arg(Regional::numberText(modGlobal::LargestReportFontSize)),
            QStringLiteral("Grootte"));
        return false;
    }
    return true;
}

bool frmInstellingen::holdsUnsavedWork() const
{
    // The margins are edited in their own dialog, so their change is asked of the controller.
    return mFilledFields.changed() || (mobjController && mobjController->marginsChanged());
}

void frmInstellingen::closedByUser()
{
    // Closing by the user cancels without running checkFields.
    if (mobjController) mobjController->Annuleren();
}

void frmInstellingen::layoutControls()
{
    // Every position below is in twips: the outer width and the inner height.
    const int width = outerWidthTwips();
    const int inner = innerHeightTwips();
    place(imgInstellingenLogo, 400, 120, 480, 480);
    place(lblTitel, 400 + 480 + 400, 240, 4000, 300);
    place(ln1, 400, 720, width - 800, 15);
    place(ln2, 400, 735, width - 800, 15);
    place(shpKnoppen, 400, 840, width - 800, 420);
    for (int i = 0; i < 3; ++i) {
        // Each tab button is 1600 wide and they sit every 1660 from 460, so at 460, 2120 and 3780.
        place(cmdInstellingen[i], 460 + i * 1660, 885, 1600, 330);
        // All three frames share one place; chooseTab decides which is visible.
        place(fraInstellingen[i], 400, kFrameTop, width - 800, kFrameHeight);
    }
    // OK and Annuleren are narrower here than in the other windows.
    const int buttonWidth = 1200;
    // The buttons stand 200 above the bottom, and the two rules sit 100 and 115 above them.
    const int top = inner - ButtonHeight - 200;
    place(cmdAnnuleren, width - 400 - buttonWidth, top, buttonWidth, ButtonHeight);
    // OK stands 100 to the left of Annuleren. At an outer width of 10980, Annuleren is at 9380 and
    // OK at 8080.
    place(cmdOK, width - 400 - 2 * buttonWidth - 100, top, buttonWidth, ButtonHeight);
    place(ln3, 400, top - 100, width - 800, 15);
    place(ln4, 400, top - 115, width - 800, 15);
}

bool frmInstellingen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtOpmerking && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Ctrl+Enter adds a line break, and Enter alone saves through OK.
        if (enter && key->modifiers() & Qt::ControlModifier) {
            txtOpmerking->insertPlainText(QStringLiteral("\n")); // a new line
            return true;
        }
        if (enter) {
            cmdOK->click();
            return true;
        }
        const QString text = key->text();
        const bool typed = !text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & Qt::ControlModifier);
        // The length after the key: the current length, minus the selection it replaces, plus the
        // typed text. At 200 characters with 5 selected, one typed character gives 196 and is let
        // through; with nothing selected it gives 201 and is stopped with a click.
        const qsizetype after = txtOpmerking->toPlainText().size()
            - txtOpmerking->textCursor().selectedText().size() + text.size();
        if (typed && after > OpmerkingMaxLength) {
            SoundService::instance().click();
            return true;
        }
        // Every other key goes on to the remark box.
        return false;
    }
    return ChildWindow::eventFilter(watched, event);
}

void frmInstellingen::cmdExReport_Click()
{
    try {
        // Database errors arrive as AppError and end in the message of the catch below.
        clsDatabase database;
        // The first invoice by key, without reading the others.
        RecordSet facturen
            = database.ExecuteQuery(QStringLiteral("SELECT FactuurID FROM Factuur ORDER BY FactuurID LIMIT 1"));
        // Made before the checks, so every return restores the font. The name is the selected list
        // entry, while the size is the combo's text.
        const PreviewFontOverride override(chosenFont(), cboPoint->currentText());
        if (facturen.isEOF()) {
            msgBox(QStringLiteral("Zorg voor een voorbeeld dat er tenminste één factuur klaarstaat!"),
                   MessageService::Information);
            return;
        }
        // Index -1 means the layout list has nothing selected.
        if (cmbSjabloon->currentIndex() < 0) {
            // A stored layout outside the list selects nothing: say which one.
            const std::shared_ptr<clsObjInstellingen> stored
                = mobjController ? mobjController->Instellingen() : nullptr;
            const QString which = stored
                ? QStringLiteral(" Het opgeslagen sjabloon %1 bestaat niet.").arg(stored->Sjabloon())
                : QString();
            msgBox(QStringLiteral("Er is geen sjabloon gekozen.") + which
                    + QStringLiteral(" Kies een sjabloon in de lijst voor het voorbeeld."),
                MessageService::Information);
            return;
        }
        // Previews the first invoice by key in the selected layout.
        mLayoutPreview(facturen.Value(u"FactuurID").toString(), cmbSjabloon->currentIndex());
    } catch (const AppError& error) {
        msgBox(QStringLiteral("Error %1 (%2) in procedure cmdExReport_Click of Form frmInstellingen")
                   .arg(error.Number())
                   .arg(error.Description()));
    }
}

void frmInstellingen::cmbVb_Click()
{
    // Both values come from the combos' texts, so typed text counts, and they are set before the
    // sample is shown.
    gTekstLettertype = cboFont->currentText();
    gTekstLettergrootte = cboPoint->currentText();
    frmTekst::Toon();
}
