// The label sheet's arithmetic as pure functions: tables of cases worked out
// by hand.
#include "catalogue/LabelGeometry.h"

#include <QLocale>
#include <QTest>

#include <cmath>

namespace {
// A4 paper in twips: 210 by 297 mm at 1440 twips per inch.
const QSize kA4(11906, 16838);

// Argument order follows LabelSettings: the counts, then the left, right, top and bottom margins,
// then the horizontal and vertical gaps, all in millimetres.
LabelSettings sheet(double across, double down, double left = 0, double right = 0, double top = 0, double bottom = 0,
    double gapHorizontal = 0, double gapVertical = 0)
{
    return LabelSettings {across, down, left, right, top, bottom, gapHorizontal, gapVertical};
}
} // namespace

// Lets a LabelSettings value serve as a data column in QTest::addColumn.
Q_DECLARE_METATYPE(LabelSettings)

class tst_LabelGeometry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void sizes_data()
    {
        QTest::addColumn<LabelSettings>("settings");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("availableWidth");
        QTest::addColumn<int>("availableHeight");
        QTest::addColumn<int>("labelWidth");
        QTest::addColumn<int>("labelHeight");
        QTest::addColumn<int>("lineHeight");
        // 11906 / 3 = 3968.67; 16838 / 8 = 2104.75; 2105 / 6 = 350.83.
        QTest::newRow("3 x 8, no margins") << sheet(3, 8) << 3 << 8 << 11906 << 16838 << 3969 << 2105 << 351;
        // Margins 10 mm = 566.93 -> 567 twips each; gaps 2 mm = 113.39 twips:
        // (10772 - 226.77) / 3 = 3515.08; (15704 - 793.70) / 8 = 1863.79; 1864 / 6 = 310.67.
        QTest::newRow("3 x 8, 10 mm margins, 2 mm gaps")
            << sheet(3, 8, 10, 10, 10, 10, 2, 2) << 3 << 8 << 10772 << 15704 << 3515 << 1864 << 311;
        // Counts to the nearest whole number, halves to even.
        QTest::newRow("2,5 across is 2") << sheet(2.5, 3.5) << 2 << 4 << 11906 << 16838 << 5953 << 4210 << 702;
        // A margin to the nearest twip: 0.01 mm = 0.57 twips -> 1.
        QTest::newRow("tiny margin") << sheet(1, 1, 0.01) << 1 << 1 << 11905 << 16838 << 11905 << 16838 << 2806;
    }
    void sizes()
    {
        QFETCH(LabelSettings, settings);
        const LabelGeometry g(settings, kA4);
        // Each case in the table must also give a sheet that fits.
        QVERIFY(g.fits());
        QTEST(g.across(), "across");
        QTEST(g.down(), "down");
        QTEST(g.BeschikbaarBreedte(), "availableWidth");
        QTEST(g.BeschikbaarHoogte(), "availableHeight");
        QTEST(g.EtiketBreedte(), "labelWidth");
        QTEST(g.EtiketHoogte(), "labelHeight");
        QTEST(g.RegelHoogte(), "lineHeight");
    }

    // What does not make a usable sheet is told apart before anything is placed.
    void unusable_data()
    {
        QTest::addColumn<LabelSettings>("settings");
        QTest::addColumn<bool>("countsValid");
        QTest::newRow("none across") << sheet(0, 8) << false;
        QTest::newRow("none down") << sheet(3, 0) << false;
        QTest::newRow("half a label rounds to none") << sheet(0.5, 8) << false;
        // 150 + 100 = 250 mm of margin against a 210 mm wide page.
        QTest::newRow("margins wider than the page") << sheet(3, 8, 150, 100) << true;
        // 200 + 97 = 297 mm, the full A4 height, which leaves no height for labels.
        QTest::newRow("margins as high as the page") << sheet(3, 8, 0, 0, 200, 97) << true;
        // Three labels across have two gaps of 200 mm each, 400 mm against 210 mm.
        QTest::newRow("gaps wider than the page") << sheet(3, 8, 0, 0, 0, 0, 200) << true;
        // 30000 labels across 11906 twips would make each label narrower than one twip.
        QTest::newRow("more labels than twips") << sheet(30000, 8) << true;
        // A margin of 1e300 mm is far beyond any int number of twips.
        QTest::newRow("absurd margin") << sheet(3, 8, 1e300) << true;
    }
    // The counts check and fits are tested apart: valid counts do not make a sheet usable, and
    // fits must be false in every case.
    void unusable()
    {
        QFETCH(LabelSettings, settings);
        QFETCH(bool, countsValid);
        QCOMPARE(LabelGeometry::countsValid(settings.across, settings.down), countsValid);
        QVERIFY(!LabelGeometry(settings, kA4).fits());
    }

    // Rows start at the top margin and lie one label height plus the vertical
    // gap apart, kept with its fraction; columns the same across.
    void positions()
    {
        // Label height 1864 plus a gap of 113.39 gives a pitch of 1977.39. Each row top is rounded
        // from its exact position, so rounding errors do not add up from row to row.
        const LabelGeometry g(sheet(3, 8, 10, 10, 10, 10, 2, 2), kA4);
        const double gap = 2 * LabelGeometry::TwipsPerMillimetre;
        QCOMPARE(g.rowTop(1), 567);
        QCOMPARE(g.rowTop(2), 2544); // 567 + 1864 + 113.39
        QCOMPARE(g.rowTop(8), 14409); // 567 + 7 x 1977.39 = 14408.70
        for (int r = 1; r <= 8; ++r) QCOMPARE(g.rowTop(r), int(std::lround(567 + (r - 1) * (1864 + gap))));
        QCOMPARE(g.columnLeft(1), 567);
        QCOMPARE(g.columnLeft(3), 7824); // 567 + 2 x 3628.39 = 7823.77
        // The fourth text line of row 8 lies three line heights of 311 below the row's top.
        QCOMPARE(g.slotTop(8, 4), 14409 + 3 * 311);
        // The last row's label ends at the bottom margin, give or take the
        // rounding of the label height.
        QVERIFY(qAbs(g.rowTop(8) + g.EtiketHoogte() - (kA4.height() - 567)) <= 2);

        // With no left margin, the first column starts at 0 and the others lie one label width
        // plus a 3 mm gap apart.
        const LabelGeometry noLeft(sheet(4, 8, 0, 0, 0, 0, 3, 0), kA4);
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(noLeft.columnLeft(c),
                int(std::lround((c - 1) * (noLeft.EtiketBreedte() + 3 * LabelGeometry::TwipsPerMillimetre))));
        QCOMPARE(noLeft.columnLeft(1), 0);
    }

    // Index and page count from 0, row and column from 1. The 3 by 8 sheet holds 24 labels per
    // page, filled row by row. Example: index 50 is 2 × 24 + 2, so it lands on page 2, row 1,
    // column 3.
    void places_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("first") << 0 << 0 << 1 << 1;
        QTest::newRow("end of the first row") << 2 << 0 << 1 << 3;
        QTest::newRow("second row") << 3 << 0 << 2 << 1;
        QTest::newRow("last of the page") << 23 << 0 << 8 << 3;
        QTest::newRow("25th starts page 2") << 24 << 1 << 1 << 1;
        QTest::newRow("page 3") << 50 << 2 << 1 << 3;
    }
    void places()
    {
        QFETCH(int, index);
        const LabelGeometry g(sheet(3, 8), kA4);
        QCOMPARE(g.labelsPerPage(), 24);
        const LabelGeometry::Place at = g.place(index);
        QTEST(at.page, "page");
        QTEST(at.row, "row");
        QTEST(at.column, "column");
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(tst_LabelGeometry)
#include "tst_LabelGeometry.moc"
