/*
 * Builds a five-section invoice layout and fills it with controls from ReportControlRow tables
 * through addControls. A row gives a section, a kind, a control name, a rectangle as left, top,
 * width and height, then a text, font, alignment, format, colour, grow flag and data member. The
 * tests check that each column lands on its control property, and that a table with one bad row
 * adds none of its rows.
 */
#include "platform/AppError.h"
#include "platform/ReportFormat.h"
#include "platform/ReportLayout.h"

#include <QTest>

namespace {

// A bold report font given by name and point size.
const ReportFont Bold{QStringLiteral("Courier New"), 11.25, true};
const QColor Grey(0x80, 0x80, 0x80);

// Each section is given as kind, name, height, data member and the new-page-per-record flag, in
// report order.
std::shared_ptr<ReportLayout> invoiceSections()
{
    auto layout = std::make_shared<ReportLayout>();
    using enum ReportSection::Kind;
    layout->addSections({
        {ReportHeader, "Section4", 0},
        {GroupHeader, "Section6", 5552, "cmdFactuur", true},
        {Detail, "Section1", 373, "cmdArtikelPerFactuur"},
        {GroupFooter, "Section7", 7312},
        {PageFooter, "Section3", 0},
    });
    return layout;
}

} // namespace

// Lets a ReportControlRow travel through a QTest data column.
Q_DECLARE_METATYPE(ReportControlRow)

class tst_ReportLayoutRows : public QObject {
    Q_OBJECT
private slots:
    void sectionsInTheirOrder()
    {
        auto layout = invoiceSections();
        const auto& sections = layout->Sections();
        QCOMPARE(sections.size(), 5);
        QCOMPARE(sections.at(1).kind, ReportSection::GroupHeader);
        QCOMPARE(sections.at(1).Name, QStringLiteral("Section6"));
        QCOMPARE(sections.at(1).Height, 5552);
        QCOMPARE(sections.at(1).DataMember, QStringLiteral("cmdFactuur"));
        QVERIFY(sections.at(1).NewPagePerRecord);
        QCOMPARE(sections.at(2).DataMember, QStringLiteral("cmdArtikelPerFactuur"));
        QVERIFY(!sections.at(2).NewPagePerRecord);
        QCOMPARE(sections.at(3).kind, ReportSection::GroupFooter);
    }

    // Each column of a row reaches its property of the control.
    void eachKindOfRow_data()
    {
        QTest::addColumn<ReportControlRow>("row");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QColor>("foreColor");
        QTest::addColumn<QColor>("borderColor");
        using enum ReportControlRow::Kind;
        const QString money = ReportFormat::Money;
        // The colour column becomes the fore colour of a text control but the border colour of a
        // line or shape, as the label, line and rectangle rows expect; the colour not given stays
        // black.
        QTest::newRow("label") << ReportControlRow{"Section6", Label, "lblNummer", 100, 200, 1500, 285, "Factuurnummer", Bold,
                                                   Qt::AlignRight, {}, Grey}
                               << int(ReportControl::Label) << 0 << Grey << QColor(Qt::black);
        QTest::newRow("text box") << ReportControlRow{"Section1", TextBox, "txtOmschrijving", 0, 0, 4000, 285, "Omschrijving",
                                                      Bold, Qt::AlignLeft, {}, {}, true, "cmdArtikel"}
                                  << int(ReportControl::TextBox) << 0 << QColor(Qt::black) << QColor(Qt::black);
        // A Sum row becomes a Function control; its text column names the summed field and its
        // member the rows it sums over.
        QTest::newRow("sum") << ReportControlRow{"Section7", Sum, "fnBTW1", 8000, 600, 1500, 285, "BTWBedragTarief1", Bold,
                                                 Qt::AlignRight, money, {}, false, "cmdArtikelPerFactuur"}
                             << int(ReportControl::Function) << 0 << QColor(Qt::black) << QColor(Qt::black);
        QTest::newRow("line") << ReportControlRow{"Section6", Line, "linKop", 0, 5500, 10725, 0, {}, {}, Qt::AlignLeft, {}, Grey}
                              << int(ReportControl::Line) << 0 << QColor(Qt::black) << Grey;
        // Shapes share one control kind and differ by ShapeStyle, which is compared only for Shape
        // controls; other rows carry 0 in the shape column.
        QTest::newRow("rectangle") << ReportControlRow{"Section7", Rectangle, "shpTotaal", 6000, 1200, 4000, 400, {}, {},
                                                       Qt::AlignLeft, {}, Grey}
                                   << int(ReportControl::Shape) << int(ReportControl::Rectangle) << QColor(Qt::black) << Grey;
        QTest::newRow("rounded rectangle") << ReportControlRow{"Section6", RoundedRectangle, "shpBand", 0, 0, 10725, 1800}
                                           << int(ReportControl::Shape) << int(ReportControl::RoundedRectangle)
                                           << QColor(Qt::black) << QColor(Qt::black);
        QTest::newRow("image") << ReportControlRow{"Section6", Image, "imgLogo", 283, 283, 2265, 2130}
                               << int(ReportControl::Image) << 0 << QColor(Qt::black) << QColor(Qt::black);
    }

    void eachKindOfRow()
    {
        QFETCH(ReportControlRow, row);
        QFETCH(int, kind);
        QFETCH(int, shape);
        QFETCH(QColor, foreColor);
        QFETCH(QColor, borderColor);
        auto layout = invoiceSections();
        layout->addControls({row});
        ReportControl* c = layout->findControl(row.name);
        QVERIFY(c);
        // The owning section is found by comparing addresses, because findControl returns a
        // pointer into a section's control list.
        bool inItsSection = false;
        for (const ReportSection& s : layout->Sections())
            for (const ReportControl& control : s.Controls)
                if (&control == c) inItsSection = s.Name == row.section;
        QVERIFY(inItsSection);
        QCOMPARE(int(c->kind), kind);
        QCOMPARE(c->rect, QRect(row.left, row.top, row.width, row.height));
        QCOMPARE(c->ForeColor, foreColor);
        QCOMPARE(c->BorderColor, borderColor);
        if (c->kind == ReportControl::Shape) QCOMPARE(int(c->ShapeStyle), shape);
        // Text properties are compared only for controls with text; a label's text column is its
        // caption, and for other kinds it is the data field.
        if (c->hasText()) {
            QCOMPARE(c->Font, row.font);
            QCOMPARE(c->Alignment, row.alignment);
            QCOMPARE(c->Format, row.format);
            QCOMPARE(c->CanGrow, row.canGrow);
            QCOMPARE(c->DataMember, row.member);
            QCOMPARE(c->kind == ReportControl::Label ? c->Caption : c->DataField, row.text);
        } else {
            // A control without text never has CanGrow set.
            QVERIFY(!c->CanGrow);
        }
    }

    void aWrongTableAddsNothing_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("secondName");
        QTest::newRow("no such section") << "Section9" << "lblTwee";
        QTest::newRow("a name twice") << "Section6" << "lblEen";
        QTest::newRow("a name the layout has") << "Section6" << "lblAl";
    }

    void aWrongTableAddsNothing()
    {
        QFETCH(QString, section);
        QFETCH(QString, secondName);
        using enum ReportControlRow::Kind;
        auto layout = invoiceSections();
        // One control is already in the layout, so a later name can clash with it.
        layout->addControls({{"Section7", Label, "lblAl"}});
        try {
            // The first row is valid; the second names a missing section, repeats a name from the
            // same table, or repeats a name the layout already holds.
            layout->addControls({{"Section6", Label, "lblEen"}, {section, Label, secondName}});
            QFAIL("no error");
        } catch (const AppError& error) {
            // The error is InvalidProcedureCall, and its description names the offending control.
            QCOMPARE(error.Number(), long(AppError::InvalidProcedureCall));
            QVERIFY(error.Description().contains(secondName));
        }
        int count = 0;
        layout->forEachControl([&](ReportControl&) { ++count; });
        // Only lblAl remains: the valid first row of the failing table was not added either, so
        // the whole table is checked before anything is added.
        QCOMPARE(count, 1);
    }
};

QTEST_GUILESS_MAIN(tst_ReportLayoutRows)
#include "tst_ReportLayoutRows.moc"
