// Every window of its own (the main window, the invoice preview and the
// overviews, the label window, the dialogs) opens wholly inside the screen's
// available area, made smaller only where it is larger. The program runs once
// per screen size users have (CTest starts it with "800x600" and
// "1024x768"), each window opened the way the program opens it; and again
// with "framed" on a virtual X screen under a window manager, which puts its
// frame with the title bar around each window only after the window is shown:
// there the window lies on the screen with that frame, as the X server has it.
#include "catalogue/frmBewerkRegel.h"
#include "catalogue/frmEtiket.h"
#include "invoicing/InvoiceLayoutChoice.h"
#include "invoicing/clsObjSjabloon.h"
#include "invoicing/frmMarges.h"
#include "invoicing/frmSelecteerDatum.h"
#include "invoicing/frmTekst.h"
#include "platform/CurrentPrinter.h"
#include "platform/ReportPreview.h"
#include "shell/frmAbout.h"
#include "shell/frmSplash.h"
#include "shell/modGlobalRapport.h"
#include "support/FakeMessageService.h"
#include "support/FramedScreen.h"
#include "support/InvoiceFixture.h"
#include "support/StartedMainWindow.h"
#include "support/TestDatabase.h"

#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Where the window lies on the screen with its frame, and without: as the X
// server has them under the window manager, as Qt has them elsewhere (where
// nothing frames a window).
FramedScreen::ServerPlacement onScreen(const QWidget& window)
{
    if (FramedScreen::active()) return FramedScreen::serverPlacement(window);
    return {window.frameGeometry(), QRect(window.mapToGlobal(QPoint(0, 0)), window.size())};
}

QString text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString placement(const QWidget& window)
{
    const FramedScreen::ServerPlacement placed = onScreen(window);
    return QStringLiteral("%1: frame %2, window %3, on %4")
        .arg(window.objectName(), text(placed.frame), text(placed.window), text(available()));
}

// Where a control of the window lies on the screen.
QRect onScreen(const QWidget& control, const QWidget& window)
{
    return QRect(onScreen(window).window.topLeft() + control.mapTo(&window, QPoint(0, 0)), control.size());
}

// Under the window manager: waits until it has framed the window and has
// done what the window asked of it since, so Qt's sizes are the X server's.
void awaitFrame(const QWidget& window)
{
    if (!FramedScreen::active()) return;
    QTRY_VERIFY2_WITH_TIMEOUT(onScreen(window).framed(), qPrintable(placement(window)), 20000);
    QTRY_VERIFY2(available().contains(onScreen(window).frame) && onScreen(window).window.size() == window.size(),
        qPrintable(placement(window)));
}

// An invoice of one line in the default layout, shown in its preview.
ReportPreview* invoicePreview(const TestDatabase& db)
{
    const qint32 klant = InvoiceFixture::addCustomer(db, QStringLiteral("Bakkerij De Korenbloem"));
    const qint32 artikel = InvoiceFixture::addArticle(db, QStringLiteral("Adviesuur"));
    clsObjFactuur factuur = InvoiceFixture::newInvoice(klant, InvoiceFixture::currentVatPair(db));
    factuur.ArtikelenPerFactuur()->append(InvoiceFixture::editedLine(artikel, 85.0, 12, 0, 21));
    factuur.OpslaanFactuur();
    return clsObjSjabloon().OpenSjabloon(QString::number(factuur.FactuurId()), InvoiceLayoutChoice::make(0), false);
}

// Opens the window by its name as the program does and hands it to check
// while it is open (a modal dialog from inside its own event loop).
void whileOpen(const QString& name, const TestDatabase& db, const std::function<void(QWidget&)>& check)
{
    auto inspectModal = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            // The splash stays while it is looked at.
            if (auto* unload = modal->findChild<QTimer*>(QStringLiteral("tmrUnload"))) unload->stop();
            check(*modal);
            modal->close();
        });
    };
    QPointer<QWidget> modeless;
    if (name == QLatin1String("frmFactuur")) {
        modeless = startedMainWindow();
    } else if (name == QLatin1String("invoice preview")) {
        modeless = invoicePreview(db);
    } else if (name == QLatin1String("article overview")) {
        modeless = modGlobal::ToonOverzicht(1, false);
    } else if (name == QLatin1String("frmEtiket")) {
        modeless = frmEtiket::Toon();
    } else if (name == QLatin1String("frmAbout")) {
        modeless = frmAbout::Toon();
    } else if (name == QLatin1String("frmMarges")) {
        inspectModal();
        frmMarges::ask({10, 20, 30, 40});
    } else if (name == QLatin1String("frmTekst")) {
        inspectModal();
        frmTekst::Toon();
    } else if (name == QLatin1String("frmSelecteerDatum")) {
        inspectModal();
        frmSelecteerDatum::ask(QDate(2024, 3, 15));
    } else if (name == QLatin1String("frmBewerkRegel")) {
        frmBewerkRegel dialog;
        inspectModal();
        dialog.exec();
    } else if (name == QLatin1String("frmSplash")) {
        frmSplash splash;
        inspectModal();
        splash.exec();
    }
    if (!modeless) return;
    QVERIFY(QTest::qWaitForWindowExposed(modeless));
    check(*modeless);
    modeless->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    deleteMainWindows();
}

} // namespace

class tst_TopLevelPlacement : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        QCOMPARE(available().size(), OffscreenScreen::size());
        CurrentPrinter::usePdfFile(m_dir.filePath(QStringLiteral("printer.pdf"))); // A4
    }

    void opensWhollyOnScreen_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"frmFactuur", "invoice preview", "article overview", "frmEtiket", "frmAbout",
                 "frmMarges", "frmTekst", "frmSelecteerDatum", "frmBewerkRegel", "frmSplash"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }
    void opensWhollyOnScreen()
    {
        QFETCH(QString, window);
        TestDatabase db;
        FakeMessageService messages;
        bool seen = false;
        whileOpen(window, db, [&](QWidget& w) {
            seen = true;
            QVERIFY(w.isWindow() && w.isVisible());
            awaitFrame(w);
            if (QTest::currentTestFailed()) return;
            QVERIFY2(available().contains(onScreen(w).frame), qPrintable(placement(w)));
            // Its own controls are not cut off.
            QVERIFY(w.width() >= w.minimumWidth() && w.height() >= w.minimumHeight());
        });
        QVERIFY(seen);
        QVERIFY2(messages.calls.isEmpty(), qPrintable(messages.calls.value(0).text));
    }

    // The preview of an A4 invoice, taller than every screen: its scroll
    // bars lie wholly on the screen, so every part of the page can be
    // reached; it is narrowed only where the page's width does not fit.
    void previewScrollBarsReachable()
    {
        TestDatabase db;
        FakeMessageService messages;
        whileOpen(QStringLiteral("invoice preview"), db, [&](QWidget& w) {
            awaitFrame(w);
            if (QTest::currentTestFailed()) return;
            auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("scrPages"));
            QVERIFY(scroll);
            const QScrollBar* down = scroll->verticalScrollBar();
            QVERIFY(down->isVisible());
            QVERIFY2(available().contains(onScreen(*down, w)), qPrintable(placement(w)));
            const QScrollBar* across = scroll->horizontalScrollBar();
            const bool pageFits = scroll->widget()->width() + onScreen(w).frame.width() - scroll->viewport()->width()
                <= available().width();
            QCOMPARE(across->isVisible(), !pageFits);
            if (across->isVisible()) QVERIFY2(available().contains(onScreen(*across, w)), qPrintable(placement(w)));
        });
        QVERIFY2(messages.calls.isEmpty(), qPrintable(messages.calls.value(0).text));
    }
};

MOVRELTA_TEST_MAIN_ON_SCREEN_FRAMED_OR_NOT(tst_TopLevelPlacement)
#include "tst_TopLevelPlacement.moc"
