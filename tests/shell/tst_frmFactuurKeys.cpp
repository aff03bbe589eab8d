// The keys of the main window with its child windows, pressed as a user
// does: the access keys of the menu bar against those of the active child
// window, ending the program with work open, and the window that gets the
// focus back when an editor or picker closes.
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
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

using namespace InvoiceEditorFixture;

namespace {

const QString kQuestion = QStringLiteral("Er zijn nog vensters met gegevens die niet zijn opgeslagen. "
                                         "Wilt u het programma toch afsluiten?");

// The main window started, shown and active, with the tool's window open
// (none for an empty tool).
QPointer<frmFactuur> startWith(const QString& tool)
{
    QPointer<frmFactuur> main = startedMainWindow<frmFactuur>();
    if (!main) return nullptr;
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main)) return nullptr;
    if (!tool.isEmpty()) main->abMenu_ToolClick(tool);
    return main;
}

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
    if (!target) target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
}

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
    const QList<QMdiSubWindow*> before = main->mdiArea()->subWindowList();
    action();
    Window* found = nullptr;
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
        if (!before.contains(sub) && sub->isVisible())
            if (auto* window = qobject_cast<Window*>(sub->widget())) found = window;
    return found;
}

QString activeName(const frmFactuur* main)
{
    QMdiSubWindow* active = main->mdiArea()->activeSubWindow();
    return active ? active->widget()->objectName() : QString();
}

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
        closePopups();
        deleteMainWindows();
    }

    // Alt+F belongs to "A&fsluiten" and "&Factureren": it opens the menu of
    // "Factureren" and the program keeps running, also with an invoice open.
    void altFOpensFactureren_data()
    {
        QTest::addColumn<QString>("tool");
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
        for (int time = 0; time < 3; ++time) {
            press(Qt::Key_F);
            QVERIFY(main && main->isVisible());
            auto* band = main->findChild<QMenu*>(QStringLiteral("bndFactureren"));
            QCOMPARE(QApplication::activePopupWidget(), band);
            QCOMPARE(main->menuBar()->activeAction(), main->tool(QStringLiteral("tlFacturen")));
            closePopups();
        }
        QVERIFY(messages.calls.isEmpty());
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
        child<frmFacturen>(main)->cmdNieuw->click();
        QPointer<frmFactuurBewerken> editor = child<frmFactuurBewerken>(main);
        QVERIFY(editor);
        press(Qt::Key_F);
        press(Qt::Key_F);
        QVERIFY(QApplication::activePopupWidget());
        press(Qt::Key_Return, Qt::NoModifier);
        EditorFixture::flushDeletes();
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(activeName(main), QStringLiteral("frmFacturen"));
        QCOMPARE(sound.clicks, 2);
        QVERIFY(main && main->isVisible());
        QVERIFY(editor && editor->isVisible());
        QVERIFY2(messages.calls.isEmpty(), qPrintable(messages.calls.value(0).text));
        QCOMPARE(invoiceCount(db), 0);
    }

    // Alt+N in a window with "&Nieuw" presses it; the menu's "I&nstellingen"
    // stays closed. A letter the window does not have still reaches the menu.
    void childAccessKeysComeFirst_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("editor");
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
        if (editor) child<frmFacturen>(main)->cmdNieuw->click();
        QVERIFY(!activeName(main).isEmpty());

        press(Qt::Key_N);
        QVERIFY2(messages.calls.isEmpty(), qPrintable(messages.calls.value(0).text));
        QCOMPARE(childNames(main), afterAltN);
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
        const QList<std::pair<const char*, const char*>> windows {{"tlArtikelen", "articles"},
            {"tlKlanten", "customers"}, {"tlFacturerenArtikelen", "invoices"}, {"tlInstellingen", "settings"},
            {"tImportOnderM", "import"}};
        for (const auto& [tool, name] : windows) {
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
        QVERIFY(!activeName(main).isEmpty());
        press(Qt::Key(key));
        QVERIFY(QApplication::activePopupWidget());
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
        QTest::newRow("settings Alt+R") << QStringLiteral("tlInstellingen") << int(Qt::Key_R)
                                        << QStringLiteral("frmArtikel");
        QTest::newRow("settings Alt+K") << QStringLiteral("tlInstellingen") << int(Qt::Key_K)
                                        << QStringLiteral("frmKlant");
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
        const QStringList before = childNames(main);
        press(Qt::Key(key));
        QVERIFY(childNames(main).contains(opened));
        QCOMPARE(childNames(main).size(), before.size() + 1);
        QVERIFY(messages.calls.isEmpty());
    }

    // Ending the program with an editor or the settings open asks once; "Nee"
    // leaves everything open, "Ja" ends it (the invoice editor gives its
    // stock back). Without such a window, no question.
    void endingWithWorkOpenAsks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("asks");
        for (const char* how : {"Afsluiten", "close box"}) {
            QTest::addRow("invoice editor, %s", how)
                << QStringLiteral("frmFactuurBewerken") << QString::fromLatin1(how) << true;
            QTest::addRow("article editor, %s", how)
                << QStringLiteral("frmArtikelBewerken") << QString::fromLatin1(how) << true;
            QTest::addRow("customer editor, %s", how)
                << QStringLiteral("frmKlantBewerken") << QString::fromLatin1(how) << true;
            QTest::addRow("settings, %s", how) << QStringLiteral("frmInstellingen") << QString::fromLatin1(how) << true;
            QTest::addRow("lists only, %s", how) << QStringLiteral("lists") << QString::fromLatin1(how) << false;
        }
    }
    void endingWithWorkOpenAsks()
    {
        QFETCH(QString, window);
        QFETCH(QString, how);
        QFETCH(bool, asks);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        const qint32 artikel = addArticle(db, "1", "A", 100000, 11);
        QPointer<frmFactuur> main = startWith(QString());
        QVERIFY(main);
        for (const char* tool : {"tlArtikelen", "tlKlanten", "tlFacturerenArtikelen"})
            main->abMenu_ToolClick(QString::fromLatin1(tool));
        if (window == QLatin1String("frmFactuurBewerken")) {
            child<frmFacturen>(main)->cmdNieuw->click();
            frmFactuurBewerken* editor = child<frmFactuurBewerken>(main);
            QVERIFY(pickArticle(opened<frmArtikel>(main, [&] { editor->cmdNieuw->click(); }), artikel, "3"));
            QCOMPARE(stock(db, artikel), 8);
        } else if (window == QLatin1String("frmArtikelBewerken")) {
            child<frmArtikel>(main)->cmdNieuw->click();
        } else if (window == QLatin1String("frmKlantBewerken")) {
            child<frmKlant>(main)->cmdNieuw->click();
        } else if (window == QLatin1String("frmInstellingen")) {
            main->abMenu_ToolClick(QStringLiteral("tlInstellingen"));
        }
        const QStringList open = childNames(main);
        auto end = [&] {
            if (how == QLatin1String("Afsluiten"))
                main->tool(QStringLiteral("tlAfsluiten"))->trigger();
            else
                main->close();
            EditorFixture::flushDeletes();
        };

        if (asks) {
            messages.answers << MessageService::No;
            end();
            QCOMPARE(messages.calls.size(), 1);
            QCOMPARE(messages.calls[0].text, kQuestion);
            QCOMPARE(messages.calls[0].buttons & 7, int(MessageService::YesNo));
            QCOMPARE(messages.calls[0].defaultButton, int(MessageService::DefaultButton2));
            QVERIFY(main && main->isVisible());
            QCOMPARE(childNames(main), open);
            if (window == QLatin1String("frmFactuurBewerken")) QCOMPARE(stock(db, artikel), 8);
            messages.answers << MessageService::Yes;
        }
        end();
        QVERIFY(!main);
        QCOMPARE(messages.calls.size(), asks ? 2 : 0);
        QCOMPARE(stock(db, artikel), 11);
        QCOMPARE(invoiceCount(db), 0);
    }

    // When an editor or a picker closes, the window that opened it is the
    // active one again, also with other lists open.
    void focusReturnsToTheOpener_data()
    {
        QTest::addColumn<QString>("step");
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
        QPointer<frmFactuurBewerken> editor;
        auto openEditor = [&] {
            main->abMenu_ToolClick(QStringLiteral("tlFacturerenArtikelen"));
            child<frmFacturen>(main)->cmdNieuw->click();
            editor = child<frmFactuurBewerken>(main);
        };
        if (step == QLatin1String("article editor")) {
            main->abMenu_ToolClick(QStringLiteral("tlArtikelen"));
            child<frmArtikel>(main)->cmdNieuw->click();
            QCOMPARE(activeName(main), QStringLiteral("frmArtikelBewerken"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else if (step == QLatin1String("customer editor")) {
            main->abMenu_ToolClick(QStringLiteral("tlKlanten"));
            child<frmKlant>(main)->cmdNieuw->click();
            QCOMPARE(activeName(main), QStringLiteral("frmKlantBewerken"));
            main->mdiArea()->activeSubWindow()->close();
        } else if (step == QLatin1String("article picker")) {
            openEditor();
            QVERIFY(pickArticle(opened<frmArtikel>(main, [&] { editor->cmdNieuw->click(); }), artikel, "1"));
        } else if (step == QLatin1String("customer picker")) {
            openEditor();
            QVERIFY(pickCustomer(opened<frmKlant>(main, [&] { editor->cmdKlantZoeken->click(); }), klant));
        } else {
            openEditor();
            QCOMPARE(activeName(main), QStringLiteral("frmFactuurBewerken"));
            editor->cmdAnnuleren->click();
        }
        EditorFixture::flushDeletes();
        QCOMPARE(activeName(main), back);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(main->mdiArea()->activeSubWindow()->widget()->isAncestorOf(focus), true);
    }
};

QTEST_MAIN(tst_frmFactuurKeys)
#include "tst_frmFactuurKeys.moc"
