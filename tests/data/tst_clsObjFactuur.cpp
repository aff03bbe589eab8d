// The invoice entity: columns and Null defaults, the customer and the line
// list it holds, and deleting the invoice row alone.
#include "data/clsObjFactuur.h"
#include "platform/AppError.h"
#include "support/FakeClock.h"
#include "support/FakeMessageService.h"
#include "support/InvoiceFixture.h"
#include "support/TestDatabase.h"

#include <QtTest>

#include <functional>

using namespace InvoiceFixture;

// Each slot runs as its own case and builds its own TestDatabase, so no case sees another's rows.
class tst_clsObjFactuur : public QObject {
    Q_OBJECT

private slots:
    void newInvoiceIsBlank();
    void storesAndLoadsEveryColumn();
    void nullNummerAndDatumReadAsZeroTextAndNow();
    void laadKlant();
    void laadArtikelenPerFactuurOfANewInvoiceReadsNothing();
    void laadArtikelenPerFactuurReadsOnlyItsOwnLines();
    void customerAndListAreShared();
    void writesNeedTheCustomerObject();
    void verwijderenLeavesTheLines();
};

void tst_clsObjFactuur::newInvoiceIsBlank()
{
    // A default-built invoice has key 0, an empty number, zeroDate(), no customer object, no line
    // list and a zero Currency total.
    const clsObjFactuur factuur;
    QCOMPARE(factuur.FactuurId(), 0);
    QVERIFY(factuur.Nummer().isEmpty());
    QCOMPARE(factuur.Datum(), clsObjFactuur::zeroDate());
    QVERIFY(!factuur.Klant());
    QVERIFY(!factuur.ArtikelenPerFactuur());
    QCOMPARE(factuur.TotaalPrijs(), Currency());
}

void tst_clsObjFactuur::storesAndLoadsEveryColumn()
{
    TestDatabase db;
    const qint32 klant = addCustomer(db, QStringLiteral("Bakkerij De Korf"));
    clsObjFactuur factuur;
    factuur.setNummer(QStringLiteral("000123456"));
    factuur.setDatum(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
    factuur.setKlant(loadCustomer(klant));
    factuur.setKlantID(999);                          // the customer object's key is written
    factuur.setKlantnaam(QStringLiteral("Oude naam")); // the customer object's name is written
    factuur.setTotaalPrijs(Currency::fromRaw(408375));
    factuur.setTotaalPrijsExBTW(Currency::fromRaw(337500));
    factuur.setBTWId(3);
    factuur.Opslaan();
    // Opslaan fills in the key of the new row, which the reload below depends on.
    QVERIFY(factuur.FactuurId() != 0);

    clsObjFactuur loaded;
    // The key must be set before Ophalen, which reads the row by that key.
    loaded.setFactuurId(factuur.FactuurId());
    loaded.Ophalen();
    QCOMPARE(loaded.Nummer(), QStringLiteral("000123456"));
    // The stored date and clock time, unchanged by any time zone.
    QCOMPARE(loaded.Datum(), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58), Qt::UTC));
    // This is the saved customer's key, not the 999 set earlier.
    QCOMPARE(loaded.KlantID(), klant);
    QCOMPARE(loaded.Klantnaam(), QStringLiteral("Bakkerij De Korf"));
    QCOMPARE(loaded.TotaalPrijs(), Currency::fromRaw(408375));
    QCOMPARE(loaded.TotaalPrijsExBTW(), Currency::fromRaw(337500));
    QCOMPARE(loaded.BTWId(), 3);
    // Loading leaves the customer object and the list alone.
    QVERIFY(!loaded.Klant());
    QVERIFY(!loaded.ArtikelenPerFactuur());

    // These raw reads check storage: Datum as "yyyy-MM-dd hh:mm:ss" text, and Nummer as text, so
    // the leading zeros of "000123456" survive.
    QCOMPARE(db.scalar(QStringLiteral("SELECT Datum FROM Factuur")).toString(), QStringLiteral("2024-02-29 23:59:58"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT typeof(Nummer) FROM Factuur")).toString(), QStringLiteral("text"));
}

void tst_clsObjFactuur::nullNummerAndDatumReadAsZeroTextAndNow()
{
    TestDatabase db;
    // The fake clock fixes "now", so a Null Datum can be compared with an exact moment.
    const FakeClock clock(QDateTime(QDate(2025, 1, 2), QTime(8, 15, 30)));
    db.exec(QStringLiteral("INSERT INTO Factuur (Nummer) VALUES (NULL)"));
    // With an empty argument OphalenLijst here returns the one row inserted above.
    const auto list = clsObjFactuur().OphalenLijst(QString());
    QCOMPARE(list.size(), 1);
    const clsObjFactuur& factuur = *list.first();
    // A Null Nummer reads as the text "0", not as an empty string.
    QCOMPARE(factuur.Nummer(), QStringLiteral("0"));
    QCOMPARE(factuur.Datum(), clock.moment);
    QCOMPARE(factuur.KlantID(), 0);
    QVERIFY(factuur.Klantnaam().isEmpty());
    QCOMPARE(factuur.TotaalPrijs(), Currency());
    QCOMPARE(factuur.TotaalPrijsExBTW(), Currency());
    QCOMPARE(factuur.BTWId(), 0);
}

void tst_clsObjFactuur::laadKlant()
{
    TestDatabase db;
    const qint32 klant = addCustomer(db, QStringLiteral("Jansen BV"), true);

    clsObjFactuur nieuw;
    // With KlantID 0 LaadKlant still creates a customer object, left blank.
    nieuw.LaadKlant();
    QVERIFY(nieuw.Klant());
    QCOMPARE(nieuw.Klant()->KlantID(), 0);
    QVERIFY(nieuw.Klant()->Bedrijfsnaam().isEmpty());

    clsObjFactuur factuur;
    factuur.setKlantID(klant);
    factuur.LaadKlant();
    QCOMPARE(factuur.Klant()->Bedrijfsnaam(), QStringLiteral("Jansen BV"));
    QCOMPARE(factuur.Klant()->BTW(), true);
}

void tst_clsObjFactuur::laadArtikelenPerFactuurOfANewInvoiceReadsNothing()
{
    // No database file at all: any query would fail and show a message.
    TestDatabase noFile(false);
    FakeMessageService messages;
    clsObjFactuur factuur;
    // A new invoice has key 0, so the list is created empty without any query; the empty message
    // log shows that none was tried.
    factuur.LaadArtikelenPerFactuur();
    QVERIFY(factuur.ArtikelenPerFactuur());
    QVERIFY(factuur.ArtikelenPerFactuur()->isEmpty());
    QVERIFY(messages.calls.isEmpty());
}

void tst_clsObjFactuur::laadArtikelenPerFactuurReadsOnlyItsOwnLines()
{
    TestDatabase db;
    // Two lines belong to invoice 40000 (articles 3, then 1); the rows for 40001 and 4000 must not
    // be read as its lines.
    for (const auto& [factuur, artikel] : {std::pair{40000, 3}, {40001, 3}, {40000, 1}, {4000, 2}})
        db.exec(QStringLiteral("INSERT INTO ArtikelPerFactuur (FactuurId, ArtikelId) VALUES (?, ?)"), {factuur, artikel});

    clsObjFactuur factuur;
    factuur.setFactuurId(40000);
    const auto before = factuur.ArtikelenPerFactuur();
    factuur.LaadArtikelenPerFactuur();
    const auto lines = factuur.ArtikelenPerFactuur();
    // before is null for an invoice that never loaded, so this requires that a list was created.
    QVERIFY(lines && lines != before);
    // In the order they were stored, not the order of an index.
    QCOMPARE(lines->size(), 2);
    QCOMPARE(lines->at(0)->artikelID(), 3);
    QCOMPARE(lines->at(1)->artikelID(), 1);
}

void tst_clsObjFactuur::customerAndListAreShared()
{
    clsObjFactuur factuur;
    auto list = std::make_shared<clsObjFactuur::LineList>();
    auto klant = std::make_shared<clsObjKlant>();
    // The setters keep the shared pointers themselves, so changes made through list and klant
    // afterwards show through the invoice.
    factuur.setArtikelenPerFactuur(list);
    factuur.setKlant(klant);
    list->append(std::make_shared<clsObjArtikelPerFactuur>());
    klant->setBedrijfsnaam(QStringLiteral("Later gezet"));
    QCOMPARE(factuur.ArtikelenPerFactuur(), list);
    QCOMPARE(factuur.ArtikelenPerFactuur()->size(), 1);
    QCOMPARE(factuur.Klant()->Bedrijfsnaam(), QStringLiteral("Later gezet"));
}

void tst_clsObjFactuur::writesNeedTheCustomerObject()
{
    TestDatabase db;
    // This row has no customer, and Ophalen does not create a customer object, so Klant() stays
    // null.
    db.exec(QStringLiteral("INSERT INTO Factuur (Nummer, Klantnaam) VALUES ('7', 'Bewaard')"));
    // A snapshot of the database file, so that any write, even a partial one, shows up as a byte
    // difference.
    const QByteArray before = db.bytes();

    clsObjFactuur factuur;
    factuur.setFactuurId(lastKey(db, QStringLiteral("Factuur")));
    factuur.Ophalen();
    // Update, delete, saving a new invoice and saving with lines must all fail the same way when
    // Klant() is null.
    const std::function<void()> writes[] = {[&] { factuur.Bijwerken(); }, [&] { factuur.Verwijderen(); },
                                            [&] { clsObjFactuur().Opslaan(); }, [&] { factuur.OpslaanFactuur(); }};
    for (const auto& write : writes) {
        try {
            write();
            QFAIL("a write without a customer object went through");
        } catch (const AppError& error) {
            // The error number identifies the cause, here a missing customer object.
            QCOMPARE(error.Number(), long(AppError::ObjectNotSet));
        }
    }
    // Unchanged bytes show each write failed before touching the file.
    QCOMPARE(db.bytes(), before);
}

void tst_clsObjFactuur::verwijderenLeavesTheLines()
{
    TestDatabase db;
    const qint32 klant = addCustomer(db, QStringLiteral("Jansen BV"));
    // A saved invoice with one line for a new article, so there is a line row that the delete
    // could touch.
    const clsObjFactuur factuur =
        savedInvoice(klant, currentVatPair(db), {editedLine(addArticle(db, QStringLiteral("Zaag")), 10, 4, 0, 21)});

    clsObjFactuur loaded;
    loaded.setFactuurId(factuur.FactuurId());
    loaded.Ophalen();
    // Verwijderen throws ObjectNotSet without a customer object, as writesNeedTheCustomerObject
    // shows, so the customer is loaded first.
    loaded.LaadKlant();
    loaded.Verwijderen();
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Factuur")).toInt(), 0);
    // The line row keyed by the deleted invoice is still there.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM ArtikelPerFactuur WHERE FactuurId = ?"), {factuur.FactuurId()}).toInt(), 1);
    // No stock is given back.
    QCOMPARE(db.scalar(QStringLiteral("SELECT Voorraad FROM Artikel")).toInt(), 10);
}

// Runs the tests without a GUI application object, since no widgets are needed.
QTEST_GUILESS_MAIN(tst_clsObjFactuur)
#include "tst_clsObjFactuur.moc"
