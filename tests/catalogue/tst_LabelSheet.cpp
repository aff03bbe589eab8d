// The page model of the label sheet: where every line of every label goes
// (twips from the sheet's top-left corner, text by its top), texts held
// inside their labels, the paging, and the addresses read from the customers.
#include "catalogue/AddressPrint.h"
#include "catalogue/LabelSheet.h"
#include "platform/CurrentPrinter.h"
#include "platform/ReportPainter.h"
#include "support/LongValues.h"
#include "support/PdfText.h"
#include "support/TestDatabase.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QMap>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// The A4 sheet.
const QSize kArea(11906, 16838);

LabelSettings sheet(double across, double down, double top = 0, double gapVertical = 0)
{
    LabelSettings s;
    s.across = across;
    s.down = down;
    s.marginTop = top;
    s.gapVertical = gapVertical;
    return s;
}

// The common sheet of 3 x 7 labels of 70 x 38.1 mm.
LabelSettings sheetOf70By38()
{
    LabelSettings s = sheet(3, 7, 15.15);
    s.marginBottom = 15.15;
    return s;
}

QVector<LabelAddress> customers(int count)
{
    QVector<LabelAddress> list;
    for (int i = 1; i <= count; ++i)
        list.append({QStringLiteral("Firma %1").arg(i), QStringLiteral("%1 AB").arg(1000 + i),
            QStringLiteral("Straat %1").arg(i), QStringLiteral("Plaats %1").arg(i)});
    return list;
}

struct Line {
    int row, column, slot;
    double top, left;
};

// The item's label, slot and the top-left corner of its text.
Line lineOf(const ReportItem& item)
{
    static const QRegularExpression name(QStringLiteral("^r(\\d+)k(\\d+)s(\\d+)$"));
    const QRegularExpressionMatch m = name.match(item.controlName);
    const QPointF baseline = item.lines.value(0).baseline;
    return {
        m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), baseline.y() - item.ascent, baseline.x()};
}

// A company name of about ninety characters and a long street with its
// house number and suffix, as real customers have them; a name of one word
// wider than a label.
const QString kLongName
    = QStringLiteral("Installatietechniek & Loodgietersbedrijf Gebroeders Van der Heijden-Vermeulen Zuid B.V.");
const QString kLongStreet = QStringLiteral("Burgemeester Jonkheer van Karnebeek-Heemskerkstraat 127-A2");
const QString kLongWord = QStringLiteral("Aannemersbedrijfvanderwaterschapverbeteringsprojecten");

// What a label shows of a customer.
enum Shown {
    NameWhole, // and the address
    NameCut, // ending in "…", the address whole
    StreetShortened, // no name, the street without the middle of its name
};

// The words of a label, top to bottom and left to right, joined without
// blanks.
QString joined(const QVector<PdfWord>& words)
{
    QString text;
    for (const PdfWord& word : words) text += word.text;
    return text;
}

// The printed lines of a label.
int lineCount(const QVector<PdfWord>& words)
{
    QSet<long> tops;
    for (const PdfWord& word : words) tops.insert(std::lround(word.box.top()));
    return int(tops.size());
}

} // namespace

Q_DECLARE_METATYPE(LabelAddress)
Q_DECLARE_METATYPE(LabelSettings)

class tst_LabelSheet : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Prints a sheet and a label more (a second page) of customers of the
    // kinds in turn, from the database through the print job to PDF, and
    // reads it back: the words of each label, top to bottom and left to
    // right. Fails when a word lies outside every label or over another.
    void printLabels(
        const LabelSettings& settings, const QVector<LabelAddress>& kinds, QVector<QVector<PdfWord>>& labels)
    {
        TestDatabase db;
        const QString file = m_dir.filePath(QStringLiteral("lang.pdf"));
        CurrentPrinter::usePdfFile(file);
        CurrentPrinter::printer().setPageSize(QPageSize(QPageSize::A4));
        const LabelGeometry g(settings, ReportPainter::paperSize(CurrentPrinter::printer()));
        QVERIFY(g.fits());
        const qint64 count = g.labelsPerPage() + 2; // a second page too
        for (qint64 i = 0; i < count; ++i) {
            const LabelAddress& a = kinds.at(i % kinds.size());
            db.exec(QStringLiteral(
                        "INSERT INTO Klant (Bedrijfsnaam, Postcode, Adres, Plaats, Zichtbaar) VALUES (?, ?, ?, ?, 1)"),
                {a.Bedrijfsnaam, a.Postcode, a.Adres, a.Plaats});
        }
        AddressPrint::printJob(LabelSheet::build(LabelSheet::visibleCustomers(), g), AddressPrint::Origin::Paper);
        const QVector<PdfWord> words = pdfWords(file);

        QMap<qint64, QVector<PdfWord>> byLabel;
        for (const PdfWord& word : words) {
            qint64 holder = -1;
            for (qint64 i = (word.page - 1) * g.labelsPerPage(); i < count && holder < 0; ++i) {
                const LabelGeometry::Place at = g.place(i);
                const QRectF cell(g.columnLeft(at.column) / 20.0, g.rowTop(at.row) / 20.0, g.EtiketBreedte() / 20.0,
                    g.EtiketHoogte() / 20.0);
                if (at.page == word.page - 1 && cell.adjusted(-0.1, -0.1, 0.1, 0.1).contains(word.box)) holder = i;
            }
            QVERIFY2(holder >= 0,
                qPrintable(QStringLiteral("'%1' on page %2 outside every label").arg(word.text).arg(word.page)));
            byLabel[holder].append(word);
        }
        QCOMPARE(byLabel.size(), count);
        for (auto it = byLabel.begin(); it != byLabel.end(); ++it) {
            QVector<PdfWord> in = it.value();
            std::sort(in.begin(), in.end(), [](const PdfWord& a, const PdfWord& b) {
                return std::lround(a.box.top()) != std::lround(b.box.top()) ? a.box.top() < b.box.top()
                                                                            : a.box.left() < b.box.left();
            });
            labels.append(in);
        }
        const QStringList overlapping = overlappingWords(words);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    void cleanup() { CurrentPrinter::useSystemDefault(); }

    void labelLines()
    {
        const QStringList texts = LabelSheet::slotTexts({"Bakkerij Jansen", "1234 AB", "Dorpsstraat 1", "Ede"});
        QCOMPARE(texts, (QStringList {"", "Bakkerij Jansen", "1234 AB Dorpsstraat 1", "Ede", "", ""}));
    }

    // Visible customers in key order; a Null column is an empty text.
    void visibleCustomers()
    {
        TestDatabase db;
        const QString insert = QStringLiteral(
            "INSERT INTO Klant (KlantID, Bedrijfsnaam, Adres, Postcode, Plaats, Zichtbaar) VALUES (?, ?, ?, ?, ?, ?)");
        db.exec(insert,
            {7, QStringLiteral("Zeven"), QStringLiteral("Laan 7"), QStringLiteral("7777 ZZ"), QStringLiteral("Zwolle"),
                1});
        db.exec(insert, {3, QStringLiteral("Drie"), QVariant(), QVariant(), QVariant(), 1});
        db.exec(insert,
            {5, QStringLiteral("Verborgen"), QStringLiteral("Weg 5"), QStringLiteral("5555 VV"),
                QStringLiteral("Venlo"), 0});
        const QVector<LabelAddress> list = LabelSheet::visibleCustomers();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).Bedrijfsnaam, QStringLiteral("Drie"));
        QCOMPARE(LabelSheet::slotTexts(list.at(0)), (QStringList {"", "Drie", " ", "", "", ""}));
        QCOMPARE(LabelSheet::slotTexts(list.at(1)), (QStringList {"", "Zeven", "7777 ZZ Laan 7", "Zwolle", "", ""}));

        db.exec(QStringLiteral("UPDATE Klant SET Zichtbaar = 0"));
        QVERIFY(LabelSheet::visibleCustomers().isEmpty());
    }

    // A full 3 x 8 sheet without margins: every line of every row, the
    // eighth included, lies on its own label and on the page, at whole line
    // heights below the label's top.
    void everyLineOnItsLabel()
    {
        const LabelGeometry g(sheet(3, 8), kArea);
        QVERIFY(g.fits());
        const ReportDocument doc = LabelSheet::build(customers(24), g);
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.pages.at(0).items.size(), 24 * 3);
        const QFontMetricsF metrics(doc.pages.at(0).items.at(0).font);
        QCOMPARE(doc.pages.at(0).items.at(0).font.family(), QStringLiteral("Arial"));
        QCOMPARE(doc.pages.at(0).items.at(0).font.pixelSize(), 240); // 12 points in twips
        int lastRow = 0;
        for (const ReportItem& item : doc.pages.at(0).items) {
            const Line line = lineOf(item);
            QVERIFY2(line.slot >= 2 && line.slot <= 4, qPrintable(item.controlName));
            lastRow = std::max(lastRow, line.row);
            QCOMPARE(item.ascent, metrics.ascent());
            QCOMPARE(line.top, double(g.rowTop(line.row) + (line.slot - 1) * g.RegelHoogte()));
            QCOMPARE(line.left, double(g.columnLeft(line.column)));
            const double bottom = line.top + metrics.height();
            QVERIFY2(line.top >= g.rowTop(line.row) && bottom <= g.rowTop(line.row) + g.EtiketHoogte(),
                qPrintable(item.controlName));
            QVERIFY(bottom <= kArea.height());
            QVERIFY(line.left + g.EtiketBreedte() <= kArea.width() + 1);
        }
        QCOMPARE(lastRow, 8);
        // Customer 24 is the last label of the last row.
        const ReportItem& last = doc.pages.at(0).items.last();
        QCOMPARE(last.controlName, QStringLiteral("r8k3s4"));
        QCOMPARE(last.text(), QStringLiteral("Plaats 24"));
    }

    // A text wider than its label continues on the label's following slots,
    // and the texts after it move down; the street line and the town take
    // the slots up to 6 they need first, the name the slots that remain, and
    // only what does not fit is cut, its last line ending in "…". Each line
    // stays inside its label, in every column.
    void longTextsContinueOnTheNextSlots_data()
    {
        QTest::addColumn<LabelAddress>("address");
        QTest::addColumn<int>("down"); // 70 mm wide labels, 3 across
        QTest::addColumn<QList<int>>("firstSlots"); // the first slot of name, street and town
        QTest::addColumn<QList<int>>("lineCounts");
        QTest::addColumn<QList<int>>("cut"); // the texts that end in "…"
        const QString& longName = LongValues::byField()["Bedrijfsnaam"];
        const QString& street = LongValues::Street;
        const QString word = QStringLiteral("Aannemersbedrijfvanderwaterschapverbeteringsprojecten");
        QTest::newRow("fits") << LabelAddress {"Bakkerij Jansen", "1234 AB", "Dorpsstraat 1", "Ede"} << 7
                              << QList<int> {2, 3, 4} << QList<int> {1, 1, 1} << QList<int> {};
        QTest::newRow("long name") << LabelAddress {longName, "1234 AB", "Dorpsstraat 1", "Ede"} << 7
                                   << QList<int> {2, 4, 5} << QList<int> {2, 1, 1} << QList<int> {};
        QTest::newRow("long name and street") << LabelAddress {longName, "1234 AB", street, "Ede"} << 7
                                              << QList<int> {2, 4, 6} << QList<int> {2, 2, 1} << QList<int> {};
        QTest::newRow("one long word") << LabelAddress {word, "1234 AB", "Dorpsstraat 1", "Ede"} << 7
                                       << QList<int> {2, 4, 5} << QList<int> {2, 1, 1} << QList<int> {};
        QTest::newRow("name longer than the label")
            << LabelAddress {QString(longName + QLatin1Char(' ')).repeated(4).trimmed(), "1234 AB", street, "Ede"} << 7
            << QList<int> {2, 4, 6} << QList<int> {2, 2, 1} << QList<int> {0};
        // Labels so low that a line in slot 6 would reach out of the label:
        // the street and the town stay whole, the name gives way.
        QTest::newRow("low labels") << LabelAddress {longName, "1234 AB", street, "Ede"} << 12 << QList<int> {2, 3, 5}
                                    << QList<int> {1, 2, 1} << QList<int> {0};
    }
    void longTextsContinueOnTheNextSlots()
    {
        QFETCH(LabelAddress, address);
        QFETCH(int, down);
        QFETCH(QList<int>, firstSlots);
        QFETCH(QList<int>, lineCounts);
        QFETCH(QList<int>, cut);
        const LabelGeometry g(sheet(3, down, 15.15), kArea);
        const ReportDocument doc = LabelSheet::build({address, address, address, address}, g);
        const QVector<ReportItem>& items = doc.pages.at(0).items;
        QCOMPARE(items.size(), 4 * 3);
        const QStringList texts = LabelSheet::slotTexts(address).mid(1, 3);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const ReportItem& item = items.at(i);
            const Line line = lineOf(item);
            const qsizetype text = i % 3;
            const QString where = item.controlName + QLatin1Char(' ') + item.text();
            QCOMPARE(line.slot, firstSlots.at(text));
            QCOMPARE(item.lines.size(), lineCounts.at(text));
            const QRect cell(g.columnLeft(line.column), g.rowTop(line.row), g.EtiketBreedte(), g.EtiketHoogte());
            QCOMPARE(item.clip, cell);
            const QFontMetricsF metrics(item.font);
            for (qsizetype k = 0; k < item.lines.size(); ++k) {
                const QPointF baseline = item.lines.at(k).baseline;
                QCOMPARE(baseline, QPointF(cell.left(), g.slotTop(line.row, line.slot + int(k)) + item.ascent));
                QVERIFY2(metrics.horizontalAdvance(item.lines.at(k).text) <= cell.width(), qPrintable(where));
                QVERIFY2(baseline.y() - item.ascent + metrics.height() <= cell.bottom() + 1, qPrintable(where));
            }
            const QString shown = item.text().remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
            if (cut.contains(int(text))) {
                QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(where));
                QVERIFY2(
                    QString(texts.at(text)).remove(QLatin1Char(' ')).startsWith(shown.chopped(1)), qPrintable(where));
            } else {
                QCOMPARE(shown, QString(texts.at(text)).remove(QLatin1Char(' ')));
            }
        }
    }

    // The long values of the invoice layouts on the sheets users have, from
    // the customers through the print job to PDF, read back word by word:
    // every word of every value inside its own label, whole and in order, no
    // word outside its label or over another.
    void longValuesPrintWholeInTheirLabels_data()
    {
        QTest::addColumn<LabelSettings>("settings");
        QTest::newRow("3 x 8 without margins") << sheet(3, 8);
        QTest::newRow("3 x 7 of 70 x 38,1 mm") << sheetOf70By38();
        QTest::newRow("2 x 8 with margins and gaps") << LabelSettings {2, 8, 8, 8, 10, 10, 5, 2};
    }
    void longValuesPrintWholeInTheirLabels()
    {
        QFETCH(LabelSettings, settings);
        const auto& v = LongValues::byField();
        const QVector<LabelAddress> kinds {{v["KlantBedrijfsnaam"], "3811 AB", v["Klant.Adres"], v["Klant.Plaats"]},
            {v["Bedrijfsnaam"], "2902 AA", v["Instellingen.Adres"], v["Instellingen.Plaats"]},
            {"Bakkerij Jansen", "1234 AB", "Dorpsstraat 1", "Ede"}};
        QVector<QVector<PdfWord>> labels;
        printLabels(settings, kinds, labels);
        if (QTest::currentTestFailed()) return;
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const LabelAddress& a = kinds.at(i % kinds.size());
            QCOMPARE(joined(labels.at(i)),
                QString(a.Bedrijfsnaam + a.Postcode + a.Adres + a.Plaats).remove(QLatin1Char(' ')));
        }
    }

    // What the post needs prints whole before the company name: every word
    // of the street (house number and suffix included), the postcode and the
    // town, in their label; the name takes the lines that remain and ends in
    // "…" only when the label is full, and a name of one word wider than the
    // label breaks inside the word while lines remain. On labels too narrow
    // for the street and the town in all their lines, the name is left out
    // and the street loses the middle of its name, never its postcode, its
    // house number or the town.
    void theAddressPrintsWholeBeforeTheName_data()
    {
        QTest::addColumn<LabelSettings>("settings");
        QTest::addColumn<QList<int>>("shown"); // a Shown for each kind of customer below
        QTest::newRow("3 x 7 of 70 x 38,1 mm") << sheetOf70By38() << QList<int> {NameCut, NameWhole, NameWhole};
        QTest::newRow("3 x 8 without margins") << sheet(3, 8) << QList<int> {NameCut, NameWhole, NameWhole};
        QTest::newRow("2 x 8 with margins and gaps")
            << LabelSettings {2, 8, 8, 8, 10, 10, 5, 2} << QList<int> {NameWhole, NameWhole, NameWhole};
        QTest::newRow("5 x 8 of 42 mm wide") << sheet(5, 8) << QList<int> {StreetShortened, NameCut, NameWhole};
    }
    void theAddressPrintsWholeBeforeTheName()
    {
        QFETCH(LabelSettings, settings);
        QFETCH(QList<int>, shown);
        const QVector<LabelAddress> kinds {{kLongName, "3811 AB", kLongStreet, "Capelle aan den IJssel"},
            {kLongWord, "2902 AA", "Dorpsstraat 1", "Alphen aan den Rijn"},
            {"Bakkerij Jansen", "1234 AB", "Dorpsstraat 1", "Ede"}};
        QVector<QVector<PdfWord>> labels;
        printLabels(settings, kinds, labels);
        if (QTest::currentTestFailed()) return;
        const QChar ellipsis(0x2026);
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const LabelAddress& a = kinds.at(i % kinds.size());
            const QString printed = joined(labels.at(i));
            const QString where = QStringLiteral("label %1: %2").arg(i + 1).arg(printed);
            const QString address = QString(a.Postcode + a.Adres + a.Plaats).remove(QLatin1Char(' '));
            const QString name = QString(a.Bedrijfsnaam).remove(QLatin1Char(' '));
            const QString shownName = printed.chopped(qMin(address.size(), printed.size()));
            // Slots 2 to 6 of every label of these sheets lie inside it.
            const bool full = lineCount(labels.at(i)) == 5;
            switch (shown.at(i % kinds.size())) {
            case NameWhole:
                QCOMPARE(printed, name + address);
                break;
            case NameCut:
                QVERIFY2(printed.endsWith(address), qPrintable(where));
                QVERIFY2(shownName.endsWith(ellipsis) && name.startsWith(shownName.chopped(1)), qPrintable(where));
                QVERIFY2(full, qPrintable(where));
                break;
            case StreetShortened: {
                const QString postcode = QString(a.Postcode).remove(QLatin1Char(' '));
                const QString houseNumber = a.Adres.section(QLatin1Char(' '), -1);
                QVERIFY2(printed.startsWith(postcode + a.Adres.section(QLatin1Char(' '), 0, 0)), qPrintable(where));
                QVERIFY2(printed.contains(ellipsis), qPrintable(where));
                QVERIFY2(printed.endsWith(houseNumber + QString(a.Plaats).remove(QLatin1Char(' '))), qPrintable(where));
                QVERIFY2(full, qPrintable(where));
                break;
            }
            }
        }
    }

    // Rows start at the top margin and follow one another by the label
    // height and the vertical gap (kept with its fraction), on every page.
    void rowsFollowTopMarginAndGap()
    {
        const LabelGeometry g(sheet(3, 8, 10, 2), kArea);
        const double gap = 2 * LabelGeometry::TwipsPerMillimetre;
        const ReportDocument doc = LabelSheet::build(customers(48), g);
        QCOMPARE(doc.pageCount(), 2);
        for (const ReportPage& page : doc.pages) {
            for (const ReportItem& item : page.items) {
                const Line line = lineOf(item);
                const double rowTop = std::lround(567 + (line.row - 1) * (g.EtiketHoogte() + gap));
                QCOMPARE(line.top - (line.slot - 1) * g.RegelHoogte(), rowTop);
            }
        }
        QCOMPARE(lineOf(doc.pages.at(0).items.at(0)).top, 567.0 + g.RegelHoogte());
        QCOMPARE(lineOf(doc.pages.at(1).items.at(0)).top, 567.0 + g.RegelHoogte());
    }

    void paging_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("perPage");
        QTest::newRow("none") << 0 << QList<int> {};
        QTest::newRow("one") << 1 << QList<int> {1};
        QTest::newRow("a full sheet") << 24 << QList<int> {24};
        QTest::newRow("one more") << 25 << QList<int> {24, 1};
        QTest::newRow("two sheets and one") << 49 << QList<int> {24, 24, 1};
    }
    void paging()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, perPage);
        const LabelGeometry g(sheet(3, 8), kArea);
        const ReportDocument doc = LabelSheet::build(customers(count), g);
        QList<int> labels;
        for (const ReportPage& page : doc.pages) labels.append(int(page.items.size()) / 3);
        QCOMPARE(labels, perPage);
        for (int p = 0; p < doc.pageCount(); ++p) {
            QCOMPARE(doc.pages.at(p).number, p + 1);
            // Each page starts at the first label's place.
            QCOMPARE(doc.pages.at(p).items.at(0).controlName, QStringLiteral("r1k1s2"));
            QCOMPARE(
                doc.pages.at(p).items.at(0).lines.at(0).baseline, doc.pages.at(0).items.at(0).lines.at(0).baseline);
            QCOMPARE(doc.pages.at(p).items.at(0).text(), QStringLiteral("Firma %1").arg(p * 24 + 1));
        }
    }

    void across_data()
    {
        QTest::addColumn<int>("across");
        QTest::newRow("2 across") << 2;
        QTest::newRow("4 across") << 4;
    }
    void across()
    {
        QFETCH(int, across);
        const LabelGeometry g(sheet(across, 8), kArea);
        const ReportDocument doc = LabelSheet::build(customers(across + 1), g);
        const QVector<ReportItem>& items = doc.pages.at(0).items;
        for (int c = 1; c <= across; ++c) {
            const QString prefix = QStringLiteral("r1k%1s").arg(c);
            QStringList texts;
            for (const ReportItem& item : items) {
                if (!item.controlName.startsWith(prefix)) continue;
                texts << item.text();
                QCOMPARE(lineOf(item).left, double(g.columnLeft(c)));
            }
            QCOMPARE(texts,
                (QStringList {QStringLiteral("Firma %1").arg(c), QStringLiteral("%1 AB Straat %2").arg(1000 + c).arg(c),
                    QStringLiteral("Plaats %1").arg(c)}));
        }
        QCOMPARE(items.last().controlName, QStringLiteral("r2k1s4"));
    }
};

QTEST_MAIN(tst_LabelSheet)
#include "tst_LabelSheet.moc"
