// The page model of the label sheet: where every line of every label goes
// (twips from the sheet's top-left corner, text by its top), texts held
// inside their labels, the paging, and the addresses read from the customers.
#include "catalogue/LabelSheet.h"
#include "support/TestDatabase.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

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

} // namespace

class tst_LabelSheet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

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

    // A text wider than its label is cut to what fits and ends in "…"; a
    // text that fits is printed whole. Every item is painted clipped to its
    // label, whatever its column.
    void textsStayInTheirLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short") << "Bakkerij Jansen" << true;
        QTest::newRow("60 characters") << "Houtbewerking & Meubelmakerij Van der Berg-Vermeulen Holding" << false;
        QTest::newRow("one long word") << "Aannemersbedrijfvanderwaterschapverbeteringsprojecten" << false;
    }
    void textsStayInTheirLabels()
    {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        const LabelGeometry g(sheet(3, 7, 15.15), kArea);
        QVector<LabelAddress> list;
        for (int i = 0; i < 3; ++i)
            list.append({name, QStringLiteral("1234 AB"), QStringLiteral("Burgemeester van Reenensingel 101-103"),
                QStringLiteral("Ede")});
        const ReportDocument doc = LabelSheet::build(list, g);
        QCOMPARE(doc.paper, kArea);
        for (const ReportItem& item : doc.pages.at(0).items) {
            const Line line = lineOf(item);
            const QRect cell(g.columnLeft(line.column), g.rowTop(line.row), g.EtiketBreedte(), g.EtiketHoogte());
            QCOMPARE(item.clip, cell);
            const double width = QFontMetricsF(item.font).horizontalAdvance(item.text());
            QVERIFY2(line.left + width <= cell.right() + 1, qPrintable(item.controlName + ' ' + item.text()));
            if (line.slot != 2) continue;
            if (whole) {
                QCOMPARE(item.text(), name);
            } else {
                QVERIFY2(item.text().endsWith(QChar(0x2026)), qPrintable(item.text()));
                QVERIFY(name.startsWith(item.text().chopped(1)));
                QVERIFY(item.text().size() > 10);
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
