// Numbers typed with real key events, as a user types them, read back from
// the database: the quantity and the discount in the article picker and in
// the line dialog of the invoice editor ("1.5" is 1,5, "1.000" is 1000, ","
// the decimal point), and the signs and the ",-" form in the article
// editor's stock box, which has no key filter.
#include "catalogue/clsControllerArtikel.h"
#include "catalogue/frmArtikelBewerken.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"
#include "support/InvoiceEditorFixture.h"
#include "support/SignedNumberCases.h"

#include <QLineEdit>
#include <QtTest>

using namespace InvoiceEditorFixture;

namespace {

const QString kKorting = QStringLiteral("Geeft u a.u.b. een geldig kortingspercentage op voor het artikel.");
constexpr int kStock = 2000;

// Replaces the box's text key by key: Ctrl+A, then each character as a
// key press with its text (also characters without a key of their own, "€").
void typeInto(QLineEdit* box, const QString& text)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        const Qt::Key key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, box, key, QString(c), Qt::NoModifier);
    }
}

// The stored line of the article on the saved invoice, "Aantal|Korting";
// empty when there is none.
QString storedLine(const TestDatabase& db, qint32 artikel)
{
    return db
        .scalar(QStringLiteral("SELECT Aantal || '|' || Korting FROM ArtikelPerFactuur WHERE ArtikelId = ?"), {artikel})
        .toString();
}

} // namespace

class tst_TypedNumbers : public QObject {
    Q_OBJECT

    // The quantity and discount typed, the stored line and stock expected
    // (an empty line: refused with the discount's message).
    static void typedRows()
    {
        QTest::addColumn<QString>("aantal");
        QTest::addColumn<QString>("korting");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("stock");
        QTest::newRow("1.5 is one and a half") << "1.5"
                                               << "1.5"
                                               << "1.5|1.5" << kStock - 2;
        QTest::newRow("1.000 is a thousand") << "1.000"
                                             << "2,5"
                                             << "1000.0|2.5" << kStock - 1000;
        QTest::newRow("2,5 with a comma") << "2,5"
                                          << "12.5"
                                          << "2.5|12.5" << kStock - 2;
        QTest::newRow("a discount of 1.000 is refused") << "1"
                                                        << "1.000"
                                                        << "" << kStock;
    }

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    void cleanup() { EditorFixture::flushDeletes(); }

    // A new line picked with the quantity and discount typed in the picker;
    // the invoice saved.
    void typedIntoThePicker_data() { typedRows(); }
    void typedIntoThePicker()
    {
        QFETCH(QString, aantal);
        QFETCH(QString, korting);
        QFETCH(QString, line);
        QFETCH(int, stock);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        const qint32 klant = addCustomer(db, QStringLiteral("Bakker BV"));
        const qint32 artikel = addArticle(db, QStringLiteral("1"), QStringLiteral("Plank"), 100000, kStock);
        List list;
        frmFactuurBewerken* editor = list.nieuw();
        QVERIFY(editor);
        QVERIFY(pickCustomer(editor, klant));
        QPointer<frmArtikel> picker = openArticlePicker(editor);
        QVERIFY(picker);
        QVERIFY(selectKey(*picker->fgrArtikelen(), artikel));
        typeInto(picker->txtAantal, aantal);
        typeInto(picker->txtKorting, korting);
        QCOMPARE(picker->txtAantal->text(), aantal);
        QCOMPARE(picker->txtKorting->text(), korting);
        picker->cmdOK->click();
        EditorFixture::flushDeletes();
        if (line.isEmpty()) {
            QCOMPARE(messages.calls.size(), 1);
            QCOMPARE(messages.calls.first().text, kKorting);
            QVERIFY(picker && picker->isVisible());
            picker->cmdAnnuleren->click();
            EditorFixture::flushDeletes();
        }
        QCOMPARE(InvoiceEditorFixture::stock(db, artikel), stock);
        editor->cmdOK->click();
        EditorFixture::flushDeletes();
        QCOMPARE(storedLine(db, artikel), line);
        QCOMPARE(InvoiceEditorFixture::stock(db, artikel), stock);
        QCOMPARE(sound.clicks, 0); // no key was dropped
        if (!line.isEmpty()) QVERIFY(messages.calls.isEmpty());
    }

    // A line of 4 changed in the line dialog with the quantity and discount
    // typed there; the invoice saved. The stock ends as if the line had been
    // picked with the typed quantity.
    void typedIntoTheLineDialog_data() { typedRows(); }
    void typedIntoTheLineDialog()
    {
        QFETCH(QString, aantal);
        QFETCH(QString, korting);
        QFETCH(QString, line);
        QFETCH(int, stock);
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        const qint32 klant = addCustomer(db, QStringLiteral("Bakker BV"));
        const qint32 artikel = addArticle(db, QStringLiteral("1"), QStringLiteral("Plank"), 100000, kStock);
        List list;
        frmFactuurBewerken* editor = list.nieuw();
        QVERIFY(editor);
        QVERIFY(pickCustomer(editor, klant));
        QVERIFY(addLine(editor, artikel, QStringLiteral("4")));
        QCOMPARE(InvoiceEditorFixture::stock(db, artikel), kStock - 4);
        // The line of 4 has taken 4; a refused change leaves it so.
        if (line.isEmpty()) stock = kStock - 4;
        QVERIFY(selectKey(*editor->fgrArtikelen, artikel));
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmBewerkRegel*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shown = true;
            typeInto(dialog->txtAantal, aantal);
            typeInto(dialog->txtKorting, korting);
            QCOMPARE(dialog->txtAantal->text(), aantal);
            QCOMPARE(dialog->txtKorting->text(), korting);
            dialog->cmdOK->click();
            if (!dialog->isVisible()) return;
            QCOMPARE(messages.calls.size(), 1);
            QCOMPARE(messages.calls.first().text, kKorting);
            dialog->reject();
        });
        editor->cmdBewerk->click();
        QVERIFY(shown);
        QCOMPARE(InvoiceEditorFixture::stock(db, artikel), stock);
        editor->cmdOK->click();
        EditorFixture::flushDeletes();
        QCOMPARE(storedLine(db, artikel), line.isEmpty() ? QStringLiteral("4.0|0.0") : line);
        QCOMPARE(InvoiceEditorFixture::stock(db, artikel), stock);
        QCOMPARE(sound.clicks, 0);
        if (!line.isEmpty()) QVERIFY(messages.calls.isEmpty());
    }

    // The stock box of the article editor: typed, confirmed with Enter, and
    // read back; a refused text writes nothing and names the box.
    void signsInTheStockBox_data() { SignedNumberCases::addRows(); }
    void signsInTheStockBox()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QFETCH(qint64, value);
        TestDatabase db;
        FakeMessageService messages;
        addArticle(db, QStringLiteral("1"), QStringLiteral("Moer"), 10000, 10);
        clsControllerArtikel list;
        list.StartArtikelen(false);
        QVERIFY(list.Window() && list.Window()->fgrArtikelen()->Rows() == 2);
        list.Window()->fgrArtikelen()->setRow(1);
        frmArtikelBewerken* editor
            = EditorFixture::windowOpenedBy<frmArtikelBewerken>([&] { list.Window()->cmdBewerk->click(); });
        QVERIFY(editor);
        const QByteArray before = db.bytes();
        QVERIFY(EditorFixture::focusIn(editor, editor->txtVoorraad));
        typeInto(editor->txtVoorraad, text);
        QCOMPARE(editor->txtVoorraad->text(), text);
        QTest::keyClick(editor->txtVoorraad, Qt::Key_Return);
        if (refused) {
            QCOMPARE(messages.calls.size(), 1);
            QCOMPARE(messages.calls.first().text,
                QStringLiteral("Vul bij Voorraad een geheel getal in van -2147483648 tot 2147483647."));
            QCOMPARE(messages.calls.first().title, QStringLiteral("Voorraad"));
            QCOMPARE(QApplication::focusWidget(), editor->txtVoorraad);
            QCOMPARE(db.bytes(), before);
        } else {
            QVERIFY(messages.calls.isEmpty());
            QCOMPARE(db.scalar(QStringLiteral("SELECT Voorraad FROM Artikel WHERE Zichtbaar = 1")).toLongLong(), value);
        }
        EditorFixture::closeAll<frmArtikelBewerken>();
    }
};

QTEST_MAIN(tst_TypedNumbers)
#include "tst_TypedNumbers.moc"
