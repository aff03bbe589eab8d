// Envelopes for the selected customers: the page model of the print jobs
// (twips from the printable area's top-left corner, text by its top), the
// button on the customer list, and the print to a PDF file read back.
#include "catalogue/AddressPrint.h"
#include "catalogue/EnvelopePrint.h"
#include "catalogue/LabelGeometry.h"
#include "catalogue/clsControllerKlant.h"
#include "catalogue/frmKlant.h"
#include "platform/CurrentPrinter.h"
#include "platform/FlexGrid.h"
#include "support/FakeMessageService.h"
#include "support/FakePrintDialogService.h"
#include "support/PdfText.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QFontMetricsF>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

const double kMm = LabelGeometry::TwipsPerMillimetre;

QString address(const QString& company, const QString& contact, const QString& street, const QString& place)
{
    return company + QLatin1Char('\t') + contact + QLatin1Char('\t') + street + QLatin1Char('\t') + place;
}

// The top-left corner of an item's text.
QPointF topLeft(const ReportItem& item)
{
    const QPointF baseline = item.lines.at(0).baseline;
    return QPointF(baseline.x(), baseline.y() - item.ascent);
}

void addKlant(const TestDatabase& db, const QString& bedrijf, const QString& voorletters, const QString& tussenvoegsel,
    const QString& achternaam, const QString& adres, const QString& postcode, const QString& plaats)
{
    db.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Dhr, Voorletters, Tussenvoegsel, Achternaam, Adres, "
                           "Postcode, Plaats, Zichtbaar) VALUES (?, 1, ?, ?, ?, ?, ?, ?, 1)"),
        {bedrijf, voorletters, tussenvoegsel, achternaam, adres, postcode, plaats});
}

// The customer list in management mode on three customers.
struct List {
    explicit List(const TestDatabase& db)
    {
        db.exec(QStringLiteral("UPDATE Instellingen SET MargeLinks = 20, MargeBoven = 50"));
        addKlant(db, QStringLiteral("Alfa BV"), QStringLiteral("J."), QStringLiteral("van"), QStringLiteral("Dijk"),
            QStringLiteral("Laan 1"), QStringLiteral("1111 AA"), QStringLiteral("Ede"));
        addKlant(db, QString(), QStringLiteral("P."), QString(), QStringLiteral("Smit"), QStringLiteral("Weg 2"),
            QStringLiteral("2222 BB"), QStringLiteral("Epe"));
        addKlant(db, QStringLiteral("Gamma"), QStringLiteral("K."), QString(), QStringLiteral("Bos"),
            QStringLiteral("Pad 3"), QStringLiteral("3333 CC"), QStringLiteral("Ens"));
        controller.StartKlanten(false);
        window = controller.Window();
    }
    clsControllerKlant controller;
    QPointer<frmKlant> window;
};

} // namespace

class tst_Enveloppen : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    // One job per envelope, in the order of the addresses; each part on a
    // line of its own at the left margin, the first at the top margin, the
    // next ones one line height of Arial 10 lower.
    void jobs_data()
    {
        QTest::addColumn<bool>("oneJob");
        QTest::newRow("a job per envelope") << false;
        QTest::newRow("to a file: one job, a page per envelope") << true;
    }
    void jobs()
    {
        QFETCH(bool, oneJob);
        const QStringList addresses {address("Alfa BV", "Dhr. J. van Dijk", "Laan 1", "1111 AA Ede"),
            address("", "Dhr. P.  Smit", "Weg 2", "2222 BB Epe"),
            address("Gamma", "Dhr. K.  Bos", "Pad 3", "3333 CC Ens")};
        const QVector<ReportDocument> jobs = EnvelopePrint::build(addresses, 20, 50, oneJob, 11506);
        QCOMPARE(jobs.size(), oneJob ? 1 : 3);
        QVector<ReportPage> envelopes;
        for (const ReportDocument& job : jobs) {
            QCOMPARE(job.pageCount(), oneJob ? 3 : 1);
            envelopes += job.pages;
        }
        QCOMPARE(envelopes.size(), 3);
        const QFont font = envelopes.at(0).items.at(0).font;
        QCOMPARE(font.family(), QStringLiteral("Arial"));
        QCOMPARE(font.pixelSize(), 200); // 10 points in twips
        const double lineHeight = QFontMetricsF(font).height();
        for (int e = 0; e < 3; ++e) {
            const QVector<ReportItem>& items = envelopes.at(e).items;
            QCOMPARE(items.size(), 4);
            const QStringList parts = addresses.at(e).split(QLatin1Char('\t'));
            for (int line = 0; line < 4; ++line) {
                QCOMPARE(items.at(line).text(), parts.at(line));
                QCOMPARE(topLeft(items.at(line)), QPointF(20 * kMm, 50 * kMm + line * lineHeight));
            }
        }
        // The empty company name keeps its line: the contact is on the second.
        QCOMPARE(envelopes.at(1).items.at(0).text(), QString());
        QCOMPARE(envelopes.at(1).items.at(1).text(), QStringLiteral("Dhr. P.  Smit"));
    }

    void everyPartALine()
    {
        const QVector<ReportDocument> jobs = EnvelopePrint::build({QStringLiteral("a\tb\t\tc\td")}, 0, 0, false, 11506);
        QStringList texts;
        for (const ReportItem& item : jobs.at(0).pages.at(0).items) texts << item.text();
        QCOMPARE(texts, (QStringList {"a", "b", "", "c", "d"}));
    }

    // The address texts come from the grid as it shows them.
    void addressFromTheGrid()
    {
        TestDatabase db;
        FakeMessageService messages;
        List list(db);
        QCOMPARE(list.window->envelopeAddress(1), address("Alfa BV", "Dhr. J. van Dijk", "Laan 1", "1111 AA Ede"));
        // No infix: two blanks between initials and surname, as in the grid.
        QCOMPARE(list.window->envelopeAddress(2), address("", "Dhr. P.  Smit", "Weg 2", "2222 BB Epe"));
    }

    void noSelection()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakePrintDialogService dialog;
        List list(db);
        list.window->fgrKlanten()->setRow(0);
        list.window->cmdAfdrukkenEnveloppe->click();
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(
            messages.calls.at(0).text, QStringLiteral("Er is geen klant geselecteerd om een enveloppe af te drukken."));
        QCOMPARE(messages.calls.at(0).title, QStringLiteral("Enveloppe afdrukken"));
        QCOMPARE(messages.calls.at(0).icon, int(MessageService::Information));
        QCOMPARE(dialog.calls, 0);
    }

    // A block dragged upwards prints from the upper row down, each envelope
    // at the settings' margins from the printable area's corner.
    void printBlockToPdf()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakePrintDialogService dialog;
        dialog.answer = [](QPrinter&) { return true; };
        const QString file = m_dir.filePath(QStringLiteral("enveloppen.pdf"));
        CurrentPrinter::usePdfFile(file);
        CurrentPrinter::printer().setFullPage(true); // as a report print leaves it
        List list(db);
        FlexGrid& grid = *list.window->fgrKlanten();
        grid.setRow(3);
        grid.setRowSel(1);
        list.window->cmdAfdrukkenEnveloppe->click();
        QVERIFY2(messages.calls.isEmpty(), qPrintable(messages.calls.value(0).text));
        QCOMPARE(dialog.calls, 1);
        QCOMPARE(dialog.lastOwner, list.window.data());

        const QStringList pages = pdfPages(file);
        QCOMPARE(pages.size(), 3);
        auto lines = [](const QString& page) {
            QStringList result;
            for (const QString& l : page.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (!l.trimmed().isEmpty()) result << l.trimmed();
            return result;
        };
        QCOMPARE(lines(pages.at(0)), (QStringList {"Alfa BV", "Dhr. J. van Dijk", "Laan 1", "1111 AA Ede"}));
        // No company: three lines of text; blanks as pdftotext sees them.
        QStringList second = lines(pages.at(1));
        QCOMPARE(second.size(), 3);
        QVERIFY(QRegularExpression(QStringLiteral("^Dhr\\. P\\. +Smit$")).match(second.at(0)).hasMatch());
        QCOMPARE(second.mid(1), (QStringList {"Weg 2", "2222 BB Epe"}));
        QStringList third = lines(pages.at(2));
        QCOMPARE(third.size(), 4);
        QCOMPARE(third.first(), QStringLiteral("Gamma"));
        QCOMPARE(third.last(), QStringLiteral("3333 CC Ens"));

        // The first word's box: left at the margin, top at the margin, both
        // from the printable area (10 points in from the paper's edge).
        const QPrinter& printer = CurrentPrinter::printer();
        // The PDF printer's printable area begins 10 points in from the paper's edges.
        const QPointF area(10, 10);
        QCOMPARE(AddressPrint::printableArea(printer), QSize(11906 - 400, 16838 - 400));
        const QVector<PdfWord> words = pdfWords(file);
        QVERIFY(!words.isEmpty());
        QCOMPARE(words.at(0).text, QStringLiteral("Alfa"));
        QVERIFY2(qAbs(words.at(0).box.left() - (area.x() + 20 / 25.4 * 72)) < 0.5,
            qPrintable(QString::number(words.at(0).box.left())));
        QVERIFY2(qAbs(words.at(0).box.top() - (area.y() + 50 / 25.4 * 72)) < 0.5,
            qPrintable(QString::number(words.at(0).box.top())));
        // Page 2 has no company line: its first word is on the second line.
        for (const PdfWord& w : words) {
            if (w.page != 2) continue;
            QCOMPARE(w.text, QStringLiteral("Dhr."));
            const double lineHeight = QFontMetricsF(AddressPrint::font(10)).height() / 20.0;
            QVERIFY(qAbs(w.box.top() - (area.y() + 50 / 25.4 * 72 + lineHeight)) < 0.5);
            break;
        }
    }

    // A long name and address far to the right on the envelope wrap onto
    // the next lines: every word is printed, none over another, none off
    // the paper, and the lines keep their order.
    void longValuesStayOnTheEnvelope()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakePrintDialogService dialog;
        dialog.answer = [](QPrinter&) { return true; };
        const QString file = m_dir.filePath(QStringLiteral("lang.pdf"));
        CurrentPrinter::usePdfFile(file);
        const QString company = QStringLiteral("Houtbewerking & Meubelmakerij Van der Berg-Jansen Noord BV");
        const QString street = QStringLiteral("Burgemeester van Reenensingel 101-103");
        List list(db);
        db.exec(QStringLiteral(
                    "UPDATE Klant SET Bedrijfsnaam = ?, Adres = ?, Achternaam = ? WHERE Bedrijfsnaam = 'Alfa BV'"),
            {company, street, QStringLiteral("Vanderhoeven-Schimmelpenninck")});
        db.exec(QStringLiteral("UPDATE Instellingen SET MargeLinks = 120"));
        list.controller.RefreshScherm();
        FlexGrid& grid = *list.window->fgrKlanten();
        int row = -1;
        for (int r = 1; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                if (grid.TextMatrix(r, c) == company) row = r;
        QVERIFY(row > 0);
        grid.setRow(row);
        grid.setRowSel(row);
        list.window->cmdAfdrukkenEnveloppe->click();
        QVERIFY2(messages.calls.isEmpty(), qPrintable(messages.calls.value(0).text));

        const QVector<PdfWord> words = pdfWords(file);
        QStringList printed;
        for (const PdfWord& w : words) {
            QCOMPARE(w.page, 1);
            QVERIFY2(w.box.left() >= 0 && w.box.right() <= 595.3 && w.box.bottom() <= 841.9, qPrintable(w.text));
            printed << w.text;
        }
        const QString expected = company + QLatin1Char(' ')
            + QStringLiteral("Dhr. J. van Vanderhoeven-Schimmelpenninck ") + street + QStringLiteral(" 1111 AA Ede");
        // A word broken at the paper's edge is read back in two pieces.
        QCOMPARE(printed.join(QString()), expected.simplified().remove(QLatin1Char(' ')));
        QVERIFY(overlappingWords(words).isEmpty());
        for (int i = 1; i < words.size(); ++i)
            QVERIFY(words.at(i).box.top() >= words.at(i - 1).box.top() - 0.5); // line by line, top to bottom
    }

    void cancelPrintsNothing()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakePrintDialogService dialog;
        dialog.answer = [](QPrinter&) { return false; };
        const QString file = m_dir.filePath(QStringLiteral("geannuleerd.pdf"));
        CurrentPrinter::usePdfFile(file);
        List list(db);
        list.window->fgrKlanten()->setRow(1);
        list.window->cmdAfdrukkenEnveloppe->click();
        QCOMPARE(dialog.calls, 1);
        QVERIFY(messages.calls.isEmpty());
        QVERIFY(!QFile::exists(file));
    }

    // A print error ends the print: the error is shown, nothing is left.
    void printErrorIsShown()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakePrintDialogService dialog;
        dialog.answer = [](QPrinter&) { return true; };
        const QString file = m_dir.filePath(QStringLiteral("ontbreekt/enveloppen.pdf"));
        CurrentPrinter::usePdfFile(file);
        List list(db);
        list.window->fgrKlanten()->setRow(1);
        list.window->fgrKlanten()->setRowSel(3);
        list.window->cmdAfdrukkenEnveloppe->click();
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(messages.calls.at(0).text.startsWith(QStringLiteral("Er is een fout opgetreden")));
        QVERIFY(messages.calls.at(0).text.contains(QString::number(CurrentPrinter::PrinterError)));
        QCOMPARE(messages.calls.at(0).title, QStringLiteral("LORVANTIS BRANTOVEL"));
        QCOMPARE(messages.calls.at(0).icon, int(MessageService::Exclamation));
        QVERIFY(!QFile::exists(file));
        QVERIFY(list.window);
    }
};

QTEST_MAIN(tst_Enveloppen)
#include "tst_Enveloppen.moc"
