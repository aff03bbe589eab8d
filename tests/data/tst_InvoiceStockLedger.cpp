// The invoice editor's stock ledger on a real database, without windows:
// sequences of sales, corrections up and down, removals, cancels and saves,
// with whole and fractional quantities, the stored stock read back after
// every step; a write the database refuses is not recorded.
#include "data/ArticleVersion.h"
#include "data/InvoiceStockLedger.h"
#include "data/clsObjArtikelPerFactuur.h"
#include "data/modDatabase.h"
#include "platform/AppError.h"
#include "support/TestDatabase.h"

#include <QtTest>

namespace {
qint32 addArticle(const TestDatabase& db, const QString& nummer, int voorraad, bool geenVoorraad = false)
{
    db.exec(QStringLiteral("INSERT INTO Artikel (Nummer, Omschrijving, Zichtbaar, Voorraad, GeenVoorraad) "
                           "VALUES (?, 'Plank', 1, ?, ?)"),
        {nummer, voorraad, geenVoorraad ? 1 : 0});
    return db.scalar(QStringLiteral("SELECT max(ArtikelID) FROM Artikel")).toInt();
}

int stock(const TestDatabase& db, qint32 artikelID)
{
    return db.scalar(QStringLiteral("SELECT Voorraad FROM Artikel WHERE ArtikelID = ?"), {artikelID}).toInt();
}

clsObjArtikel storedArticle(qint32 artikelID)
{
    clsObjArtikel article;
    article.setArtikelID(artikelID);
    article.Ophalen();
    return article;
}

qint64 recordedSum(const InvoiceStockLedger& ledger)
{
    qint64 sum = 0;
    for (const qint64 change : ledger.changes()) sum += change;
    return sum;
}
} // namespace

class tst_InvoiceStockLedger : public QObject {
    Q_OBJECT
private slots:
    // Each step names an operation and, where it has one, a quantity:
    // "take q" (a new line), "change q" (the line dialog's new quantity),
    // "remove" (the line given back), "cancel" (everything given back),
    // "save" (the changes stand), "newVersion" (the article saved in the
    // article editor meanwhile). The stock is the visible version's after
    // each step; every sequence ends at the starting stock.
    void sequences_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("geenVoorraad");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("stocks");

        using L = QList<int>;
        using S = QStringList;
        QTest::newRow("whole: sale, up, down, removal")
            << 10 << false << S {"take 3", "change 5", "change 1", "remove"} << L {7, 5, 9, 10};
        QTest::newRow("whole: sale, correction, cancel")
            << 10 << false << S {"take 3", "change 6", "cancel"} << L {7, 4, 10};
        QTest::newRow("2,5 changed to 4, removed")
            << 25 << false << S {"take 2.5", "change 4", "remove"} << L {23, 21, 25};
        QTest::newRow("2,5 changed to 4, cancelled")
            << 25 << false << S {"take 2.5", "change 4", "cancel"} << L {23, 21, 25};
        QTest::newRow("halves to even, up and down")
            << 25 << false << S {"take 3.5", "change 2.5", "change 0.5", "change 1.5", "change 7", "remove"}
            << L {21, 23, 25, 23, 18, 25};
        QTest::newRow("fractions off the half")
            << 11 << false << S {"take 2.4", "change 2.6", "change 0.4", "cancel"} << L {9, 8, 11, 11};
        QTest::newRow("removed, then cancelled")
            << 11 << false << S {"take 2.5", "change 4.5", "remove", "cancel"} << L {9, 7, 11, 11};
        QTest::newRow("below zero and back") << 1 << false << S {"take 3.5", "change 2.5", "remove"} << L {-3, -1, 1};
        QTest::newRow("saved, reopened, changed, cancelled, removed, saved")
            << 25 << false << S {"take 2.5", "save", "change 4", "cancel", "remove", "save"}
            << L {23, 23, 21, 23, 25, 25};
        QTest::newRow("article saved between sale and cancel")
            << 10 << false << S {"take 2.5", "newVersion", "change 4", "cancel"} << L {8, 8, 6, 10};
        QTest::newRow("article saved between sale and removal")
            << 10 << false << S {"take 3.5", "newVersion", "change 0.5", "remove"} << L {6, 6, 10, 10};
        QTest::newRow("keeps no stock") << 10 << true << S {"take 2.5", "change 4", "remove", "cancel"}
                                        << L {10, 10, 10, 10};
    }
    void sequences()
    {
        QFETCH(int, start);
        QFETCH(bool, geenVoorraad);
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, stocks);
        QCOMPARE(stocks.size(), steps.size());
        QCOMPARE(stocks.last(), start);

        TestDatabase db;
        qint32 visible = addArticle(db, QStringLiteral("12"), start, geenVoorraad);
        const qint32 other = addArticle(db, QStringLiteral("13"), 40);
        InvoiceStockLedger ledger;
        clsObjArtikelPerFactuur line;
        int saved = start; // the stock the last save left
        double savedQuantity = 0; // the line as the last save stored it
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString operation = steps.at(i).section(u' ', 0, 0);
            const double quantity = steps.at(i).section(u' ', 1).toDouble();
            if (operation == QLatin1String("take")) {
                const clsObjArtikel article = storedArticle(visible);
                QCOMPARE(ledger.take(article, quantity), stocks.at(i)); // the line's copy of the stock
                line.setArtikelID(article.artikelID());
                line.setAantal(quantity);
            } else if (operation == QLatin1String("change")) {
                ledger.change(line, quantity);
                line.setAantal(quantity);
            } else if (operation == QLatin1String("remove")) {
                ledger.giveBack(line);
            } else if (operation == QLatin1String("cancel")) {
                ledger.giveAllBack();
                line.setAantal(savedQuantity); // a stored line is opened again as it was stored
            } else if (operation == QLatin1String("save")) {
                ledger.settle();
                saved = stock(db, visible);
                savedQuantity = line.Aantal();
            } else if (operation == QLatin1String("newVersion")) {
                clsObjArtikel next = storedArticle(visible);
                next.setArtikelID(0);
                modDatabase::ReplaceVersion(clsObjArtikel::TableName(), clsObjArtikel::KeyColumn(), visible, next);
                visible = next.artikelID();
                QCOMPARE(ArticleVersion::current(line.artikelID()), visible);
            } else {
                QFAIL(qPrintable(steps.at(i)));
            }
            QVERIFY2(stock(db, visible) == stocks.at(i),
                qPrintable(QStringLiteral("after \"%1\": %2").arg(steps.at(i)).arg(stock(db, visible))));
            // What is recorded is what was written since the last save.
            QCOMPARE(recordedSum(ledger), qint64(stocks.at(i) - saved));
        }
        QVERIFY(ledger.changes().isEmpty());
        QCOMPARE(stock(db, other), 40);
    }

    // A write the database refuses (another program holds it) throws and is
    // not recorded; a give-back that cannot be written keeps every change
    // recorded, and gives them back once the database is free.
    void refusedWritesStayRecordedAsTheyStand()
    {
        TestDatabase db;
        const qint32 a = addArticle(db, QStringLiteral("1"), 10);
        const qint32 b = addArticle(db, QStringLiteral("2"), 10);
        InvoiceStockLedger ledger;
        ledger.take(storedArticle(a), 2.5);
        clsObjArtikelPerFactuur line;
        line.setArtikelID(b);
        line.setAantal(1.5);
        ledger.take(storedArticle(b), line.Aantal());
        QCOMPARE(stock(db, a), 8);
        QCOMPARE(stock(db, b), 8);

        db.exec(
            QStringLiteral("CREATE TRIGGER blocked BEFORE UPDATE ON Artikel BEGIN SELECT RAISE(ABORT, 'bezet'); END"));
        QVERIFY_THROWS_EXCEPTION(AppError, ledger.change(line, 4));
        QVERIFY_THROWS_EXCEPTION(AppError, ledger.giveAllBack());
        QCOMPARE(ledger.changes(), (QHash<qint32, qint64> {{a, -2}, {b, -2}}));
        QCOMPARE(stock(db, a), 8);
        QCOMPARE(stock(db, b), 8);

        db.exec(QStringLiteral("DROP TRIGGER blocked"));
        ledger.giveAllBack();
        QVERIFY(ledger.changes().isEmpty());
        QCOMPARE(stock(db, a), 10);
        QCOMPARE(stock(db, b), 10);
    }
};

QTEST_GUILESS_MAIN(tst_InvoiceStockLedger)
#include "tst_InvoiceStockLedger.moc"
