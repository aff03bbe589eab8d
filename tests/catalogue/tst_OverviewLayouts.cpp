#include "catalogue/repArtikelen.h"
#include "catalogue/repKlanten.h"
#include "data/Connection.h"
#include "data/clsDatabase.h"
#include "shell/ReportRows.h"
#include "shell/modGlobalRapport.h"
#include "support/TestDatabase.h"

#include <QTest>

namespace {

std::shared_ptr<ReportLayout> makeLayout(const QString& name)
{
    if (name == "repKlanten") return std::make_shared<repKlanten>();
    return std::make_shared<repArtikelen>();
}

ReportRowSet rowsOf(const QString& sql, const QString& table)
{
    clsDatabase().MaakConnectie();
    return ReportRows::fromRecordSet(gobjConnectie().select(sql), {table});
}

} // namespace

class tst_OverviewLayouts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void layouts_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("margins"); // left, right, top, bottom
        QTest::newRow("customers") << "repKlanten" << modGlobal::KlantOverzichtSql() << "Klant" << "Rapport klanten"
                                   << 11430 << QList<int>{100, 100, 100, 1440};
        QTest::newRow("articles") << "repArtikelen" << modGlobal::ArtikelOverzichtSql() << "Artikel"
                                  << "Rapport Artikelen " << 10410 << QList<int>{720, 720, 1440, 1440};
    }

    void layouts()
    {
        QFETCH(QString, layout);
        QFETCH(QString, sql);
        QFETCH(QString, table);
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(QList<int>, margins);
        TestDatabase db;
        auto report = makeLayout(layout);
        QCOMPARE(report->Caption(), caption);
        QCOMPARE(report->ReportWidth(), width);
        QCOMPARE((QList<int>{report->LeftMargin(), report->RightMargin(), report->TopMargin(), report->BottomMargin()}),
                 margins);
        // The width fits on A4 within the margins, and every control within the width.
        QVERIFY(report->LeftMargin() + report->ReportWidth() + report->RightMargin() <= ReportPaper::a4().width());
        report->forEachControl([&](ReportControl& c) {
            QVERIFY2(c.rect.x() + c.rect.width() <= report->ReportWidth(), qPrintable(c.Name));
        });

        // Every bound field is a column of the statement.
        const ReportRowSet rows = rowsOf(sql, table);
        int bound = 0;
        report->forEachControl([&](ReportControl& c) {
            if (c.kind != ReportControl::TextBox && c.kind != ReportControl::Function) return;
            ++bound;
            QVERIFY2(rows.fieldIndex(c.DataField) >= 0, qPrintable(c.DataField));
        });
        QCOMPARE(bound, layout == "repKlanten" ? 12 : 6);

        // An empty table gives one page with the page header.
        report->setDataSource(rows);
        const ReportDocument doc = report->paginate(ReportPaper::a4());
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(!doc.pages.first().items.isEmpty());
    }

    void aLongAddressGrowsDownwards()
    {
        TestDatabase db;
        const QString address = QStringLiteral("Burgemeester van Walsum-Hoogstraatenlaan 1234 bis, achterom");
        db.exec("INSERT INTO Klant (Bedrijfsnaam, Adres, Plaats, Zichtbaar) VALUES ('A', ?, 'Ede', 1)", {address});
        db.exec("INSERT INTO Klant (Bedrijfsnaam, Adres, Plaats, Zichtbaar) VALUES ('B', 'Kort 1', 'Ede', 1)");
        auto report = std::make_shared<repKlanten>();
        report->setDataSource(rowsOf(modGlobal::KlantOverzichtSql(), "Klant"));
        const ReportDocument doc = report->paginate(ReportPaper::a4());

        QVector<const ReportItem*> addresses, towns, lines;
        for (const auto& item : doc.pages.first().items) {
            if (item.controlName == "txtAdres") addresses << &item;
            if (item.controlName == "txtPlaats") towns << &item;
            if (item.controlName == "linKlant") lines << &item;
        }
        QCOMPARE(addresses.size(), 2);
        QVERIFY(addresses.first()->lines.size() > 1);
        QCOMPARE(addresses.first()->text().simplified().remove(' '), address.simplified().remove(' '));
        const int growth = addresses.first()->rect.height() - 255;
        QVERIFY(growth > 0);
        // The fields beside it keep their places; the rule under the customer
        // and the next customer move down by the growth.
        const int top = 100 + 2235;
        QCOMPARE(towns.first()->rect.top(), top);
        QCOMPARE(lines.first()->rect.top(), top + 675 + growth);
        QCOMPARE(towns.at(1)->rect.top(), top + 720 + growth);
    }
};

QTEST_MAIN(tst_OverviewLayouts)
#include "tst_OverviewLayouts.moc"
