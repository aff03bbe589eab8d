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
        QTest::newRow("bare name of two tables") << "Adres" << -1;
        QTest::newRow("bare name of one table") << "Plaats" << 3;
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
        invoices.addRow({"2", "ignored extra value"});
        invoices.setChild(0, "cmdArtikelPerFactuur", lines);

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
};

QTEST_GUILESS_MAIN(tst_ReportRowSet)
#include "tst_ReportRowSet.moc"
