// The invoice editor driven end to end through its real windows on a
// fixture database: a new invoice with a customer and lines saved, the stock
// test and write, the stock given back whenever the editor ends without a
// save, the duplicate-number test, the date kept in every region, and the
// editor's ends (the list closed before a save, pickers left open).
#include "catalogue/clsControllerArtikel.h"
#include "data/clsObjFactuur.h"
#include "platform/FlexGrid.h"
#include "platform/Regional.h"
#include "support/FakeClock.h"
#include "support/FakeMessageService.h"
#include "support/InvoiceEditorFixture.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace InvoiceEditorFixture;

namespace {
const QString kBestaat = QStringLiteral("Het factuurnummer bestaat al. De factuur kan niet worden opgeslagen.");
const QString kOnvoldoende = QStringLiteral("U kunt dit artikel niet leveren! U heeft niet voldoende voorraad!");
const QString kDubbel
    = QStringLiteral("Het artikel is reeds in de factuur aanwezig en kan niet nog een keer worden toegevoegd");

QStringList texts(const FakeMessageService& messages)
{
    QStringList result;
    for (const auto& call : messages.calls) result << call.text;
    return result;
}
} // namespace

class tst_clsContrFactuurBewerken : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    void cleanup() { EditorFixture::flushDeletes(); }

    // The main road: customer, two lines, OK. The stored invoice carries the
    // proposed number, the customer's name, the totals and both lines; the
    // stock is lowered and stays so; the list shows the new invoice.
    void newInvoiceWithCustomerAndTwoLines()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakeClock clock(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        addInvoice(db, "41");
        const qint32 klant = addCustomer(db, "Bakker BV");
        const qint32 a = addArticle(db, "100", "Schroef", 100000, 10);
        const qint32 b = addArticle(db, "200", "Moer", 50000, 10);
        List list;
        frmFactuurBewerken* editor = list.nieuw();
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Nieuwe factuur"));
        QCOMPARE(editor->txtNummer->text(), QStringLiteral("42"));
        QCOMPARE(editor->txtDatum->text(), QStringLiteral("05-03-2024"));
        QVERIFY(pickCustomer(editor, klant));
        QCOMPARE(editor->txtKlant->text(), QStringLiteral("Bakker BV"));
        QCOMPARE(editor->lblContactpersoon->text(), QStringLiteral("J. van Dam"));
        QCOMPARE(editor->lblPlaats->text(), QStringLiteral("Utrecht"));
        QVERIFY(addLine(editor, a, "2"));
        QVERIFY(addLine(editor, b, "3", "10"));
        const FlexGrid& grid = *editor->fgrArtikelen;
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.RowData(1), a);
        QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("Moer"));
        QCOMPARE(grid.TextMatrix(2, 4), QStringLiteral("3"));
        QCOMPARE(grid.TextMatrix(2, 5), QStringLiteral("21%"));
        QCOMPARE(grid.TextMatrix(2, 6), QStringLiteral("10%"));
        QCOMPARE(grid.TextMatrix(2, 7), Regional::currencyText(Currency::fromRaw(135000)));
        QCOMPARE(stock(db, a), 8);
        QCOMPARE(stock(db, b), 7);

        editor->cmdOK->click();
        EditorFixture::flushDeletes();
        QVERIFY(EditorFixture::openWindows<frmFactuurBewerken>().isEmpty());
        QVERIFY(messages.calls.isEmpty());
        const QVariant id = db.scalar("SELECT FactuurID FROM Factuur WHERE Nummer = '42'");
        QVERIFY(id.isValid());
        QCOMPARE(db.scalar("SELECT KlantId || '|' || Klantnaam || '|' || Datum || '|' || TotaalPrijsExBTW || '|' || "
                           "TotaalPrijs FROM Factuur WHERE FactuurID = ?",
                       {id})
                     .toString(),
            QStringLiteral("%1|Bakker BV|2024-03-05 00:00:00|335000|405350").arg(klant));
        QCOMPARE(
            db.scalar("SELECT group_concat(ArtikelID || ':' || Aantal || ':' || Korting || ':' || TotaalPrijs, ' ') "
                      "FROM (SELECT * FROM ArtikelPerFactuur WHERE FactuurId = ? ORDER BY ArtikelID)",
                  {id})
                .toString(),
            QStringLiteral("%1:2.0:0.0:200000 %2:3.0:10.0:135000").arg(a).arg(b));
        QCOMPARE(stock(db, a), 8);
        QCOMPARE(stock(db, b), 7);
        const FlexGrid& facturen = *list.window()->fgrFacturen();
        QCOMPARE(facturen.Rows(), 3);
        QCOMPARE(facturen.TextMatrix(2, 0), QStringLiteral("42"));
        QCOMPARE(facturen.TextMatrix(2, 1), QStringLiteral("Bakker BV"));
    }

    // The stock test and write when a line is added: the stock is read
    // afresh, lowered by the quantity made whole (halves to even), whatever
    // the stock, and never written for an article that keeps no stock.
    void stockTest_data()
    {
        QTest::addColumn<int>("voorraad");
        QTest::addColumn<bool>("negatief");
        QTest::addColumn<bool>("geenVoorraad");
        QTest::addColumn<QString>("aantal");
        QTest::addColumn<int>("picks");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("expectedStock");
        QTest::newRow("keeps no stock") << 3 << false << true << "5" << 1 << "" << 1 << 3;
        QTest::newRow("negative allowed") << 3 << true << false << "5" << 1 << "" << 1 << -2;
        QTest::newRow("enough") << 10 << false << false << "4" << 1 << "" << 1 << 6;
        QTest::newRow("enough, 2,5 takes 2") << 10 << false << false << "2,5" << 1 << "" << 1 << 8;
        QTest::newRow("enough, 3,5 takes 4") << 10 << false << false << "3,5" << 1 << "" << 1 << 6;
        QTest::newRow("odd stock, 2,5 takes 2") << 25 << false << false << "2,5" << 1 << "" << 1 << 23;
        QTest::newRow("all of it") << 5 << false << false << "5" << 1 << "" << 1 << 0;
        QTest::newRow("not enough") << 3 << false << false << "5" << 1 << kOnvoldoende << 0 << 3;
        QTest::newRow("same article twice") << 10 << false << false << "2" << 2 << kDubbel << 1 << 8;
    }
    void stockTest()
    {
        QFETCH(int, voorraad);
        QFETCH(bool, negatief);
        QFETCH(bool, geenVoorraad);
        QFETCH(QString, aantal);
        QFETCH(int, picks);
        QFETCH(QString, message);
        QFETCH(int, lines);
        QFETCH(int, expectedStock);
        TestDatabase db;
        FakeMessageService messages;
        const qint32 artikel = addArticle(db, "1", "Plank", 100000, voorraad, negatief, geenVoorraad);
        List list;
        frmFactuurBewerken* editor = list.nieuw();
        QVERIFY(editor);
        for (int i = 0; i < picks; ++i) QVERIFY(addLine(editor, artikel, aantal));
        QCOMPARE(texts(messages), message.isEmpty() ? QStringList() : QStringList {message});
        if (!message.isEmpty()) {
            const int icon = message == kOnvoldoende ? MessageService::Critical : MessageService::Information;
            QCOMPARE(messages.calls.first().icon, icon);
            QCOMPARE(messages.calls.first().title,
                message == kOnvoldoende ? QStringLiteral("Onvoldoende voorraad") : QStringLiteral("Artikel toevoegen"));
        }
        QCOMPARE(editor->fgrArtikelen->Rows(), 1 + lines);
        QCOMPARE(stock(db, artikel), expectedStock);
    }

    // The stock is read when the line is added, not when the picker loaded
    // its list: sold meanwhile refuses, delivered meanwhile counts.
    void stockChangedAfterThePickerLoaded()
    {
        TestDatabase db;
        FakeMessageService messages;
        const qint32 artikel = addArticle(db, "1", "Plank", 100000, 10);
        List list;
        frmFactuurBewerken* editor = list.nieuw();
        frmArtikel* picker = openArticlePicker(editor);
        QVERIFY(picker);
        db.exec("UPDATE Artikel SET Voorraad = 1");
        QVERIFY(pickArticle(picker, artikel, "3"));
        QCOMPARE(texts(messages), QStringList {kOnvoldoende});
        QCOMPARE(stock(db, artikel), 1);

        picker = openArticlePicker(editor);
        db.exec("UPDATE Artikel SET Voorraad = 20");
        QVERIFY(pickArticle(picker, artikel, "3"));
        QCOMPARE(stock(db, artikel), 17);
        QCOMPARE(editor->fgrArtikelen->Rows(), 2);
    }

    // However the editor ends without a save, every article's stock is as it
    // was when it opened: lines added (2,5 at 11 takes 2),
    // edited in the line dialog, and added and removed again.
    void leavingWithoutSavingRestoresStock_data() { EditorFixture::addRowsLeavingWithoutSaving(); }
    void leavingWithoutSavingRestoresStock()
    {
        QFETCH(QString, how);
        TestDatabase db;
        FakeMessageService messages;
        const qint32 a = addArticle(db, "1", "A", 100000, 11);
        const qint32 b = addArticle(db, "2", "B", 100000, 10);
        const qint32 c = addArticle(db, "3", "C", 100000, 10);
        List list;
        frmFactuurBewerken* editor = list.nieuw();
        QVERIFY(editor);
        QVERIFY(addLine(editor, a, "2,5"));
        QCOMPARE(stock(db, a), 9);
        QVERIFY(addLine(editor, b, "2"));
        QVERIFY(editLine(editor, b, "5", "0"));
        QCOMPARE(stock(db, b), 5);
        QVERIFY(addLine(editor, c, "3"));
        messages.answers = {MessageService::Yes};
        removeRows(editor, 3, 3);
        QCOMPARE(editor->fgrArtikelen->Rows(), 3);
        QCOMPARE(stock(db, c), 10);
        messages.answers = {MessageService::Yes}; // close without saving
        QVERIFY(EditorFixture::leaveWithoutSaving(editor, editor->txtNummer, how));
        QVERIFY(EditorFixture::openWindows<frmFactuurBewerken>().isEmpty());
        QCOMPARE(stock(db, a), 11);
        QCOMPARE(stock(db, b), 10);
        QCOMPARE(stock(db, c), 10);
        QCOMPARE(invoiceCount(db), 0);
        QCOMPARE(messages.calls.size(), 2); // the removal's question, then closing unsaved
        QVERIFY(isCloseUnsavedQuestion(messages.calls.last()));
    }

    // A stored invoice: removing its line gives the stock back (not for an
    // article that keeps no stock: adding it never lowered it); cancelling
    // takes it again; after a save the changes stand.
    void storedInvoiceLines_data()
    {
        QTest::addColumn<bool>("geenVoorraad");
        QTest::addColumn<bool>("save");
        QTest::addColumn<int>("afterRemove");
        QTest::addColumn<int>("atEnd");
        QTest::newRow("cancelled") << false << false << 10 << 6;
        QTest::newRow("saved") << false << true << 10 << 10;
        QTest::newRow("keeps no stock, cancelled") << true << false << 6 << 6;
        QTest::newRow("keeps no stock, saved") << true << true << 6 << 6;
    }
    void storedInvoiceLines()
    {
        QFETCH(bool, geenVoorraad);
        QFETCH(bool, save);
        QFETCH(int, afterRemove);
        QFETCH(int, atEnd);
        TestDatabase db;
        FakeMessageService messages;
        const qint32 artikel = addArticle(db, "1", "A", 100000, 6, false, geenVoorraad);
        const qint32 factuur = addInvoice(db, "7");
        db.exec("INSERT INTO ArtikelPerFactuur (FactuurId, ArtikelID, Aantal, Prijs, Korting, TotaalPrijs, BTWTarief) "
                "VALUES (?, ?, 4, 100000, 0, 400000, 21)",
            {factuur, artikel});
        List list;
        frmFactuurBewerken* editor = list.bewerk(factuur);
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Bewerken factuur"));
        QVERIFY(editor->chkCredit->isHidden() && editor->lblCredit->isHidden());
        QCOMPARE(editor->fgrArtikelen->Rows(), 2);
        messages.answers = {MessageService::Yes};
        removeRows(editor, 1, 1);
        QCOMPARE(messages.calls.first().text,
            QStringLiteral("Weet u zeker dat u het geselecteerde artikel/uur wilt verwijderen?"));
        QCOMPARE(stock(db, artikel), afterRemove);
        messages.answers = {MessageService::Yes}; // close without saving
        if (save)
            editor->cmdOK->click();
        else
            editor->cmdAnnuleren->click();
        EditorFixture::flushDeletes();
        QCOMPARE(stock(db, artikel), atEnd);
        QCOMPARE(
            db.scalar("SELECT count(*) FROM ArtikelPerFactuur WHERE FactuurId = ?", {factuur}).toInt(), save ? 0 : 1);
    }

    // A line's quantity and discount through the line dialog: the total
    // follows, the grid shows the discount with "%".
    void editALine()
    {
        TestDatabase db;
        FakeMessageService messages;
        const qint32 artikel = addArticle(db, "1", "A", 100000, 10);
        List list;
        frmFactuurBewerken* editor = list.nieuw();
        QVERIFY(addLine(editor, artikel, "1"));
        QVERIFY(editLine(editor, artikel, "3", "15"));
        QCOMPARE(editor->fgrArtikelen->TextMatrix(1, 4), QStringLiteral("3"));
        QCOMPARE(editor->fgrArtikelen->TextMatrix(1, 6), QStringLiteral("15%"));
        QVERIFY(editor->fgrArtikelen->TextMatrix(1, 7).contains(QStringLiteral("25,50")));
        QCOMPARE(stock(db, artikel), 7);
        QCOMPARE(controllerOf(editor)->stockChanges().value(artikel), -3);
    }

    // The number test: a new invoice is always tested, a stored one when its
    // number changed (never against itself); numbers compare as whole
    // numbers and are stored as plain decimal text.
    void duplicateNumber_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("edit"); // index into stored, -1: a new invoice
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("boxAfter");
        QTest::newRow("new, number exists") << QStringList {"12", "13"} << -1 << "12" << true << "14";
        QTest::newRow("new, 007 against 7") << QStringList {"7"} << -1 << "007" << true << "8";
        QTest::newRow("new, 7 against stored 007") << QStringList {"007"} << -1 << "7" << true << "8";
        QTest::newRow("new, unused") << QStringList {"7"} << -1 << "0042" << false << "";
        QTest::newRow("stored, changed to another's") << QStringList {"5", "6"} << 1 << "5" << true << "6";
        QTest::newRow("stored, changed to 05") << QStringList {"5", "6"} << 1 << "05" << true << "6";
        QTest::newRow("stored, unchanged") << QStringList {"5", "6"} << 1 << "6" << false << "";
        QTest::newRow("stored 007, retyped as 7") << QStringList {"007"} << 0 << "7" << false << "";
    }
    void duplicateNumber()
    {
        QFETCH(QStringList, stored);
        QFETCH(int, edit);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(QString, boxAfter);
        TestDatabase db;
        FakeMessageService messages;
        QList<qint32> keys;
        for (const QString& nummer : stored) keys << addInvoice(db, nummer);
        const qint32 klant = addCustomer(db, "K");
        List list;
        frmFactuurBewerken* editor = edit < 0 ? list.nieuw() : list.bewerk(keys.at(edit));
        QVERIFY(editor);
        if (edit < 0) QVERIFY(pickCustomer(editor, klant));
        editor->txtNummer->setText(typed);
        editor->cmdOK->click();
        EditorFixture::flushDeletes();
        if (refused) {
            QCOMPARE(texts(messages), QStringList {kBestaat});
            QCOMPARE(messages.calls.first().title, QStringLiteral("Factuur opslaan"));
            QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
            QVERIFY(editor->isVisible());
            QCOMPARE(editor->txtNummer->text(), boxAfter);
            QCOMPARE(controllerOf(editor)->Factuur()->Nummer(), boxAfter);
            QCOMPARE(invoiceCount(db), stored.size());
            QCOMPARE(db.scalar("SELECT group_concat(Nummer, ',') FROM Factuur").toString(), stored.join(','));
        } else {
            QVERIFY(messages.calls.isEmpty());
            QVERIFY(EditorFixture::openWindows<frmFactuurBewerken>().isEmpty());
            const QString plain = QString::number(typed.toInt());
            QCOMPARE(db.scalar("SELECT count(*) FROM Factuur WHERE Nummer = ?", {plain}).toInt(), 1);
            QCOMPARE(invoiceCount(db), stored.size() + (edit < 0 ? 1 : 0));
        }
    }

    // The lookup takes the number as a value: a text with quotes finds
    // nothing and breaks nothing.
    void numberLookupIsBound()
    {
        TestDatabase db;
        const qint32 own = addInvoice(db, "7");
        addInvoice(db, "8");
        QVERIFY(!clsContrFactuurBewerken::numberExists("x' OR '1'='1", 0));
        QVERIFY(!clsContrFactuurBewerken::numberExists("7", own));
        QVERIFY(clsContrFactuurBewerken::numberExists("0008", own));
        QCOMPARE(invoiceCount(db), 2);
    }

    // Two new editors get the same proposed number; the second one to save
    // is refused and stays open.
    void twoNewEditorsCannotStoreTheSameNumber()
    {
        TestDatabase db;
        FakeMessageService messages;
        addInvoice(db, "1");
        const qint32 klant = addCustomer(db, "K");
        List list;
        frmFactuurBewerken* first = list.nieuw();
        frmFactuurBewerken* second = list.nieuw();
        QVERIFY(first && second);
        QVERIFY(pickCustomer(first, klant));
        QVERIFY(pickCustomer(second, klant));
        QCOMPARE(first->txtNummer->text(), QStringLiteral("2"));
        QCOMPARE(second->txtNummer->text(), QStringLiteral("2"));
        first->cmdOK->click();
        second->cmdOK->click();
        EditorFixture::flushDeletes();
        QCOMPARE(texts(messages), QStringList {kBestaat});
        QVERIFY(second->isVisible());
        QCOMPARE(db.scalar("SELECT count(*) FROM Factuur WHERE Nummer = '2'").toInt(), 1);
        second->txtNummer->setText("3");
        second->cmdOK->click();
        EditorFixture::flushDeletes();
        QCOMPARE(db.scalar("SELECT group_concat(Nummer, ',') FROM Factuur").toString(), QStringLiteral("1,2,3"));
    }

    // The date box has one form, "dd-mm-yyyy", in every region: a date picked
    // in the dialog is stored as picked, and reopening and saving keeps it
    // (no two-digit year read back as 1924, no day and month swapped).
    void dateKeptInEveryRegion_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("nl_NL") << QLocale(QLocale::Dutch, QLocale::Netherlands);
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    }
    void dateKeptInEveryRegion()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        TestDatabase db;
        FakeMessageService messages;
        FakeClock clock(QDateTime(QDate(2024, 6, 20), QTime(9, 0)));
        const qint32 klant = addCustomer(db, "K");
        List list;
        frmFactuurBewerken* editor = list.nieuw();
        QVERIFY(editor);
        QVERIFY(pickCustomer(editor, klant));
        QCOMPARE(editor->txtDatum->text(), QStringLiteral("20-06-2024"));
        QVERIFY(withDateDialog(editor, [](frmSelecteerDatum& d) {
            d.calCalender->setSelectedDate(QDate(2024, 3, 5));
            d.cmdOK->click();
        }));
        QCOMPARE(editor->txtDatum->text(), QStringLiteral("05-03-2024"));
        editor->cmdOK->click();
        EditorFixture::flushDeletes();
        const qint32 id = db.scalar("SELECT max(FactuurID) FROM Factuur").toInt();
        QCOMPARE(db.scalar("SELECT Datum FROM Factuur").toString(), QStringLiteral("2024-03-05 00:00:00"));

        editor = list.bewerk(id);
        QVERIFY(editor);
        QCOMPARE(editor->txtDatum->text(), QStringLiteral("05-03-2024"));
        editor->cmdOK->click();
        EditorFixture::flushDeletes();
        QCOMPARE(db.scalar("SELECT Datum FROM Factuur").toString(), QStringLiteral("2024-03-05 00:00:00"));
        QVERIFY(messages.calls.isEmpty());
    }

    // Number and date are filled once: a typed date stays when the window
    // is refilled after a line or a customer.
    void typedDateSurvivesAddingALine()
    {
        TestDatabase db;
        FakeMessageService messages;
        const qint32 artikel = addArticle(db, "1", "A", 100000, 10);
        const qint32 klant = addCustomer(db, "K");
        List list;
        frmFactuurBewerken* editor = list.nieuw();
        editor->txtDatum->setText("17-11-2023");
        editor->txtNummer->setText("900");
        QVERIFY(addLine(editor, artikel, "1"));
        QVERIFY(pickCustomer(editor, klant));
        QCOMPARE(editor->txtDatum->text(), QStringLiteral("17-11-2023"));
        QCOMPARE(editor->txtNummer->text(), QStringLiteral("900"));
        editor->cmdOK->click();
        EditorFixture::flushDeletes();
        QCOMPARE(db.scalar("SELECT Nummer || ' ' || Datum FROM Factuur").toString(),
            QStringLiteral("900 2023-11-17 00:00:00"));
    }

    // A date box that holds no date in the form dd-mm-jjjj: the box's own
    // message, the focus in the box, nothing written and the editor open.
    void invalidDateRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no such day") << "31-02-2026";
        QTest::newRow("another form") << "5/3/2024";
        QTest::newRow("the stored form") << "2024-03-05";
        QTest::newRow("words") << "morgen";
        QTest::newRow("empty") << "";
        QTest::newRow("before the year 100") << "31-12-0099";
    }
    void invalidDateRefused()
    {
        QFETCH(QString, text);
        TestDatabase db;
        FakeMessageService messages;
        const qint32 klant = addCustomer(db, "K");
        List list;
        frmFactuurBewerken* editor = list.nieuw();
        QVERIFY(pickCustomer(editor, klant));
        editor->txtDatum->setText(text);
        const QByteArray before = db.bytes();
        QVERIFY(EditorFixture::focusIn(editor, editor->txtNummer));
        editor->cmdOK->click();
        EditorFixture::flushDeletes();
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text, QStringLiteral("Vul een geldige datum in als dd-mm-jjjj"));
        QCOMPARE(messages.calls.first().title, QStringLiteral("Datum"));
        QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
        QCOMPARE(QApplication::focusWidget(), editor->txtDatum);
        QVERIFY(editor->isVisible());
        QCOMPARE(db.bytes(), before);
        QCOMPARE(invoiceCount(db), 0);

        // Mended, the same OK stores the invoice.
        editor->txtDatum->setText("5-3-2024");
        editor->cmdOK->click();
        EditorFixture::flushDeletes();
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(db.scalar("SELECT Datum FROM Factuur").toString(), QStringLiteral("2024-03-05 00:00:00"));
    }

    // The number box: an emptied box changes nothing; OK refuses an empty,
    // non-numeric or too large number (also pasted and confirmed with Enter)
    // with the box's message, puts the focus in it and writes nothing.
    void numberRefusedAtOk_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enter");
        QTest::newRow("12a pasted, Enter") << "12a" << true;
        QTest::newRow("empty, OK") << "" << false;
        QTest::newRow("empty, Enter") << "" << true;
        QTest::newRow("too large, OK") << "99999999999" << false;
        QTest::newRow("2147483648, OK") << "2147483648" << false;
    }
    void numberRefusedAtOk()
    {
        QFETCH(QString, text);
        QFETCH(bool, enter);
        TestDatabase db;
        FakeMessageService messages;
        addInvoice(db, "4");
        List list;
        frmFactuurBewerken* editor = list.nieuw();
        QVERIFY(editor);
        const clsObjFactuur* factuur = controllerOf(editor)->Factuur();
        QVERIFY(EditorFixture::focusIn(editor, editor->txtNummer));
        editor->txtNummer->setText(text);
        QCOMPARE(factuur->Nummer(), QStringLiteral("5")); // only whole numbers reach the invoice
        if (enter)
            QTest::keyClick(editor->txtNummer, Qt::Key_Return);
        else
            editor->cmdOK->click();
        EditorFixture::flushDeletes();
        QCOMPARE(texts(messages), QStringList {"Ongeldige waarde ingevoerd"});
        QCOMPARE(messages.calls.first().title, QStringLiteral("Factuurnummer"));
        QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
        QVERIFY(editor->isVisible());
        QCOMPARE(QApplication::focusWidget(), editor->txtNummer);
        QCOMPARE(invoiceCount(db), 1);
    }

    // The list closed (its controller gone) before the editor saves: the
    // invoice is stored and the editor closes, without a refresh.
    void saveAfterTheListClosed()
    {
        TestDatabase db;
        FakeMessageService messages;
        const qint32 klant = addCustomer(db, "K");
        List list;
        QPointer<frmFactuurBewerken> editor = list.nieuw();
        QVERIFY(editor);
        QVERIFY(pickCustomer(editor, klant));
        list.window()->cmdOK->click();
        delete list.controller.data();
        EditorFixture::flushDeletes();
        QVERIFY(editor);
        editor->cmdOK->click();
        EditorFixture::flushDeletes();
        QVERIFY(!editor);
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(invoiceCount(db), 1);
    }

    // A picker left open after the editor ended is no longer heard: its
    // choice changes no stock, shows nothing and fails nowhere.
    void pickerLeftOpenAfterTheEditorEnded_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancelled") << false;
        QTest::newRow("saved") << true;
    }
    void pickerLeftOpenAfterTheEditorEnded()
    {
        QFETCH(bool, saved);
        TestDatabase db;
        FakeMessageService messages;
        const qint32 artikel = addArticle(db, "1", "A", 100000, 10);
        const qint32 klant = addCustomer(db, "K");
        List list;
        QPointer<frmFactuurBewerken> editor = list.nieuw();
        QVERIFY(pickCustomer(editor, klant));
        QPointer<frmArtikel> artikelen = openArticlePicker(editor);
        QPointer<frmKlant> klanten = openCustomerPicker(editor);
        QVERIFY(artikelen && klanten);
        messages.answers = {MessageService::Yes};
        if (saved)
            editor->cmdOK->click();
        else
            editor->cmdAnnuleren->click();
        EditorFixture::flushDeletes();
        // The customer chosen: closing unsaved asks, answered Yes.
        if (!saved) QVERIFY(messages.calls.size() == 1 && isCloseUnsavedQuestion(messages.calls.takeFirst()));
        QVERIFY(!editor);
        QVERIFY(artikelen && artikelen->isVisible());
        QVERIFY(pickArticle(artikelen, artikel, "2"));
        QVERIFY(pickCustomer(klanten, klant));
        EditorFixture::flushDeletes();
        QVERIFY(!artikelen && !klanten);
        QCOMPARE(stock(db, artikel), 10);
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(db.scalar("SELECT count(*) FROM ArtikelPerFactuur").toInt(), 0);
    }

    // Two pickers open: only the newest one's choice reaches the editor.
    void theNewestPickerWins()
    {
        TestDatabase db;
        FakeMessageService messages;
        const qint32 a = addArticle(db, "1", "A", 100000, 10);
        const qint32 b = addArticle(db, "2", "B", 100000, 10);
        List list;
        frmFactuurBewerken* editor = list.nieuw();
        frmArtikel* first = openArticlePicker(editor);
        frmArtikel* second = openArticlePicker(editor);
        QVERIFY(first && second && first != second);
        QVERIFY(pickArticle(first, a, "1"));
        QCOMPARE(editor->fgrArtikelen->Rows(), 1);
        QCOMPARE(stock(db, a), 10);
        QVERIFY(pickArticle(second, b, "1"));
        QCOMPARE(editor->fgrArtikelen->Rows(), 2);
        QCOMPARE(stock(db, b), 9);
    }
};

QTEST_MAIN(tst_clsContrFactuurBewerken)
#include "tst_clsContrFactuurBewerken.moc"
