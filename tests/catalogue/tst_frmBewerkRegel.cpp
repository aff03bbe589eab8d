// The invoice-line dialog through clsControllerArtikel::BewerkGeselecteerdArtikel:
// the stock change (through the editor's stock ledger) and the notification on
// confirmation, nothing on cancel, the refusals, and a failing stock write
// leaving the line as it was.
#include "catalogue/clsControllerArtikel.h"
#include "catalogue/frmBewerkRegel.h"
#include "data/InvoiceStockLedger.h"
#include "data/clsObjArtikelPerFactuur.h"
#include "platform/Regional.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"
#include "support/ListFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace ListFixture;

class tst_frmBewerkRegel : public QObject {
    Q_OBJECT

    struct Run {
        // Counts emissions of BewerkArtikel; exactly one is expected after OK and none after a
        // cancel, a refusal or a failed stock write.
        int notifications = 0;
        // Starts at -1 so a test can tell "no signal" from a signalled quantity of 0.
        double aantalInSignal = -1;
        QString aantalBox, kortingBox; // as the dialog showed them
        // Set by the signal handler when the emitted line is the caller's own object, compared by
        // address.
        bool sameLine = false;
        // Maps an ArtikelID to the stock change the ledger recorded. Keys with no entry read as 0
        // through QHash::value.
        QHash<qint32, qint64> stockChanges; // as the ledger recorded them
    };

    // Edits the line through the dialog; act drives the open dialog.
    static Run edit(clsObjArtikelPerFactuur& line, const std::function<void(frmBewerkRegel&)>& act)
    {
        // Every member of run is filled either by the signal handler or by the timer, while
        // BewerkGeselecteerdArtikel is still running.
        Run run;
        clsControllerArtikel controller;
        // DirectConnection runs the handler inside the emit, so run is already filled when
        // BewerkGeselecteerdArtikel returns.
        QObject::connect(&controller, &clsControllerArtikel::BewerkArtikel, &controller,
                         [&](clsObjArtikelPerFactuur& edited) {
                             ++run.notifications;
                             run.sameLine = &edited == &line;
                             run.aantalInSignal = edited.Aantal();
                         }, Qt::DirectConnection);
        // The zero-delay timer only fires once an event loop runs, which here is the loop the
        // dialog's modal run starts. That is how act reaches the open dialog even though
        // BewerkGeselecteerdArtikel blocks.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmBewerkRegel*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // Records the boxes before act can change them, so tests see how the dialog shows the
            // line's current values.
            run.aantalBox = dialog->txtAantal->text();
            run.kortingBox = dialog->txtKorting->text();
            act(*dialog);
            // Whatever act left open is cancelled, so the test never hangs.
            if (dialog->isVisible()) dialog->reject();
        });
        // The ledger is handed to the controller, and its changes are read only after the dialog
        // has closed.
        InvoiceStockLedger ledger;
        controller.BewerkGeselecteerdArtikel(line, ledger);
        run.stockChanges = ledger.changes();
        return run;
    }

    static clsObjArtikelPerFactuur lineFor(qint32 artikelID, double aantal, double korting)
    {
        clsObjArtikelPerFactuur line;
        line.setArtikelID(artikelID);
        line.setAantal(aantal);
        line.setKorting(korting);
        return line;
    }

    static int stock(const TestDatabase& db, qint32 id)
    {
        // Reads the stored Voorraad straight from the database, so the check does not depend on
        // any cached article object.
        return db.scalar(QStringLiteral("SELECT Voorraad FROM Artikel WHERE ArtikelID = ?"), {id}).toInt();
    }

private slots:
    // Sets the Dutch locale, so the dialog shows and reads numbers with a decimal comma, as in the
    // "7,5" and "2,5" rows below.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void confirm_data()
    {
        QTest::addColumn<bool>("geenVoorraad");
        QTest::addColumn<double>("oldAantal");
        QTest::addColumn<QString>("newAantal");
        QTest::addColumn<QString>("newKorting");
        // The new stock is 10 + round(old) - round(new). For "5 to 3" that is 10 + 5 - 3 = 12. For
        // "2,5 to 3,5" it is 10 + 2 - 4 = 8.
        QTest::addColumn<int>("expectedStock"); // stored stock 10
        QTest::addColumn<double>("expectedAantal");
        QTest::addColumn<double>("expectedKorting");

        QTest::newRow("3 to 5 lowers by 2") << false << 3.0 << "5" << "0" << 8 << 5.0 << 0.0;
        QTest::newRow("5 to 3 raises by 2") << false << 5.0 << "3" << "10" << 12 << 3.0 << 10.0;
        QTest::newRow("unchanged") << false << 3.0 << "3" << "0" << 10 << 3.0 << 0.0;
        // A line's effect on the stock is its quantity rounded half to even.
        QTest::newRow("2,5 counts as 2") << false << 2.5 << "1" << "0" << 11 << 1.0 << 0.0;
        QTest::newRow("3 to 2,5 gives 1 back") << false << 3.0 << "2,5"
                                               << "0" << 11 << 2.5 << 0.0;
        QTest::newRow("2,5 to 3,5 takes 2") << false << 2.5 << "3,5"
                                            << "0" << 8 << 3.5 << 0.0;
        QTest::newRow("5 to 2,5 gives 3 back") << false << 5.0 << "2,5"
                                               << "0" << 13 << 2.5 << 0.0;
        // 10 + 3 - 0 = 13: a quantity of 0 is accepted and returns the whole old quantity to
        // stock.
        QTest::newRow("quantity 0 allowed") << false << 3.0 << "0" << "0" << 13 << 0.0 << 0.0;
        // Both boxes are emptied. They read as 0, so the quantity and the discount both become 0
        // and the stock is 10 + 3 = 13.
        QTest::newRow("emptied quantity counts 0") << false << 3.0 << "" << "" << 13 << 0.0 << 0.0;
        QTest::newRow("discount 100") << false << 1.0 << "1" << "100" << 10 << 1.0 << 100.0;
        // With geenVoorraad set, the stock stays at 10 even though the quantity rises from 3 to 5.
        // The line and the discount still change.
        QTest::newRow("keeps no stock") << true << 3.0 << "5" << "12,5" << 10 << 5.0 << 12.5;
        // A pasted point is a decimal separator: 3 to 1.5 raises by 1 (1.5 halves to even).
        QTest::newRow("pasted 1.5") << false << 3.0 << "1.5"
                                    << "2.5" << 11 << 1.5 << 2.5;
    }
    void confirm()
    {
        QFETCH(bool, geenVoorraad);
        QFETCH(double, oldAantal);
        QFETCH(QString, newAantal);
        QFETCH(QString, newKorting);
        QFETCH(int, expectedStock);
        QFETCH(double, expectedAantal);
        QFETCH(double, expectedKorting);

        TestDatabase db;
        FakeMessageService messages;
        const qint32 id = addArtikel(db, QStringLiteral("A"), QStringLiteral("Appel"), 1, 10000, true, 10, geenVoorraad);
        // The discount 7.5 is set so that the box's initial text can be checked as "7,5".
        clsObjArtikelPerFactuur line = lineFor(id, oldAantal, 7.5);
        const Run run = edit(line, [&](frmBewerkRegel& dialog) {
            dialog.txtAantal->setText(newAantal);
            dialog.txtKorting->setText(newKorting);
            dialog.cmdOK->click();
        });
        // The quantity box must show the old quantity as Regional::numberText formats it.
        QCOMPARE(run.aantalBox, Regional::numberText(oldAantal));
        QCOMPARE(run.kortingBox, QStringLiteral("7,5"));
        QCOMPARE(stock(db, id), expectedStock);
        // Missing keys read as 0, so "unchanged" and "keeps no stock" pass whether or not the
        // ledger holds an entry.
        QCOMPARE(run.stockChanges.value(id), expectedStock - 10);
        QCOMPARE(run.notifications, 1);
        QVERIFY(run.sameLine);
        QCOMPARE(run.aantalInSignal, expectedAantal);
        // The caller's line itself is updated. aantalInSignal checks that the update already
        // happened before the signal was emitted.
        QCOMPARE(line.Aantal(), expectedAantal);
        QCOMPARE(line.Korting(), expectedKorting);
        QVERIFY(messages.calls.isEmpty());
    }

    // Cancel, Esc and the close box change nothing; refused values keep the
    // dialog open until it is cancelled.
    void nothingChanges_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // Empty message and title mean no message box may appear.
        QTest::newRow("Annuleren") << "cancel" << "" << "";
        QTest::newRow("Esc") << "esc" << "" << "";
        QTest::newRow("close box") << "close" << "" << "";
        QTest::newRow("discount 100,5") << "korting:100,5"
                                        << "Geeft u a.u.b. een geldig kortingspercentage op voor het artikel."
                                        << "Artikel selecteren";
        // A comma alone is not a number. Enter must refuse it with the box's own title, "Aantal".
        QTest::newRow("lone comma with Enter") << "aantal:," << "Ongeldige waarde ingevoerd" << "Aantal";
        QTest::newRow("pasted text") << "korting:abc" << "Ongeldige waarde ingevoerd" << "Korting";
        // "1.23,5" mixes a point and a comma in an order that cannot be read, so it is refused.
        QTest::newRow("pasted misplaced group") << "aantal:1.23,5"
                                                << "Ongeldige waarde ingevoerd"
                                                << "Aantal";
        QTest::newRow("pasted two points") << "korting:1.2.5" << "Ongeldige waarde ingevoerd" << "Korting";
    }
    void nothingChanges()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        QFETCH(QString, title);

        TestDatabase db;
        FakeMessageService messages;
        const qint32 id = addArtikel(db, QStringLiteral("A"), QStringLiteral("Appel"));
        clsObjArtikelPerFactuur line = lineFor(id, 3, 0);
        bool stillOpen = false;
        bool geannuleerd = false;
        const Run run = edit(line, [&](frmBewerkRegel& dialog) {
            // The quantity is first edited to 7, so each way of closing must also discard a value
            // that was typed but never confirmed.
            dialog.txtAantal->setText(QStringLiteral("7"));
            if (how == QLatin1String("cancel")) dialog.cmdCancel->click();
            else if (how == QLatin1String("esc")) QTest::keyClick(dialog.txtAantal, Qt::Key_Escape);
            else if (how == QLatin1String("close")) dialog.close();
            else {
                // The prefix before ':' picks the box and the rest is its text. For example,
                // "korting:100,5" puts "100,5" in the discount box.
                QLineEdit* box = how.startsWith(QLatin1String("korting")) ? dialog.txtKorting : dialog.txtAantal;
                box->setText(how.section(u':', 1));
                QTest::keyClick(box, Qt::Key_Return);
                // Visibility is read right after Enter. The edit helper rejects the dialog
                // afterwards, so this is the only moment that shows a refusal kept it open.
                stillOpen = dialog.isVisible();
                // After a refusal the focus goes back to the offending box.
                QCOMPARE(dialog.focusWidget(), box);
            }
            geannuleerd = dialog.Geannuleerd();
        });
        // Either the dialog reports it was cancelled, or a refusal kept it open. Both must leave
        // the stock, the signal count and the line untouched.
        QVERIFY(geannuleerd || stillOpen);
        QCOMPARE(stock(db, id), 10);
        QCOMPARE(run.notifications, 0);
        QCOMPARE(line.Aantal(), 3.0);
        if (message.isEmpty()) {
            QVERIFY(messages.calls.isEmpty());
        } else {
            // A message is only expected on the refusal rows, which keep the dialog open.
            QVERIFY(stillOpen);
            QCOMPARE(messages.calls.size(), 1);
            QCOMPARE(messages.calls.first().text, message);
            QCOMPARE(messages.calls.first().title, title);
        }
    }

    void failingStockWriteLeavesTheLine()
    {
        TestDatabase db;
        FakeMessageService messages;
        const qint32 id = addArtikel(db, QStringLiteral("A"), QStringLiteral("Appel"));
        // The trigger aborts every UPDATE on Artikel, so the stock write fails after OK has been
        // clicked.
        db.exec(QStringLiteral("CREATE TRIGGER blocked BEFORE UPDATE ON Artikel BEGIN SELECT RAISE(ABORT, 'vergrendeld'); END"));
        clsObjArtikelPerFactuur line = lineFor(id, 3, 5);
        const Run run = edit(line, [](frmBewerkRegel& dialog) {
            dialog.txtAantal->setText(QStringLiteral("4"));
            dialog.txtKorting->setText(QStringLiteral("0"));
            dialog.cmdOK->click();
        });
        // The failed write must leave the line at quantity 3 and discount 5 and must not emit
        // BewerkArtikel.
        QCOMPARE(run.notifications, 0);
        QCOMPARE(line.Aantal(), 3.0);
        QCOMPARE(line.Korting(), 5.0);
        QCOMPARE(stock(db, id), 10);
        // Nothing is recorded in the ledger when the write fails.
        QVERIFY(run.stockChanges.isEmpty());
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(messages.calls.first().text.startsWith(QStringLiteral("Er is een fout opgetreden")));
        QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
    }

    // The discount box has the focus first; an emptied box shows "0" once left.
    void emptiedBoxBecomesZeroWhenLeft()
    {
        TestDatabase db;
        FakeMessageService messages;
        // Records the refusal beep that the "x" keystroke should produce.
        FakeSoundService sound;
        const qint32 id = addArtikel(db, QStringLiteral("A"), QStringLiteral("Appel"));
        clsObjArtikelPerFactuur line = lineFor(id, 3, 5);
        QString aantalAfterLeaving;
        // The name only: the dialog and its boxes are gone after edit().
        QString firstFocus;
        edit(line, [&](frmBewerkRegel& dialog) {
            // The window must be active before focusWidget reports real keyboard focus.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            // Only the object name is kept, since the dialog is deleted once edit returns.
            if (QWidget* focused = dialog.focusWidget()) firstFocus = focused->objectName();
            dialog.txtAantal->setFocus();
            dialog.txtAantal->clear();
            // "x" is the only character typed. It is refused with the one beep checked below,
            // which leaves the box empty when Tab leaves it.
            QTest::keyClicks(dialog.txtAantal, QStringLiteral("x"));
            QTest::keyClick(dialog.txtAantal, Qt::Key_Tab);
            aantalAfterLeaving = dialog.txtAantal->text();
        });
        QCOMPARE(firstFocus, QStringLiteral("txtKorting"));
        QCOMPARE(aantalAfterLeaving, QStringLiteral("0"));
        QCOMPARE(sound.clicks, 1);
        QVERIFY(messages.calls.isEmpty());
    }
};

QTEST_MAIN(tst_frmBewerkRegel)
#include "tst_frmBewerkRegel.moc"
