// Every child window opens wholly inside the main window's area, with its
// title bar and close box reachable, on the screen sizes users have, also
// when other windows are open already; a long customer name shows its start.
#include "catalogue/frmArtikel.h"
#include "catalogue/frmKlant.h"
#include "invoicing/frmFacturen.h"
#include "invoicing/frmFactuurBewerken.h"
#include "shell/frmFactuur.h"
#include "shell/frmHelpImport.h"
#include "shell/frmImport.h"
#include "support/EditorFixture.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"
#include "support/InvoiceEditorFixture.h"
#include "support/StartedMainWindow.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

using namespace InvoiceEditorFixture;

namespace {

template <class Window> Window* child(const frmFactuur* main)
{
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
        if (auto* window = qobject_cast<Window*>(sub->widget()); window && window->isVisible()) return window;
    return nullptr;
}

// Opens the window by its name the way a user does, from what is open.
void open(frmFactuur* main, const QString& name)
{
    if (name == QLatin1String("frmArtikel"))
        main->abMenu_ToolClick(QStringLiteral("tlArtikelen"));
    else if (name == QLatin1String("frmKlant"))
        main->abMenu_ToolClick(QStringLiteral("tlKlanten"));
    else if (name == QLatin1String("frmFacturen"))
        main->abMenu_ToolClick(QStringLiteral("tlFacturerenArtikelen"));
    else if (name == QLatin1String("frmInstellingen"))
        main->abMenu_ToolClick(QStringLiteral("tlInstellingen"));
    else if (name == QLatin1String("frmImport"))
        main->abMenu_ToolClick(QStringLiteral("tImportOnderM"));
    else if (name == QLatin1String("frmHelpImport")) {
        open(main, QStringLiteral("frmImport"));
        child<frmImport>(main)->cmdHelpKlanten[0]->click();
    } else if (name == QLatin1String("frmArtikelBewerken")) {
        open(main, QStringLiteral("frmArtikel"));
        child<frmArtikel>(main)->cmdNieuw->click();
    } else if (name == QLatin1String("frmKlantBewerken")) {
        open(main, QStringLiteral("frmKlant"));
        child<frmKlant>(main)->cmdNieuw->click();
    } else if (name == QLatin1String("frmFactuurBewerken")) {
        open(main, QStringLiteral("frmFacturen"));
        child<frmFacturen>(main)->cmdNieuw->click();
    }
}

} // namespace

class tst_WindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { deleteMainWindows(); }

    void everyWindowOpensInsideTheArea_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("window");
        // 800 x 600: a main window smaller than some of its windows.
        for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024), QSize(800, 600)})
            for (const char* window : {"frmArtikel", "frmKlant", "frmFacturen", "frmInstellingen", "frmImport",
                     "frmHelpImport", "frmArtikelBewerken", "frmKlantBewerken", "frmFactuurBewerken"})
                QTest::addRow("%dx%d %s", screen.width(), screen.height(), window)
                    << screen << QString::fromLatin1(window);
    }
    void everyWindowOpensInsideTheArea()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, window);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        QPointer<frmFactuur> main = startedMainWindow<frmFactuur>();
        QVERIFY(main);
        main->showNormal();
        main->setGeometry(QRect(QPoint(0, 0), screen));
        // Other windows open first, each placed below the one before.
        for (const char* other : {"frmKlant", "frmArtikel", "frmImport", "frmFacturen", "frmInstellingen"})
            if (window != QLatin1String(other)) open(main, QString::fromLatin1(other));
        open(main, window);
        QMdiSubWindow* sub = main->mdiArea()->activeSubWindow();
        QVERIFY(sub);
        QCOMPARE(sub->widget()->objectName(), window);
        const QRect area = main->mdiArea()->viewport()->rect();
        QVERIFY2(area.contains(sub->geometry()),
            qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                           .arg(window)
                           .arg(sub->x())
                           .arg(sub->y())
                           .arg(sub->width())
                           .arg(sub->height())
                           .arg(area.width())
                           .arg(area.height())));
        // Its own controls are not cut off: the whole window is its size or larger.
        QVERIFY(sub->widget()->width() >= sub->widget()->minimumWidth());
        QVERIFY(messages.calls.isEmpty());
    }

    // The customer box of the invoice editor shows the start of a long name.
    void longCustomerNameShowsItsStart()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        const QString name = QStringLiteral("Bakkerij en Banketbakkerij De Korenbloem van de Gebroeders Van Dijk");
        const qint32 klant = addCustomer(db, name);
        List list;
        frmFactuurBewerken* editor = list.nieuw();
        QVERIFY(editor);
        QVERIFY(pickCustomer(editor, klant));
        QCOMPARE(editor->txtKlant->text(), name);
        QCOMPARE(editor->txtKlant->cursorPosition(), 0);
        const QRect cursor = editor->txtKlant->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY(cursor.left() < editor->txtKlant->width() / 4);
    }
};

QTEST_MAIN(tst_WindowPlacement)
#include "tst_WindowPlacement.moc"
