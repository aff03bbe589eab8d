// Enter and Escape as a user presses them, through Qt's shortcut path, on
// the real windows inside the started main window: an open drop-down list
// takes them itself, a focused button of any kind takes Enter, the date
// dialog takes the day shown on Enter and Escape closes a preview. Each step
// reads the database file back: nothing is stored by these keys.
#include "catalogue/frmArtikel.h"
#include "catalogue/frmArtikelBewerken.h"
#include "catalogue/frmKlant.h"
#include "invoicing/frmFacturen.h"
#include "invoicing/frmFactuurBewerken.h"
#include "invoicing/frmInstellingen.h"
#include "invoicing/frmSelecteerDatum.h"
#include "platform/FlexGrid.h"
#include "platform/ReportPreview.h"
#include "shell/frmFactuur.h"
#include "support/EditorFixture.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"
#include "support/StartedMainWindow.h"
#include "support/TestDatabase.h"
#include "ui/ListSearch.h"
#include "ui/ListWindow.h"
#include "ui/clsFlexgrid.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using EditorFixture::flushDeletes;
using EditorFixture::focusIn;

namespace {

// Counts the rows of a table; the name is pasted into the SQL text, so only the fixed names
// written in this test are passed.
int count(const TestDatabase& db, const char* table)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt();
}

// Only visible ReportPreview top-level windows are returned, so a preview that is hidden but not
// yet deleted is not counted.
QList<ReportPreview*> openPreviews()
{
    QList<ReportPreview*> previews;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<ReportPreview*>(w); preview && preview->isVisible()) previews << preview;
    return previews;
}

// A combo box's list counts as open when its popup view exists and is visible.
bool listOpen(QComboBox* box)
{
    return box->view() && box->view()->isVisible();
}

} // namespace

// Every test row starts with a fresh TestDatabase, fake message and sound services, and a newly
// started main window; the window's file is read back as bytes before and after the keys to show
// nothing was stored.
class tst_WindowKeysEnterEscape : public QObject {
    Q_OBJECT

    // The settings window or the article editor, opened from the main window.
    static QPointer<ChildWindow> openWindow(frmFactuur& main, const QString& which)
    {
        // "settings" opens the settings window; any other value opens the article editor.
        if (which == QLatin1String("settings")) {
            main.abMenu_ToolClick(QStringLiteral("tlInstellingen"));
            return main.findChild<frmInstellingen*>();
        }
        main.abMenu_ToolClick(QStringLiteral("tlArtikelen"));
        // The article editor is reached through the article list's New button; nullptr comes back
        // when the list did not open.
        auto* list = main.findChild<frmArtikel*>();
        if (!list) return nullptr;
        list->cmdNieuw->click();
        return main.findChild<frmArtikelBewerken*>();
    }

    // The invoice editor for a new invoice, opened from the invoice list.
    static QPointer<frmFactuurBewerken> openNewInvoice(frmFactuur& main)
    {
        // The invoice list opens from the tlFacturerenArtikelen tool, and its New button opens the
        // editor for a new invoice.
        main.abMenu_ToolClick(QStringLiteral("tlFacturerenArtikelen"));
        auto* list = main.findChild<frmFacturen*>();
        if (!list) return nullptr;
        list->cmdNieuw->click();
        return main.findChild<frmFactuurBewerken*>();
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    // Runs after each row: closes any preview still open and deletes the main windows, so the next
    // row starts with none.
    void cleanup()
    {
        for (ReportPreview* preview : openPreviews()) preview->close();
        deleteMainWindows();
    }

    void keysInAnOpenList_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("key");
        // Four lists over two windows, each given an Esc row and an Enter row: eight rows in all.
        const struct {
            const char* window;
            const char* list;
        } lists[] = {{"settings", "cmbSjabloon"}, {"settings", "cboFont"}, {"settings", "cboPoint"},
            {"article", "cmbBTWTarief"}};
        for (const auto& l : lists) {
            QTest::addRow("%s %s Esc", l.window, l.list) << l.window << l.list << int(Qt::Key_Escape);
            QTest::addRow("%s %s Enter", l.window, l.list) << l.window << l.list << int(Qt::Key_Return);
        }
    }
    // Esc closes the open list and Enter takes the item and closes the list;
    // the window stays open with what was typed, and nothing is stored. With
    // the list closed, Esc is the window's again.
    void keysInAnOpenList()
    {
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(int, key);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        QPointer<frmFactuur> main = startedMainWindow<frmFactuur>();
        QVERIFY(main);
        QPointer<ChildWindow> w = openWindow(*main, window);
        QVERIFY(w);
        auto* box = w->findChild<QComboBox*>(list);
        QVERIFY(box);
        // The settings window shows one tab at a time; its first three tab buttons are clicked in
        // turn until the list's box is visible.
        if (auto* settings = qobject_cast<frmInstellingen*>(w.data()))
            for (int tab = 0; tab < 3 && !box->isVisible(); ++tab) settings->cmdInstellingen[tab]->click();
        QVERIFY(box->isVisible());
        // At least two items are needed so that Down followed by Enter moves from index 0 to index
        // 1.
        QVERIFY(box->count() > 1);
        auto* typed
            = w->findChild<QLineEdit*>(window == QLatin1String("settings") ? "txtBedrijfsnaam" : "txtOmschrijving");
        QVERIFY(typed);
        typed->setText(QStringLiteral("Half ingevuld"));
        // The database file's bytes are taken after the text is typed, and compared after each
        // key.
        const QByteArray stored = db.bytes();

        QVERIFY(focusIn(main, box));
        // Starting at index 0 lets the Enter row show a change to index 1, and the Esc row show
        // none.
        box->setCurrentIndex(0);
        // F4 opens the combo box's list.
        QTest::keyClick(box, Qt::Key_F4);
        QVERIFY(listOpen(box));
        // For Enter, Down first highlights item 1, so Enter takes an item other than the current
        // one.
        if (key != Qt::Key_Escape) QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key(key));
        // Lets pending deletions run before the checks, so a window that a key closed and deleted
        // shows as a null QPointer.
        flushDeletes();

        QVERIFY(w && w->isVisible() && !w->isUnloading());
        QVERIFY(!listOpen(box));
        // Esc leaves index 0; Enter takes the highlighted item 1.
        QCOMPARE(box->currentIndex(), key == Qt::Key_Escape ? 0 : 1);
        QCOMPARE(typed->text(), QStringLiteral("Half ingevuld"));
        QCOMPARE(db.bytes(), stored);
        QVERIFY(messages.calls.isEmpty());

        // The list closed: Esc cancels the window, still storing nothing.
        QCOMPARE(QApplication::focusWidget(), box);
        // With the list closed and the focus back on the box, Esc reaches the window itself.
        QTest::keyClick(box, Qt::Key_Escape);
        flushDeletes();
        // The window counts as closed when it is either deleted or hidden.
        QVERIFY(!w || !w->isVisible());
        QCOMPARE(db.bytes(), stored);
    }

    void enterOnAFocusedButton_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("button");
        // Tab counts are taken from the invoice number field: two tabs reach the customer button,
        // four the date button.
        QTest::newRow("customer button") << 2 << "cmdKlantZoeken";
        QTest::newRow("date button") << 4 << "cmdSelecteerDatum";
    }
    // Tab to a picture button of a new invoice and Enter: the button acts
    // (the customer picker or the date dialog opens); no invoice is stored
    // and the editor stays open.
    void enterOnAFocusedButton()
    {
        QFETCH(int, tabs);
        QFETCH(QString, button);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        // One visible customer is stored before the main window starts.
        db.exec("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Klant BV', 1)");
        QPointer<frmFactuur> main = startedMainWindow<frmFactuur>();
        QVERIFY(main);
        QPointer<frmFactuurBewerken> editor = openNewInvoice(*main);
        QVERIFY(editor);
        QVERIFY(focusIn(main, editor->txtNummer));
        const QByteArray stored = db.bytes();
        for (int i = 0; i < tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), button);

        // The zero timer is queued before Enter, so it fires inside the date dialog's own event
        // loop; it notes the dialog and rejects it, so the key press returns.
        bool dateDialog = false;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<frmSelecteerDatum*>(QApplication::activeModalWidget())) {
                dateDialog = true;
                dialog->reject();
            }
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        flushDeletes();

        QVERIFY(editor && editor->isVisible() && !editor->isUnloading());
        // The customer button opens frmKlant as a child of the main window; the date button opens
        // the modal dialog seen by the timer.
        if (button == QLatin1String("cmdKlantZoeken")) {
            auto* picker = main->findChild<frmKlant*>();
            QVERIFY(picker && picker->isVisible());
        } else {
            QVERIFY(dateDialog);
        }
        // Neither button stored an invoice, and the file is byte for byte as before.
        QCOMPARE(count(db, "Factuur"), 0);
        QCOMPARE(db.bytes(), stored);
        QVERIFY(messages.calls.isEmpty());
    }

    void enterOnAListPictureButton_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("button");
        // Every list has a cmdVerder button; the invoice list is also tried with cmdTerug.
        QTest::newRow("articles, next") << "tlArtikelen"
                                        << "cmdVerder";
        QTest::newRow("customers, next") << "tlKlanten"
                                         << "cmdVerder";
        QTest::newRow("invoices, next") << "tlFacturerenArtikelen"
                                        << "cmdVerder";
        QTest::newRow("invoices, previous") << "tlFacturerenArtikelen"
                                            << "cmdTerug";
    }
    // Enter on a list's focused picture button presses that button (a find),
    // not the list's default button: the list stays open.
    void enterOnAListPictureButton()
    {
        QFETCH(QString, tool);
        QFETCH(QString, button);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        // One customer, one invoice and one article, each with a name containing "Zoekbaar", give
        // every list one row for the search text.
        db.exec("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Zoekbaar BV', 1)");
        db.exec("INSERT INTO Factuur (Nummer, KlantId, Datum, Klantnaam, TotaalPrijs, TotaalPrijsExBTW, BTWId) "
                "VALUES ('F1', 1, '2026-12-11 00:00:00', 'Zoekbaar BV', 0, 0, 1)");
        db.exec("INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Prijs, BTWTarief, Zichtbaar, Voorraad) "
                "VALUES ('1', 'Zoekbaar', 'stuk', 10000, 1, 1, 5)");
        QPointer<frmFactuur> main = startedMainWindow<frmFactuur>();
        QVERIFY(main);
        main->abMenu_ToolClick(tool);
        QPointer<ListWindow> list = main->findChild<ListWindow*>();
        QVERIFY(list);
        auto* picture = list->findChild<QToolButton*>(button);
        QVERIFY(picture);
        // The search text is typed in lower case, while the stored names begin with a capital.
        list->search()->txtZoek()->setText(QStringLiteral("zoekbaar"));
        const QByteArray stored = db.bytes();
        QVERIFY(focusIn(main, picture));
        QTest::keyClick(picture, Qt::Key_Return);
        flushDeletes();
        QVERIFY(list && list->isVisible() && !list->isUnloading());
        // Next lands on row 1, the one match; no row is checked for the previous button.
        if (button == QLatin1String("cmdVerder")) QCOMPARE(list->search()->Services().HitRow(), 1);
        QCOMPARE(db.bytes(), stored);
        QVERIFY(messages.calls.isEmpty());
    }

    void pickersOfTheDateDialogTakeTheirKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("year"); // the year shown afterwards
        // The year 2031 is typed; Enter shows it, while Esc keeps 2026, the year of the date in
        // the editor.
        QTest::newRow("Enter in the year") << int(Qt::Key_Return) << 2031;
        QTest::newRow("Esc in the year") << int(Qt::Key_Escape) << 2026;
    }
    // Enter and Esc in the calendar's year box end the year's editing only
    // (Enter shows the year typed, Esc keeps the year); the dialog stays open
    // until Enter on the days takes the selected day.
    void pickersOfTheDateDialogTakeTheirKeys()
    {
        QFETCH(int, key);
        QFETCH(int, year);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        QPointer<frmFactuur> main = startedMainWindow<frmFactuur>();
        QVERIFY(main);
        QPointer<frmFactuurBewerken> editor = openNewInvoice(*main);
        QVERIFY(editor);
        // The date in the editor makes the calendar open on 15 June 2026.
        editor->txtDatum->setText(QStringLiteral("15-06-2026"));

        bool openAfterYear = false;
        int yearShown = 0;
        // Queued before the button click, so it runs inside the dialog's event loop once the
        // dialog is modal.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmSelecteerDatum*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // qt_calendar_yearbutton is QCalendarWidget's own year button; a click on it shows a
            // year editor that takes the focus.
            auto* yearButton = dialog->calCalender->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
            if (QTest::qWaitForWindowActive(dialog) && yearButton) {
                QTest::mouseClick(yearButton, Qt::LeftButton);
                QWidget* yearBox = QApplication::focusWidget();
                // The keys are sent only when the focus really moved from the button to the year
                // editor.
                if (yearBox && yearBox != yearButton) {
                    // Ctrl+A selects the year's text, so the typed 2031 replaces it rather than
                    // adding to it.
                    QTest::keyClick(yearBox, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(yearBox, QStringLiteral("2031"));
                    QTest::keyClick(yearBox, Qt::Key(key));
                    // Read right after the year's key: the dialog must still be open, and the year
                    // shown must be the one expected.
                    openAfterYear = dialog->isVisible();
                    yearShown = dialog->calCalender->yearShown();
                    // Enter on the day table takes the selected day and closes the dialog.
                    QTest::keyClick(dialog->calCalender->findChild<QAbstractItemView*>(), Qt::Key_Return);
                }
            }
            // Rejects the dialog if it is still open, so the button's click returns and the test
            // does not hang.
            if (dialog->isVisible()) dialog->reject();
        });
        editor->cmdSelecteerDatum->click();

        QVERIFY(openAfterYear);
        QCOMPARE(yearShown, year);
        // Changing the year shown does not move the selected day, so 15 June 2026 comes back.
        QCOMPARE(editor->txtDatum->text(), QStringLiteral("15-06-2026")); // the selected day
        QVERIFY(messages.calls.isEmpty());
    }

    void enterInTheDateDialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("move");
        QTest::addColumn<QString>("date");
        // From 31-12-2026: no move keeps that day, Right gives the next day, 01-01-2027, and Up
        // goes back a week to 24-12-2026.
        QTest::newRow("Enter on the day shown") << int(Qt::Key_Return) << 0 << "31-12-2026";
        QTest::newRow("keypad Enter on the day shown") << int(Qt::Key_Enter) << 0 << "31-12-2026";
        QTest::newRow("Enter after moving a day") << int(Qt::Key_Return) << int(Qt::Key_Right) << "01-01-2027";
        QTest::newRow("Enter after moving a week") << int(Qt::Key_Return) << int(Qt::Key_Up) << "24-12-2026";
    }
    // Enter with the focus on the calendar takes the day shown, as "OK".
    void enterInTheDateDialog()
    {
        QFETCH(int, key);
        QFETCH(int, move);
        QFETCH(QString, date);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        QPointer<frmFactuur> main = startedMainWindow<frmFactuur>();
        QVERIFY(main);
        QPointer<frmFactuurBewerken> editor = openNewInvoice(*main);
        QVERIFY(editor);
        editor->txtDatum->setText(QStringLiteral("31-12-2026"));
        const QByteArray stored = db.bytes();

        bool calendarFocused = false;
        bool closedByKey = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmSelecteerDatum*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (QTest::qWaitForWindowActive(dialog)) {
                QWidget* focus = QApplication::focusWidget();
                // Counts when the focus is on the calendar or on one of its children, such as its
                // day table.
                calendarFocused = focus && (focus == dialog->calCalender || dialog->calCalender->isAncestorOf(focus));
                if (move) QTest::keyClick(focus, Qt::Key(move));
                // The key goes to whatever holds the focus after the move.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            }
            // Read before any reject below, so only a close made by the key counts.
            closedByKey = !dialog->isVisible();
            if (dialog->isVisible()) dialog->reject();
        });
        editor->cmdSelecteerDatum->click();

        QVERIFY(calendarFocused);
        QVERIFY(closedByKey);
        QCOMPARE(editor->txtDatum->text(), date);
        QVERIFY(editor->isVisible() && !editor->isUnloading());
        QCOMPARE(db.bytes(), stored);
    }

    void escapeClosesAPreview_data()
    {
        QTest::addColumn<QString>("preview");
        QTest::newRow("invoice") << "invoice";
        QTest::newRow("article overview") << "overview";
    }
    // Esc closes a preview; with its zoom list open, Esc closes the list only.
    void escapeClosesAPreview()
    {
        QFETCH(QString, preview);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        db.exec("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Klant BV', 1)");
        db.exec("INSERT INTO Factuur (Nummer, KlantId, Datum, Klantnaam, TotaalPrijs, TotaalPrijsExBTW, BTWId) "
                "VALUES ('F1', 1, '2026-12-11 00:00:00', 'Klant BV', 0, 0, 1)");
        db.exec("INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Prijs, BTWTarief, Zichtbaar, Voorraad) "
                "VALUES ('1', 'Schroef', 'stuk', 10000, 1, 1, 5)");
        QPointer<frmFactuur> main = startedMainWindow<frmFactuur>();
        QVERIFY(main);
        if (preview == QLatin1String("invoice")) {
            main->abMenu_ToolClick(QStringLiteral("tlFacturerenArtikelen"));
            auto* list = main->findChild<frmFacturen*>();
            QVERIFY(list);
            // Selects row 1, where the one invoice stored above is expected.
            list->fgrFacturen()->setRow(1);
            list->cmdToon->click();
        } else {
            main->abMenu_ToolClick(QStringLiteral("tlInstellingen"));
            auto* settings = main->findChild<frmInstellingen*>();
            QVERIFY(settings);
            // The article overview is opened from the settings window.
            settings->cmdArtOverzicht->click();
        }
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(openPreviews().size(), 1);
        // Held in a QPointer, so its deletion after the last Esc shows as null.
        QPointer<ReportPreview> shown = openPreviews().first();
        auto* zoom = shown->findChild<QComboBox*>(QStringLiteral("cboZoom"));
        QVERIFY(zoom);
        QVERIFY(focusIn(shown, zoom));
        QTest::keyClick(zoom, Qt::Key_F4);
        QVERIFY(listOpen(zoom));
        // While the zoom list is open, Esc goes to the list's view, not to the preview.
        QTest::keyClick(zoom->view(), Qt::Key_Escape);
        flushDeletes();
        QVERIFY(shown && shown->isVisible());
        QVERIFY(!listOpen(zoom));

        // With the list closed, Esc at the focused widget closes and deletes the preview, while
        // the main window stays visible.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        flushDeletes();
        QVERIFY(!shown);
        QVERIFY(main->isVisible());
    }
};

QTEST_MAIN(tst_WindowKeysEnterEscape)
#include "tst_WindowKeysEnterEscape.moc"
