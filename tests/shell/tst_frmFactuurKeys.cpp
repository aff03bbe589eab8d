// The keys of the main window with its child windows, pressed as a user
// does: the access keys of the menu bar against those of the active child
// window, ending the program with unsaved work, Esc in an invoice after the
// article picker refused a quantity, and the window that gets the focus back
// when an editor or picker closes.
#include "catalogue/frmArtikel.h"
#include "catalogue/frmArtikelBewerken.h"
#include "catalogue/frmKlant.h"
#include "catalogue/frmKlantBewerken.h"
#include "invoicing/frmFacturen.h"
#include "invoicing/frmFactuurBewerken.h"
#include "invoicing/frmInstellingen.h"
#include "shell/clsControllerFactuur.h"
#include "shell/frmFactuur.h"
#include "support/EditorFixture.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"
#include "support/InvoiceEditorFixture.h"
#include "support/StartedMainWindow.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

using namespace InvoiceEditorFixture;

namespace {

// The exact text the close question must carry; it is compared with the first recorded message
// call.
const QString kQuestion = QStringLiteral("Er zijn nog vensters met gegevens die niet zijn opgeslagen. "
                                         "Wilt u het programma toch afsluiten?");

// The main window started, shown and active, with the tool's window open
// (none for an empty tool).
QPointer<frmFactuur> startWith(const QString& tool)
{
    // startedMainWindow may give null; every failure below also returns null, so a single
    // QVERIFY(main) in the caller catches all of them.
    QPointer<frmFactuur> main = startedMainWindow<frmFactuur>();
    if (!main) return nullptr;
    // The window must be active before any key is pressed, because press sends keys to the focus
    // widget or the active window.
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main)) return nullptr;
    // An empty tool opens no child window; a tool click also adds one click sound, which
    // altFOpensFactureren counts.
    if (!tool.isEmpty()) main->abMenu_ToolClick(tool);
    return main;
}

// Gives the first visible child of type Window, or nullptr; hidden sub-windows are skipped, such
// as ones closed but not yet deleted.
template <class Window> Window* child(const frmFactuur* main)
{
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
        if (auto* window = qobject_cast<Window*>(sub->widget()); window && window->isVisible()) return window;
    return nullptr;
}

// The key pressed where the keyboard sends it.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier)
{
    // An open menu takes the keys.
    QWidget* target = QApplication::activePopupWidget();
    // Fallback order is popup, then focus widget, then active window; after Alt+F has opened a
    // menu, the next press goes to that menu.
    if (!target) target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    // With the default modifier, press(Qt::Key_F) is Alt+F; the tests pass Qt::NoModifier for a
    // bare Enter or Esc.
    QTest::keyClick(target, key, modifiers);
}

// Only visible windows are listed, and the names are sorted so the comparison does not depend on
// MDI order, e.g. {"frmArtikel", "frmArtikelBewerken"}.
QStringList childNames(const frmFactuur* main)
{
    QStringList names;
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
        if (sub->isVisible()) names << sub->widget()->objectName();
    names.sort();
    return names;
}

// The one child window the action opens, or nullptr.
template <class Window, class Action> Window* opened(const frmFactuur* main, Action action)
{
    // A snapshot taken before the action, so only sub-windows that are new afterwards are
    // considered.
    const QList<QMdiSubWindow*> before = main->mdiArea()->subWindowList();
    action();
    Window* found = nullptr;
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
        if (!before.contains(sub) && sub->isVisible())
            if (auto* window = qobject_cast<Window*>(sub->widget())) found = window;
    // Gives the last new visible sub-window of the asked type, or nullptr if the action opened
    // none, or none of that type.
    return found;
}

QString activeName(const frmFactuur* main)
{
    // An empty string means no sub-window is active.
    QMdiSubWindow* active = main->mdiArea()->activeSubWindow();
    return active ? active->widget()->objectName() : QString();
}

// A loop, because closing a submenu can leave its parent menu as the active popup.
void closePopups()
{
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

} // namespace

class tst_frmFactuurKeys : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Open menus are closed before the main windows go, so no popup is left over for the next
        // test.
        closePopups();
        deleteMainWindows();
    }

    // Alt+F belongs to "A&fsluiten" and "&Factureren": it opens the menu of
    // "Factureren" and the program keeps running, also with an invoice open.
    void altFOpensFactureren_data()
    {
        QTest::addColumn<QString>("tool");
        // An empty tool means the main window has no child window open.
        QTest::newRow("no window") << QString();
        QTest::newRow("invoice list") << QStringLiteral("tlFacturerenArtikelen");
        QTest::newRow("article list") << QStringLiteral("tlArtikelen");
    }
    void altFOpensFactureren()
    {
        QFETCH(QString, tool);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        QPointer<frmFactuur> main = startWith(tool);
        QVERIFY(main);
        // Three rounds: each time the menu is closed again, the next Alt+F must still open the
        // Factureren band and must never end the program.
        for (int time = 0; time < 3; ++time) {
            press(Qt::Key_F);
            QVERIFY(main && main->isVisible());
            auto* band = main->findChild<QMenu*>(QStringLiteral("bndFactureren"));
            QCOMPARE(QApplication::activePopupWidget(), band);
            // The menu bar's active action is tlFacturen, the action that owns that band.
            QCOMPARE(main->menuBar()->activeAction(), main->tool(QStringLiteral("tlFacturen")));
            closePopups();
        }
        QVERIFY(messages.calls.isEmpty());
        // Opening a menu with Alt+F makes no click sound; the only click is the tool click from
        // startWith, so 0 without a tool and 1 with one.
        QCOMPARE(sound.clicks, tool.isEmpty() ? 0 : 1);
    }

    // With an invoice being edited, Alt+F twice and Enter on the open menu
    // runs its first item "&Factureren" (the invoice list comes to the
    // front), never "Afsluiten".
    void altFWithAnInvoiceOpenKeepsTheInvoice()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        QPointer<frmFactuur> main = startWith(QStringLiteral("tlFacturerenArtikelen"));
        QVERIFY(main);
        // cmdNieuw in the invoice list opens the invoice editor as a new child window.
        child<frmFacturen>(main)->cmdNieuw->click();
        QPointer<frmFactuurBewerken> editor = child<frmFactuurBewerken>(main);
        QVERIFY(editor);
        press(Qt::Key_F);
        // The second press goes to the open menu itself, because press targets the active popup
        // first; the menu must still be open afterwards.
        press(Qt::Key_F);
        QVERIFY(QApplication::activePopupWidget());
        press(Qt::Key_Return, Qt::NoModifier);
        EditorFixture::flushDeletes();
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(activeName(main), QStringLiteral("frmFacturen"));
        // One click from startWith's tool click, one from the menu item that Enter ran.
        QCOMPARE(sound.clicks, 2);
        QVERIFY(main && main->isVisible());
        QVERIFY(editor && editor->isVisible());
        QVERIFY2(messages.calls.isEmpty(), qPrintable(messages.calls.value(0).text));
        // Nothing was saved: no invoice row exists.
        QCOMPARE(invoiceCount(db), 0);
    }

    // Alt+N in a window with "&Nieuw" presses it; the menu's "I&nstellingen"
    // stays closed. A letter the window does not have still reaches the menu.
    void childAccessKeysComeFirst_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("editor");
        // afterAltN is the sorted list of visible child names expected after Alt+N.
        QTest::addColumn<QStringList>("afterAltN");
        QTest::newRow("article list") << QStringLiteral("tlArtikelen") << false
                                      << QStringList {"frmArtikel", "frmArtikelBewerken"};
        QTest::newRow("customer list") << QStringLiteral("tlKlanten") << false
                                       << QStringList {"frmKlant", "frmKlantBewerken"};
        QTest::newRow("invoice list") << QStringLiteral("tlFacturerenArtikelen") << false
                                      << QStringList {"frmFacturen", "frmFactuurBewerken"};
        // "&Nieuw artikel" opens the article picker.
        QTest::newRow("invoice editor") << QStringLiteral("tlFacturerenArtikelen") << true
                                        << QStringList {"frmArtikel", "frmFacturen", "frmFactuurBewerken"};
    }
    void childAccessKeysComeFirst()
    {
        QFETCH(QString, tool);
        QFETCH(bool, editor);
        QFETCH(QStringList, afterAltN);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        QPointer<frmFactuur> main = startWith(tool);
        QVERIFY(main);
        // In the editor row a new invoice is opened first, so the editor is the active child when
        // Alt+N arrives.
        if (editor) child<frmFacturen>(main)->cmdNieuw->click();
        // A child window must be active for its access keys to take part.
        QVERIFY(!activeName(main).isEmpty());

        press(Qt::Key_N);
        QVERIFY2(messages.calls.isEmpty(), qPrintable(messages.calls.value(0).text));
        QCOMPARE(childNames(main), afterAltN);
        // No settings controller means the menu's "I&nstellingen" did not run.
        QVERIFY(!main->controller()->settingsController());
        QVERIFY(!QApplication::activePopupWidget());

        // No window has "&K": the menu's "&Klanten" opens the customer list.
        QVERIFY(!main->controller()->customerController() || tool == QLatin1String("tlKlanten"));
        press(Qt::Key_K);
        QVERIFY(main->controller()->customerController());
        QVERIFY(messages.calls.isEmpty());
    }

    // Every child window against the letters of the menu bar: where the
    // window has no control with the letter, the menu acts.
    void menuLettersWhereTheWindowHasNone_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        // Each pair is a tool that opens a child window and the name used in the row label.
        const QList<std::pair<const char*, const char*>> windows {{"tlArtikelen", "articles"},
            {"tlKlanten", "customers"}, {"tlFacturerenArtikelen", "invoices"}, {"tlInstellingen", "settings"},
            {"tImportOnderM", "import"}};
        for (const auto& [tool, name] : windows) {
            // Three letters for each of the five windows make 15 rows: O opens bndOverig, H
            // bndHelp and F bndFactureren.
            QTest::addRow("%s Alt+O", name)
                << QString::fromLatin1(tool) << int(Qt::Key_O) << QStringLiteral("bndOverig");
            QTest::addRow("%s Alt+H", name) << QString::fromLatin1(tool) << int(Qt::Key_H) << QStringLiteral("bndHelp");
            QTest::addRow("%s Alt+F", name)
                << QString::fromLatin1(tool) << int(Qt::Key_F) << QStringLiteral("bndFactureren");
        }
    }
    void menuLettersWhereTheWindowHasNone()
    {
        QFETCH(QString, tool);
        QFETCH(int, key);
        QFETCH(QString, opens);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        QPointer<frmFactuur> main = startWith(tool);
        QVERIFY(main);
        // A child must be active, otherwise the test would only show the menu bar acting with no
        // window present.
        QVERIFY(!activeName(main).isEmpty());
        press(Qt::Key(key));
        QVERIFY(QApplication::activePopupWidget());
        // The popup is matched by object name with the band the letter belongs to.
        QCOMPARE(QApplication::activePopupWidget()->objectName(), opens);
        closePopups();
        QVERIFY(main && main->isVisible());
        QVERIFY(messages.calls.isEmpty());
    }

    // "A&rtikelen/Uren" and "I&nstellingen" from a window without those letters.
    void menuToolsWhereTheWindowHasNone_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opened");
        // The settings window has no R, so Alt+R runs "A&rtikelen/Uren" and the article list
        // opens.
        QTest::newRow("settings Alt+R") << QStringLiteral("tlInstellingen") << int(Qt::Key_R)
                                        << QStringLiteral("frmArtikel");
        QTest::newRow("settings Alt+K") << QStringLiteral("tlInstellingen") << int(Qt::Key_K)
                                        << QStringLiteral("frmKlant");
        // The import window has no N, so Alt+N runs "I&nstellingen".
        QTest::newRow("import Alt+N") << QStringLiteral("tImportOnderM") << int(Qt::Key_N)
                                      << QStringLiteral("frmInstellingen");
        QTest::newRow("invoices Alt+R") << QStringLiteral("tlFacturerenArtikelen") << int(Qt::Key_R)
                                        << QStringLiteral("frmArtikel");
    }
    void menuToolsWhereTheWindowHasNone()
    {
        QFETCH(QString, tool);
        QFETCH(int, key);
        QFETCH(QString, opened);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        QPointer<frmFactuur> main = startWith(tool);
        QVERIFY(main);
        // The names are taken before the press so the check below can demand exactly one new
        // window.
        const QStringList before = childNames(main);
        press(Qt::Key(key));
        QVERIFY(childNames(main).contains(opened));
        QCOMPARE(childNames(main).size(), before.size() + 1);
        QVERIFY(messages.calls.isEmpty());
    }

    // Ending the program with an editor or the settings holding something
    // unsaved asks once; "Nee" leaves everything open, "Ja" ends it (the
    // invoice editor gives its stock back). An editor or settings window
    // open but unchanged (or changed back) asks nothing, nor do the lists.
    void endingWithWorkOpenAsks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("asks");
        // change "nothing" leaves the window untouched, "opened" edits an existing invoice, "line"
        // adds 3 of an article, "customer" picks a customer, "typed back" types and erases one
        // letter, "switch" flips a checkbox; "lists" opens no editor at all.
        const struct {
            const char* window;
            const char* change;
            bool asks;
        } rows[] = {
            {"frmFactuurBewerken", "nothing", false},
            {"frmFactuurBewerken", "opened", false},
            {"frmFactuurBewerken", "line", true},
            {"frmFactuurBewerken", "customer", true},
            {"frmArtikelBewerken", "nothing", false},
            {"frmArtikelBewerken", "typed", true},
            {"frmArtikelBewerken", "typed back", false},
            {"frmKlantBewerken", "nothing", false},
            {"frmKlantBewerken", "typed", true},
            {"frmInstellingen", "nothing", false},
            {"frmInstellingen", "typed", true},
            {"frmInstellingen", "switch", true},
            {"lists", "nothing", false},
        };
        // Each of the 13 rows runs with both ways of ending, the Afsluiten tool and the main
        // window's close box, which makes 26 rows.
        for (const char* how : {"Afsluiten", "close box"})
            for (const auto& r : rows)
                QTest::addRow("%s %s, %s", r.window, r.change, how) << QString::fromLatin1(r.window)
                    << QString::fromLatin1(r.change) << QString::fromLatin1(how) << r.asks;
    }
    void endingWithWorkOpenAsks()
    {
        QFETCH(QString, window);
        QFETCH(QString, change);
        QFETCH(QString, how);
        QFETCH(bool, asks);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        // The last argument is the stock: 11 here, which drops to 8 once a line takes 3.
        const qint32 artikel = addArticle(db, "1", "A", 100000, 11);
        const qint32 klant = addCustomer(db, QStringLiteral("Bakkerij"));
        // One saved invoice already exists, so a count of 1 at the end means ending saved no new
        // one.
        const qint32 factuur = addInvoice(db, QStringLiteral("7"));
        QPointer<frmFactuur> main = startWith(QString());
        QVERIFY(main);
        // All three lists are opened first, so the rows also check that open lists alone never
        // cause the question.
        for (const char* tool : {"tlArtikelen", "tlKlanten", "tlFacturerenArtikelen"})
            main->abMenu_ToolClick(QString::fromLatin1(tool));
        // Typed into the box of the active window, as the user does.
        auto type = [](QWidget* box, const QString& text, bool back = false) {
            // Focus is set and checked so the keys arrive as a user's typing would, in the active
            // window.
            box->setFocus();
            QCOMPARE(QApplication::focusWidget(), box);
            QTest::keyClicks(box, text);
            // Backspace removes the typed letter; the "typed back" row then expects no question,
            // so the unsaved state must follow the current text and not the mere keystrokes.
            if (back) QTest::keyClick(box, Qt::Key_Backspace);
        };
        if (window == QLatin1String("frmFactuurBewerken")) {
            frmFacturen* list = child<frmFacturen>(main);
            if (change == QLatin1String("opened")) {
                // The existing invoice is selected in the list's grid and opened for editing with
                // cmdBewerk.
                QVERIFY(selectKey(*list->fgrFacturen(), factuur));
                list->cmdBewerk->click();
            } else {
                list->cmdNieuw->click();
            }
            frmFactuurBewerken* editor = child<frmFactuurBewerken>(main);
            QVERIFY(editor);
            if (change == QLatin1String("line")) {
                // Adding the line takes the stock at once, before anything is saved: 11 - 3 = 8.
                QVERIFY(pickArticle(opened<frmArtikel>(main, [&] { editor->cmdNieuw->click(); }), artikel, "3"));
                QCOMPARE(stock(db, artikel), 8);
            } else if (change == QLatin1String("customer")) {
                QVERIFY(pickCustomer(opened<frmKlant>(main, [&] { editor->cmdKlantZoeken->click(); }), klant));
            }
        } else if (window == QLatin1String("frmArtikelBewerken")) {
            child<frmArtikel>(main)->cmdNieuw->click();
            auto* editor = child<frmArtikelBewerken>(main);
            QVERIFY(editor);
            if (change == QLatin1String("typed")) type(editor->txtOmschrijving, QStringLiteral("Plank"));
            if (change == QLatin1String("typed back")) type(editor->txtOmschrijving, QStringLiteral("x"), true);
        } else if (window == QLatin1String("frmKlantBewerken")) {
            child<frmKlant>(main)->cmdNieuw->click();
            auto* editor = child<frmKlantBewerken>(main);
            QVERIFY(editor);
            if (change == QLatin1String("typed")) type(editor->txtBedrijfsnaam, QStringLiteral("Smid BV"));
        } else if (window == QLatin1String("frmInstellingen")) {
            main->abMenu_ToolClick(QStringLiteral("tlInstellingen"));
            auto* settings = child<frmInstellingen>(main);
            QVERIFY(settings);
            if (change == QLatin1String("typed")) type(settings->txtBedrijfsnaam, QStringLiteral(" BV"));
            if (change == QLatin1String("switch")) {
                // The checkbox sits on the tab chosen here; a space typed into it flips it, as the
                // next check proves.
                settings->chooseTab(2);
                const bool was = settings->chkNoSound->isChecked();
                type(settings->chkNoSound, QStringLiteral(" "));
                QCOMPARE(settings->chkNoSound->isChecked(), !was);
            }
        }
        // Snapshot of the open windows, so the "Nee" case can prove everything stayed open.
        const QStringList open = childNames(main);
        auto end = [&] {
            if (how == QLatin1String("Afsluiten"))
                main->tool(QStringLiteral("tlAfsluiten"))->trigger();
            else
                main->close();
            // Deferred deletes are run so that closed windows are really gone before the checks.
            EditorFixture::flushDeletes();
        };

        if (asks) {
            // The fake message service answers the next question with the answer queued here.
            messages.answers << MessageService::No;
            end();
            QCOMPARE(messages.calls.size(), 1);
            QCOMPARE(messages.calls[0].text, kQuestion);
            QCOMPARE(messages.calls[0].buttons & 7, int(MessageService::YesNo));
            // The second button, "Nee", is the default.
            QCOMPARE(messages.calls[0].defaultButton, int(MessageService::DefaultButton2));
            QVERIFY(main && main->isVisible());
            QCOMPARE(childNames(main), open);
            // After "Nee" the added line still holds its 3 units.
            if (change == QLatin1String("line")) QCOMPARE(stock(db, artikel), 8);
            // Queued before the second end, which must ask again and is answered with "Ja".
            messages.answers << MessageService::Yes;
        }
        end();
        // The QPointer reading null shows the main window was destroyed.
        QVERIFY(!main);
        // Two questions ("Nee", then "Ja") where the row asks, none otherwise.
        QCOMPARE(messages.calls.size(), asks ? 2 : 0);
        // Stock is back to 11 in every row: in the "line" rows closing the editor gives the 3
        // units back, and the other rows never took any.
        QCOMPARE(stock(db, artikel), 11);
        QCOMPARE(invoiceCount(db), 1);
    }

    // The user's reflex after a refusal: in a new invoice with a customer and
    // a line, the article picker opened, a quantity above the article's
    // stock typed and Enter; "Onvoldoende voorraad" is shown and the picker
    // closes. The next Esc lands in the editor and asks: "Nee" (the default)
    // keeps the invoice with its customer and line and the stock as it was;
    // Esc again and "Ja" closes it and gives the stock back.
    void escapeAfterTheStockMessageKeepsTheInvoice()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        // Stock 11 for the first article and 3 for the second; only the second is too small for
        // the quantity typed later.
        const qint32 plank = addArticle(db, "1", "Plank", 100000, 11);
        const qint32 balk = addArticle(db, "2", "Balk", 100000, 3);
        const qint32 klant = addCustomer(db, QStringLiteral("Bakkerij"));
        QPointer<frmFactuur> main = startWith(QStringLiteral("tlFacturerenArtikelen"));
        QVERIFY(main);
        child<frmFacturen>(main)->cmdNieuw->click();
        QPointer<frmFactuurBewerken> editor = child<frmFactuurBewerken>(main);
        QVERIFY(editor);
        QVERIFY(pickCustomer(opened<frmKlant>(main, [&] { editor->cmdKlantZoeken->click(); }), klant));
        QVERIFY(pickArticle(opened<frmArtikel>(main, [&] { editor->cmdNieuw->click(); }), plank, "2"));
        // Two taken: 11 - 2 = 9.
        QCOMPARE(stock(db, plank), 9);
        QCoreApplication::sendPostedEvents(); // the editor comes back in front

        // The picker is opened a second time from the same editor.
        QPointer<frmArtikel> picker = opened<frmArtikel>(main, [&] { editor->cmdNieuw->click(); });
        QVERIFY(picker);
        QCOMPARE(activeName(main), QStringLiteral("frmArtikel"));
        QVERIFY(selectKey(*picker->fgrArtikelen(), balk));
        picker->txtAantal->setFocus();
        QCOMPARE(QApplication::focusWidget(), picker->txtAantal);
        // Ctrl+A selects the field's text so the typed 5 replaces it rather than being added to
        // it.
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QCOMPARE(picker->txtAantal->text(), QStringLiteral("5"));
        // 5 is more than the stock of 3, so the picker refuses, shows the stock message and
        // closes.
        press(Qt::Key_Return, Qt::NoModifier);
        EditorFixture::flushDeletes();
        // Deferred deletes and posted events are both run, so the picker is destroyed and the
        // editor active again before the checks.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!picker);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].title, QStringLiteral("Onvoldoende voorraad"));
        QCOMPARE(activeName(main), QStringLiteral("frmFactuurBewerken"));
        // Focus must lie inside the editor, otherwise the next Esc would not reach it.
        QVERIFY(editor->isAncestorOf(QApplication::focusWidget()));

        press(Qt::Key_Escape, Qt::NoModifier); // answered with the default
        EditorFixture::flushDeletes();
        // The second call is the close question the editor asks on Esc.
        QCOMPARE(messages.calls.size(), 2);
        QVERIFY(isCloseUnsavedQuestion(messages.calls[1]));
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->txtKlant->text(), QStringLiteral("Bakkerij"));
        // Two rows for one line: the line sits in row 1, holding the key of the first article.
        QCOMPARE(editor->fgrArtikelen->Rows(), 2);
        QCOMPARE(editor->fgrArtikelen->RowData(1), plank);
        QCOMPARE(stock(db, plank), 9);
        // The refused article's stock was never touched.
        QCOMPARE(stock(db, balk), 3);
        QCOMPARE(invoiceCount(db), 0);

        // "Ja" is queued before the second Esc, so the question that follows closes the editor.
        messages.answers << MessageService::Yes;
        QVERIFY(editor->isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Escape, Qt::NoModifier);
        EditorFixture::flushDeletes();
        QCOMPARE(messages.calls.size(), 3);
        QVERIFY(isCloseUnsavedQuestion(messages.calls[2]));
        QVERIFY(!editor);
        // Closing gives back the 2 units: 9 + 2 = 11.
        QCOMPARE(stock(db, plank), 11);
        QCOMPARE(stock(db, balk), 3);
        QCOMPARE(invoiceCount(db), 0);
    }

    // When an editor or a picker closes, the window that opened it is the
    // active one again, also with other lists open.
    void focusReturnsToTheOpener_data()
    {
        QTest::addColumn<QString>("step");
        // back is the name of the child that must be active once the step's window has closed.
        QTest::addColumn<QString>("back");
        QTest::newRow("article editor cancelled") << QStringLiteral("article editor") << QStringLiteral("frmArtikel");
        QTest::newRow("customer editor closed by its box")
            << QStringLiteral("customer editor") << QStringLiteral("frmKlant");
        QTest::newRow("article picker") << QStringLiteral("article picker") << QStringLiteral("frmFactuurBewerken");
        QTest::newRow("customer picker") << QStringLiteral("customer picker") << QStringLiteral("frmFactuurBewerken");
        QTest::newRow("invoice editor") << QStringLiteral("invoice editor") << QStringLiteral("frmFacturen");
    }
    void focusReturnsToTheOpener()
    {
        QFETCH(QString, step);
        QFETCH(QString, back);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        const qint32 artikel = addArticle(db, "1", "A", 100000, 11);
        const qint32 klant = addCustomer(db, QStringLiteral("Bakkerij"));
        QPointer<frmFactuur> main = startWith(QString());
        QVERIFY(main);
        // The lists in this order, so the invoice list is not the last opened.
        for (const char* tool : {"tlFacturerenArtikelen", "tlKlanten", "tlArtikelen"})
            main->abMenu_ToolClick(QString::fromLatin1(tool));
        // Filled by openEditor and read by the picker steps; a QPointer so a closed editor reads
        // as null.
        QPointer<frmFactuurBewerken> editor;
        auto openEditor = [&] {
            // The tool click brings the invoice list to the front first, so it is the window that
            // opens the editor.
            main->abMenu_ToolClick(QStringLiteral("tlFacturerenArtikelen"));
            child<frmFacturen>(main)->cmdNieuw->click();
            editor = child<frmFactuurBewerken>(main);
        };
        if (step == QLatin1String("article editor")) {
            main->abMenu_ToolClick(QStringLiteral("tlArtikelen"));
            child<frmArtikel>(main)->cmdNieuw->click();
            QCOMPARE(activeName(main), QStringLiteral("frmArtikelBewerken"));
            // Esc goes to the focus widget, as a user's key would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else if (step == QLatin1String("customer editor")) {
            main->abMenu_ToolClick(QStringLiteral("tlKlanten"));
            child<frmKlant>(main)->cmdNieuw->click();
            QCOMPARE(activeName(main), QStringLiteral("frmKlantBewerken"));
            // Closes the sub-window the way its close box does.
            main->mdiArea()->activeSubWindow()->close();
        } else if (step == QLatin1String("article picker")) {
            openEditor();
            // Quantity 1 out of a stock of 11, so the picker accepts and closes.
            QVERIFY(pickArticle(opened<frmArtikel>(main, [&] { editor->cmdNieuw->click(); }), artikel, "1"));
        } else if (step == QLatin1String("customer picker")) {
            openEditor();
            QVERIFY(pickCustomer(opened<frmKlant>(main, [&] { editor->cmdKlantZoeken->click(); }), klant));
        } else {
            openEditor();
            QCOMPARE(activeName(main), QStringLiteral("frmFactuurBewerken"));
            // Annuleren on a new, unchanged invoice closes the editor.
            editor->cmdAnnuleren->click();
        }
        // The closed window must be destroyed before the active window is read.
        EditorFixture::flushDeletes();
        QCOMPARE(activeName(main), back);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // The focus must be inside the active child, not only the MDI frame active, so the next
        // key reaches that window.
        QCOMPARE(main->mdiArea()->activeSubWindow()->widget()->isAncestorOf(focus), true);
    }
};

// Creates the application and runs each private slot; the moc include is needed for Q_OBJECT in
// this file.
QTEST_MAIN(tst_frmFactuurKeys)
#include "tst_frmFactuurKeys.moc"
