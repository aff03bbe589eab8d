/*
 * Checks how modGlobal::ZetRapportLettertype rewrites a report layout's fonts from the FontName
 * and FontSize of the Instellingen row, or from the gRapportLettertype and gRapportLettergrootte
 * globals when the name global is set. Each data row fills both sources, builds the same
 * six-control layout and then compares every control's font. The three text controls should take
 * the family, the rounded size and a plain style, while the line, image and shape keep their
 * design fonts. An unreadable override size raises AppError number 13, leaves every font as
 * designed and shows no message.
 */
#include "platform/AppError.h"
#include "platform/ReportLayout.h"
#include "shell/modGlobalRapport.h"
#include "support/FakeMessageService.h"
#include "support/TestDatabase.h"

#include <QTest>

namespace {

// Three design fonts that differ in family, size and flags, so a control that kept its own can be
// told from one that was changed.
const ReportFont LabelFont{"Arial", 8.25, true};
const ReportFont BoxFont{"Courier New", 9, false, true};
const ReportFont SumFont{"Times New Roman", 12, false, false, true};

// Each section gets one text control and one other control; the other controls are given a font on
// purpose, so any change to them shows.
void build(ReportLayout& layout)
{
    ReportSection& head = layout.addSection(ReportSection::PageHeader, 1000);
    head.add(ReportControl::label("lblKop", QRect(0, 0, 2000, 300), "Kop", LabelFont));
    ReportControl line = ReportControl::line("linKop", QRect(0, 400, 2000, 0));
    // The line is made without a font argument; this assignment gives the final check a design
    // font to compare against.
    line.Font = LabelFont;
    head.add(line);
    ReportSection& detail = layout.addSection(ReportSection::Detail, 1000);
    detail.add(ReportControl::textBox("txtNaam", QRect(0, 0, 2000, 300), "Naam", BoxFont));
    ReportControl image = ReportControl::image("imgLogo", QRect(0, 0, 500, 500));
    image.Font = BoxFont;
    detail.add(image);
    ReportSection& foot = layout.addSection(ReportSection::ReportFooter, 1000);
    foot.add(ReportControl::sum("fnTotaal", QRect(0, 0, 2000, 300), "", "Prijs", SumFont));
    ReportControl shape = ReportControl::shape("shpKader", QRect(0, 0, 2000, 900), ReportControl::Rectangle, Qt::gray);
    shape.Font = SumFont;
    foot.add(shape);
}

} // namespace

class tst_ZetRapportLettertype : public QObject {
    Q_OBJECT
private slots:
    // The rows write override sizes with a decimal comma, as "10,5", so the default locale is
    // fixed to Dutch for the whole run.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    void cleanup()
    {
        // The globals outlive a test function; clearing them keeps one row's override out of the
        // next row.
        modGlobal::gRapportLettertype.clear();
        modGlobal::gRapportLettergrootte.clear();
    }

    void appliesTheReportFont_data()
    {
        QTest::addColumn<QVariant>("settingsName");
        QTest::addColumn<double>("settingsSize");
        QTest::addColumn<QString>("overrideName");
        QTest::addColumn<QString>("overrideSize");
        QTest::addColumn<QString>("family"); // empty: the design fonts stay
        QTest::addColumn<double>("size");    // 0: each control keeps its size
        QTest::addColumn<int>("error");

        QTest::newRow("settings font") << QVariant("Verdana") << 10.0 << "" << "" << "Verdana" << 10.0 << 0;
        // Halves go to the even whole number: 10,5 gives 10 and 11,5 gives 12, for settings and
        // override sizes alike.
        QTest::newRow("10,5 gives 10") << QVariant("Verdana") << 10.5 << "" << "" << "Verdana" << 10.0 << 0;
        QTest::newRow("11,5 gives 12") << QVariant("Verdana") << 11.5 << "" << "" << "Verdana" << 12.0 << 0;
        QTest::newRow("no font name") << QVariant("") << 10.0 << "" << "" << "" << 0.0 << 0;
        // A NULL FontName still changes the family, to the text "0", and the size 10 is applied.
        QTest::newRow("Null font name reads as 0") << QVariant() << 10.0 << "" << "" << "0" << 10.0 << 0;
        // A size of zero or below leaves each control at its design size, which the check reads
        // from the size 0 in these rows.
        QTest::newRow("size 0 keeps sizes") << QVariant("Verdana") << 0.0 << "" << "" << "Verdana" << 0.0 << 0;
        QTest::newRow("negative size keeps sizes") << QVariant("Verdana") << -3.0 << "" << "" << "Verdana" << 0.0 << 0;
        QTest::newRow("override") << QVariant("Verdana") << 10.0 << "Courier New" << "14" << "Courier New" << 14.0 << 0;
        QTest::newRow("override 10,5") << QVariant("") << 0.0 << "Georgia" << "10,5" << "Georgia" << 10.0 << 0;
        QTest::newRow("override 1000") << QVariant("") << 0.0 << "Georgia" << "1000" << "Georgia" << 1000.0 << 0;
        // An empty override name sets the override aside entirely, so its size "abc" raises
        // nothing and the settings font applies.
        QTest::newRow("empty override name") << QVariant("Verdana") << 9.0 << "" << "abc" << "Verdana" << 9.0 << 0;
        // The override size must be a number up to 1000 (1000 is taken, 1001 is not); a refusal
        // leaves all fonts as designed, hence the empty family.
        QTest::newRow("override size no number") << QVariant("Verdana") << 10.0 << "Georgia" << "abc" << "" << 0.0 << 13;
        QTest::newRow("override size empty") << QVariant("Verdana") << 10.0 << "Georgia" << "" << "" << 0.0 << 13;
        QTest::newRow("override size absurd") << QVariant("Verdana") << 10.0 << "Georgia" << "1001" << "" << 0.0 << 13;
        QTest::newRow("override size huge") << QVariant("Verdana") << 10.0 << "Georgia" << "1E+400" << "" << 0.0 << 13;
    }

    void appliesTheReportFont()
    {
        QFETCH(QVariant, settingsName);
        QFETCH(double, settingsSize);
        QFETCH(QString, overrideName);
        QFETCH(QString, overrideSize);
        QFETCH(QString, family);
        QFETCH(double, size);
        QFETCH(int, error);

        TestDatabase db;
        db.exec("UPDATE Instellingen SET FontName = ?, FontSize = ?", {settingsName, settingsSize});
        FakeMessageService messages;
        modGlobal::gRapportLettertype = overrideName;
        modGlobal::gRapportLettergrootte = overrideSize;
        ReportLayout layout;
        build(layout);

        try {
            // Either the call returns and the row must expect no error, or it throws and the
            // number must match; both paths then require that no message was shown.
            modGlobal::ZetRapportLettertype(layout);
            QCOMPARE(error, 0);
        } catch (const AppError& e) {
            QCOMPARE(int(e.Number()), error);
        }
        QVERIFY(messages.calls.isEmpty());

        const struct {
            const char* name;
            ReportFont design;
        } texts[] = {{"lblKop", LabelFont}, {"txtNaam", BoxFont}, {"fnTotaal", SumFont}};
        for (const auto& t : texts) {
            const ReportFont& font = layout.findControl(t.name)->Font;
            if (family.isEmpty()) {
                QCOMPARE(font, t.design);
                continue;
            }
            QCOMPARE(font.family, family);
            QCOMPARE(font.pointSize, size > 0 ? size : t.design.pointSize);
            QVERIFY(!font.bold && !font.italic && !font.underline); // the plain style
        }
        // Lines, shapes and images are left alone.
        QCOMPARE(layout.findControl("linKop")->Font, LabelFont);
        QCOMPARE(layout.findControl("imgLogo")->Font, BoxFont);
        QCOMPARE(layout.findControl("shpKader")->Font, SumFont);
    }

    void theOverrideStaysUntilItsNameIsEmptied()
    {
        TestDatabase db;
        db.exec("UPDATE Instellingen SET FontName = 'Verdana', FontSize = 10");
        modGlobal::gRapportLettertype = "Georgia";
        modGlobal::gRapportLettergrootte = "12";
        // Two runs show that one call does not use up the override.
        for (const char* expected : {"Georgia", "Georgia"}) {
            ReportLayout layout;
            build(layout);
            modGlobal::ZetRapportLettertype(layout);
            QCOMPARE(layout.findControl("txtNaam")->Font.family, QString(expected));
        }
        // Only the name is cleared; the size global still holds "12", yet the settings font comes
        // back.
        modGlobal::gRapportLettertype.clear();
        ReportLayout layout;
        build(layout);
        modGlobal::ZetRapportLettertype(layout);
        QCOMPARE(layout.findControl("txtNaam")->Font.family, QStringLiteral("Verdana"));
    }
};

QTEST_MAIN(tst_ZetRapportLettertype)
#include "tst_ZetRapportLettertype.moc"
