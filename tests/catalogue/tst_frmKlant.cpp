// The customer list and picker with real widgets on a fixture database: the
// columns, the closing signal and its ways out, the pick-mode OK and hiding
// a block, and which customer is current after opening and refilling.
#include "catalogue/clsControllerKlant.h"
#include "catalogue/frmKlant.h"
#include "platform/FlexGrid.h"
#include "shell/frmFactuur.h"
#include "shell/modGlobal.h"
#include "support/FakeMessageService.h"
#include "support/ListFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class tst_frmKlant : public QObject {
    Q_OBJECT

    struct Picker {
        // The slot is connected before StartKlanten, so a SluitKlant emitted while the list starts
        // up is recorded too.
        explicit Picker(bool pick)
        {
            // DirectConnection runs the lambda inside the emit, so the window's visibility and the
            // selected customer are read as they are at that moment, before any deferred delete
            // frees the window.
            QObject::connect(&controller, &clsControllerKlant::SluitKlant, &controller, [this](bool g) {
                auto selected = controller.GeselecteerdeKlant();
                closings.append({g, 0, 0, window && window->isVisible(), selected ? selected->Bedrijfsnaam() : QString()});
            }, Qt::DirectConnection);
            // The window is read only after StartKlanten, which is where the controller creates
            // it; as a QPointer it turns null once the window is deleted.
            controller.StartKlanten(pick);
            window = controller.Window();
        }
        clsControllerKlant controller;
        QPointer<frmKlant> window;
        QList<Closing> closings;
    };

    // Each insert takes the next KlantID, so insertion order is key order; Postcode is always Null
    // and Adres, Plaats and Telefoon are fixed, and the flags are stored as 0 or 1.
    static void addKlant(const TestDatabase& db, const QString& bedrijf, bool dhr, const QString& voorletters,
                         const QString& tussenvoegsel, const QString& achternaam, bool btw = false, bool zichtbaar = true)
    {
        db.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Dhr, Voorletters, Tussenvoegsel, Achternaam, Adres, "
                               "Postcode, Plaats, Telefoon, BTW, Zichtbaar) VALUES (?, ?, ?, ?, ?, 'Laan 1', NULL, "
                               "'Ede', '0318', ?, ?)"),
                {bedrijf, dhr ? 1 : 0, voorletters, tussenvoegsel, achternaam, btw ? 1 : 0, zichtbaar ? 1 : 0});
    }

    // A window closed with deleteLater is freed only when DeferredDelete events are handled;
    // sending them here nulls the QPointer without running an event loop.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    // Fixes the Dutch locale so that locale-formatted text is the same on every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void columns()
    {
        TestDatabase db;
        FakeMessageService messages;
        addKlant(db, QStringLiteral("Zeta BV"), true, QStringLiteral("J."), QStringLiteral("van"), QStringLiteral("Dijk"), true);
        addKlant(db, QStringLiteral("Alfa"), false, QStringLiteral("A.B."), QString(), QStringLiteral("Smit"));
        addKlant(db, QStringLiteral("Verborgen"), true, {}, {}, {}, false, false);
        addKlant(db, QStringLiteral("Beta"), false, QString(), QString(), QString());
        Picker p(false);
        const FlexGrid& grid = *p.window->fgrKlanten();
        // Four rows are the header plus three customers: "Verborgen" has Zichtbaar 0 and is not
        // listed.
        QCOMPARE(grid.Rows(), 4);
        QCOMPARE(grid.Cols(), 7);
        const QStringList headers{"Bedrijfsnaam", "Contactpersoon", "Adres", "Postcode", "Plaats", "Telefoon", "0% btw"};
        for (int col = 0; col < 7; ++col) QCOMPARE(grid.TextMatrix(0, col), headers.at(col));
        // Key order, not name order.
        QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("Zeta BV"));
        QCOMPARE(grid.TextMatrix(3, 0), QStringLiteral("Beta"));
        // The contact column joins title, initials, tussenvoegsel and surname with single spaces
        // and keeps the space of an empty part: Alfa has no tussenvoegsel and gets two spaces, and
        // Beta, with all three parts empty, gets "Mevr." and three spaces.
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("Dhr. J. van Dijk"));
        QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("Mevr. A.B.  Smit"));
        QCOMPARE(grid.TextMatrix(3, 1), QStringLiteral("Mevr.   "));
        QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("0")); // a Null postcode
        // BTW 1 shows as "<JA>", BTW 0 as an empty cell.
        QCOMPARE(grid.TextMatrix(1, 6), QStringLiteral("<JA>"));
        QCOMPARE(grid.TextMatrix(2, 6), QString());
        QCOMPARE(grid.ColAlignment(6), int(FlexGrid::AlignCenterCenter));
        // RowData holds the KlantID: Beta was the fourth insert, so its key is 4 although it is in
        // row 3, because "Verborgen" took key 3.
        QCOMPARE(grid.RowData(3), 4);
        // The shared width is pinned at one point (7200 gives 1025); column 0 uses it on the
        // window's outer width less 800.
        QCOMPARE(frmKlant::sharedColumnWidth(7200), 1025);
        QCOMPARE(grid.ColWidth(0), frmKlant::sharedColumnWidth(p.window->outerWidthTwips() - 800));
        QCOMPARE(grid.ColWidth(3), 900);
        QCOMPARE(grid.ColWidth(5), 1200);
        QCOMPARE(grid.ColWidth(6), 750);
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<bool>("geannuleerd");
        QTest::addColumn<QString>("selected");
        // Row 2 is Beta (row 1 is Alfa); geannuleerd is true for the close box and Annuleren,
        // false for OK and a double-click.
        QTest::newRow("close box, pick") << "closeBox" << true << 1 << true << "Beta";
        QTest::newRow("OK, pick") << "ok" << true << 1 << false << "Beta";
        // Row 0 is the header, so nothing is selected; in management mode OK still closes, with
        // geannuleerd false.
        QTest::newRow("OK, management, no selection") << "okNone" << false << 1 << false << "";
        QTest::newRow("Annuleren") << "annuleren" << true << 1 << true << "Beta";
        QTest::newRow("double-click, pick") << "dblclick" << true << 1 << false << "Beta";
        // Shutting the main window takes the list down without any SluitKlant.
        QTest::newRow("main window shut down") << "main" << false << 0 << false << "";
    }
    void closing()
    {
        QFETCH(QString, how);
        QFETCH(bool, pick);
        QFETCH(int, emitted);
        QFETCH(bool, geannuleerd);
        QFETCH(QString, selected);

        TestDatabase db;
        FakeMessageService messages;
        addKlant(db, QStringLiteral("Alfa"), true, {}, {}, {});
        addKlant(db, QStringLiteral("Beta"), true, {}, {}, {});
        QPointer<frmFactuur> main;
        // Only the "main" row builds a main window and registers it in gfrmHoofdvenster before the
        // list opens.
        if (how == QLatin1String("main")) {
            main = new frmFactuur;
            gfrmHoofdvenster = main;
            main->show();
        }
        {
            Picker p(pick);
            p.window->fgrKlanten()->setRow(how == QLatin1String("okNone") ? 0 : 2);
            if (how == QLatin1String("closeBox")) p.window->frame()->close();
            else if (how == QLatin1String("ok") || how == QLatin1String("okNone")) p.window->cmdOK->click();
            else if (how == QLatin1String("annuleren")) p.window->cmdAnnuleren->click();
            else if (how == QLatin1String("dblclick")) emit p.window->fgrKlanten()->DblClick();
            else main->close();
            // Every way out must leave the list window deleted once the deferred deletes run.
            flushDeletes();
            QVERIFY(!p.window);
            QCOMPARE(p.closings.size(), emitted);
            if (emitted) {
                QCOMPARE(p.closings.first().geannuleerd, geannuleerd);
                QCOMPARE(p.closings.first().selected, selected);
                // The signal is emitted while the window is still visible.
                QVERIFY(p.closings.first().windowOpen);
            }
        }
        QVERIFY(messages.calls.isEmpty());
        // Clears the global so a later test does not find this main window registered.
        gfrmHoofdvenster.clear();
    }

    // On an empty list in pick mode, OK, a double-click and "Verwijder" each answer with a message
    // and none of them closes the list.
    void pickWithoutSelection()
    {
        TestDatabase db;
        FakeMessageService messages;
        Picker p(true);
        QCOMPARE(p.window->lblTitel->text(), QStringLiteral("Selecteer een klant"));
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Klanten"));
        // Pick mode hides "&Nieuw" and shows "Annuleren".
        QVERIFY(p.window->cmdNieuw->isHidden() && !p.window->cmdAnnuleren->isHidden());
        p.window->cmdOK->click();
        emit p.window->fgrKlanten()->DblClick();
        p.window->cmdVerwijder->click();
        QCOMPARE(messages.calls.size(), 3);
        QCOMPARE(messages.calls.at(0).title, QStringLiteral("Klant selecteren voor factuur"));
        QCOMPARE(messages.calls.at(1).title, QStringLiteral("Klant"));
        QCOMPARE(messages.calls.at(2).text, QStringLiteral("Er is geen klant geselecteerd om te verwijderen."));
        QVERIFY(p.closings.isEmpty());
        QVERIFY(!p.controller.GeselecteerdeKlant());
    }

    // The list opens with its first customer current (the row the grid
    // frames is the one OK and "&Bewerk" take); a refill keeps the current
    // customer current, and when it is no longer listed the first one.
    void currentCustomerOverARefill()
    {
        TestDatabase db;
        FakeMessageService messages;
        for (const char* name : {"A", "B", "C"}) addKlant(db, QString::fromLatin1(name), true, {}, {}, {});
        Picker p(false);
        const auto current = [&p] {
            const auto klant = p.controller.GeselecteerdeKlant();
            return klant ? klant->Bedrijfsnaam() : QString();
        };
        FlexGrid& grid = *p.window->fgrKlanten();
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(current(), QStringLiteral("A"));
        // Row 3 is C; a refill must find C again and frame it again.
        grid.setRow(3);
        p.controller.RefreshScherm();
        QCOMPARE(grid.Row(), 3);
        QCOMPARE(current(), QStringLiteral("C"));
        // C is hidden, so the refill no longer lists it and falls back to the first row.
        db.exec(QStringLiteral("UPDATE Klant SET Zichtbaar = 0 WHERE Bedrijfsnaam = 'C'"));
        p.controller.RefreshScherm();
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(current(), QStringLiteral("A"));
        // With no customer visible only the header is left: Row is 0 and nothing is current.
        db.exec(QStringLiteral("UPDATE Klant SET Zichtbaar = 0"));
        p.controller.RefreshScherm();
        QCOMPARE(grid.Row(), 0);
        QCOMPARE(current(), QString());
        QVERIFY(messages.calls.isEmpty());
    }

    // The block is dragged from E in row 5 up to B in row 2, so Row is greater than RowSel, yet
    // rows 2 to 5 (B, C, D and E) must all be hidden.
    void hideBlockDraggedUpwards()
    {
        TestDatabase db;
        FakeMessageService messages;
        for (const char* name : {"A", "B", "C", "D", "E", "F"}) addKlant(db, QString::fromLatin1(name), true, {}, {}, {});
        // Joins every column but Zichtbaar over all rows, so an unchanged result shows that the
        // removal only hid rows and deleted or altered nothing else.
        const QString everyOther = QStringLiteral(
            "SELECT group_concat(KlantID || Bedrijfsnaam || Dhr || Adres || quote(Postcode) || Plaats || Telefoon "
            "|| BTW || quote(Voorletters), '|') FROM Klant");
        const QVariant before = db.scalar(everyOther);
        Picker p(false);
        FlexGrid& grid = *p.window->fgrKlanten();
        grid.setRow(5);
        grid.setRowSel(2);
        // Queues "Yes" as the answer to the confirmation question.
        messages.answers = {MessageService::Yes};
        p.window->cmdVerwijder->click();
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text, QStringLiteral("Weet u zeker dat u de geselecteerde klanten wilt verwijderen?"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(Bedrijfsnaam, '') FROM Klant WHERE Zichtbaar = 0")),
                 QVariant(QStringLiteral("BCDE")));
        QCOMPARE(db.scalar(everyOther), before);
        // After the refill only the header, A and F are left.
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("F"));
    }
};

QTEST_MAIN(tst_frmKlant)
#include "tst_frmKlant.moc"
