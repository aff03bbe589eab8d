// The invoice save road: line amounts and totals, the synchronisation of the
// stored lines by article, zero-VAT customers, 32-bit keys, and a failed save
// that leaves the database and the edited invoice as they were.
#include "data/Connection.h"
#include "data/clsObjFactuur.h"
#include "platform/AppError.h"
#include "support/InvoiceFixture.h"
#include "support/OtherProgram.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using namespace InvoiceFixture;

namespace {

// Reads one invoice's stored rows in ascending FactuurArtikelID order, so the first-inserted row
// is rows.at(0).
clsObjArtikelPerFactuur::List storedLines(qint32 factuurId)
{
    return clsObjArtikelPerFactuur().OphalenLijst(QStringLiteral("FactuurId=? ORDER BY FactuurArtikelID"), {factuurId});
}

// Counts the line rows of every invoice, not just one, so a row of another invoice still shows up
// in the count.
int lineRowCount(const TestDatabase& db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM ArtikelPerFactuur")).toInt();
}

// Builds a Currency from a double, the conversion used to compare stored prices with the test's
// double inputs.
Currency money(double value)
{
    return Currency::fromDouble(value);
}

// A line whose total does not fit the money type (the editor's own total was
// never set, as the editor would have refused it).
// Lines at 21 % and at 9 %: 33.7500 + 7.0875 and 8.0000 + 0.7200.
clsObjFactuur twoLineInvoice(const TestDatabase& db, qint32 klant)
{
    // Saves a new invoice with two lines, for two freshly added articles, and returns it as the
    // save left it.
    return savedInvoice(klant, currentVatPair(db),
                        {editedLine(addArticle(db, QStringLiteral("A")), 12.5, 3, 10, 21),
                         editedLine(addArticle(db, QStringLiteral("B")), 4, 2, 0, 9)});
}

// Price 5e14 times quantity 1000 is 5e17, more than the money type holds, so the save fails with
// Overflow when it computes this line.
std::shared_ptr<clsObjArtikelPerFactuur> overflowingLine(qint32 artikelID)
{
    auto line = std::make_shared<clsObjArtikelPerFactuur>();
    line->setArtikelID(artikelID);
    line->setPrijs(money(500000000000000.0));
    line->setAantal(1000);
    line->setBTWTarief(21);
    return line;
}

} // namespace

class tst_OpslaanFactuur : public QObject {
    Q_OBJECT

private slots:
    void lineAmountsAndTotals_data();
    void lineAmountsAndTotals();
    void newInvoiceWithoutLines();
    void zeroVatCustomerGetsNoVat();
    void customerChangedToZeroVatUpdatesEveryLine();
    void emptiedListDeletesEveryStoredLine();
    void removedAndReAddedArticleUpdatesItsRow();
    void twoStoredRowsForOneArticle_data();
    void twoStoredRowsForOneArticle();
    void twoEditedLinesForOneArticle_data();
    void twoEditedLinesForOneArticle();
    void keysBeyond16Bits();
    void failedSaveLeavesEverythingAsBefore_data();
    void failedSaveLeavesEverythingAsBefore();
    void noOtherProgramWritesBetweenTestAndSave();
    void refusedSaveWritesNothing();
    void fileHeldByAnotherProgramIsSaidInDutch();
};

// Each row gives a line's price, quantity, discount percentage and VAT rate, then the expected
// total, discount amount and VAT amount as four-decimal texts, then the slot (1 or 2) that must
// hold the VAT amount.
void tst_OpslaanFactuur::lineAmountsAndTotals_data()
{
    QTest::addColumn<double>("prijs");
    QTest::addColumn<double>("aantal");
    QTest::addColumn<double>("korting");
    QTest::addColumn<double>("btw");
    QTest::addColumn<QString>("totaal");
    QTest::addColumn<QString>("kortingsbedrag");
    QTest::addColumn<QString>("btwBedrag");
    QTest::addColumn<int>("slot");

    // 12.50 × 3 = 37.50; 10 % off leaves 33.75 with a discount of 3.75, and 21 % of 33.75 is
    // 7.0875, in slot 1.
    QTest::newRow("12.50 x 3, 10 % off, 21 %") << 12.5 << 3.0 << 10.0 << 21.0 << "33.7500" << "3.7500" << "7.0875" << 1;
    // The same line at 9 %: 9 % of 33.75 is 3.0375, and since 9 is the pair's second rate the
    // amount goes to slot 2.
    QTest::newRow("rate 2") << 12.5 << 3.0 << 10.0 << 9.0 << "33.7500" << "3.7500" << "3.0375" << 2;
    // (P x Q) x ((100 - K) / 100) is 0.03015 exactly in the last bit and
    // rounds to even; P x Q x (100 - K) / 100 would give 0.0301.
    QTest::newRow("order of operations") << 0.02 << 2.25 << 33.0 << 21.0 << "0.0302" << "0.0148" << "0.0063" << 1;
    // A full discount leaves a zero total, the whole 37.50 as discount and no VAT.
    QTest::newRow("discount 100") << 12.5 << 3.0 << 100.0 << 21.0 << "0.0000" << "37.5000" << "0.0000" << 1;
    QTest::newRow("discount 0") << 12.5 << 3.0 << 0.0 << 21.0 << "37.5000" << "0.0000" << "7.8750" << 1;
    // A zero quantity makes all three amounts zero, whatever the discount.
    QTest::newRow("quantity 0") << 12.5 << 0.0 << 10.0 << 21.0 << "0.0000" << "0.0000" << "0.0000" << 1;
    // 65 × 1.75 = 113.75, and 21 % of it is 23.8875.
    QTest::newRow("fractional quantity") << 65.0 << 1.75 << 0.0 << 21.0 << "113.7500" << "0.0000" << "23.8875" << 1;
}

void tst_OpslaanFactuur::lineAmountsAndTotals()
{
    QFETCH(double, prijs);
    QFETCH(double, aantal);
    QFETCH(double, korting);
    QFETCH(double, btw);
    QFETCH(QString, totaal);
    QFETCH(QString, kortingsbedrag);
    QFETCH(QString, btwBedrag);
    QFETCH(int, slot);

    TestDatabase db;
    const qint32 klant = addCustomer(db, QStringLiteral("Jansen BV"));
    const qint32 artikel = addArticle(db, QStringLiteral("Hamer"));
    clsObjFactuur factuur = newInvoice(klant, currentVatPair(db));
    // Set to a text that is not the customer's name: the object keeps this text after the save,
    // while the stored row gets the customer's name, as the reload below shows.
    factuur.setKlantnaam(QStringLiteral("zoals geladen"));
    factuur.ArtikelenPerFactuur()->append(editedLine(artikel, prijs, aantal, korting, btw));
    factuur.OpslaanFactuur();

    QVERIFY(factuur.FactuurId() != 0);
    QCOMPARE(factuur.KlantID(), klant);
    QCOMPARE(factuur.Klantnaam(), QStringLiteral("zoals geladen"));
    // The list now holds the stored lines as read back.
    QCOMPARE(factuur.ArtikelenPerFactuur()->size(), 1);
    const clsObjArtikelPerFactuur& held = *factuur.ArtikelenPerFactuur()->first();
    // A non-zero key shows that the held line now carries the key the insert gave it.
    QVERIFY(held.FactuurArtikelID() != 0);

    const auto rows = storedLines(factuur.FactuurId());
    QCOMPARE(rows.size(), 1);
    const clsObjArtikelPerFactuur& row = *rows.first();
    QCOMPARE(row.artikelID(), artikel);
    QCOMPARE(row.Aantal(), aantal);
    QCOMPARE(row.Korting(), korting);
    QCOMPARE(row.BTWTarief(), btw);
    QCOMPARE(row.Prijs(), money(prijs));
    QCOMPARE(row.TotaalPrijs().toPlainString(), totaal);
    QCOMPARE(row.KortingsBedrag().toPlainString(), kortingsbedrag);
    // Chooses the slot this row's rate should fill; the next line requires the other slot to be
    // zero.
    QCOMPARE((slot == 1 ? row.BTWBedragTarief1() : row.BTWBedragTarief2()).toPlainString(), btwBedrag);
    QCOMPARE(slot == 1 ? row.BTWBedragTarief2() : row.BTWBedragTarief1(), Currency());

    // With a single row, the invoice's ex-VAT total is that row's total, and the total with VAT is
    // that plus the row's VAT amount.
    const Currency incl = row.TotaalPrijs() + row.BTWBedrag();
    QCOMPARE(factuur.TotaalPrijsExBTW(), row.TotaalPrijs());
    QCOMPARE(factuur.TotaalPrijs(), incl);
    // A fresh object loaded by key shows that the totals and the customer were stored, not just
    // held in memory.
    clsObjFactuur loaded;
    loaded.setFactuurId(factuur.FactuurId());
    loaded.Ophalen();
    QCOMPARE(loaded.TotaalPrijsExBTW(), row.TotaalPrijs());
    QCOMPARE(loaded.TotaalPrijs(), incl);
    QCOMPARE(loaded.Klantnaam(), QStringLiteral("Jansen BV"));
    QCOMPARE(loaded.KlantID(), klant);
}

void tst_OpslaanFactuur::newInvoiceWithoutLines()
{
    TestDatabase db;
    const qint32 klant = addCustomer(db, QStringLiteral("Jansen BV"));
    // The third argument is the invoice number, which is read back below as the Nummer column.
    clsObjFactuur factuur = newInvoice(klant, currentVatPair(db), QStringLiteral("17"));
    factuur.OpslaanFactuur();
    QVERIFY(factuur.FactuurId() != 0);
    QVERIFY(factuur.ArtikelenPerFactuur()->isEmpty());
    QCOMPARE(lineRowCount(db), 0);
    // Concatenation turns the zero totals into "0", so the row shows number 17 with both totals
    // zero for an invoice without lines.
    QCOMPARE(db.scalar(QStringLiteral("SELECT Nummer || '/' || TotaalPrijs || '/' || TotaalPrijsExBTW FROM Factuur")).toString(),
             QStringLiteral("17/0/0"));
    // A depth of 0 shows that the save closed its transaction on the shared connection.
    QCOMPARE(gobjConnectie().transactionDepth(), 0);
}

void tst_OpslaanFactuur::zeroVatCustomerGetsNoVat()
{
    TestDatabase db;
    // The true argument makes the customer one without VAT, as the zero VAT amounts below show.
    clsObjFactuur factuur = twoLineInvoice(db, addCustomer(db, QStringLiteral("Export BV"), true));

    for (const auto& row : storedLines(factuur.FactuurId())) {
        QCOMPARE(row->BTWBedragTarief1(), Currency());
        QCOMPARE(row->BTWBedragTarief2(), Currency());
        // Each line still stores its rate; only its VAT amounts are zero.
        QVERIFY(row->BTWTarief() == 21.0 || row->BTWTarief() == 9.0);
    }
    // 33.75 + 8.00 from the two lines, with no VAT added.
    QCOMPARE(factuur.TotaalPrijsExBTW().toPlainString(), QStringLiteral("41.7500"));
    QCOMPARE(factuur.TotaalPrijs(), factuur.TotaalPrijsExBTW());
}

void tst_OpslaanFactuur::customerChangedToZeroVatUpdatesEveryLine()
{
    TestDatabase db;
    const qint32 metBtw = addCustomer(db, QStringLiteral("Binnenland BV"));
    const qint32 zonderBtw = addCustomer(db, QStringLiteral("Export BV"), true);
    clsObjFactuur factuur = twoLineInvoice(db, metBtw);
    // 41.75 ex VAT plus 7.0875 and 0.72 of VAT gives 49.5575.
    QCOMPARE(factuur.TotaalPrijs().toPlainString(), QStringLiteral("49.5575"));

    // Only the customer changes and the lines are untouched, yet the save recomputes every line's
    // VAT for the new customer.
    factuur.setKlant(loadCustomer(zonderBtw));
    factuur.OpslaanFactuur();
    QCOMPARE(factuur.KlantID(), zonderBtw);
    for (const auto& row : storedLines(factuur.FactuurId())) QCOMPARE(row->BTWBedrag(), Currency());
    QCOMPARE(factuur.TotaalPrijs().toPlainString(), QStringLiteral("41.7500"));
    // The stored invoice row takes both the new customer's key and its name.
    QCOMPARE(db.scalar(QStringLiteral("SELECT KlantId || '/' || Klantnaam FROM Factuur")).toString(),
             QStringLiteral("%1/Export BV").arg(zonderBtw));
}

void tst_OpslaanFactuur::emptiedListDeletesEveryStoredLine()
{
    TestDatabase db;
    const qint32 klant = addCustomer(db, QStringLiteral("Jansen BV"));
    clsObjFactuur factuur = newInvoice(klant, currentVatPair(db));
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        factuur.ArtikelenPerFactuur()->append(editedLine(addArticle(db, name), 10, 1, 0, 21));
    factuur.OpslaanFactuur();
    // A line of another invoice stays.
    db.exec(QStringLiteral("INSERT INTO ArtikelPerFactuur (FactuurId, ArtikelId) VALUES (?, 1)"), {factuur.FactuurId() + 1});
    QCOMPARE(lineRowCount(db), 4);

    factuur.ArtikelenPerFactuur()->clear();
    // Saving the empty list deletes the invoice's three stored rows and no others, which leaves
    // the count at 1.
    factuur.OpslaanFactuur();
    QCOMPARE(lineRowCount(db), 1);
    QVERIFY(factuur.ArtikelenPerFactuur()->isEmpty());
    QCOMPARE(factuur.TotaalPrijs(), Currency());
    QCOMPARE(factuur.TotaalPrijsExBTW(), Currency());
    // Both stored totals are zero, so their sum is 0.
    QCOMPARE(db.scalar(QStringLiteral("SELECT TotaalPrijs + TotaalPrijsExBTW FROM Factuur")).toInt(), 0);
}

void tst_OpslaanFactuur::removedAndReAddedArticleUpdatesItsRow()
{
    TestDatabase db;
    const qint32 klant = addCustomer(db, QStringLiteral("Jansen BV"));
    const qint32 a = addArticle(db, QStringLiteral("A"));
    clsObjFactuur factuur = savedInvoice(klant, currentVatPair(db), {editedLine(a, 12.5, 1, 0, 21)});
    // The stored row's key, which the next save must reuse instead of inserting a new row.
    const qint32 key = factuur.ArtikelenPerFactuur()->first()->FactuurArtikelID();

    // Removed in the editor, then picked again while the rates had changed.
    factuur.ArtikelenPerFactuur()->clear();
    // Same article with a new quantity, discount and rate; the save matches the stored row by
    // article and updates it.
    factuur.ArtikelenPerFactuur()->append(editedLine(a, 12.5, 3, 10, 9));
    factuur.OpslaanFactuur();

    const auto rows = storedLines(factuur.FactuurId());
    QCOMPARE(rows.size(), 1);
    const clsObjArtikelPerFactuur& row = *rows.first();
    QCOMPARE(row.FactuurArtikelID(), key);
    QCOMPARE(row.Aantal(), 3.0);
    QCOMPARE(row.Korting(), 10.0);
    // 12.50 × 3 less 10 % is 33.75, as in the first data row.
    QCOMPARE(row.TotaalPrijs().toPlainString(), QStringLiteral("33.7500"));
    QCOMPARE(row.KortingsBedrag().toPlainString(), QStringLiteral("3.7500"));
    // The stored VAT percentage is kept and decides the amount and the slot.
    QCOMPARE(row.BTWTarief(), 21.0);
    // 21 % of 33.75, in slot 1, although the edited line asked for 9.
    QCOMPARE(row.BTWBedragTarief1().toPlainString(), QStringLiteral("7.0875"));
    QCOMPARE(row.Prijs().toPlainString(), QStringLiteral("12.5000"));
    // The highest key is still the old one, so no row was added.
    QCOMPARE(db.scalar(QStringLiteral("SELECT max(FactuurArtikelID) FROM ArtikelPerFactuur")).toInt(), key);
}

void tst_OpslaanFactuur::twoStoredRowsForOneArticle_data()
{
    QTest::addColumn<bool>("stillOnTheInvoice");
    QTest::newRow("edited line for the article") << true;
    QTest::newRow("no edited line for the article") << false;
}

void tst_OpslaanFactuur::twoStoredRowsForOneArticle()
{
    QFETCH(bool, stillOnTheInvoice);
    TestDatabase db;
    const qint32 klant = addCustomer(db, QStringLiteral("Jansen BV"));
    const qint32 a = addArticle(db, QStringLiteral("A"));
    clsObjFactuur factuur = savedInvoice(klant, currentVatPair(db), {editedLine(a, 10, 1, 0, 21)});
    const qint32 first = factuur.ArtikelenPerFactuur()->first()->FactuurArtikelID();
    // A second row for the same article is written directly in the stored scale: 500000 is 50.0000
    // and 105000 is 10.5000, which the totals below bear out.
    db.exec(QStringLiteral("INSERT INTO ArtikelPerFactuur (FactuurId, ArtikelId, Aantal, TotaalPrijs, BTWTarief, "
                           "BTWBedragTarief1, BTWBedragTarief2, Korting, Kortingsbedrag, Prijs) "
                           "VALUES (?, ?, 5, 500000, 21, 105000, 0, 0, 0, 100000)"),
            {factuur.FactuurId(), a});

    // Reloads so that the held list has both stored rows before the edit clears it.
    factuur.LaadArtikelenPerFactuur();
    factuur.ArtikelenPerFactuur()->clear();
    // A single edited line for the article updates the first stored row, and the second row stays
    // as it was inserted.
    if (stillOnTheInvoice) factuur.ArtikelenPerFactuur()->append(editedLine(a, 10, 2, 0, 21));
    factuur.OpslaanFactuur();

    const auto rows = storedLines(factuur.FactuurId());
    if (!stillOnTheInvoice) {
        // With no edited line for the article, both stored rows are deleted and the total drops to
        // zero.
        QVERIFY(rows.isEmpty());
        QCOMPARE(factuur.TotaalPrijs(), Currency());
        return;
    }
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0)->FactuurArtikelID(), first);
    QCOMPARE(rows.at(0)->Aantal(), 2.0);
    QCOMPARE(rows.at(1)->Aantal(), 5.0);
    // Both stored rows count in the totals.
    QCOMPARE(factuur.TotaalPrijsExBTW().toPlainString(), QStringLiteral("70.0000"));
    QCOMPARE(factuur.TotaalPrijs().toPlainString(), QStringLiteral("84.7000"));
}

void tst_OpslaanFactuur::twoEditedLinesForOneArticle_data()
{
    QTest::addColumn<bool>("alreadyStored");
    // The quantities expected after the last save, in key order.
    QTest::addColumn<QList<double>>("storedQuantities");
    QTest::newRow("article already stored: the first edited line counts") << true << QList<double>{2.0};
    QTest::newRow("new article: both are stored") << false << QList<double>{2.0, 3.0};
}

void tst_OpslaanFactuur::twoEditedLinesForOneArticle()
{
    QFETCH(bool, alreadyStored);
    QFETCH(QList<double>, storedQuantities);
    TestDatabase db;
    const qint32 klant = addCustomer(db, QStringLiteral("Jansen BV"));
    const qint32 a = addArticle(db, QStringLiteral("A"));
    clsObjFactuur factuur = newInvoice(klant, currentVatPair(db));
    // The first save stores a row for the article with quantity 1; clearing the list leaves only
    // the two edited lines added below.
    if (alreadyStored) {
        factuur.ArtikelenPerFactuur()->append(editedLine(a, 10, 1, 0, 21));
        factuur.OpslaanFactuur();
        factuur.ArtikelenPerFactuur()->clear();
    }
    factuur.ArtikelenPerFactuur()->append(editedLine(a, 10, 2, 0, 21));
    factuur.ArtikelenPerFactuur()->append(editedLine(a, 10, 3, 0, 21));
    // When the article already has a stored row, the first edited line updates it and the second
    // is not stored; for a new article both lines are inserted.
    factuur.OpslaanFactuur();

    QList<double> quantities;
    for (const auto& row : storedLines(factuur.FactuurId())) quantities << row->Aantal();
    QCOMPARE(quantities, storedQuantities);
}

void tst_OpslaanFactuur::keysBeyond16Bits()
{
    TestDatabase db;
    const qint32 klant = addCustomer(db, QStringLiteral("Jansen BV"));
    const qint32 artikel = addArticle(db, QStringLiteral("Beitel"), 40000);
    // Seeding sqlite_sequence makes 40000 the next AUTOINCREMENT key for Factuur, past the 32767
    // limit of a 16-bit key; the article is given the same key.
    db.exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES ('Factuur', 39999)"));

    clsObjFactuur factuur = newInvoice(klant, currentVatPair(db));
    factuur.ArtikelenPerFactuur()->append(editedLine(artikel, 12.5, 3, 10, 21));
    factuur.OpslaanFactuur();
    // 40000 comes back intact only if the key stays 32-bit from the insert to the object.
    QCOMPARE(factuur.FactuurId(), 40000);
    QCOMPARE(db.scalar(QStringLiteral("SELECT FactuurId || '/' || ArtikelId FROM ArtikelPerFactuur")).toString(),
             QStringLiteral("40000/40000"));

    clsObjFactuur loaded;
    loaded.setFactuurId(40000);
    loaded.Ophalen();
    // The customer and the lines are loaded separately after Ophalen; the line's article is then
    // reached through it for its description.
    loaded.LaadKlant();
    loaded.LaadArtikelenPerFactuur();
    QCOMPARE(loaded.ArtikelenPerFactuur()->size(), 1);
    const auto line = loaded.ArtikelenPerFactuur()->first();
    QCOMPARE(line->FactuurId(), 40000);
    QCOMPARE(line->artikelID(), 40000);
    QCOMPARE(line->Artikel()->Omschrijving(), QStringLiteral("Beitel"));

    // Saving again matches the stored line by its article key.
    const qint32 key = line->FactuurArtikelID();
    line->setAantal(4);
    loaded.OpslaanFactuur();
    const auto rows = storedLines(40000);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first()->FactuurArtikelID(), key);
    // 12.50 × 4 less 10 % is 45.00, and with 21 % VAT 45 × 1.21 = 54.45.
    QCOMPARE(rows.first()->TotaalPrijs().toPlainString(), QStringLiteral("45.0000"));
    QCOMPARE(loaded.TotaalPrijs().toPlainString(), QStringLiteral("54.4500"));
}

// The four ways the save below is made to fail.
enum class Breakage { LineAmountOverflows, NewInvoiceLineOverflows, TotalsOverflow, RowDeletedMeanwhile };
Q_DECLARE_METATYPE(Breakage)

void tst_OpslaanFactuur::failedSaveLeavesEverythingAsBefore_data()
{
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<long>("errorNumber");
    QTest::newRow("the last new line's amount overflows") << Breakage::LineAmountOverflows << long(AppError::Overflow);
    QTest::newRow("a new invoice's line overflows") << Breakage::NewInvoiceLineOverflows << long(AppError::Overflow);
    // Each of two lines is taken from the 5e14 figure, used with no VAT, and the failure is
    // expected only when they are added together.
    QTest::newRow("the totals overflow") << Breakage::TotalsOverflow << long(AppError::Overflow);
    QTest::newRow("the invoice row was deleted meanwhile") << Breakage::RowDeletedMeanwhile
                                                           << long(AppError::NoCurrentRecord);
}

void tst_OpslaanFactuur::failedSaveLeavesEverythingAsBefore()
{
    QFETCH(Breakage, breakage);
    QFETCH(long, errorNumber);

    TestDatabase db;
    const qint32 eerste = addCustomer(db, QStringLiteral("Eerste BV"));
    const qint32 tweede = addCustomer(db, QStringLiteral("Tweede BV"));
    const qint32 a = addArticle(db, QStringLiteral("A"));
    const qint32 b = addArticle(db, QStringLiteral("B"));
    const qint32 c = addArticle(db, QStringLiteral("C"));
    const qint32 d = addArticle(db, QStringLiteral("D"));
    const qint32 duur = addArticle(db, QStringLiteral("Duur"));
    const qint32 duur2 = addArticle(db, QStringLiteral("Duur 2"));

    clsObjFactuur factuur = newInvoice(eerste, currentVatPair(db));
    // Every case but the new-invoice one first saves A, B and C, so the failing save updates a
    // stored invoice; otherwise the failing save is the invoice's first insert.
    if (breakage != Breakage::NewInvoiceLineOverflows) {
        for (qint32 artikel : {a, b, c}) factuur.ArtikelenPerFactuur()->append(editedLine(artikel, 10, 2, 0, 21));
        factuur.OpslaanFactuur();
    }

    // The edits: another customer, A removed, B changed, C kept, D added,
    // then what breaks the save.
    factuur.setKlant(loadCustomer(tweede));
    auto& lines = *factuur.ArtikelenPerFactuur();
    // A is removed, B's quantity is raised to 7, C is kept and D is added, each a kind of change
    // the failed save must leave unapplied.
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const auto& l) { return l->artikelID() == a; }),
                lines.end());
    for (const auto& l : lines)
        if (l->artikelID() == b) l->setAantal(7);
    lines.append(editedLine(d, 3, 1, 0, 9));
    switch (breakage) {
    case Breakage::LineAmountOverflows:
    case Breakage::NewInvoiceLineOverflows:
        // Both overflow cases add the line of 5e14 × 1000, whose amount cannot be computed.
        lines.append(overflowingLine(duur));
        break;
    case Breakage::TotalsOverflow:
        // Two lines of 5e14 with no VAT; the data row says it is the totals that overflow.
        lines.append(editedLine(duur, 500000000000000.0, 1, 0, 0));
        lines.append(editedLine(duur2, 500000000000000.0, 1, 0, 0));
        break;
    case Breakage::RowDeletedMeanwhile:
        // The invoice row disappears under the held object, so the update finds no row, which is
        // the NoCurrentRecord case.
        db.exec(QStringLiteral("DELETE FROM Factuur"));
        break;
    }

    // The whole file's bytes, to compare after the failed save.
    const QByteArray before = db.bytes();
    const qint32 keyBefore = factuur.FactuurId();
    const qint32 klantIdBefore = factuur.KlantID();
    // The list pointer itself, to check that the save did not swap in a new list.
    const auto listBefore = factuur.ArtikelenPerFactuur();
    // A copy of the pointers, to check that the list's content and order are unchanged.
    QList<std::shared_ptr<clsObjArtikelPerFactuur>> linesBefore = *listBefore;
    const Currency totalBefore = factuur.TotaalPrijs();
    const Currency totalExBefore = factuur.TotaalPrijsExBTW();

    try {
        factuur.OpslaanFactuur();
        QFAIL("the save went through");
    } catch (const AppError& error) {
        QCOMPARE(error.Number(), errorNumber);
    }

    // Nothing written: the file is the same, byte for byte, and no
    // transaction or journal is left open.
    QCOMPARE(gobjConnectie().transactionDepth(), 0);
    // SQLite's rollback mode keeps this file beside the database while a write transaction is
    // open.
    QVERIFY(!QFile::exists(db.path() + QStringLiteral("-journal")));
    QVERIFY(db.bytes() == before);

    // The object holds the edits as they were, to be mended and saved again.
    QCOMPARE(factuur.FactuurId(), keyBefore);
    QCOMPARE(factuur.KlantID(), klantIdBefore);
    QCOMPARE(factuur.ArtikelenPerFactuur(), listBefore);
    QCOMPARE(*factuur.ArtikelenPerFactuur(), linesBefore);
    QCOMPARE(factuur.TotaalPrijs(), totalBefore);
    QCOMPARE(factuur.TotaalPrijsExBTW(), totalExBefore);
    // With the invoice row gone there is nothing to save again.
    if (breakage == Breakage::RowDeletedMeanwhile) return;

    // Dropping the lines that cannot be stored mends the edit; the same object then saves with no
    // other change.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&](const auto& l) { return l->artikelID() == duur || l->artikelID() == duur2; }),
                lines.end());
    factuur.OpslaanFactuur();
    QMap<qint32, double> stored;
    for (const auto& row : storedLines(factuur.FactuurId())) stored.insert(row->artikelID(), row->Aantal());
    // The new invoice never stored A, B or C, so only D is there; otherwise B holds 7, C keeps 2
    // and A is gone.
    if (breakage == Breakage::NewInvoiceLineOverflows)
        QCOMPARE(stored, (QMap<qint32, double>{{d, 1}}));
    else
        QCOMPARE(stored, (QMap<qint32, double>{{b, 7}, {c, 2}, {d, 1}}));
    // The customer change made before the failure is stored by the retry.
    QCOMPARE(factuur.KlantID(), tweede);
}

// The save holds the file's write lock from the start of its transaction:
// while its own test (the invoice number's) runs, another program can begin
// no write, so nothing it stores can slip in between the test and the save.
void tst_OpslaanFactuur::noOtherProgramWritesBetweenTestAndSave()
{
    TestDatabase db;
    const qint32 klant = addCustomer(db, QStringLiteral("Jansen BV"));
    clsObjFactuur factuur = newInvoice(klant, currentVatPair(db), QStringLiteral("17"));
    OtherProgram other(db.path());
    bool otherWrote = true;
    // The callback runs inside the save after its transaction has begun, so the other program's
    // write must fail there; returning true lets the save go on.
    QVERIFY(factuur.OpslaanFactuur([&] {
        otherWrote = other.run(QStringLiteral("UPDATE Instellingen SET Bedrijfsnaam = 'Ander programma'"));
        return true;
    }));
    // otherWrote starts true, so this check fails if the callback never ran.
    QVERIFY(!otherWrote);
    QVERIFY(db.scalar(QStringLiteral("SELECT Bedrijfsnaam FROM Instellingen")).toString()
        != QStringLiteral("Ander programma"));
    // Exactly one invoice with number 17, the one just saved.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Factuur WHERE Nummer = '17'")).toInt(), 1);
    // Once saved, the other program writes again.
    QVERIFY(other.run(QStringLiteral("UPDATE Factuur SET Nummer = Nummer")));
}

void tst_OpslaanFactuur::refusedSaveWritesNothing()
{
    TestDatabase db;
    const qint32 klant = addCustomer(db, QStringLiteral("Jansen BV"));
    // A stored invoice with lines, so the file has content before the refused save.
    twoLineInvoice(db, klant);
    clsObjFactuur nieuw = newInvoice(klant, currentVatPair(db), QStringLiteral("18"));
    nieuw.ArtikelenPerFactuur()->append(editedLine(addArticle(db, QStringLiteral("C")), 1, 1, 0, 21));
    // Taken after article C is added, so any later difference could only come from the refused
    // save.
    const QByteArray withArticle = db.bytes();
    // The callback answers false, so OpslaanFactuur returns false and the object gets no key.
    QVERIFY(!nieuw.OpslaanFactuur([] { return false; }));
    QCOMPARE(nieuw.FactuurId(), 0);
    QCOMPARE(db.bytes(), withArticle);
    QCOMPARE(gobjConnectie().transactionDepth(), 0);
}

// A file that another program holds for writing (not this program, which
// allows one running copy per file) makes the save fail with a Dutch text
// that says so and that the save can be tried again; nothing is written.
void tst_OpslaanFactuur::fileHeldByAnotherProgramIsSaidInDutch()
{
    TestDatabase db;
    const qint32 klant = addCustomer(db, QStringLiteral("Jansen BV"));
    clsObjFactuur factuur = newInvoice(klant, currentVatPair(db), QStringLiteral("19"));
    // The shared connection is opened on the test file before the other program takes its lock.
    gobjConnectie().open(db.path());
    OtherProgram other(db.path());
    // BEGIN IMMEDIATE takes SQLite's reserved lock, so no other connection can start a write until
    // the ROLLBACK below.
    QVERIFY(other.run(QStringLiteral("BEGIN IMMEDIATE")));
    try {
        factuur.OpslaanFactuur();
        QFAIL("saved while another program held the file");
    } catch (const AppError& error) {
        QCOMPARE(error.Description(),
            QStringLiteral("De database is in gebruik door een ander programma. "
                           "Er is niets opgeslagen; probeer het opslaan opnieuw."));
    }
    // The failed save assigned no key.
    QCOMPARE(factuur.FactuurId(), 0);
    QVERIFY(other.run(QStringLiteral("ROLLBACK")));
    // After the rollback no invoice row exists.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Factuur")).toInt(), 0);
    // Tried again once the other program is done, it is saved.
    factuur.OpslaanFactuur();
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Factuur")).toInt(), 1);
}

QTEST_GUILESS_MAIN(tst_OpslaanFactuur)
#include "tst_OpslaanFactuur.moc"
