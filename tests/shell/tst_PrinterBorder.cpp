// Nothing prints where the printer cannot print: an invoice, a label sheet,
// envelopes, a list and the two overviews, printed through the current
// printer on a printer that reports an unprintable border (its minimum
// margins) and read back word by word: no word inside the border, every word
// of the print on a printer without one still there, and on that printer
// the same print as ever.
#include "catalogue/LabelGeometry.h"
#include "catalogue/clsControllerKlant.h"
#include "catalogue/frmEtiket.h"
#include "catalogue/frmKlant.h"
#include "invoicing/InvoiceDocumentFixture.h"
#include "invoicing/InvoiceLayoutChoice.h"
#include "invoicing/clsObjSjabloon.h"
#include "platform/CurrentPrinter.h"
#include "platform/FlexGrid.h"
#include "platform/ReportPainter.h"
#include "platform/ReportPreview.h"
#include "shell/modGlobalRapport.h"
#include "support/FakeMessageService.h"
#include "support/FakePrintDialogService.h"
#include "support/PdfText.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

constexpr double PointsPerMm = 72.0 / 25.4;

enum class Print { Invoice, Labels, Envelopes, List, CustomerOverview, ArticleOverview };

// Company, 26 visible customers, articles and one invoice of 32 lines; the
// stored margins of invoices and envelopes all 0, as in a fresh database.
qint32 fill(const TestDatabase& db)
{
    InvoiceDocumentFixture::fillCompany(db);
    db.exec("UPDATE Instellingen SET MargeFactuurBoven = 0, MargeFactuurOnder = 0, MargeLinks = 0, MargeBoven = 0, "
            "Sjabloon = 0");
    const qint32 klant = InvoiceDocumentFixture::addCustomer(db, "Bakkerij De Korenbloem", false, "NL009876543B01");
    for (int i = 1; i <= 25; ++i)
        db.exec("INSERT INTO Klant (Bedrijfsnaam, Voorletters, Achternaam, Adres, Postcode, Plaats, Telefoon, Email, "
                "Zichtbaar) VALUES (?, 'K.', 'Klaassen', ?, ?, ?, '030-1234567', 'post@firma.nl', 1)",
            {QStringLiteral("Firma%1").arg(i), QStringLiteral("Straat %1").arg(i),
                QStringLiteral("%1 AB").arg(1000 + i), QStringLiteral("Plaats%1").arg(i)});
    const qint32 artikel = InvoiceDocumentFixture::addArticle(db, "Adviesuur");
    InvoiceDocumentFixture::addArticle(db, "Handboek boekhouden");
    clsObjFactuur factuur
        = InvoiceFixture::newInvoice(klant, InvoiceFixture::currentVatPair(db), QStringLiteral("2024017"));
    for (int i = 1; i <= 32; ++i)
        factuur.ArtikelenPerFactuur()->append(InvoiceFixture::editedLine(artikel, 85.0, i, 0, 21));
    factuur.OpslaanFactuur();
    return factuur.FactuurId();
}

void clickPrint(ReportPreview* preview)
{
    QVERIFY(preview);
    auto* print = preview->findChild<QPushButton*>("cmdPrint");
    QVERIFY(print);
    print->click();
}

// Prints on the current printer as a user does, the print dialog confirmed
// as it opens.
void print(Print what, qint32 invoice)
{
    switch (what) {
    case Print::Invoice: {
        std::unique_ptr<ReportPreview> preview(
            clsObjSjabloon().OpenSjabloon(QString::number(invoice), InvoiceLayoutChoice::make(0), false));
        clickPrint(preview.get());
        break;
    }
    case Print::CustomerOverview:
    case Print::ArticleOverview: {
        std::unique_ptr<ReportPreview> preview(modGlobal::ToonOverzicht(what == Print::ArticleOverview ? 1 : 3, false));
        clickPrint(preview.get());
        break;
    }
    case Print::Labels: {
        QPointer<frmEtiket> w = frmEtiket::Toon();
        const QList<QLineEdit*> boxes {w->txtAantalBreedte, w->txtAantalLengte, w->txtMargeLinks, w->txtMargeRechts,
            w->txtMargeOnder, w->txtMargeBoven, w->txtTussenHor, w->txtTussenVert};
        const QStringList values {"3", "8", "0", "0", "0", "0", "0", "0"};
        for (int i = 0; i < 8; ++i) boxes.at(i)->setText(values.at(i));
        w->cmdOK->click();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    }
    case Print::Envelopes:
    case Print::List: {
        clsControllerKlant controller;
        controller.StartKlanten(false);
        QPointer<frmKlant> window = controller.Window();
        QVERIFY(window);
        if (what == Print::List) {
            window->cmdAfdrukken->click();
        } else {
            FlexGrid& grid = *window->fgrKlanten();
            grid.setRow(1);
            grid.setRowSel(3);
            window->cmdAfdrukkenEnveloppe->click();
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    }
    }
}

// The words of the print on a PDF printer whose paper is A4 with the given
// unprintable border (millimetres; none: Qt's plain PDF printer).
void printed(Print what, qint32 invoice, const QMarginsF& border, const QString& file, QVector<PdfWord>& words)
{
    CurrentPrinter::usePdfFile(file);
    if (!border.isNull()) {
        // A printer that cannot print on these edges reports them as its
        // minimum margins, and starts with margins no smaller.
        QPrinter& printer = CurrentPrinter::printer();
        printer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, border, QPageLayout::Millimeter, border));
        const QMarginsF kept = printer.pageLayout().minimumMargins();
        QVERIFY2(qAbs(kept.left() - border.left()) < 0.01 && qAbs(kept.top() - border.top()) < 0.01
                && qAbs(kept.right() - border.right()) < 0.01 && qAbs(kept.bottom() - border.bottom()) < 0.01,
            "the PDF printer keeps the border it was given");
    }
    FakeMessageService messages;
    FakePrintDialogService dialog;
    dialog.answer = [](QPrinter&) { return true; };
    print(what, invoice);
    QVERIFY2(messages.calls.isEmpty(), qPrintable(messages.calls.value(0).text));
    QCOMPARE(dialog.calls, 1);
    words = pdfWords(file);
}

QStringList sortedTexts(const QVector<PdfWord>& words)
{
    QStringList texts;
    for (const PdfWord& word : words) texts << word.text;
    texts.sort();
    return texts;
}

// The words of the print that lie (by more than a hair) on the paper's
// edges outside the rectangle, in points.
QStringList wordsOutside(const QVector<PdfWord>& words, const QRectF& printable)
{
    constexpr double hair = 0.05;
    QStringList found;
    for (const PdfWord& word : words)
        if (word.box.left() < printable.left() - hair || word.box.top() < printable.top() - hair
            || word.box.right() > printable.right() + hair || word.box.bottom() > printable.bottom() + hair)
            found << QStringLiteral("page %1: '%2' at %3,%4-%5,%6 mm")
                         .arg(word.page)
                         .arg(word.text)
                         .arg(word.box.left() / PointsPerMm, 0, 'f', 2)
                         .arg(word.box.top() / PointsPerMm, 0, 'f', 2)
                         .arg(word.box.right() / PointsPerMm, 0, 'f', 2)
                         .arg(word.box.bottom() / PointsPerMm, 0, 'f', 2);
    return found;
}

// The A4 paper less the border, in points.
QRectF printableOf(const QMarginsF& border)
{
    return QRectF(0, 0, 210 * PointsPerMm, 297 * PointsPerMm).marginsRemoved(border * PointsPerMm);
}

} // namespace

Q_DECLARE_METATYPE(Print)

class tst_PrinterBorder : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    void cleanup() { CurrentPrinter::useSystemDefault(); }

    void nothingInTheBorder_data()
    {
        QTest::addColumn<Print>("what");
        QTest::addColumn<QMarginsF>("border"); // millimetres: left, top, right, bottom
        // Whether the print on a printer without a border puts text within
        // 4.2 mm of the paper's edge (that print stays as it is).
        QTest::addColumn<bool>("nearTheEdge");
        const QMarginsF even(4.2, 4.2, 4.2, 4.2);
        const QMarginsF uneven(6.35, 7.5, 3.4, 12.7); // the labels of the first row start 6.2 mm down
        const struct {
            const char* name;
            Print what;
            bool nearTheEdge;
        } prints[] = {
            {"invoice of 32 lines", Print::Invoice, true},
            {"label sheet without margins", Print::Labels, true},
            {"envelopes", Print::Envelopes, true}, // at the settings' margins of 0 from Qt's 10-point margins
            {"customer list", Print::List, false},
            {"customer overview", Print::CustomerOverview, true},
            {"article overview", Print::ArticleOverview, false},
        };
        for (const auto& p : prints) {
            QTest::addRow("%s, 4.2 mm all round", p.name) << p.what << even << p.nearTheEdge;
            QTest::addRow("%s, uneven border", p.name) << p.what << uneven << p.nearTheEdge;
        }
    }

    void nothingInTheBorder()
    {
        QFETCH(Print, what);
        QFETCH(QMarginsF, border);
        QFETCH(bool, nearTheEdge);
        TestDatabase db;
        const qint32 invoice = fill(db);

        // A printer without a border: the print as it always was.
        QVector<PdfWord> plain;
        printed(what, invoice, QMarginsF(), m_dir.filePath("zonder.pdf"), plain);
        if (QTest::currentTestFailed()) return;
        QVERIFY(!plain.isEmpty());
        QCOMPARE(wordsOutside(plain, printableOf(QMarginsF(4.2, 4.2, 4.2, 4.2))).isEmpty(), !nearTheEdge);

        QVector<PdfWord> bordered;
        printed(what, invoice, border, m_dir.filePath("met.pdf"), bordered);
        if (QTest::currentTestFailed()) return;
        const QStringList outside = wordsOutside(bordered, printableOf(border));
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("; "))));
        // Every word is still there, whole, and no word runs into another
        // that did not before (a list's cell cuts a text too long for it).
        QCOMPARE(sortedTexts(bordered), sortedTexts(plain));
        const QStringList before = overlappingWords(plain);
        QStringList overlapping;
        for (const QString& pair : overlappingWords(bordered))
            if (!before.contains(pair)) overlapping << pair;
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
        if (what != Print::List) QVERIFY(before.isEmpty());
        if (what == Print::Invoice) {
            QCOMPARE(bordered.last().page, 2);
            QCOMPARE(plain.last().page, 2);
        }
        if (what != Print::Labels) return;
        // The labels themselves stay where the sheet has them: every word
        // inside its own label, the 25th customer's town on the 25th.
        const LabelGeometry sheet(LabelSettings {3, 8, 0, 0, 0, 0, 0, 0}, QSize(11906, 16838));
        for (const PdfWord& word : bordered) {
            const qint64 first = (word.page - 1) * sheet.labelsPerPage();
            bool inside = false;
            for (qint64 i = first; i < first + sheet.labelsPerPage() && !inside; ++i) {
                const LabelGeometry::Place at = sheet.place(i);
                const QRectF cell(sheet.columnLeft(at.column) / 20.0, sheet.rowTop(at.row) / 20.0,
                    sheet.EtiketBreedte() / 20.0, sheet.EtiketHoogte() / 20.0);
                inside = cell.adjusted(-0.05, -0.05, 0.05, 0.05).contains(word.box);
                if (inside && word.text.startsWith(QStringLiteral("Plaats")))
                    QCOMPARE(word.text, QStringLiteral("Plaats%1").arg(i));
            }
            QVERIFY2(inside, qPrintable(QStringLiteral("'%1' on page %2 outside every label").arg(word.text).arg(word.page)));
        }
    }

    // A printer that reports its border keeps it when the label sheet puts
    // A4 paper in it (Qt's PDF output forgets it on a new paper size).
    void newPaperKeepsTheBorder()
    {
        CurrentPrinter::usePdfFile(m_dir.filePath("papier.pdf"));
        QPrinter& printer = CurrentPrinter::printer();
        const QMarginsF border(6.35, 5.1, 3.4, 12.7);
        printer.setPageLayout(QPageLayout(
            QPageSize(QPageSize::Letter), QPageLayout::Portrait, border, QPageLayout::Millimeter, border));
        CurrentPrinter::setPaperSize(printer, QPageSize(QPageSize::A4));
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(CurrentPrinter::printableRect(printer), QRect(360, 290, 11906 - 360 - 193, 16838 - 290 - 720));
    }
};

QTEST_MAIN(tst_PrinterBorder)
#include "tst_PrinterBorder.moc"
