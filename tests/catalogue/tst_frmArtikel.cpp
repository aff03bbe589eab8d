// The article list and picker with real widgets on a fixture database: the
// pick-mode OK, the closing signal and its four ways out, hiding a block,
// the key filter, the field check, the list's order and its VAT column.
#include "catalogue/clsControllerArtikel.h"
#include "catalogue/frmArtikel.h"
#include "platform/FlexGrid.h"
#include "platform/Regional.h"
#include "ui/ListSearch.h"
#include "shell/frmFactuur.h"
#include "shell/modGlobal.h"
#include "support/FakeHelpViewerService.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"
#include "support/ListFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace ListFixture;

// Each case builds its own TestDatabase and FakeMessageService, so the message boxes a case raises
// are counted and read from messages.calls, and nothing carries over from one case to the next.
class tst_frmArtikel : public QObject {
    Q_OBJECT

    // A controller with its window started, recording SluitArtikel.
    struct Picker {
        explicit Picker(bool pick)
        {
            // Connected before StartArtikelen, so an end reported during the start is recorded
            // too; window is still null then, so windowOpen reads false. The direct connection
            // runs the slot inside the emit, so window visibility and the selected article are
            // read at the moment of the signal.
            QObject::connect(&controller, &clsControllerArtikel::SluitArtikel, &controller,
                             [this](bool g, double k, double a) {
                                 auto selected = controller.GeselecteerdArtikel();
                                 // The signal's arguments arrive as cancelled, discount, quantity;
                                 // the pick-mode cases compare korting with the discount box and
                                 // aantal with the quantity box.
                                 closings.append({g, k, a, window && window->isVisible(),
                                                  selected ? selected->Omschrijving() : QString()});
                             }, Qt::DirectConnection);
            controller.StartArtikelen(pick);
            window = controller.Window();
        }
        clsControllerArtikel controller;
        // Reads null once the window is deleted, which the cases check after flushDeletes.
        QPointer<frmArtikel> window;
        QList<Closing> closings;
    };

    // Delivers the posted DeferredDelete events, so an object scheduled with deleteLater is
    // deleted now and the QPointers to it read null.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Row 0 is the header row (column 4 holds "BTW tarief" there), so only the data rows are
    // collected.
    static QStringList column(const FlexGrid& grid, int col)
    {
        QStringList texts;
        for (int row = 1; row < grid.Rows(); ++row) texts << grid.TextMatrix(row, col);
        return texts;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    // A first load that fails (no current VAT pair) shows its messages and
    // the window opens all the same, empty, drawing on; a picker opened that
    // way still reports its end when closed, so a waiting caller goes on.
    void aFailedFirstLoadStillOpensTheWindow_data()
    {
        QTest::addColumn<bool>("pick");
        QTest::newRow("management") << false;
        QTest::newRow("pick") << true;
    }
    void aFailedFirstLoadStillOpensTheWindow()
    {
        QFETCH(bool, pick);
        TestDatabase db;
        FakeMessageService messages;
        addArtikel(db, QStringLiteral("A1"), QStringLiteral("Appel"));
        // Hiding every VAT row leaves no current rate pair, which makes the first load fail.
        db.exec(QStringLiteral("UPDATE BTW SET Zichtbaar = 0"));
        {
            Picker p(pick);
            QVERIFY(p.window);
            QVERIFY(p.window->isVisible());
            // The settings accessor's box (no current pair), then the list's.
            QCOMPARE(messages.calls.size(), 2);
            for (const auto& call : messages.calls) QCOMPARE(call.title, QStringLiteral("LORVANTIS BRANTOVEL"));
            // The grid's drawing stays switched on after the failed load.
            QVERIFY(p.window->fgrArtikelen()->Redraw());
            // Only the header row: no article is shown.
            QCOMPARE(p.window->fgrArtikelen()->Rows(), 1);

            p.window->frame()->close();
            flushDeletes();
            QVERIFY(!p.window);
            // Closing a window that never loaded still reports one end, as a cancel.
            QCOMPARE(p.closings.size(), 1);
            QVERIFY(p.closings.first().geannuleerd);
        }
        // Destroying the Picker at the end of the block raises no further message.
        QCOMPARE(messages.calls.size(), 2);
    }

    void pickModeOk_data()
    {
        QTest::addColumn<QString>("aantal");
        QTest::addColumn<QString>("korting");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("expectedKorting");
        QTest::addColumn<double>("expectedAantal");
        QTest::addColumn<QString>("kortingAfter");

        const QString aantalMsg = QStringLiteral("Geeft u a.u.b. een geldig aantal op voor het artikel.");
        const QString kortingMsg = QStringLiteral("Geeft u a.u.b. een geldig kortingspercentage op voor het artikel.");
        // Two kinds of refusal: a text that reads as no number gets this message titled with the
        // box's name, while a number outside its range gets a message titled "Artikel selecteren".
        const QString invalid = QStringLiteral("Ongeldige waarde ingevoerd");
        const QString pick = QStringLiteral("Artikel selecteren");
        QTest::newRow("empty quantity") << "" << "" << aantalMsg << pick << 0.0 << 0.0 << "";
        QTest::newRow("quantity 0,5 reads 0") << "0,5" << "" << aantalMsg << pick << 0.0 << 0.0 << "";
        // An empty discount counts as 0 and the box is filled with "0", as kortingAfter shows.
        QTest::newRow("2,5 and empty discount") << "2,5" << "" << "" << "" << 0.0 << 2.5 << "0";
        QTest::newRow("discount 12,5") << "3" << "12,5" << "" << "" << 12.5 << 3.0 << "12,5";
        QTest::newRow("discount 100") << "1" << "100" << "" << "" << 100.0 << 1.0 << "100";
        // 100 is accepted in the row above; 100,5 lies above it and is refused.
        QTest::newRow("discount 100,5 refused") << "1" << "100,5" << kortingMsg << pick << 0.0 << 0.0 << "100,5";
        QTest::newRow("pasted -5 discount") << "1" << "-5" << kortingMsg << pick << 0.0 << 0.0 << "-5";
        // A negative quantity passes the range check and is reported as -5.
        QTest::newRow("pasted -5 quantity") << "-5" << "0" << "" << "" << 0.0 << -5.0 << "0";
        QTest::newRow("pasted minus after the quantity") << "12-"
                                                         << "0" << invalid << "Aantal" << 0.0 << 0.0 << "0";
        // The ",-" form means whole units: "12,-" is 12 and "5,-" is 5; the discount box keeps its
        // text.
        QTest::newRow("pasted whole units") << "12,-"
                                            << "5,-"
                                            << ""
                                            << "" << 5.0 << 12.0 << "5,-";
        QTest::newRow("lone comma quantity") << "," << "0" << invalid << "Aantal" << 0.0 << 0.0 << "0";
        QTest::newRow("pasted text discount") << "2" << "tien" << invalid << "Korting" << 0.0 << 0.0 << "tien";
        QTest::newRow("two commas") << "1,2,3" << "" << invalid << "Aantal" << 0.0 << 0.0 << "";
        // A point groups only before groups of three digits; otherwise it is a decimal separator.
        QTest::newRow("pasted 1.5 and 2.5") << "1.5" << "2.5" << "" << "" << 2.5 << 1.5 << "2.5";
        // The point before "000" groups and the comma is the decimal separator, so the quantity is
        // 1000,5.
        QTest::newRow("pasted grouping and decimal") << "1.000,5"
                                                     << ""
                                                     << ""
                                                     << "" << 0.0 << 1000.5 << "0";
        // A point followed by only two digits before the comma is neither grouping nor a lone
        // decimal point, so the text is refused.
        QTest::newRow("pasted misplaced group") << "1.23,5"
                                                << "" << invalid << "Aantal" << 0.0 << 0.0 << "";
        QTest::newRow("pasted two points in the discount") << "1" << "1.2.5" << invalid << "Korting" << 0.0 << 0.0
                                                            << "1.2.5";
    }
    void pickModeOk()
    {
        QFETCH(QString, aantal);
        QFETCH(QString, korting);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(double, expectedKorting);
        QFETCH(double, expectedAantal);
        QFETCH(QString, kortingAfter);

        TestDatabase db;
        FakeMessageService messages;
        addArtikel(db, QStringLiteral("A1"), QStringLiteral("Appel"));
        addArtikel(db, QStringLiteral("P1"), QStringLiteral("Peer"));
        Picker p(true);
        QVERIFY(p.window);
        // Rows 1 and 2 hold Appel and Peer in name order; current row 2 with RowSel 1 makes a
        // block whose current row is Peer, which the closing must report.
        p.window->fgrArtikelen()->setRow(2);
        p.window->fgrArtikelen()->setRowSel(1); // a block: the current row counts
        p.window->txtAantal->setText(aantal);
        p.window->txtKorting->setText(korting);
        p.window->cmdOK->click();

        // A refused discount keeps its text, an empty one becomes "0".
        QCOMPARE(p.window->txtKorting->text(), kortingAfter);
        if (message.isEmpty()) {
            QVERIFY(messages.calls.isEmpty());
            QCOMPARE(p.closings.size(), 1);
            const Closing c = p.closings.first();
            QVERIFY(!c.geannuleerd);
            QCOMPARE(c.korting, expectedKorting);
            QCOMPARE(c.aantal, expectedAantal);
            // The end is reported while the window is still visible; it is deleted only once the
            // posted deletes run.
            QVERIFY(c.windowOpen);
            QCOMPARE(c.selected, QStringLiteral("Peer"));
            flushDeletes();
            QVERIFY(!p.window);
        } else {
            QCOMPARE(messages.calls.size(), 1);
            QCOMPARE(messages.calls.first().text, message);
            QCOMPARE(messages.calls.first().title, title);
            QVERIFY(p.closings.isEmpty());
            QVERIFY(p.window->isVisible());
            // After a refusal the focus goes back to the box the message names.
            if (title == QLatin1String("Aantal")) QCOMPARE(p.window->focusWidget(), p.window->txtAantal);
            if (title == QLatin1String("Korting")) QCOMPARE(p.window->focusWidget(), p.window->txtKorting);
        }
    }

    void pickWithoutSelection()
    {
        TestDatabase db;
        FakeMessageService messages;
        Picker p(true); // empty catalogue: only the header row
        p.window->txtAantal->setText(QStringLiteral("1"));
        p.window->cmdOK->click();
        // Emitted straight on the grid's signal: a double-click with no row selected gives its own
        // message, titled "Artikel".
        emit p.window->fgrArtikelen()->DblClick();
        p.window->cmdBewerk->click(); // hidden in pick mode, but its check stands
        QCOMPARE(messages.calls.size(), 3);
        QCOMPARE(messages.calls.at(0).text, QStringLiteral("Er is geen artikel geselecteerd."));
        QCOMPARE(messages.calls.at(0).title, QStringLiteral("Artikel toevoegen aan factuur"));
        QCOMPARE(messages.calls.at(1).title, QStringLiteral("Artikel"));
        QCOMPARE(messages.calls.at(2).title, QStringLiteral("Artikel bewerken"));
        // None of the three attempts selects an article or reports an end.
        QVERIFY(!p.controller.GeselecteerdArtikel());
        QVERIFY(p.closings.isEmpty());
    }

    // The four ways a list ends, and what each reports.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<bool>("geannuleerd");
        QTest::newRow("close box") << "closeBox" << false << 1 << true;
        QTest::newRow("close box, pick mode") << "closeBox" << true << 1 << true;
        QTest::newRow("OK, management") << "ok" << false << 1 << false;
        QTest::newRow("Annuleren") << "annuleren" << true << 1 << true;
        QTest::newRow("Enter in the search box") << "enter" << false << 1 << false;
        // A list closed because the main window shuts down reports no end at all.
        QTest::newRow("main window shut down") << "main" << false << 0 << false;
    }
    void closing()
    {
        QFETCH(QString, how);
        QFETCH(bool, pick);
        QFETCH(int, emitted);
        QFETCH(bool, geannuleerd);

        TestDatabase db;
        FakeMessageService messages;
        addArtikel(db, QStringLiteral("A1"), QStringLiteral("Appel"));
        QPointer<frmFactuur> main;
        // With a main window set as gfrmHoofdvenster the list opens as a sub-window of it, as the
        // check of subWindow below shows.
        if (how == QLatin1String("main")) {
            main = new frmFactuur;
            gfrmHoofdvenster = main;
            main->show();
        }
        {
            Picker p(pick);
            QVERIFY(p.window);
            QCOMPARE(bool(p.window->subWindow()), bool(main));
            if (how == QLatin1String("closeBox")) {
                p.window->frame()->close();
            } else if (how == QLatin1String("ok")) {
                p.window->cmdOK->click();
            } else if (how == QLatin1String("annuleren")) {
                p.window->cmdAnnuleren->click();
            } else if (how == QLatin1String("enter")) {
                p.window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(p.window));
                QLineEdit* zoek = p.window->search()->txtZoek();
                zoek->setFocus();
                QTest::keyClick(zoek, Qt::Key_Escape); // no cancel button: nothing
                QVERIFY(p.closings.isEmpty());
                // Return in the search box ends the list as an OK, not as a cancel.
                QTest::keyClick(zoek, Qt::Key_Return);
            } else {
                main->close();
            }
            flushDeletes();
            QVERIFY(!p.window);
            QCOMPARE(p.closings.size(), emitted);
            if (emitted) {
                QCOMPARE(p.closings.first().geannuleerd, geannuleerd);
                // None of these ways out carries a discount or a quantity, and each is reported
                // while the window is still visible.
                QCOMPARE(p.closings.first().korting, 0.0);
                QCOMPARE(p.closings.first().aantal, 0.0);
                QVERIFY(p.closings.first().windowOpen);
            }
        }
        QVERIFY(messages.calls.isEmpty());
        // Closing the main window has also deleted it.
        QVERIFY(!main);
        // The global is cleared so a later case does not start with a main window set.
        gfrmHoofdvenster.clear();
    }

    void f1OpensTheTopicFromAnyControl()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakeHelpViewerService viewer;
        // The help file is placed in the database's folder before the window opens.
        QVERIFY(FakeHelpViewerService::makeHelpFile(db.folder()));
        Picker p(true);
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window));
        // F1 is pressed once in a text box and once in the grid; each press starts the viewer.
        for (QWidget* control : {static_cast<QWidget*>(p.window->txtKorting), static_cast<QWidget*>(p.window->fgrArtikelen())}) {
            control->setFocus();
            QTest::keyClick(control, Qt::Key_F1);
        }
        QCOMPARE(viewer.starts.size(), 2);
        // The second argument of the start names the window's topic page.
        QCOMPARE(viewer.starts.first().at(1), QStringLiteral("artikelen.htm"));
        QVERIFY(messages.calls.isEmpty());
    }

    // Hiding a block hides exactly its rows, whichever way it was dragged,
    // and changes no other column.
    void hideBlock_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rowSel");
        QTest::addColumn<QString>("question");
        const QString plural = QStringLiteral("Weet u zeker dat u de geselecteerde artikelen/uren wilt verwijderen?");
        QTest::newRow("dragged down") << 2 << 4 << plural;
        QTest::newRow("dragged up") << 4 << 2 << plural;
        QTest::newRow("one row")
            << 3 << 3 << QStringLiteral("Weet u zeker dat u het geselecteerde artikel/uur wilt verwijderen?");
    }
    void hideBlock()
    {
        QFETCH(int, row);
        QFETCH(int, rowSel);
        QFETCH(QString, question);

        TestDatabase db;
        FakeMessageService messages;
        // Five visible articles give rows 1 to 5 in name order, Aa to Ee.
        for (const char* name : {"Aa", "Bb", "Cc", "Dd", "Ee"})
            addArtikel(db, QString::fromLatin1(name).toUpper(), QString::fromLatin1(name), 2, 99900, true, 7, true);
        // Eenheid and Prijs are set to NULL so the comparison below also shows that hiding leaves
        // them NULL and does not fill in empty text or zero.
        db.exec(QStringLiteral("UPDATE Artikel SET Eenheid = NULL, Prijs = NULL")); // Nulls stay Null
        // Every column but Zichtbaar, joined per row; equal texts before and after prove that
        // hiding only changes Zichtbaar.
        const QString everyOther = QStringLiteral(
            "SELECT group_concat(ArtikelID || Nummer || Omschrijving || quote(Eenheid) || quote(Prijs) || BTWTarief "
            "|| Voorraad || NegVoorToestaan || GeenVoorraad, '|') FROM Artikel");
        const QVariant before = db.scalar(everyOther);
        Picker p(false);
        FlexGrid* grid = p.window->fgrArtikelen();
        QStringList expectedHidden;
        // The names from the lower to the higher row are expected, so dragging up from 4 to 2
        // hides the same three rows as dragging down from 2 to 4.
        for (int r = std::min(row, rowSel); r <= std::max(row, rowSel); ++r) expectedHidden << grid->TextMatrix(r, 1);
        grid->setRow(row);
        grid->setRowSel(rowSel);

        p.window->cmdVerwijder->click(); // answered No: nothing happens
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Artikel WHERE Zichtbaar = 0")).toInt(), 0);
        // The next question is answered Yes.
        messages.answers = {MessageService::Yes};
        // The block is set again before the second click, so this case does not depend on what the
        // refused click left selected.
        grid->setRow(row);
        grid->setRowSel(rowSel);
        p.window->cmdVerwijder->click();

        QCOMPARE(messages.calls.size(), 2);
        QCOMPARE(messages.calls.last().text, question);
        QCOMPARE(messages.calls.last().title, QStringLiteral("Verwijderen module(n)"));
        QCOMPARE(messages.calls.last().buttons, int(MessageService::YesNo));
        // The second button, No, is the default.
        QCOMPARE(messages.calls.last().defaultButton, int(MessageService::DefaultButton2));
        QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(Omschrijving, ',') FROM (SELECT Omschrijving FROM "
                                          "Artikel WHERE Zichtbaar = 0 ORDER BY Omschrijving)"))
                     .toString(),
                 expectedHidden.join(u','));
        QCOMPARE(db.scalar(everyOther), before);
        // Header plus five articles is six rows; each hidden article drops one.
        QCOMPARE(grid->Rows(), 6 - expectedHidden.size());
        for (const QString& hidden : expectedHidden) QVERIFY(!column(*grid, 1).contains(hidden));
    }

    void keyFilterDropsALetterWithABeep()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        Picker p(true);
        QLineEdit* box = p.window->txtAantal;
        // Digits, "," and "." pass: the box is read by the rule of typed numbers.
        QTest::keyClicks(box, QStringLiteral("1a2.5-"));
        QCOMPARE(box->text(), QStringLiteral("12.5"));
        QCOMPARE(sound.clicks, 2);
        // "12.5,6" is six characters, so the 7 is dropped with the third beep.
        QTest::keyClicks(box, QStringLiteral(",67")); // six typed at most
        QCOMPARE(box->text(), QStringLiteral("12.5,6"));
        QCOMPARE(sound.clicks, 3);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("12.5,"));
        // The typing limit applies to keys only; text set by code keeps all ten characters.
        box->setText(QStringLiteral("1234567,89")); // set by code: never cut
        QCOMPARE(box->text(), QStringLiteral("1234567,89"));
    }

    // Leaving a box with a text that is not a number keeps the focus in it
    // with the text selected; a click that tried to leave does not happen;
    // the whole window losing the focus runs no check.
    void fieldCheckKeepsTheFocus()
    {
        TestDatabase db;
        FakeMessageService messages;
        addArtikel(db, QStringLiteral("A1"), QStringLiteral("Appel"));
        Picker p(true);
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window));
        QLineEdit* box = p.window->txtAantal;
        box->setFocus();
        // A lone comma is not a number, so leaving the box must fail the check.
        box->setText(QStringLiteral(","));

        QTest::keyClick(box, Qt::Key_Tab);
        // QTRY_COMPARE waits, since the check's message may come after the key event has returned.
        QTRY_COMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text, QStringLiteral("Ongeldige waarde ingevoerd"));
        QCOMPARE(messages.calls.first().title, QStringLiteral("Aantal"));
        QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
        QCOMPARE(QApplication::focusWidget(), box);
        // The whole text is selected so the user can type over it.
        QCOMPARE(box->selectedText(), QStringLiteral(","));

        p.window->fgrArtikelen()->setRow(1);
        QTest::mouseClick(p.window->cmdOK, Qt::LeftButton);
        QTRY_COMPARE(messages.calls.size(), 2);
        // Waits long enough for any delayed OK click to run before the count is checked again.
        QTest::qWait(20);
        QCOMPARE(messages.calls.size(), 2); // the check's message only, not OK's as well
        QVERIFY(p.closings.isEmpty());
        QCOMPARE(QApplication::focusWidget(), box);

        // Activating another top-level window takes the focus from the whole picker; no third
        // message may follow.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::qWait(20);
        QCOMPARE(messages.calls.size(), 2);
    }

    void orderIgnoresLetterCase()
    {
        TestDatabase db;
        FakeMessageService messages;
        addArtikel(db, QStringLiteral("1"), QStringLiteral("banaan"));
        addArtikel(db, QStringLiteral("2"), QStringLiteral("Citroen"));
        addArtikel(db, QStringLiteral("3"), QStringLiteral("appel"));
        addArtikel(db, QStringLiteral("4"), QStringLiteral("Banaan"));
        addArtikel(db, QStringLiteral("5"), QStringLiteral("Aardbei"));
        // The fifth argument false adds a hidden article, which must not appear in the list.
        addArtikel(db, QStringLiteral("6"), QStringLiteral("Verborgen"), 1, 0, false);
        Picker p(false);
        const FlexGrid& grid = *p.window->fgrArtikelen();
        // Case is ignored in the order; banaan and Banaan tie, and column 0 shows number 1 before
        // 4.
        QCOMPARE(column(grid, 1), (QStringList{"Aardbei", "appel", "banaan", "Banaan", "Citroen"}));
        QCOMPARE(column(grid, 0), (QStringList{"5", "3", "1", "4", "2"}));
        // Row 3 holds banaan, the first article added, whose key is expected to be 1.
        QCOMPARE(grid.RowData(3), 1);
        grid.RowData(1); // every row carries its key
        QCOMPARE(grid.RowData(1), db.scalar(QStringLiteral("SELECT ArtikelID FROM Artikel WHERE Nummer = '5'")).toInt());
    }

    void columnsFollowTheCurrentRates()
    {
        TestDatabase db;
        FakeMessageService messages;
        // Prices are raw amounts with four decimals: 125000 shows as €12,50 and -5000 as -€0,50;
        // the fourth argument picks the VAT class shown in column 4.
        addArtikel(db, QStringLiteral("A"), QStringLiteral("a"), 1, 125000);
        addArtikel(db, QStringLiteral("B"), QStringLiteral("b"), 2, -5000);
        addArtikel(db, QStringLiteral("C"), QStringLiteral("c"), 3, 0);
        Picker p(false);
        FlexGrid& grid = *p.window->fgrArtikelen();
        QCOMPARE(grid.TextMatrix(0, 4), QStringLiteral("BTW tarief"));
        QCOMPARE(column(grid, 4), (QStringList{"21%", "9%", "0%"}));
        // A negative price with a minus sign, as on paper, never in parentheses.
        QCOMPARE(column(grid, 3), (QStringList{QStringLiteral("€\u00A012,50"), QStringLiteral("-€\u00A00,50"),
                                               QStringLiteral("€\u00A00,00")}));
        QCOMPARE(grid.ColAlignment(3), int(FlexGrid::AlignRightCenter));
        QCOMPARE(grid.ColAlignment(1), int(FlexGrid::AlignLeftCenter));

        // Only the rates change; RefreshScherm reloads them, so classes 1 and 2 show 19,5% and 6%
        // with a decimal comma, and class 3 stays 0%.
        db.exec(QStringLiteral("UPDATE BTW SET BTW1 = 19.5, BTW2 = 6"));
        p.controller.RefreshScherm();
        QCOMPARE(column(grid, 4), (QStringList{"19,5%", "6%", "0%"}));
    }

    void layoutFollowsTheWidth()
    {
        TestDatabase db;
        FakeMessageService messages;
        Picker p(false);
        frmArtikel& w = *p.window;
        // Converting 8000 twips to pixels and back rounds the minimum to whole pixels, as the
        // outer width is measured.
        const int minWidth = ChildWindow::twips(ChildWindow::px(8000)); // whole pixels
        QCOMPARE(w.outerWidthTwips(), minWidth);
        QCOMPARE(w.height(), ChildWindow::px(6900));
        // Too small a size snaps back: the width to the minimum and the height to 4500 twips.
        w.resize(ChildWindow::px(6000), ChildWindow::px(3000)); // snaps back to the minimum
        QCOMPARE(w.outerWidthTwips(), minWidth);
        QCOMPARE(w.height(), ChildWindow::px(4500));
        const FlexGrid& grid = *w.fgrArtikelen();
        // Column 1 takes the outer width minus the fixed amounts subtracted here, 6250 twips in
        // all; at the rounded minimum of about 8000 that leaves about 1750.
        QCOMPARE(grid.ColWidth(1), minWidth - 800 - 1300 - 1900 - 1100 - 900 - 250);
        QCOMPARE(grid.x(), ChildWindow::px(400));
        // Management mode: OK where "Annuleren" would be; no quantity boxes.
        QVERIFY(w.cmdAnnuleren->isHidden() && w.txtAantal->isHidden() && w.lblProcent->isHidden());
        // OK's right edge lines up with the search's cmdTerug button.
        QCOMPARE(w.cmdOK->geometry().right(), w.search()->cmdTerug()->geometry().right());
        w.resize(ChildWindow::px(12000), ChildWindow::px(8000));
        // Column 1 grows one-for-one with the window: 12000 − 6250 = 5750 twips.
        QCOMPARE(grid.ColWidth(1), 12000 - 800 - 1300 - 1900 - 1100 - 900 - 250);
    }
};

QTEST_MAIN(tst_frmArtikel)
#include "tst_frmArtikel.moc"
