/*
 * Checks row sets of named columns whose rows hold QVariant values plus named child sets per row.
 * Field names are looked up ignoring case, with or without a table prefix. Child sets are attached
 * and read per row, and copies must stay independent. withChildren builds a new set in which each
 * parent row gets the child rows with a matching key. Errors surface as AppError with a number and
 * a description.
 */
#include "platform/AppError.h"
#include "platform/ReportRowSet.h"

#include <QTest>

class tst_ReportRowSet : public QObject {
    Q_OBJECT
private slots:
    void fieldNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expected");
        QTest::newRow("exact") << "Nummer" << 0;
        QTest::newRow("other case") << "nUMMER" << 0;
        QTest::newRow("qualified as stored") << "Klant.Adres" << 1;
        QTest::newRow("qualified, other case") << "klant.adres" << 1;
        QTest::newRow("other table's column") << "Instellingen.Adres" << 2;
        // Adres is the column part of both Klant.Adres and Instellingen.Adres, so the bare name is
        // ambiguous and gives -1; Plaats belongs to one name only and gives index 3.
        QTest::newRow("bare name of two tables") << "Adres" << -1;
        QTest::newRow("bare name of one table") << "Plaats" << 3;
        // A given prefix must match the stored table; a matching column part alone is not enough.
        QTest::newRow("qualified with an unknown table") << "Factuur.Plaats" << -1;
        QTest::newRow("unknown") << "Bestaatniet" << -1;
    }

    void fieldNames()
    {
        QFETCH(QString, name);
        QFETCH(int, expected);
        const ReportRowSet rows({"Nummer", "Klant.Adres", "Instellingen.Adres", "Klant.Plaats"});
        QCOMPARE(rows.fieldIndex(name), expected);
    }

    void childrenAndSharing()
    {
        ReportRowSet lines({"Prijs"});
        lines.addRow({1});
        ReportRowSet invoices({"Nummer"}, {"cmdArtikelPerFactuur"});
        invoices.addRow({"1"});
        // Whatever becomes of the extra value, the row's first value must still read "2".
        invoices.addRow({"2", "ignored extra value"});
        invoices.setChild(0, "cmdArtikelPerFactuur", lines);

        // Child set names are matched without regard to case.
        QCOMPARE(invoices.childIndex(u"CMDARTIKELPERFACTUUR"), 0);
        QCOMPARE(invoices.child(0, 0).rowCount(), 1);
        QCOMPARE(invoices.child(1, 0).rowCount(), 0); // never set: empty
        QCOMPARE(invoices.value(1, 0).toString(), QStringLiteral("2"));

        // A copy keeps its rows when the original changes.
        const ReportRowSet snapshot = invoices;
        invoices.setValue(0, 0, "99");
        invoices.addRow({"3"});
        QCOMPARE(snapshot.rowCount(), 2);
        QCOMPARE(snapshot.value(0, 0).toString(), QStringLiteral("1"));
        QCOMPARE(invoices.value(0, 0).toString(), QStringLiteral("99"));

        // Out of range reads are Null.
        QVERIFY(invoices.value(7, 0).isNull());
    }

    void withChildrenRelatesRowsByKey()
    {
        ReportRowSet invoices({"FactuurID", "Nummer"}, {"cmdOud"});
        invoices.addRow({12, "A"});
        invoices.addRow({QVariant(), "B"}); // no key: no lines
        invoices.addRow({"13", "C"});       // a key as text matches the number
        invoices.addRow({14, "D"});
        invoices.setChild(0, "cmdOud", ReportRowSet({"x"}));
        ReportRowSet article({"Omschrijving"});
        article.addRow({"Schroef"});
        ReportRowSet lines({"FactuurId", "Aantal"}, {"cmdArtikel"});
        // Child keys mix int, Null, double 12.0 and a key 99 with no parent, so keys must match by
        // numeric value across types. Expected: invoice 12 gets Aantal 2 and 6 in child order,
        // invoice 13 (stored as text) gets 1 and 4, and the Null and 99 rows go nowhere.
        for (const QVariantList& row : {QVariantList{13, 1}, QVariantList{12, 2}, QVariantList{QVariant(), 3},
                                        QVariantList{13, 4}, QVariantList{99, 5}, QVariantList{12.0, 6}})
            lines.addRow(row);
        lines.setChild(1, "cmdArtikel", article);

        // Key names are given in a case other than stored (factuurid for FactuurID), so key lookup
        // must ignore case.
        const ReportRowSet related = invoices.withChildren("cmdArtikelPerFactuur", lines, u"factuurid", u"FactuurId");
        // The new child set is appended after the existing cmdOud, so it has child index 1.
        QCOMPARE(related.childNames(), QStringList({"cmdOud", "cmdArtikelPerFactuur"}));
        QCOMPARE(related.rowCount(), 4);
        QCOMPARE(related.child(0, 0).columns(), QStringList({"x"})); // children it had are kept
        auto aantallen = [&](int row) {
            QStringList values;
            const ReportRowSet& set = related.child(row, 1);
            for (int r = 0; r < set.rowCount(); ++r) values << set.value(r, 1).toString();
            return values;
        };
        QCOMPARE(aantallen(0), QStringList({"2", "6"}));
        QCOMPARE(aantallen(1), QStringList());
        QCOMPARE(aantallen(2), QStringList({"1", "4"}));
        QCOMPARE(aantallen(3), QStringList());
        QCOMPARE(related.child(3, 1).columns(), lines.columns()); // empty, yet its fields exist
        // The children keep their own child sets.
        const ReportRowSet& first = related.child(0, 1);
        QCOMPARE(first.child(0, first.childIndex(u"cmdArtikel")).value(0, 0).toString(), QStringLiteral("Schroef"));
        QCOMPARE(first.child(1, first.childIndex(u"cmdArtikel")).rowCount(), 0);
        // The original is unchanged; relating again under the same name replaces the set.
        QCOMPARE(invoices.childNames(), QStringList({"cmdOud"}));
        // Relating again under the same name with an empty child set must replace the set at index
        // 1 rather than add a third.
        const ReportRowSet again = related.withChildren("cmdArtikelPerFactuur", ReportRowSet({"FactuurId"}), u"FactuurID",
                                                        u"FactuurId");
        QCOMPARE(again.childNames(), related.childNames());
        QCOMPARE(again.child(0, 1).rowCount(), 0);
    }

    void withChildrenNeedsBothKeys_data()
    {
        QTest::addColumn<QString>("parentKey");
        QTest::addColumn<QString>("childKey");
        QTest::newRow("parent") << "KlantID" << "FactuurId";
        QTest::newRow("child") << "FactuurID" << "KlantId";
    }

    // Each row names one key missing on its side; the error must be number 3265 with a description
    // naming that key, and "KlantI" matches both KlantID and KlantId.
    void withChildrenNeedsBothKeys()
    {
        QFETCH(QString, parentKey);
        QFETCH(QString, childKey);
        const ReportRowSet invoices({"FactuurID"});
        try {
            invoices.withChildren("cmdArtikelPerFactuur", ReportRowSet({"FactuurId"}), parentKey, childKey);
            QFAIL("no error");
        } catch (const AppError& error) {
            QCOMPARE(error.Number(), 3265L);
            QVERIFY(error.Description().contains("KlantI"));
        }
    }
};

QTEST_GUILESS_MAIN(tst_ReportRowSet)
#include "tst_ReportRowSet.moc"
