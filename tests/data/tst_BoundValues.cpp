// Values on their way into the file: a text is stored whole and reads back
// as it was written, a column's length check counts the whole text, and a
// number the file cannot hold (NaN, infinity) is refused before anything is
// written.
#include "data/clsObjArtikel.h"
#include "data/clsObjBTW.h"
#include "data/clsObjInstellingen.h"
#include "platform/AppError.h"
#include "support/TestDatabase.h"

#include <QtTest>

#include <limits>

// Each test writes through clsObjArtikel, clsObjBTW or clsObjInstellingen into a fresh
// TestDatabase and then checks what the file holds.
class tst_BoundValues : public QObject {
    Q_OBJECT

private slots:
    void textReadsBackAsWritten_data();
    void textReadsBackAsWritten();
    void lengthCheckCountsTheWholeText_data();
    void lengthCheckCountsTheWholeText();
    void numberTheFileCannotHoldIsRefused_data();
    void numberTheFileCannotHoldIsRefused();
};

namespace {

// A NUL character in the test texts shows that text after it is neither cut off nor lost.
const QChar kNul(u'\0');

// Builds an article with the given Nummer and the fields these tests keep fixed; nothing is stored
// until the caller runs Opslaan.
clsObjArtikel articleNumbered(const QString& nummer)
{
    clsObjArtikel artikel;
    artikel.setNummer(nummer);
    artikel.setOmschrijving(QStringLiteral("Schroef"));
    artikel.setZichtbaar(true);
    return artikel;
}

} // namespace

void tst_BoundValues::textReadsBackAsWritten_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    const QString plain = QStringLiteral("Café \U0001F600 Ærø");
    QTest::newRow("accents and an emoji") << plain << plain;
    // U+FEFF at the very start must be kept as a character, not dropped as an encoding mark.
    const QString bom = QChar(0xFEFF) + QStringLiteral("Bakkerij");
    QTest::newRow("leading byte-order mark") << bom << bom;
    const QString nul = QStringLiteral("ab") + kNul + QStringLiteral("cd");
    QTest::newRow("NUL inside") << nul << nul;
    // An unpaired surrogate has no UTF-8 form, so the row expects a '?' in its place and the
    // letters around it kept.
    QTest::newRow("lone surrogate") << QStringLiteral("ab") + QChar(0xD800) + QStringLiteral("cd")
                                    << QStringLiteral("ab?cd");
    QTest::newRow("lone low surrogate at the end") << QStringLiteral("abc") + QChar(0xDC00) << QStringLiteral("abc?");
}

void tst_BoundValues::textReadsBackAsWritten()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    TestDatabase db;
    clsObjArtikel artikel = articleNumbered(QStringLiteral("A1"));
    artikel.setOmschrijving(written);
    artikel.Opslaan();

    clsObjArtikel loaded;
    // A second object reads the row by the key that Opslaan set on the first, so the value comes
    // from the file and not from memory.
    loaded.setArtikelID(artikel.artikelID());
    loaded.Ophalen();
    QCOMPARE(loaded.Omschrijving(), read);
    QCOMPARE(loaded.Nummer(), QStringLiteral("A1"));
    // The list reads it the same way, and the update writes it back unchanged.
    QCOMPARE(clsObjArtikel().OphalenLijst(QString()).first()->Omschrijving(), read);
    loaded.Bijwerken();
    loaded.Ophalen();
    QCOMPARE(loaded.Omschrijving(), read);
}

void tst_BoundValues::lengthCheckCountsTheWholeText_data()
{
    // Artikel.Nummer holds at most 50 characters.
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<bool>("stored");
    QTest::newRow("50 letters") << QStringLiteral("a").repeated(50) << true;
    // Fifty 'é' are 100 bytes in UTF-8 yet are stored, so the limit counts characters, not bytes;
    // 51 of them are refused.
    QTest::newRow("50 accented letters") << QStringLiteral("é").repeated(50) << true;
    // Each emoji is two UTF-16 units, so 25 of them make 50 units as well as 25 characters; the
    // row is stored under either count.
    QTest::newRow("25 emoji") << QStringLiteral("\U0001F600").repeated(25) << true;
    // 49 letters and a NUL make 50 characters, within the limit.
    QTest::newRow("49 letters and a NUL") << QStringLiteral("a").repeated(49) + kNul << true;
    QTest::newRow("51 letters") << QStringLiteral("a").repeated(51) << false;
    QTest::newRow("51 accented letters") << QStringLiteral("é").repeated(51) << false;
    // Only one character comes before the NUL, but the text has 1 + 1 + 60 = 62 in all and is
    // refused, so the check does not stop at a NUL.
    QTest::newRow("NUL then 60 letters") << QStringLiteral("a") + kNul + QStringLiteral("b").repeated(60) << false;
    // With the NUL first the text has 1 + 50 = 51 characters and is refused.
    QTest::newRow("NUL first") << kNul + QStringLiteral("b").repeated(50) << false;
}

void tst_BoundValues::lengthCheckCountsTheWholeText()
{
    QFETCH(QString, nummer);
    QFETCH(bool, stored);
    TestDatabase db;
    clsObjArtikel artikel = articleNumbered(nummer);
    if (stored) {
        artikel.Opslaan();
        // The stored byte length equals the UTF-8 size of the text; for example 49 letters and a
        // NUL give 50 bytes, so nothing after a NUL is dropped.
        QCOMPARE(db.scalar(QStringLiteral("SELECT length(CAST(Nummer AS BLOB)) FROM Artikel")).toInt(),
            nummer.toUtf8().size());
        return;
    }
    QVERIFY_THROWS_EXCEPTION(AppError, artikel.Opslaan());
    // The refused insert left no row behind.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Artikel")).toInt(), 0);

    // An update is refused the same way and leaves the row as it was.
    clsObjArtikel bestaand = articleNumbered(QStringLiteral("A1"));
    bestaand.Opslaan();
    bestaand.setNummer(nummer);
    QVERIFY_THROWS_EXCEPTION(AppError, bestaand.Bijwerken());
    QCOMPARE(db.scalar(QStringLiteral("SELECT Nummer FROM Artikel")).toString(), QStringLiteral("A1"));
}

void tst_BoundValues::numberTheFileCannotHoldIsRefused_data()
{
    QTest::addColumn<double>("number");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
}

void tst_BoundValues::numberTheFileCannotHoldIsRefused()
{
    QFETCH(double, number);
    TestDatabase db;
    // Runs write, fails the test if it returns, and otherwise requires the AppError number to be
    // AppError::Overflow.
    const auto expectOverflow = [](const auto& write) {
        try {
            write();
            QFAIL("the number was stored");
        } catch (const AppError& error) {
            QCOMPARE(error.Number(), long(AppError::Overflow));
        }
    };

    // A new VAT rate pair.
    clsObjBTW btw;
    btw.setBTW1(number);
    btw.setBTW2(9);
    expectOverflow([&] { btw.Opslaan(); });
    // A refused Opslaan leaves BTWId at 0, and the table still holds only the one row the test
    // database starts with.
    QCOMPARE(btw.BTWId(), 0);
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM BTW")).toInt(), 1);

    // The report font size of the settings row.
    clsObjInstellingen instellingen;
    instellingen.setInstellingenId(1);
    instellingen.Ophalen();
    // A float keeps NaN and both infinities, so the cast passes the same kind of value on.
    instellingen.setFontSize(float(number));
    expectOverflow([&] { instellingen.Bijwerken(); });
    // FontSize in the file is still 10.0 after the refused Bijwerken, so nothing of the update was
    // written.
    QCOMPARE(db.scalar(QStringLiteral("SELECT FontSize FROM Instellingen")).toDouble(), 10.0);
}

QTEST_GUILESS_MAIN(tst_BoundValues)
#include "tst_BoundValues.moc"
