// The settings window with its controller on a real database: the save with
// the VAT versioning in one transaction, the refusals that write nothing, the
// fill that never loses data, margins, logo, fonts, the layout preview's font
// override, the sound switch and the close box.
#include "data/Connection.h"
#include "invoicing/ReportFontList.h"
#include "invoicing/clsContrInstellingen.h"
#include "invoicing/frmInstellingen.h"
#include "invoicing/frmMarges.h"
#include "shell/clsControllerFactuur.h"
#include "shell/modGlobal.h"
#include "shell/modGlobalRapport.h"
#include "support/EditorFixture.h"
#include "support/FakeFileDialogService.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// A controller with its window open on the test database.
struct Scherm {
    // Owns the window and hands it out through Scherm(); the fixture asks the controller each time
    // instead of trusting its own pointer, so that closing and deleting stay the controller's
    // business.
    clsContrInstellingen controller;
    // Made before StartInstellingen so that no SluitInstellingen signal can be missed; tests
    // compare its count with 0 or 1 to tell a refused save from one that closed the window.
    std::unique_ptr<QSignalSpy> closed;
    // Taken right after the start and never cleared, so after OK or Annuleren it may still point
    // at a window that is unloading; tests ask open() instead of this pointer whether the window
    // still stands.
    frmInstellingen* w = nullptr;

    // Connects the spy first, then starts the controller and caches the window it built.
    Scherm()
    {
        closed = std::make_unique<QSignalSpy>(&controller, &clsContrInstellingen::SluitInstellingen);
        controller.StartInstellingen();
        w = controller.Scherm();
    }
    ~Scherm()
    {
        // Asks the controller again rather than using w, so that only a window the controller
        // still returns is deleted here.
        if (controller.Scherm()) delete controller.Scherm();
    }
    // Counts the window as gone both when the controller returns none and when the returned window
    // is unloading, which covers both ways a close can be seen from here.
    bool open() const { return controller.Scherm() && !controller.Scherm()->isUnloading(); }
};

// The text of the message for input that is no number at all; aBadNumberWritesNothing uses it to
// pick the rows where Annuleren must be blocked too.
QString invalidText()
{
    return QStringLiteral("Ongeldige waarde ingevoerd");
}

// Reads a one-value query as an int; used for row counts and for small integer columns.
int count(const TestDatabase& db, const QString& sql)
{
    return db.scalar(sql).toInt();
}
} // namespace

class tst_frmInstellingen : public QObject {
    Q_OBJECT
private slots:
    // The Dutch locale makes the comma the decimal separator, which expected texts such as "10,5"
    // and "20,5" rely on; gNoSound starts false so that a save can be seen to switch it on.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        gNoSound = false;
    }
    // Closes the connection returned by gobjConnectie after every test function, so each test
    // opens its own TestDatabase on a closed connection.
    void cleanup() { gobjConnectie().close(); }

    // Stored values show in Dutch notation: 10.5 becomes "10,5", and BTW2 shows the 9 the test
    // database starts with, since only BTW1 was changed.
    void fillShowsTheStoredValues()
    {
        TestDatabase db;
        db.exec("UPDATE Instellingen SET Bedrijfsnaam = 'Bakker', BetaalTermijn = 30, Sjabloon = 3, FontSize = 10.5, NoSound = 1");
        db.exec("UPDATE BTW SET BTW1 = 20.5");
        FakeMessageService messages;
        Scherm s;
        QVERIFY(s.w);
        QCOMPARE(s.w->txtBedrijfsnaam->text(), QStringLiteral("Bakker"));
        QCOMPARE(s.w->txtDagen->text(), QStringLiteral("30"));
        QCOMPARE(s.w->cmbSjabloon->currentIndex(), 3);
        QCOMPARE(s.w->cboPoint->currentText(), QStringLiteral("10,5"));
        QCOMPARE(s.w->txtBTWTarief1->text(), QStringLiteral("20,5"));
        QCOMPARE(s.w->txtBTWTarief2->text(), QStringLiteral("9"));
        QVERIFY(s.w->chkNoSound->isChecked());
        // At start only the first tab's frame is visible.
        QVERIFY(s.w->fraInstellingen[0]->isVisible());
        QVERIFY(!s.w->fraInstellingen[1]->isVisible());
        QVERIFY(messages.calls.isEmpty());

        // A second start brings the same window with the user's edits.
        s.w->txtPlaats->setText(QStringLiteral("Delft"));
        // Starting again while the window is open hands back the same window without refilling it,
        // which is why the typed "Delft" survives.
        s.controller.StartInstellingen();
        QCOMPARE(s.controller.Scherm(), s.w);
        QCOMPARE(s.w->txtPlaats->text(), QStringLiteral("Delft"));
    }

    // Each row stores a BTW1 before the window opens and then types the rates: an empty cell
    // leaves the box as filled, EMPTY clears it, and newPair says whether OK must add a second BTW
    // row.
    void okStoresAndVersionsTheRates_data()
    {
        QTest::addColumn<QString>("stored1"); // the current pair before
        QTest::addColumn<QString>("rate1");
        QTest::addColumn<QString>("rate2");
        QTest::addColumn<bool>("newPair");
        QTest::addColumn<double>("expected1");
        QTest::addColumn<double>("expected2");
        QTest::newRow("unchanged") << "21" << "" << "" << false << 21.0 << 9.0;
        // "21,0" reads as 21.0, equal to the stored 21, and 9 matches too, so a different text for
        // the same numbers adds no row.
        QTest::newRow("same number typed") << "21" << "21,0" << "9" << false << 21.0 << 9.0;
        // The stored 20.5 shows as "20,5" and reads back as exactly 20.5, so just opening and
        // saving adds no pair.
        QTest::newRow("stored fraction unchanged") << "20.5" << "" << "" << false << 20.5 << 9.0;
        QTest::newRow("rate 2 changed") << "21" << "21" << "6" << true << 21.0 << 6.0;
        QTest::newRow("comma") << "21" << "21,5" << "9" << true << 21.5 << 9.0;
        // A point is accepted as a decimal separator as well: "21.5" reads as 21.5 despite the
        // Dutch locale.
        QTest::newRow("point") << "21" << "21.5" << "9" << true << 21.5 << 9.0;
        // An emptied box counts as 0 rather than as invalid, and since 0 differs from 21 a new
        // pair is written.
        QTest::newRow("emptied is 0") << "21" << "EMPTY" << "9" << true << 0.0 << 9.0;
        // Both ends of the 0 to 100 range are accepted.
        QTest::newRow("100 and 0, the edges") << "21"
                                              << "100"
                                              << "0" << true << 100.0 << 0.0;
    }

    void okStoresAndVersionsTheRates()
    {
        QFETCH(QString, stored1);
        QFETCH(QString, rate1);
        QFETCH(QString, rate2);
        QFETCH(bool, newPair);
        QFETCH(double, expected1);
        QFETCH(double, expected2);
        TestDatabase db;
        db.exec("UPDATE BTW SET BTW1 = ?", {stored1.toDouble()});
        // An invoice keeps the pair it refers to.
        const int oldId = db.scalar("SELECT BTWId FROM BTW WHERE Zichtbaar = 1").toInt();
        FakeMessageService messages;
        Scherm s;
        if (rate1 == QLatin1String("EMPTY")) s.w->txtBTWTarief1->clear();
        else if (!rate1.isEmpty()) s.w->txtBTWTarief1->setText(rate1);
        if (!rate2.isEmpty()) s.w->txtBTWTarief2->setText(rate2);
        // A settings change next to the rates, so every row also checks that Instellingen is
        // written by the same OK that handles the rates.
        s.w->txtBedrijfsnaam->setText(QStringLiteral("Nieuw"));
        s.w->cmdOK->click();

        // On failure QVERIFY2 prints the first message's text; value(0) gives a default call when
        // the list is empty.
        QVERIFY2(messages.calls.isEmpty(), qPrintable(messages.calls.value(0).text));
        QCOMPARE(s.closed->count(), 1);
        QVERIFY(!s.open());
        QCOMPARE(db.scalar("SELECT Bedrijfsnaam FROM Instellingen").toString(), QStringLiteral("Nieuw"));
        // One BTW row before the save; two only when the pair changed.
        QCOMPARE(count(db, "SELECT COUNT(*) FROM BTW"), newPair ? 2 : 1);
        QCOMPARE(count(db, "SELECT COUNT(*) FROM BTW WHERE Zichtbaar = 1"), 1);
        QCOMPARE(db.scalar("SELECT BTW1 FROM BTW WHERE Zichtbaar = 1").toDouble(), expected1);
        QCOMPARE(db.scalar("SELECT BTW2 FROM BTW WHERE Zichtbaar = 1").toDouble(), expected2);
        // The old row keeps its rate: a change adds a visible row and hides the old one instead of
        // updating it, so an invoice pointing at oldId keeps its pair.
        QCOMPARE(db.scalar("SELECT BTW1 FROM BTW WHERE BTWId = ?", {oldId}).toDouble(), stored1.toDouble());
        // The controller's own BTW object carries the saved rate as well, not only the database.
        QCOMPARE(s.controller.BTW()->BTW1(), expected1);
    }

    // Each refused value: a message that names its box, the box's tab shown
    // with the focus in the box, and nothing written.
    void aBadNumberWritesNothing_data()
    {
        // Each row puts one refused text into one box; tab is the frame that must be shown
        // afterwards, 0 for the rates and the text fields on the first tab, 1 for days, size and
        // logo.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("tab");
        const QString invalid = QStringLiteral("Ongeldige waarde ingevoerd");
        const QString rate1 = QStringLiteral("Vul bij BTW tarief 1 een percentage in van 0 tot 100.");
        const QString rate2 = QStringLiteral("Vul bij BTW tarief 2 een percentage in van 0 tot 100.");
        const QString days = QStringLiteral("Vul bij Betalingstermijn een aantal dagen in van 0 tot 32767.");
        const QString size = QStringLiteral("Vul bij Grootte een lettergrootte in groter dan 0 en ten hoogste 1000.");
        // Two separators make the text no number at all, so the plain invalid message is given
        // rather than the range message.
        QTest::newRow("rate two separators") << "txtBTWTarief1"
                                             << "1,2,3" << invalid << "BTW tarief 1" << 0;
        QTest::newRow("rate letters") << "txtBTWTarief2"
                                      << "abc" << invalid << "BTW tarief 2" << 0;
        QTest::newRow("rate above 100") << "txtBTWTarief1"
                                        << "100,5" << rate1 << "BTW tarief 1" << 0;
        // "1.000" gets the range message, not the invalid one, so it is read as a number above
        // 100.
        QTest::newRow("rate far above 100") << "txtBTWTarief2"
                                            << "1.000" << rate2 << "BTW tarief 2" << 0;
        QTest::newRow("rate below 0") << "txtBTWTarief2"
                                      << "-1" << rate2 << "BTW tarief 2" << 0;
        QTest::newRow("days letters") << "txtDagen"
                                      << "x" << invalid << "Dagen betalingstermijn" << 1;
        // 99999 is a number but lies above 32767, the top named in the days message.
        QTest::newRow("days too large") << "txtDagen"
                                        << "99999" << days << "Betalingstermijn" << 1;
        QTest::newRow("days negative") << "txtDagen"
                                       << "-5" << days << "Betalingstermijn" << 1;
        // For the size box even an empty or lettered text gets the range message, so these rows
        // never reach the Annuleren check below.
        QTest::newRow("size empty") << "cboPoint"
                                    << "" << size << "Grootte" << 1;
        QTest::newRow("size letters") << "cboPoint"
                                      << "abc" << size << "Grootte" << 1;
        QTest::newRow("size zero") << "cboPoint"
                                   << "0" << size << "Grootte" << 1;
        QTest::newRow("size negative") << "cboPoint"
                                       << "-4" << size << "Grootte" << 1;
        QTest::newRow("size above the report font's") << "cboPoint"
                                                      << "1001" << size << "Grootte" << 1;
        // 1000,5 is refused while 1000 itself passes in missingFontSizeNamesItsBox, so the upper
        // bound is inclusive.
        QTest::newRow("size just above the report font's") << "cboPoint"
                                                           << "1000,5" << size << "Grootte" << 1;
        // 256 characters, one more than the 255 in the message; the postcode and KVK rows use 51
        // against 50.
        QTest::newRow("company name too long") << "txtBedrijfsnaam" << QString(256, u'x')
                                               << "De tekst bij Bedrijfsnaam is te lang: vul ten hoogste 255 tekens in."
                                               << "Bedrijfsnaam" << 0;
        QTest::newRow("postcode too long")
            << "txtPostcode" << QString(51, u'1') << "De tekst bij Postcode is te lang: vul ten hoogste 50 tekens in."
            << "Postcode" << 0;
        QTest::newRow("KVK number too long") << "txtKVKNummer" << QString(51, u'1')
                                             << "De tekst bij KVK nummer is te lang: vul ten hoogste 50 tekens in."
                                             << "KVK nummer" << 0;
        QTest::newRow("logo too long") << "txtLogo" << QString(256, u'x')
                                       << "De tekst bij Bedrijfslogo is te lang: vul ten hoogste 255 tekens in."
                                       << "Bedrijfslogo" << 1;
    }

    void aBadNumberWritesNothing()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, tab);
        TestDatabase db;
        FakeMessageService messages;
        Scherm s;
        if (box != QLatin1String("txtBTWTarief1"))
            s.w->txtBTWTarief1->setText(QStringLiteral("19")); // a rate change that must not land
        // Checked so that any save would switch gNoSound on; finding it still false below proves
        // no save ran.
        s.w->chkNoSound->setChecked(true);
        QWidget* target = s.w->findChild<QWidget*>(box);
        QVERIFY(target);
        if (box == QLatin1String("cboPoint")) s.w->cboPoint->setEditText(text);
        else s.w->findChild<QLineEdit*>(box)->setText(text);
        // Shows a tab other than the box's own (2 for first-tab boxes, 0 for the rest), so the
        // visibility check below proves that the refusal switches tabs.
        s.w->chooseTab(tab == 0 ? 2 : 0); // another tab is shown when OK is clicked
        // The bytes of the database file before the click; an equal copy afterwards shows that
        // nothing reached the file, neither settings nor a rate row.
        const QByteArray before = db.bytes();
        s.w->cmdOK->click();

        // Exactly one message, with the exclamation icon and the box's name as title.
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].text, message);
        QCOMPARE(messages.calls[0].title, title);
        QCOMPARE(messages.calls[0].icon, int(MessageService::Exclamation));
        QVERIFY(s.open());
        QCOMPARE(s.closed->count(), 0);
        QVERIFY(!gNoSound); // only after a committed save
        QCOMPARE(db.bytes(), before);
        QVERIFY(s.w->fraInstellingen[tab]->isVisible());
        // The focus may sit on a child of the target, as with the editable size combo box, whose
        // line edit takes the focus.
        QWidget* focus = s.w->window()->focusWidget();
        QVERIFY(focus == target || target->isAncestorOf(focus));

        // Annuleren is blocked as well while a rate or days box holds no number.
        if (message == invalidText()) {
            // Only rows whose text is no number come here; the window must stay open and send no
            // close.
            s.w->cmdAnnuleren->click();
            QVERIFY(s.open());
            QCOMPARE(s.closed->count(), 0);
        }
    }

    // Settings without a font size show "0"; OK names the size box and
    // writes nothing until a size is given.
    void missingFontSizeNamesItsBox()
    {
        TestDatabase db;
        db.exec("UPDATE Instellingen SET FontSize = NULL");
        FakeMessageService messages;
        Scherm s;
        // A NULL FontSize is shown as "0", which then fails the rule that a size must be above 0.
        QCOMPARE(s.w->cboPoint->currentText(), QStringLiteral("0"));
        const QByteArray before = db.bytes();
        s.w->cmdOK->click();
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].title, QStringLiteral("Grootte"));
        QCOMPARE(db.bytes(), before);
        QVERIFY(s.open());

        // 1000, the top of the range, is accepted; the message count stays at the one from the
        // first click.
        s.w->cboPoint->setEditText(QStringLiteral("1000"));
        s.w->cmdOK->click();
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(s.closed->count(), 1);
        QCOMPARE(db.scalar("SELECT FontSize FROM Instellingen").toDouble(), 1000.0);
    }

    void soundFollowsACommittedSave()
    {
        TestDatabase db;
        FakeMessageService messages;
        gNoSound = false;
        Scherm s;
        s.w->chkNoSound->setChecked(true);
        s.w->cmdOK->click();
        QVERIFY(gNoSound);
        QCOMPARE(count(db, "SELECT NoSound FROM Instellingen"), 1);
        // Reset because gNoSound is global and the other tests expect it false.
        gNoSound = false;
    }

    void oddStoredValuesLoseNoData()
    {
        TestDatabase db;
        db.exec("UPDATE Instellingen SET Sjabloon = 9, BetaalTermijn = 45, Bedrijfsnaam = 'Bakker'");
        // With every BTW row hidden there is no current pair, so the rate boxes fill empty and the
        // save writes a new visible pair from the typed rates.
        db.exec("UPDATE BTW SET Zichtbaar = 0");
        FakeMessageService messages; // Ophalen reports the missing pair
        Scherm s;
        // -1 means no item is selected; no list entry takes the place of the stored 9.
        QCOMPARE(s.w->cmbSjabloon->currentIndex(), -1);
        QCOMPARE(s.w->txtBTWTarief1->text(), QString());
        QCOMPARE(s.w->txtDagen->text(), QStringLiteral("45"));
        s.w->txtBTWTarief1->setText(QStringLiteral("21"));
        s.w->txtBTWTarief2->setText(QStringLiteral("9"));
        s.w->cmdOK->click();
        QCOMPARE(s.closed->count(), 1);
        QCOMPARE(count(db, "SELECT Sjabloon FROM Instellingen"), 9);
        QCOMPARE(count(db, "SELECT BetaalTermijn FROM Instellingen"), 45);
        QCOMPARE(db.scalar("SELECT Bedrijfsnaam FROM Instellingen").toString(), QStringLiteral("Bakker"));
        QCOMPARE(count(db, "SELECT COUNT(*) FROM BTW WHERE Zichtbaar = 1 AND BTW1 = 21 AND BTW2 = 9"), 1);
    }

    void marginsStoredOnlyWhenConfirmedAndSaved()
    {
        TestDatabase db;
        db.exec("UPDATE Instellingen SET MargeBoven = 10, MargeLinks = 20, MargeFactuurBoven = 30, MargeFactuurOnder = 40");
        FakeMessageService messages;
        // Joins the four margins into one text so that a single comparison checks all of them.
        const auto margins = [&] {
            return db.scalar("SELECT MargeBoven || '/' || MargeLinks || '/' || MargeFactuurBoven || '/' || MargeFactuurOnder FROM Instellingen").toString();
        };
        // Run the dialog: confirm with new values, or use the close box.
        const auto runDialog = [](bool confirm) {
            // Posted with zero delay so that it runs inside the modal dialog's event loop, after
            // cmdMarges->click() has opened the dialog and is waiting in it.
            QTimer::singleShot(0, [confirm] {
                // The dialog is found as the active modal widget; a failing QVERIFY here returns
                // only from the lambda.
                auto* d = qobject_cast<frmMarges*>(QApplication::activeModalWidget());
                QVERIFY(d);
                d->txtBoven->setText(QStringLiteral("11"));
                // The close box after an edit must throw that edit away.
                if (confirm) d->cmdOK->click();
                else d->close();
            });
        };
        {
            Scherm s;
            QVERIFY(!s.w->holdsUnsavedWork());
            runDialog(true);
            s.w->cmdMarges->click();
            // The controller's object holds 11 right after the confirmed dialog, before any save.
            QCOMPARE(s.controller.Instellingen()->MargeBoven(), qint16(11));
            QVERIFY(s.w->holdsUnsavedWork()); // ending the program asks
            // Annuleren drops the confirmed margin, so the database still holds 10.
            s.w->cmdAnnuleren->click();
            QCOMPARE(s.closed->count(), 1);
        }
        QCOMPARE(margins(), QStringLiteral("10/20/30/40"));
        {
            Scherm s;
            runDialog(false);
            s.w->cmdMarges->click();
            // After the close box there is nothing unsaved, and the following OK writes the
            // margins unchanged.
            QVERIFY(!s.w->holdsUnsavedWork());
            s.w->cmdOK->click();
        }
        QCOMPARE(margins(), QStringLiteral("10/20/30/40"));
        {
            Scherm s;
            runDialog(true);
            s.w->cmdMarges->click();
            s.w->cmdOK->click();
        }
        // Only a confirmed dialog followed by OK stores the new top margin; the other three stay
        // as they were.
        QCOMPARE(margins(), QStringLiteral("11/20/30/40"));
    }

    // Invoice margins that leave too little of the page are refused by the
    // dialog: the settings keep their margins, also after a save.
    void marginsLeavingNoRoomAreNotStored()
    {
        TestDatabase db;
        db.exec(
            "UPDATE Instellingen SET MargeBoven = 10, MargeLinks = 20, MargeFactuurBoven = 30, MargeFactuurOnder = 40");
        FakeMessageService messages;
        bool stayedOpen = false;
        {
            Scherm s;
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<frmMarges*>(QApplication::activeModalWidget());
                QVERIFY(d);
                // Top and bottom invoice margins of 400 each leave too little of the page, so the
                // dialog's OK gives a message and keeps it open.
                d->txtFactuurBoven->setText(QStringLiteral("400"));
                d->txtFactuurOnder->setText(QStringLiteral("400"));
                d->cmdOK->click();
                // Read right after the click and before the explicit close, to show that OK itself
                // did not close the dialog.
                stayedOpen = d->isVisible();
                d->close();
            });
            s.w->cmdMarges->click();
            QCOMPARE(s.controller.Instellingen()->MargeFactuurBoven(), qint16(30));
            QCOMPARE(s.controller.Instellingen()->MargeFactuurOnder(), qint16(40));
            // The save after the refused dialog must still write the old invoice margins.
            s.w->cmdOK->click();
        }
        QVERIFY(stayedOpen);
        // The one message comes from the dialog and names both the top and the bottom box.
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(messages.calls.at(0).text.contains(QStringLiteral("\"Boven\" en \"Onder\"")));
        QCOMPARE(db.scalar("SELECT MargeBoven || '/' || MargeLinks || '/' || MargeFactuurBoven || '/' || "
                           "MargeFactuurOnder FROM Instellingen")
                     .toString(),
            QStringLiteral("10/20/30/40"));
    }

    void logo_data()
    {
        // picture writes a real 8 by 8 PNG, text writes a file that is no image, missing leaves
        // nothing at that path.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shown");
        QTest::newRow("picture") << "picture" << true;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("not a picture") << "text" << false;
    }

    void logo()
    {
        QFETCH(QString, kind);
        QFETCH(bool, shown);
        TestDatabase db;
        const QString path = db.folder() + QStringLiteral("/logo.png");
        if (kind == QLatin1String("picture")) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::blue);
            QVERIFY(image.save(path));
        } else if (kind == QLatin1String("text")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("geen plaatje");
        }
        FakeMessageService messages;
        FakeFileDialogService files;
        Scherm s;
        // The fake file dialog answers this path on its next call.
        files.answer = path;
        s.w->cmdLogo->click();
        QCOMPARE(files.calls.size(), 1);
        // One entry with the picture types, PNG among them.
        QCOMPARE(files.calls.first().filter,
            QStringLiteral("Afbeelding (*.bmp;*.jpg;*.jpeg;*.gif;*.png) (*.bmp *.jpg *.jpeg *.gif *.png)"));
        QCOMPARE(s.w->txtLogo->text(), path);
        // isVisibleTo the frame rather than isVisible, because the logo's tab need not be shown.
        QCOMPARE(s.w->imgBedrijfslogo->isVisibleTo(s.w->fraInstellingen[1]), shown);
        QCOMPARE(s.w->lblGeenAfbeelding->isVisibleTo(s.w->fraInstellingen[1]), !shown);
        QVERIFY(messages.calls.isEmpty());

        // A cancelled dialog changes nothing.
        files.answer.clear();
        s.w->cmdLogo->click();
        QCOMPARE(s.w->txtLogo->text(), path);
        QVERIFY(messages.calls.isEmpty());

        // The path is stored, also when the file is missing or no picture.
        s.w->cmdOK->click();
        QCOMPARE(db.scalar("SELECT Logo FROM Instellingen").toString(), path);
    }

    void fonts_data()
    {
        // A name missing from the list, such as Foo Sans, is still shown and kept; a null or empty
        // stored name shows and keeps the first installed report font.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Arial") << QVariant(QStringLiteral("Arial")) << "Arial" << "Arial";
        QTest::newRow("not installed") << QVariant(QStringLiteral("Foo Sans")) << "Foo Sans" << "Foo Sans";
        QTest::newRow("null") << QVariant() << "FIRST" << "FIRST";
        QTest::newRow("empty") << QVariant(QString()) << "FIRST" << "FIRST";
    }

    void fonts()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QFETCH(QString, kept);
        TestDatabase db;
        db.exec("UPDATE Instellingen SET FontName = ?", {stored});
        FakeMessageService messages;
        Scherm s;
        // value(0) gives an empty string when no report font is installed.
        const QString first = ReportFontList::installed().value(0);
        if (shown == QLatin1String("FIRST")) shown = first;
        if (kept == QLatin1String("FIRST")) kept = first;
        // A missing font name must not turn into a "0" entry, the way a missing font size shows as
        // "0".
        QVERIFY(s.w->cboFont->findText(QStringLiteral("0")) < 0);
        QCOMPARE(s.w->cboFont->currentText(), shown);
        // A name typed into the box is no choice.
        s.w->cboFont->setEditText(QStringLiteral("Typed Font"));
        s.w->cmdOK->click();
        // The typed text is ignored on save; what is stored is what was selected when the window
        // was filled.
        QCOMPARE(db.scalar("SELECT FontName FROM Instellingen").toString(), kept);
    }

    void fontList_data()
    {
        // Per the rows, Liberation Sans and Liberation Serif admit Arial and Times New Roman,
        // Liberation Mono admits Courier New, Tahoma passes as itself, and Arial Black, Courier
        // and DejaVu Sans admit nothing; each name appears once.
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("twins and pieces")
            << QStringList{"Liberation Serif", "Arial Black", "Courier", "Tahoma", "DejaVu Sans", "Liberation Sans"}
            << QStringList{"Arial", "Tahoma", "Times New Roman"};
        QTest::newRow("installed and twin once") << QStringList{"Liberation Mono", "Courier New", "Arial"}
                                                 << QStringList{"Arial", "Courier New"};
        QTest::newRow("nothing admitted") << QStringList{"DejaVu Sans"} << QStringList{};
    }

    void fontList()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, expected);
        // QCOMPARE on QStringList also checks order, so the expected lists fix the order of the
        // result.
        QCOMPARE(ReportFontList::build(installed), expected);
    }

    void previewOverrideHoldsForThatPreviewOnly()
    {
        TestDatabase db;
        FakeMessageService messages;
        modGlobal::gRapportLettertype.clear();
        modGlobal::gRapportLettergrootte.clear();
        Scherm s;
        QString fontDuring, sizeDuring, idSeen;
        int layoutSeen = -1;
        // Replaces the preview with a lambda that records the globals and the arguments while it
        // runs.
        s.w->setLayoutPreview([&](const QString& id, int sjabloon) {
            fontDuring = modGlobal::gRapportLettertype;
            sizeDuring = modGlobal::gRapportLettergrootte;
            idSeen = id;
            layoutSeen = sjabloon;
        });
        s.w->cmbSjabloon->setCurrentIndex(5);
        s.w->chooseFont(QStringLiteral("Arial"));
        // Typed with a point; during the preview the global holds "10,5", the size in Dutch
        // notation.
        s.w->cboPoint->setEditText(QStringLiteral("10.5"));

        s.w->cmdExReport->click(); // no invoice stored
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].text, QStringLiteral("Zorg voor een voorbeeld dat er tenminste één factuur klaarstaat!"));
        // The preview was never called.
        QCOMPARE(layoutSeen, -1);

        // One invoice row with FactuurID 7 is enough; its id reaches the preview as the text "7".
        db.exec("INSERT INTO Factuur (FactuurID) VALUES (7)");
        s.w->cmdExReport->click();
        QCOMPARE(idSeen, QStringLiteral("7"));
        QCOMPARE(layoutSeen, 5);
        QCOMPARE(fontDuring, QStringLiteral("Arial"));
        QCOMPARE(sizeDuring, QStringLiteral("10,5"));
        // Both globals are back to the empty values set at the start of the test.
        QCOMPARE(modGlobal::gRapportLettertype, QString());
        QCOMPARE(modGlobal::gRapportLettergrootte, QString());
    }

    // "Voorbeeld" with no layout selected (a stored layout outside the
    // list) says which layout is missing and shows nothing.
    void previewWithoutLayoutSaysWhich()
    {
        TestDatabase db;
        db.exec("UPDATE Instellingen SET Sjabloon = 9");
        db.exec("INSERT INTO Factuur (FactuurID) VALUES (7)");
        FakeMessageService messages;
        Scherm s;
        int shown = 0;
        s.w->setLayoutPreview([&](const QString&, int) { ++shown; });
        QCOMPARE(s.w->cmbSjabloon->currentIndex(), -1);
        s.w->cmdExReport->click();
        QCOMPARE(shown, 0);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].text,
            QStringLiteral("Er is geen sjabloon gekozen. Het opgeslagen sjabloon 9 bestaat "
                           "niet. Kies een sjabloon in de lijst voor het voorbeeld."));
        // Picking any entry lets the preview run, and no further message follows.
        s.w->cmbSjabloon->setCurrentIndex(2);
        s.w->cmdExReport->click();
        QCOMPARE(shown, 1);
        QCOMPARE(messages.calls.size(), 1);
    }

    // The remark box, like every other box but the days box, selects its
    // whole text when it gets the focus, by Tab or by a click.
    void remarkSelectsAllOnFocus_data()
    {
        QTest::addColumn<bool>("click");
        QTest::newRow("Tab") << false;
        QTest::newRow("click") << true;
    }
    void remarkSelectsAllOnFocus()
    {
        QFETCH(bool, click);
        TestDatabase db;
        db.exec("UPDATE Instellingen SET Opmerking = 'Betaling binnen dertig dagen'");
        FakeMessageService messages;
        Scherm s;
        s.w->chooseTab(1);
        // Starts from the days box, the one box that does not select all, so the selection seen
        // later comes from the remark box's own focus handling.
        QVERIFY(EditorFixture::focusIn(s.w, s.w->txtDagen));
        if (click) {
            // A click 30 pixels right of the start of the text lands inside it, where a plain
            // click would only place the cursor.
            const QRect first = s.w->txtOpmerking->cursorRect(QTextCursor(s.w->txtOpmerking->document()));
            QTest::mouseClick(s.w->txtOpmerking->viewport(), Qt::LeftButton, {}, first.center() + QPoint(30, 0));
        } else {
            QTest::keyClick(s.w->txtDagen, Qt::Key_Tab); // "Marges"
            // The second Tab goes from the Marges button to the remark box.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), s.w->txtOpmerking);
        QCoreApplication::processEvents(); // what waits for the click or key to end
        QCOMPARE(s.w->txtOpmerking->textCursor().selectedText(), QStringLiteral("Betaling binnen dertig dagen"));
        QVERIFY(messages.calls.isEmpty());
    }

    // The margins dialog's boxes select their whole text when clicked.
    void marginBoxesSelectAllOnClick()
    {
        TestDatabase db;
        db.exec(
            "UPDATE Instellingen SET MargeBoven = 10, MargeLinks = 20, MargeFactuurBoven = 30, MargeFactuurOnder = 40");
        FakeMessageService messages;
        Scherm s;
        QStringList selected;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmMarges*>(QApplication::activeModalWidget());
            QVERIFY(d);
            // The boxes are clicked only once the dialog is active; otherwise the list stays empty
            // and the comparison below fails.
            if (QTest::qWaitForWindowActive(d)) {
                for (QLineEdit* box : {d->txtLinks, d->txtFactuurOnder, d->txtBoven}) {
                    // Clicked near the right edge, where a plain click would only put the cursor
                    // at the end of the text.
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
                    QCoreApplication::processEvents(); // what waits for the click to end
                    selected << (QApplication::focusWidget() == box ? box->selectedText() : QStringLiteral("no focus"));
                }
            }
            // Closed in every case so that cmdMarges->click() can return.
            d->close();
        });
        s.w->cmdMarges->click();
        // The texts in click order: left 20, invoice bottom 40, top 10.
        QCOMPARE(selected, (QStringList {"20", "40", "10"}));
        QVERIFY(messages.calls.isEmpty());
    }

    void keysAndEnter()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        Scherm s;
        s.w->chooseTab(0);
        s.w->txtBTWTarief1->setFocus();
        s.w->txtBTWTarief1->setText(QStringLiteral("2"));
        s.w->txtBTWTarief1->setCursorPosition(1);
        // Of the typed text the letter is dropped, and the Ctrl+V below leaves the text as it was;
        // the fake sound service counts two clicks over these keys.
        QTest::keyClicks(s.w->txtBTWTarief1, QStringLiteral("1a,5"));
        QTest::keyClick(s.w->txtBTWTarief1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(s.w->txtBTWTarief1->text(), QStringLiteral("21,5"));
        QCOMPARE(sound.clicks, 2);

        s.w->chooseTab(1);
        s.w->txtOpmerking->setFocus();
        s.w->txtOpmerking->setPlainText(QStringLiteral("regel"));
        s.w->txtOpmerking->moveCursor(QTextCursor::End);
        // Ctrl+Return breaks the line in the remark box, while a plain Return below acts as OK.
        QTest::keyClick(s.w->txtOpmerking, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(s.w->txtOpmerking, QStringLiteral("twee"));
        QCOMPARE(s.w->txtOpmerking->toPlainText(), QStringLiteral("regel\ntwee"));
        QTest::keyClick(s.w->txtOpmerking, Qt::Key_Return);
        // Return saved and closed the window, writing both the two-line remark and the typed rate.
        QCOMPARE(s.closed->count(), 1);
        QCOMPARE(db.scalar("SELECT Opmerking FROM Instellingen").toString(), QStringLiteral("regel\ntwee"));
        QCOMPARE(db.scalar("SELECT BTW1 FROM BTW WHERE Zichtbaar = 1").toDouble(), 21.5);
    }

    void closeBoxSendsOneSluitInstellingen()
    {
        TestDatabase db;
        FakeMessageService messages;
        clsControllerFactuur main;
        main.StartInstellingen();
        clsContrInstellingen* controller = main.settingsController();
        QVERIFY(controller);
        QSignalSpy closed(controller, &clsContrInstellingen::SluitInstellingen);
        QPointer<frmInstellingen> window = controller->Scherm();
        QVERIFY(window);
        window->txtBedrijfsnaam->setText(QStringLiteral("niet bewaard"));
        window->close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!main.settingsController());
        // The window's deletion is deferred, so the posted DeferredDelete events are delivered
        // before the QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        // The company name typed before the close did not reach the database.
        QCOMPARE(db.scalar("SELECT Bedrijfsnaam FROM Instellingen").toString(), QString());

        // The next start builds a fresh controller and window.
        main.StartInstellingen();
        QVERIFY(main.settingsController());
        QVERIFY(main.settingsController() != controller);
        // Deleted by hand because the test ends without closing this window.
        delete main.settingsController()->Scherm();
    }
};

// Gives the test a main function with a QApplication, which the widgets and modal dialogs need.
QTEST_MAIN(tst_frmInstellingen)
#include "tst_frmInstellingen.moc"
