/*
 * Checks that ReportRows builds nested row sets from several bound queries: each parent row
 * carries a named child set of the rows whose key column matches its own. Every level keeps its
 * own query's order and its columns' kinds, down to three levels. fill supplies invoices, lines
 * and articles. invoicesQuery and invoicesWithLines build the sets, and column reads one field of
 * every row as text. Each test uses its own TestDatabase and opens the connection before any
 * query, and the last test paginates a ReportLayout over the three levels.
 */
#include "data/Connection.h"
#include "data/clsDatabase.h"
#include "platform/Currency.h"
#include "platform/ReportFormat.h"
#include "platform/ReportLayout.h"
#include "shell/ReportRows.h"
#include "support/TestDatabase.h"

#include <QTest>

namespace {

// Three invoices; their lines inserted out of order, one line of an invoice
// that is not asked for and one without an invoice.
void fill(const TestDatabase& db)
{
    // Article 3 has no lines and is also excluded by the articles query.
    db.exec("INSERT INTO Artikel (ArtikelID, Omschrijving) VALUES (1, 'Schroeven'), (2, 'Moeren'), (3, 'Ongebruikt')");
    // Invoice 11 gets no lines. Totals are raw money: 55000 is € 5,50.
    db.exec("INSERT INTO Factuur (FactuurID, Nummer, Datum, TotaalPrijs) VALUES "
            "(10, '2024-001', '2024-03-01 00:00:00', 30000), (11, '2024-002', '2024-03-02 00:00:00', 0), "
            "(12, '2024-003', '2024-03-03 00:00:00', 55000)");
    // Each line holds FactuurId, ArtikelId, Aantal and TotaalPrijs. Aantal 1 to 6 follows the
    // insertion order, which differs from each invoice's order by Aantal. The line of invoice 99
    // and the line without an invoice must appear under no parent.
    const QVariantList lines[] = {
        {12, 2, 1, 50000}, {10, 1, 2, 10000}, {12, 1, 3, 5000}, {99, 2, 4, 1}, {10, 2, 5, 20000}, {QVariant(), 1, 6, 7},
    };
    for (const QVariantList& line : lines)
        db.exec("INSERT INTO ArtikelPerFactuur (FactuurId, ArtikelId, Aantal, TotaalPrijs) VALUES (?, ?, ?, ?)", line);
}

// Binds 12, 10, 11, but ORDER BY Nummer DESC puts the rows as invoices 12, 11, 10, whatever the
// binding order. The table list says where the column kinds come from.
ReportRows::Query invoicesQuery()
{
    return {QStringLiteral("SELECT * FROM Factuur WHERE FactuurID IN (?, ?, ?) ORDER BY Nummer DESC"),
            {12, 10, 11},
            {QStringLiteral("Factuur")}};
}

// The lines of the invoices, each with its article: the invoice documents' three levels.
ReportRowSet invoicesWithLines()
{
    clsDatabase().MaakConnectie();
    // The lines are ordered by Aantal, an order each invoice's child set keeps.
    const ReportRows::Query lines{QStringLiteral("SELECT * FROM ArtikelPerFactuur WHERE FactuurId IN (?, ?, ?) "
                                                 "ORDER BY Aantal"),
                                  {12, 10, 11},
                                  {QStringLiteral("ArtikelPerFactuur")}};
    const ReportRows::Query articles{QStringLiteral("SELECT * FROM Artikel WHERE ArtikelID <> ?"), {3},
                                     {QStringLiteral("Artikel")}};
    // Each line gets a "cmdArtikel" set of the articles matched to it on ArtikelId.
    const ReportRowSet linesWithArticles =
        ReportRows::fromQueries(lines, QStringLiteral("cmdArtikel"), articles, QStringLiteral("ArtikelId"));
    // The lines, each already carrying its article, are attached to the invoices by FactuurId on
    // both sides. This gives invoice, line and article.
    return ReportRows::fromQuery(invoicesQuery())
        .withChildren(QStringLiteral("cmdArtikelPerFactuur"), linesWithArticles, u"FactuurId", u"FactuurId");
}

// Returns the field's text for each row in order, and an empty list for an empty set.
QStringList column(const ReportRowSet& rows, const QString& field)
{
    QStringList values;
    for (int r = 0; r < rows.rowCount(); ++r) values << rows.value(r, rows.fieldIndex(field)).toString();
    return values;
}

} // namespace

class tst_ReportRowsTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void childRowsFromTwoBoundQueries()
    {
        TestDatabase db;
        fill(db);
        clsDatabase().MaakConnectie();
        // Lines are unfiltered here, so the lines of invoice 99 and of no invoice are read too.
        // They match no parent and are left out.
        const ReportRows::Query lines{QStringLiteral("SELECT * FROM ArtikelPerFactuur ORDER BY Aantal DESC"), {},
                                      {QStringLiteral("ArtikelPerFactuur")}};
        const ReportRowSet invoices =
            ReportRows::fromQueries(invoicesQuery(), QStringLiteral("cmdArtikelPerFactuur"), lines, QStringLiteral("FactuurId"));

        // The parents in the order of their query, the children in the order of theirs.
        QCOMPARE(column(invoices, "Nummer"), QStringList({"2024-003", "2024-002", "2024-001"}));
        QCOMPARE(invoices.childNames(), QStringList({"cmdArtikelPerFactuur"}));
        const int child = invoices.childIndex(u"cmdArtikelPerFactuur");
        // Invoice 12 has lines with Aantal 1 and 3, giving "3", "1" in descending order. Invoice
        // 10 has 2 and 5, giving "5", "2".
        QCOMPARE(column(invoices.child(0, child), "Aantal"), QStringList({"3", "1"}));
        QCOMPARE(column(invoices.child(2, child), "Aantal"), QStringList({"5", "2"}));
        // An invoice without lines has an empty set that still knows the columns.
        QCOMPARE(invoices.child(1, child).rowCount(), 0);
        // An empty child set still finds its columns, so a layout can look fields up in it.
        QVERIFY(invoices.child(1, child).fieldIndex(u"TotaalPrijs") >= 0);
        // Both levels carry their columns' kinds.
        QCOMPARE(invoices.value(0, invoices.fieldIndex(u"TotaalPrijs")).value<Currency>(), Currency::fromRaw(55000));
        QCOMPARE(invoices.value(0, invoices.fieldIndex(u"Datum")).toDateTime(), QDateTime(QDate(2024, 3, 3), QTime(0, 0)));
        const ReportRowSet& lastLines = invoices.child(2, child);
        QCOMPARE(lastLines.value(0, lastLines.fieldIndex(u"TotaalPrijs")).value<Currency>(), Currency::fromRaw(20000));
    }

    void threeLevelsNest()
    {
        TestDatabase db;
        fill(db);
        const ReportRowSet invoices = invoicesWithLines();
        const int lines = invoices.childIndex(u"cmdArtikelPerFactuur");
        QStringList descriptions;
        for (int i = 0; i < invoices.rowCount(); ++i) {
            const ReportRowSet& set = invoices.child(i, lines);
            for (int l = 0; l < set.rowCount(); ++l) {
                const ReportRowSet& article = set.child(l, set.childIndex(u"cmdArtikel"));
                // Every line has exactly one article, since article 3 is never referenced.
                QCOMPARE(article.rowCount(), 1);
                descriptions << column(article, "Omschrijving");
            }
            descriptions << "|";
        }
        // Invoice 12's lines by Aantal are 1 (article 2) and 3 (article 1). Invoice 11 has none.
        // Invoice 10 has 2 (article 1) and 5 (article 2).
        QCOMPARE(descriptions, QStringList({"Moeren", "Schroeven", "|", "|", "Schroeven", "Moeren", "|"}));
    }

    void aTableLayoutRunsOverTheLevels()
    {
        TestDatabase db;
        fill(db);
        // The group header prints each invoice's Nummer and the detail prints one row per line.
        // The description comes from the line's cmdArtikel child, and the footer sums TotaalPrijs
        // over cmdArtikelPerFactuur.
        auto layout = std::make_shared<ReportLayout>();
        layout->setDataMember("cmdFactuur");
        using enum ReportSection::Kind;
        using enum ReportControlRow::Kind;
        const ReportFont font{QStringLiteral("Arial"), 9};
        const Qt::Alignment Left = Qt::AlignLeft, Right = Qt::AlignRight;
        // clang-format off
        layout->addSections({
            {PageHeader,  "Section2", 0},
            {GroupHeader, "Section6", 400, "cmdFactuur", true},
            {Detail,      "Section1", 300, "cmdArtikelPerFactuur"},
            {GroupFooter, "Section7", 400},
            {PageFooter,  "Section3", 0},
        });
        layout->addControls({
            {"Section6", TextBox, "txtNummer",       0, 0, 2000, 300, "Nummer",       font},
            {"Section1", TextBox, "txtOmschrijving", 0, 0, 3000, 300, "Omschrijving", font, Left,  {},                    {}, false, "cmdArtikel"},
            {"Section1", TextBox, "txtPrijs",     4000, 0, 1500, 300, "TotaalPrijs",  font, Right, ReportFormat::Money},
            {"Section7", Sum,     "fnTotaal",     4000, 0, 1500, 300, "TotaalPrijs",  font, Right, ReportFormat::Money,   {}, false, "cmdArtikelPerFactuur"},
        });
        // clang-format on
        layout->setDataSource(invoicesWithLines());
        const ReportDocument doc = layout->paginate(ReportPaper::a4());

        // One page per invoice, including invoice 11 without lines.
        QCOMPARE(doc.pageCount(), 3);
        QStringList pages;
        for (const ReportPage& page : doc.pages) {
            QStringList texts;
            for (const ReportItem& item : page.items) texts << item.text();
            pages << texts.join(" / ");
        }
        // Invoice 12: 50000 is € 5,00 and 5000 is € 0,50, summing to € 5,50. Invoice 11 sums no
        // lines to € 0,00. Invoice 10: € 1,00 plus € 2,00 is € 3,00.
        QCOMPARE(pages, QStringList({"2024-003 / Moeren / € 5,00 / Schroeven / € 0,50 / € 5,50",
                                     "2024-002 / € 0,00",
                                     "2024-001 / Schroeven / € 1,00 / Moeren / € 2,00 / € 3,00"}));
    }
};

QTEST_MAIN(tst_ReportRowsTree)
#include "tst_ReportRowsTree.moc"
