// The program's own button pictures: built in, and shown by every button
// that prints, searches or steps through matches, on a machine without any
// icon theme (the offscreen platform has none).
#include "catalogue/frmKlant.h"
#include "platform/ProgramIcons.h"
#include "platform/ReportLayout.h"
#include "platform/ReportPreview.h"
#include "ui/ListSearch.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// The picture as a screen pixmap holds it (with its alpha premultiplied).
QImage resourceImage(const QString& name, int size)
{
    // The name and size fill :/icons/%1-%2.png, e.g. print at 16 gives :/icons/print-16.png;
    // ARGB32 puts both sides of each compare in one pixel format.
    return QPixmap(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A device pixel ratio of 1.0 makes a size of 16 give exactly 16 by 16 pixels, whatever the
// screen's scale.
QImage shown(const QIcon& icon, int size)
{
    return icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_ButtonIcons : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a ProgramIcons icon with the resource name its pictures are stored under.
    void iconsAreBuiltIn_data()
    {
        QTest::addColumn<QIcon>("icon");
        QTest::addColumn<QString>("name");
        QTest::newRow("print") << ProgramIcons::print() << "print";
        QTest::newRow("search") << ProgramIcons::search() << "search";
        QTest::newRow("next") << ProgramIcons::next() << "next";
        QTest::newRow("previous") << ProgramIcons::previous() << "previous";
        QTest::newRow("envelope") << ProgramIcons::envelope() << "envelope";
        QTest::newRow("calendar") << ProgramIcons::calendar() << "calendar";
    }
    void iconsAreBuiltIn()
    {
        QFETCH(QIcon, icon);
        QFETCH(QString, name);
        // A missing picture yields a null image, whose size fails the first compare.
        for (int size : {16, 32}) {
            const QImage image = resourceImage(name, size);
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(image.hasAlphaChannel());
            QCOMPARE(shown(icon, size), image);
        }
    }

    void listButtonsShowThem()
    {
        frmKlant window;
        QCOMPARE(shown(window.cmdAfdrukken->icon(), 16), resourceImage(QStringLiteral("print"), 16));
        QCOMPARE(shown(window.cmdAfdrukkenEnveloppe->icon(), 16), resourceImage(QStringLiteral("envelope"), 16));
        // The search bar's magnifier is a label's pixmap, not an icon, so its image is compared
        // directly.
        ListSearch& search = *window.search();
        QCOMPARE(search.imgZoek()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 resourceImage(QStringLiteral("search"), 16));
        QCOMPARE(shown(search.cmdVerder()->icon(), 16), resourceImage(QStringLiteral("next"), 16));
        QCOMPARE(shown(search.cmdTerug()->icon(), 16), resourceImage(QStringLiteral("previous"), 16));
    }

    void previewPrintButtonShowsIt()
    {
        auto layout = std::make_shared<ReportLayout>();
        layout->setCaption(QStringLiteral("Proef"));
        layout->setReportWidth(9000);
        layout->addSection(ReportSection::Detail, 300);
        layout->setDataSource(ReportRowSet({QStringLiteral("Naam")}));
        // QPointer turns null if the preview window is deleted elsewhere, so the checks below see
        // a window that still exists.
        QPointer<ReportPreview> preview = layout->Show();
        QVERIFY(preview);
        // The print button is found by its object name, as the preview is only reached through
        // QObject lookup here.
        auto* print = preview->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
        QVERIFY(print);
        QCOMPARE(shown(print->icon(), 16), resourceImage(QStringLiteral("print"), 16));
        // The preview is deleted here so no window outlives the test.
        delete preview.data();
    }
};

// Widgets are built, so the test needs a full QApplication.
QTEST_MAIN(tst_ButtonIcons)
#include "tst_ButtonIcons.moc"
