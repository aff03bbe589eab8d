// Every window of its own (the invoice preview, the label window, the
// dialogs) opens wholly inside the screen's available area, made smaller
// only where it is larger. The program runs once per screen size users have
// (CTest starts it with "800x600" and "1024x768"), each window opened the
// way the program opens it.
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
#include "support/FakeMessageService.h"
#include "support/InvoiceFixture.h"
#include "support/OffscreenScreen.h"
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

QString placement(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    return QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
        .arg(window.objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(available().width())
        .arg(available().height());
}

// Where the widget lies on the screen.
QRect onScreen(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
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
            check(*modal);
            modal->close();
        });
    };
    QPointer<QWidget> modeless;
    if (name == QLatin1String("invoice preview")) {
        modeless = invoicePreview(db);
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
        for (const char* window : {"invoice preview", "frmEtiket", "frmAbout", "frmMarges", "frmTekst",
                 "frmSelecteerDatum", "frmBewerkRegel", "frmSplash"})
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
            QVERIFY2(available().contains(w.frameGeometry()), qPrintable(placement(w)));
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
            auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("scrPages"));
            QVERIFY(scroll);
            const QScrollBar* down = scroll->verticalScrollBar();
            QVERIFY(down->isVisible());
            QVERIFY2(available().contains(onScreen(*down)), qPrintable(placement(w)));
            const QScrollBar* across = scroll->horizontalScrollBar();
            const bool pageFits = scroll->widget()->width() + w.frameGeometry().width() - scroll->viewport()->width()
                <= available().width();
            QCOMPARE(across->isVisible(), !pageFits);
            if (across->isVisible()) QVERIFY2(available().contains(onScreen(*across)), qPrintable(placement(w)));
        });
        QVERIFY2(messages.calls.isEmpty(), qPrintable(messages.calls.value(0).text));
    }
};

MOVRELTA_TEST_MAIN_ON_SCREEN(tst_TopLevelPlacement)
#include "tst_TopLevelPlacement.moc"
