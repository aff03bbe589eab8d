// The settings window's three tabs and what each holds: the company data
// with the VAT rates, the invoice (layout, payment term, report font, remark
// and logo), and the sound switch with the two overviews.
#include "invoicing/frmInstellingen.h"

#include "invoicing/clsContrInstellingen.h"
#include "platform/EntryGuard.h"
#include "shell/modGlobalRapport.h"
#include "ui/FieldCheck.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/TypedInputFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// Rows step down by this much in both columns of the company tab and in the rows of the invoice
// tab; the VAT frame's position depends on where the right column's stepping stopped.
constexpr int kRow = 380; // twips between two rows of a tab
constexpr int kBoxHeight = 300;
} // namespace

// Makes a box tied to one column of Instellingen. The filter's limit is what mColumns.bind returns
// for the column, the caption used in save messages and ownLimit, so each box made here takes any
// character up to that limit. Every focus selects the whole text.
QLineEdit* frmInstellingen::lineBox(
    QWidget* parent, const QString& name, const QString& column, const QString& caption, int ownLimit)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    new TypedInputFilter(box, TypedInputFilter::anyCharacter, mColumns.bind(box, column, caption, ownLimit));
    new SelectAllOnFocus(box, SelectAllOnFocus::EveryFocus);
    return box;
}

// The caption is shifted 30 down so that its text lines up with a box placed at the same y by the
// callers; its width of 1600 is fixed, so a long caption is cut there.
QLabel* frmInstellingen::label(QWidget* parent, const QString& caption, int x, int y)
{
    auto* l = new QLabel(caption, parent);
    place(l, x, y + 30, 1600, 260);
    return l;
}

// Fills the first tab: the left table's seven rows and the right table's six, then the VAT frame
// under the right column with its two rate boxes and their checks.
void frmInstellingen::buildCompany()
{
    QGroupBox* tab = fraInstellingen[0];
    // Each box with its column of Instellingen; ownLimit > 0: typing stops
    // there, short of the column's length.
    struct Field {
        QLineEdit** box;
        const char* name;
        const char* column;
        const char* caption;
        int ownLimit;
    };
    // Each table lists its rows from the top down; a Field's box member is written through its
    // pointer, so the order also decides which member gets which position.
    const Field left[] = {{&txtBedrijfsnaam, "txtBedrijfsnaam", "Bedrijfsnaam", "Bedrijfsnaam:", 0},
        {&txtAdres, "txtAdres", "Adres", "Adres:", 0}, {&txtPostcode, "txtPostcode", "Postcode", "Postcode:", 7},
        {&txtPlaats, "txtPlaats", "Plaats", "Plaats:", 0}, {&txtLand, "txtLand", "Land", "Land:", 0},
        {&txtEmail, "txtEmail", "Email", "E-mail:", 70}, {&txtWebsite, "txtWebsite", "Website", "Website:", 0}};
    const Field right[] = {{&txtTelefoonNummer, "txtTelefoonNummer", "Telefoonnummer", "Telefoonnummer:", 15},
        {&txtFaxNummer, "txtFaxNummer", "Faxnummer", "Faxnummer:", 15},
        {&txtBanknaam, "txtBanknaam", "Banknaam", "Banknaam:", 50},
        {&txtBankNummer, "txtBankNummer", "Banknummer", "Banknummer:", 0},
        {&txtBTWNummer, "txtBTWNummer", "BTWNummer", "BTW nummer:", 20},
        {&txtKVKNummer, "txtKVKNummer", "KVKNummer", "KVK nummer:", 0}};
    // The save's message names a box by its caption without the colon.
    const auto box = [&](const Field& f) {
        QString caption = QString::fromUtf8(f.caption);
        // The last character is dropped: "BTW nummer:" becomes "BTW nummer". Every caption in both
        // tables ends in a colon, so only that colon goes.
        caption.chop(1);
        return lineBox(tab, QString::fromLatin1(f.name), QLatin1String(f.column), caption, f.ownLimit);
    };
    // The left column puts its labels at x 200 and its boxes at 1700; the right column uses 5100
    // and 6800.
    int y = 360;
    for (const Field& f : left) {
        label(tab, QString::fromUtf8(f.caption), 200, y);
        *f.box = box(f);
        place(*f.box, 1700, y, 3100, kBoxHeight);
        y += kRow;
    }
    // Reset so that the right column's rows line up with the left column's.
    y = 360;
    for (const Field& f : right) {
        label(tab, QString::fromUtf8(f.caption), 5100, y);
        *f.box = box(f);
        place(*f.box, 6800, y, 2800, kBoxHeight);
        y += kRow;
    }

    fraBTWTarief = new QGroupBox(QStringLiteral("BTW tarief"), tab);
    fraBTWTarief->setObjectName(QStringLiteral("fraBTWTarief"));
    paintFrame(fraBTWTarief);
    // Here y is where the right loop stopped: 360 + 6 * 380 = 2640, so the frame's top is 2700,
    // just under the last right-hand row.
    place(fraBTWTarief, 5100, y + 60, 4500, 1100);
    const QString invalid = QStringLiteral("Ongeldige waarde ingevoerd");
    // Unlike lineBox, a rate box is tied to no column. It takes digits or a separator, at most 5
    // characters, and refuses control keys; its value is judged by the FieldCheck made for it
    // below.
    auto rate = [&](const QString& name, const QString& caption, int top) {
        label(fraBTWTarief, caption, 150, top);
        auto* box = new QLineEdit(fraBTWTarief);
        box->setObjectName(name);
        new SelectAllOnFocus(box, SelectAllOnFocus::EveryFocus);
        new TypedInputFilter(box, TypedInputFilter::digitOrSeparator, 5, TypedInputFilter::RefuseControlKeys);
        place(box, 1500, top, 900, kBoxHeight);
        label(fraBTWTarief, QStringLiteral("%"), 2500, top);
        return box;
    };
    // Inside the frame the first rate sits at 330 and the second one row lower, at 710.
    txtBTWTarief1 = rate(QStringLiteral("txtBTWTarief1"), QStringLiteral("BTW tarief 1:"), 330);
    txtBTWTarief2 = rate(QStringLiteral("txtBTWTarief2"), QStringLiteral("BTW tarief 2:"), 330 + kRow);
    // Both rate checks are kept in members, unlike the logo's check further on. They share one
    // message and differ only in the name used for the box.
    mCheckTarief1
        = new FieldCheck(txtBTWTarief1, FieldCheck::zeroWhenEmptyOrNumeric, invalid, QStringLiteral("BTW tarief 1"));
    mCheckTarief2
        = new FieldCheck(txtBTWTarief2, FieldCheck::zeroWhenEmptyOrNumeric, invalid, QStringLiteral("BTW tarief 2"));
}

// Fills the second tab from the top down. Under the template frame the rows start at 1300 and step
// by kRow. The remark box starts at 2060 and is 1000 high, so it ends at 3060; the logo row is set
// at 2500 + 2 * 380 = 3260, below it.
void frmInstellingen::buildInvoice()
{
    QGroupBox* tab = fraInstellingen[1];
    frafactuur = new QGroupBox(QStringLiteral("Sjabloon gegevens"), tab);
    frafactuur->setObjectName(QStringLiteral("frafactuur"));
    paintFrame(frafactuur);
    place(frafactuur, 200, 300, 5200, 800);
    cmbSjabloon = new QComboBox(frafactuur);
    cmbSjabloon->setObjectName(QStringLiteral("cmbSjabloon"));
    // The order of this list sets each template's index in cmbSjabloon.
    cmbSjabloon->addItems(
        {QStringLiteral("Klassiek"), QStringLiteral("Modern"), QStringLiteral("Standaard briefpapier 1"),
            QStringLiteral("Standaard briefpapier 2"), QStringLiteral("Briefvenster links"),
            QStringLiteral("Briefvenster rechts"), QStringLiteral("Briefpapier extra")});
    place(cmbSjabloon, 150, 330, 3400, 330);
    cmdExReport = button(frafactuur, QStringLiteral("cmdExReport"), QStringLiteral("Voorbeeld"));
    place(cmdExReport, 3700, 310, 1300, ButtonHeight);
    cmdMarges = button(tab, QStringLiteral("cmdMarges"), QStringLiteral("Marges"));
    place(cmdMarges, 5600, 610, 1300, ButtonHeight);

    label(tab, QStringLiteral("Betalingstermijn:"), 200, 1300);
    txtDagen = new QLineEdit(tab);
    txtDagen->setObjectName(QStringLiteral("txtDagen"));
    // Three digits at most, so the term runs up to 999 days.
    new TypedInputFilter(txtDagen, TypedInputFilter::digit, 3, TypedInputFilter::RefuseControlKeys);
    place(txtDagen, 1900, 1300, 700, kBoxHeight);
    label(tab, QStringLiteral("dagen"), 2700, 1300);
    mCheckDagen = new FieldCheck(txtDagen, FieldCheck::zeroWhenEmptyOrNumeric,
        QStringLiteral("Ongeldige waarde ingevoerd"), QStringLiteral("Dagen betalingstermijn"));

    label(tab, QStringLiteral("Lettertype"), 200, 1300 + kRow);
    cboFont = new QComboBox(tab);
    cboFont->setObjectName(QStringLiteral("cboFont"));
    cboFont->setEditable(true);
    cboFont->setInsertPolicy(QComboBox::NoInsert); // typed names are no entries
    place(cboFont, 1900, 1300 + kRow, 3000, 330);
    label(tab, QStringLiteral("Grootte"), 5100, 1300 + kRow);
    cboPoint = new QComboBox(tab);
    cboPoint->setObjectName(QStringLiteral("cboPoint"));
    cboPoint->setEditable(true);
    // Like cboFont, a typed size stays in the box's text and is not added to the list.
    cboPoint->setInsertPolicy(QComboBox::NoInsert);
    place(cboPoint, 5900, 1300 + kRow, 900, 330);
    cmbVb = button(tab, QStringLiteral("cmbVb"), QStringLiteral("Voorbeeld"));
    place(cmbVb, 7000, 1280 + kRow, 1300, ButtonHeight);

    label(tab, QStringLiteral("Opmerking:"), 200, 1300 + 2 * kRow);
    txtOpmerking = new QPlainTextEdit(tab);
    txtOpmerking->setObjectName(QStringLiteral("txtOpmerking"));
    // The remark's events pass through this window's eventFilter before the editor sees them.
    txtOpmerking->installEventFilter(this);
    // Uses the default focus mode, unlike the boxes from lineBox, which pass EveryFocus.
    new SelectAllOnFocus(txtOpmerking);
    place(txtOpmerking, 1900, 1300 + 2 * kRow, 4900, 1000);

    label(tab, QStringLiteral("Bedrijfslogo:"), 200, 2500 + 2 * kRow);
    // No ownLimit is given, so the Logo column's own limit applies.
    txtLogo = lineBox(tab, QStringLiteral("txtLogo"), QStringLiteral("Logo"), QStringLiteral("Bedrijfslogo"));
    place(txtLogo, 1900, 2500 + 2 * kRow, 4400, kBoxHeight);
    cmdLogo = button(tab, QStringLiteral("cmdLogo"), QStringLiteral("..."));
    place(cmdLogo, 6400, 2480 + 2 * kRow, 400, 340);
    imgBedrijfslogo = new QLabel(tab);
    imgBedrijfslogo->setObjectName(QStringLiteral("imgBedrijfslogo"));
    // The picture is stretched to the label's 2500 by 1500.
    imgBedrijfslogo->setScaledContents(true);
    place(imgBedrijfslogo, 7100, 1300 + 2 * kRow, 2500, 1500);
    lblGeenAfbeelding = new QLabel(QStringLiteral("Afbeelding niet gevonden"), tab);
    lblGeenAfbeelding->setObjectName(QStringLiteral("lblGeenAfbeelding"));
    lblGeenAfbeelding->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    place(lblGeenAfbeelding, 7100, 1800 + 2 * kRow, 3000, 300);
    // Starts hidden; nothing in this file shows it.
    lblGeenAfbeelding->hide();

    // The logo box is checked when the focus leaves it: the picture follows.
    new FieldCheck(
        txtLogo,
        [this](QLineEdit& box) {
            // Any text is accepted because the check always returns true. With a controller, the
            // text is passed to InstellenLogo at each check; without one, nothing else happens.
            if (mobjController) mobjController->InstellenLogo(box.text());
            return true;
        },
        QString(), QString());

    // mobjController may be null, so each click tests it first; with no controller the button does
    // nothing.
    connectGuarded(cmdMarges, &QPushButton::clicked, this, [this] {
        if (mobjController) mobjController->ToonMarges();
    });
    connectGuarded(cmdLogo, &QPushButton::clicked, this, [this] {
        if (mobjController) mobjController->OphalenLogo();
    });
    connectGuarded(cmdExReport, &QPushButton::clicked, this, [this] { cmdExReport_Click(); });
    connectGuarded(cmbVb, &QPushButton::clicked, this, [this] { cmbVb_Click(); });
}

// Fills the third tab: the sound box and two print buttons, 500 apart. The print buttons call
// modGlobal::ToonOverzicht directly, without mobjController, so they act even when no controller
// is set.
void frmInstellingen::buildReport()
{
    QGroupBox* tab = fraInstellingen[2];
    chkNoSound = new QCheckBox(QStringLiteral("Geen geluid"), tab);
    chkNoSound->setObjectName(QStringLiteral("chkNoSound"));
    place(chkNoSound, 300, 400, 3000, 300);
    cmdArtOverzicht = button(tab, QStringLiteral("cmdArtOverzicht"), QStringLiteral("Print Artikeloverzicht"));
    place(cmdArtOverzicht, 300, 1000, 2800, ButtonHeight);
    cmdKlantOverzicht = button(tab, QStringLiteral("cmdKlantOverzicht"), QStringLiteral("Print Klantoverzicht"));
    place(cmdKlantOverzicht, 300, 1500, 2800, ButtonHeight);
    connectGuarded(cmdArtOverzicht, &QPushButton::clicked, this, [] { modGlobal::ToonOverzicht(1, false); });
    connectGuarded(cmdKlantOverzicht, &QPushButton::clicked, this, [] { modGlobal::ToonOverzicht(3, false); });
}
