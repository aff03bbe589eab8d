// Money columns of a file made elsewhere (another program, the CSV import, a
// table without the program's checks) that hold a decimal number or a text
// instead of the program's integer of 1/10,000: the entities read the amount
// the cell shows, or refuse it, under any regional settings.
#include "data/clsObjArtikel.h"
#include "platform/AppError.h"
#include "support/InvoiceFixture.h"
#include "support/TestDatabase.h"

#include <QtTest>

#include <limits>

class tst_StoredMoney : public QObject {
    Q_OBJECT

private slots:
    void cellReadsAsItsAmount_data();
    void cellReadsAsItsAmount();
};

namespace {

// Refused with error 13 rather than read as an amount.
constexpr qint64 kRefused = std::numeric_limits<qint64>::min();

// Table Artikel as a file from elsewhere declares it: the column kinds
// without the checks that keep other values out.
void replaceArticleTableWithoutChecks(const TestDatabase& db)
{
    db.exec(QStringLiteral("DROP TABLE Artikel"));
    db.exec(QStringLiteral("CREATE TABLE Artikel (ArtikelID INTEGER PRIMARY KEY AUTOINCREMENT, Nummer VARCHAR(50), "
                           "Omschrijving VARCHAR(255), Eenheid VARCHAR(50), Voorraad INTEGER, Prijs CURRENCY, "
                           "NegVoorToestaan YESNO, BTWTarief SMALLINT, Zichtbaar YESNO, GeenVoorraad YESNO)"));
}

} // namespace

void tst_StoredMoney::cellReadsAsItsAmount_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("storedType");
    QTest::addColumn<qint64>("raw");
    for (const QString& locale : {QStringLiteral("nl_NL"), QStringLiteral("en_US")}) {
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(locale + QLatin1Char(' ') + QLatin1String(name)));
        };
        row("the program's integer") << locale << QVariant(qlonglong(125000)) << "integer" << qint64(125000);
        row("decimal number") << locale << QVariant(12.5) << "real" << qint64(125000);
        row("negative decimal number") << locale << QVariant(-3.25) << "real" << qint64(-32500);
        row("decimal number beyond four decimals") << locale << QVariant(0.123456) << "real" << qint64(1235);
        row("text with a point, stored as a number") << locale << QVariant("12.5") << "real" << qint64(125000);
        row("text with a comma") << locale << QVariant("12,5") << "text" << qint64(125000);
        row("negative text") << locale << QVariant("-1,25") << "text" << qint64(-12500);
        row("text with a point and a sign") << locale << QVariant("-0.5 ") << "real" << qint64(-5000);
        row("misplaced group") << locale << QVariant("1.23,50") << "text" << kRefused;
        row("two separators") << locale << QVariant("12,5,0") << "text" << kRefused;
        row("empty text") << locale << QVariant("") << "text" << kRefused;
        row("words") << locale << QVariant("twaalf") << "text" << kRefused;
    }
    // A grouped text reads by the regional separators, never a thousand times off.
    QTest::newRow("nl_NL grouped text") << "nl_NL" << QVariant("1.234,50") << "text" << qint64(12345000);
    QTest::newRow("en_US grouped text") << "en_US" << QVariant("1,234.50") << "text" << qint64(12345000);
    QTest::newRow("en_US text in the Dutch form") << "en_US" << QVariant("1.234,50") << "text" << kRefused;
    QTest::newRow("nl_NL text with the euro sign")
        << "nl_NL" << QVariant(QStringLiteral("€ 12,50")) << "text" << qint64(125000);
    QTest::newRow("nl_NL negative text with the euro sign")
        << "nl_NL" << QVariant(QStringLiteral("€ -1,25")) << "text" << qint64(-12500);
}

void tst_StoredMoney::cellReadsAsItsAmount()
{
    QFETCH(QString, locale);
    QFETCH(QVariant, stored);
    QFETCH(QString, storedType);
    QFETCH(qint64, raw);
    QLocale::setDefault(QLocale(locale));
    TestDatabase db;
    replaceArticleTableWithoutChecks(db);
    db.exec(QStringLiteral("INSERT INTO Artikel (Nummer, Prijs, Zichtbaar) VALUES ('A1', ?, 1)"), {stored});
    QCOMPARE(db.scalar(QStringLiteral("SELECT typeof(Prijs) FROM Artikel")).toString(), storedType);

    clsObjArtikel artikel;
    artikel.setArtikelID(1);
    if (raw == kRefused) {
        try {
            artikel.Ophalen();
            QFAIL("the text was read as an amount");
        } catch (const AppError& error) {
            QCOMPARE(error.Number(), long(AppError::TypeMismatch));
        }
        return;
    }
    artikel.Ophalen();
    QCOMPARE(artikel.Prijs(), Currency::fromRaw(raw));
    QCOMPARE(clsObjArtikel().OphalenLijst(QString()).first()->Prijs(), Currency::fromRaw(raw));
}

QTEST_GUILESS_MAIN(tst_StoredMoney)
#include "tst_StoredMoney.moc"
