// The article editor with real windows on a fixture database, opened from
// the article list as the user opens it: the number proposal, saving a new
// article and a new version, the price with either decimal separator, the
// stock as stored now, refusals that write nothing, the key filters and the
// field checks, the VAT label and the window's keys.
#include "catalogue/clsContrArtikelBewerken.h"
#include "catalogue/clsControllerArtikel.h"
#include "catalogue/frmArtikel.h"
#include "catalogue/frmArtikelBewerken.h"
#include "data/clsFoutCodeVertaler.h"
#include "data/modDatabase.h"
#include "platform/FlexGrid.h"
#include "platform/Product.h"
#include "support/EditorFixture.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"
#include "support/ListFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace EditorFixture;
using namespace ListFixture;

// Each test case creates its own TestDatabase and FakeMessageService before any window opens, and
// the checks read the messages from messages.calls. Articles are added to the fixture before the
// List is declared, because the list loads them when it is built.
class tst_frmArtikelBewerken : public QObject {
    Q_OBJECT

    // The article list in management mode, as the main menu opens it.
    struct List {
        List()
        {
            // The list is started in the constructor, so a List declared after addArtikel shows
            // those rows. The stock test relies on this: the list loads stock 10 before the stock
            // is changed behind its back.
            controller.StartArtikelen(false);
            window = controller.Window();
        }
        // The editor for a new article ("&Nieuw").
        frmArtikelBewerken* openNew()
        {
            // windowOpenedBy returns the editor that the click opened. A null result means no
            // editor stayed open, which is what the unknown-tariff test expects.
            return windowOpenedBy<frmArtikelBewerken>([this] { window->cmdNieuw->click(); });
        }
        // The editor for the listed article with this number ("&Bewerk").
        frmArtikelBewerken* open(const QString& nummer)
        {
            // Row 0 is skipped, as in numbers(). If several rows match, the last one is selected.
            // If none matches, the current row stays, and "&Bewerk" opens whatever was already
            // selected.
            FlexGrid& grid = *window->fgrArtikelen();
            for (int row = 1; row < grid.Rows(); ++row)
                if (grid.TextMatrix(row, 0) == nummer) grid.setRow(row);
            return windowOpenedBy<frmArtikelBewerken>([this] { window->cmdBewerk->click(); });
        }
        QStringList numbers() const
        {
            QStringList texts;
            // Collects column 0 of every row from 1 on, in list order. A list with one article
            // gives one entry.
            for (int row = 1; row < window->fgrArtikelen()->Rows(); ++row) texts << window->fgrArtikelen()->TextMatrix(row, 0);
            return texts;
        }
        clsControllerArtikel controller;
        // A QPointer, so that a list window that has been destroyed reads as null instead of
        // dangling.
        QPointer<frmArtikel> window;
    };

    // Replaces the box's text by typing, as the user does.
    static void retype(QLineEdit* box, const QString& text)
    {
        // Focus comes first so that the key events reach the box's own handlers. Select-all plus
        // Delete empties the box by keys, not by clear(). With an empty text nothing is typed
        // after that, so retype(box, QString()) leaves the box empty.
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // Enter in the box: the window's default button.
    static bool pressEnter(QWidget* window, QWidget* box)
    {
        // Returns false when the focus could not be put in the box, so every caller wraps it in
        // QVERIFY. Return is then sent from inside the box, which was never left.
        if (!focusIn(window, box)) return false;
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    }

    static int count(const TestDatabase& db, const QString& where = QStringLiteral("1"))
    {
        // The where text is pasted into the SQL as it stands, so callers quote their own literals,
        // as in '1''2'. The default "1" counts every row, hidden ones included.
        return db.scalar(QStringLiteral("SELECT count(*) FROM Artikel WHERE ") + where).toInt();
    }

private slots:
    // Dutch number formats: the editor shows prices as "0,00" and rates as "(19,5%)". Other
    // expected texts depend on this.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    // Refusal tests leave their editor visible. Closing every editor after each test keeps one
    // test's windows out of the next test's openWindows and allWidgets.
    void cleanup() { closeAll<frmArtikelBewerken>(); }

    // The proposal: the largest all-digit number of every article, removed
    // ones included, plus one, compared as numbers of any length; the
    // proposed number is saved as it stands (the duplicate test, which looks
    // at every article, never refuses it).
    void proposal_data()
    {
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty catalogue") << QStringList{} << QStringList{} << "1";
        QTest::newRow("7 and 12") << QStringList{"7", "12"} << QStringList{} << "13";
        // As text "9" sorts after "10"; compared as numbers the largest is 10, so the proposal is
        // 11.
        QTest::newRow("9 and 10: as numbers") << QStringList{"9", "10"} << QStringList{} << "11";
        QTest::newRow("900 and 1000") << QStringList{"1000", "900"} << QStringList{} << "1001";
        // Only "12" is all digits. " 50" has a space, "1,5" a comma and "1e3" a letter. The hidden
        // "80x" is passed over too, so the proposal is 12 + 1 = 13.
        QTest::newRow("non-numeric passed over")
            << QStringList {"12", "A-99", "99x", "1,5", " 50", "", "1e3"} << QStringList {"80x"} << "13";
        QTest::newRow("visible 12, removed 13") << QStringList {"12"} << QStringList {"13"} << "14";
        // The hidden 80 outranks the visible 12, and "A-99" is not a number, so 80 + 1 = 81.
        QTest::newRow("removed 80 counts") << QStringList {"12", "A-99"} << QStringList {"80"} << "81";
        // "0041" is read as 41. With no visible article the proposal is still 42.
        QTest::newRow("only removed ones") << QStringList {} << QStringList {"0041"} << "42";
        // "0099" counts as 99, above 12, so the proposal is 100. The leading zeros are not kept.
        QTest::newRow("leading zeros") << QStringList{"0099", "12"} << QStringList{} << "100";
        // "000" is the number 0, so the proposal is 1, the same as for an empty catalogue.
        QTest::newRow("zeros only") << QStringList{"000"} << QStringList{} << "1";
        // 2147483647 is the largest 32-bit integer. The expected 2147483648 shows that the
        // increment is not done in a 32-bit int.
        QTest::newRow("32-bit largest: the number is a text") << QStringList {"2147483647"} << QStringList {}
                                                              << "2147483648";
        // 25 nines are beyond 64 bits. Adding one carries through every digit into a 26-digit "1"
        // followed by 25 zeros.
        QTest::newRow("25 digits") << QStringList{"9999999999999999999999999", "3"} << QStringList{}
                                   << "10000000000000000000000000";
    }
    void proposal()
    {
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        QFETCH(QString, expected);

        TestDatabase db;
        FakeMessageService messages;
        for (const QString& nummer : visible) addArtikel(db, nummer, QStringLiteral("zichtbaar ") + nummer);
        // The sixth argument false stores the article hidden (Zichtbaar 0), as the "Zichtbaar = 1"
        // queries below show.
        for (const QString& nummer : hidden) addArtikel(db, nummer, QStringLiteral("verborgen"), 1, 0, false);
        List list;
        frmArtikelBewerken* editor = list.openNew();
        QVERIFY(editor);
        QCOMPARE(editor->txtNummer->text(), expected);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Nieuw Artikel/Uur"));
        QCOMPARE(editor->lblTitel->text(), QStringLiteral("Nieuw Artikel/Uur"));
        // The number is already filled in, so the editor starts in the description box.
        QCOMPARE(editor->focusWidget(), editor->txtOmschrijving);

        QTest::keyClicks(editor->txtOmschrijving, QStringLiteral("Nieuw"));
        QVERIFY(pressEnter(editor, editor->txtOmschrijving));
        QVERIFY(messages.calls.isEmpty());
        // Saved under exactly the proposed number. The proposal lies above every all-digit number,
        // hidden ones included, so the duplicate test passes it.
        QCOMPARE(db.scalar(QStringLiteral("SELECT Nummer FROM Artikel WHERE Omschrijving = 'Nieuw' AND Zichtbaar = 1"))
                     .toString(),
                 expected);
        // Lets the editor closed by the save be destroyed before openWindows looks for it.
        flushDeletes();
        QVERIFY(openWindows<frmArtikelBewerken>().isEmpty());
        QVERIFY(list.numbers().contains(expected)); // the list was refreshed
    }

    void proposalErrorGivesAnEmptyNumber()
    {
        TestDatabase db;
        FakeMessageService messages;
        // Without the Artikel table the proposal query fails. This shows how HaalNieuwNummer
        // reports a failure.
        db.exec(QStringLiteral("DROP TABLE Artikel"));
        // The controller is made directly, without the list or a window, and is deleted by hand at
        // the end.
        clsContrArtikelBewerken* editor = new clsContrArtikelBewerken;
        // A failure gives an empty number and exactly one message.
        QCOMPARE(editor->HaalNieuwNummer(), QString());
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(messages.calls.first().text.startsWith(QStringLiteral("Error ")));
        // The error text ends with the procedure and class names. The message has no icon and an
        // empty title, unlike the field checks.
        QVERIFY(messages.calls.first().text.endsWith(
            QStringLiteral(") in procedure HaalNieuwNummer of Class Module clsContrArtikelBewerken")));
        QCOMPARE(messages.calls.first().icon, int(MessageService::NoIcon));
        QCOMPARE(messages.calls.first().title, QString());
        delete editor;
    }

    // A typed price reads "," as the decimal separator and "." as grouping
    // before groups of three digits, otherwise as the decimal separator; a
    // misplaced group or two decimal separators are refused by the box's own
    // message.
    void newArticlePrice_data()
    {
        QTest::addColumn<QString>("typed");
        // Prices are stored as an integer ten thousand times the amount: 12.50 is stored as 125000
        // and 1.000 as 1000 × 10000 = 10000000.
        QTest::addColumn<qlonglong>("expectedRaw"); // -1: refused
        QTest::newRow("12.50") << "12.50" << 125000LL;
        QTest::newRow("12,50") << "12,50" << 125000LL;
        // A point before a single digit is the decimal point, so ".5" is 0.5, stored as 5000.
        QTest::newRow(".5") << ".5" << 5000LL;
        // An emptied price saves as 0. An emptied stock box, by contrast, is refused in
        // badValueWritesNothing.
        QTest::newRow("emptied") << "" << 0LL;
        // The point before three digits is grouping and the comma is the decimal point: 1234.50,
        // stored as 12345000.
        QTest::newRow("1.234,50") << "1.234,50" << 12345000LL;
        QTest::newRow("1.000") << "1.000" << 10000000LL;
        // The point stands before only two digits but a comma follows, so it is neither a group
        // nor the decimal point.
        QTest::newRow("1.23,50 refused") << "1.23,50" << -1LL;
        QTest::newRow("1,2,3 refused") << "1,2,3" << -1LL;
        QTest::newRow("1..2 refused") << "1..2" << -1LL;
        QTest::newRow("lone point refused") << "." << -1LL;
    }
    void newArticlePrice()
    {
        QFETCH(QString, typed);
        QFETCH(qlonglong, expectedRaw);

        TestDatabase db;
        FakeMessageService messages;
        List list;
        frmArtikelBewerken* editor = list.openNew();
        QVERIFY(editor);
        // A new article starts at price 0,00, formatted with the Dutch comma.
        QCOMPARE(editor->txtPrijs->text(), QStringLiteral("0,00"));
        QTest::keyClicks(editor->txtOmschrijving, QStringLiteral("Schroef"));
        QTest::keyClicks(editor->txtEenheid, QStringLiteral("doos"));
        QVERIFY(focusIn(editor, editor->txtPrijs));
        retype(editor->txtPrijs, typed);
        // The box keeps what was typed as it stands. The text is read only at the save that Enter
        // starts.
        QCOMPARE(editor->txtPrijs->text(), typed);
        QVERIFY(pressEnter(editor, editor->txtPrijs));

        if (expectedRaw < 0) {
            QCOMPARE(messages.calls.size(), 1);
            QCOMPARE(messages.calls.first().text, QStringLiteral("Ongeldige waarde voor prijs ingevuld"));
            QCOMPARE(messages.calls.first().title, QStringLiteral("Ongeldige waarde"));
            QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
            // After a refusal the focus is put back in the price box with its whole text selected,
            // ready to be retyped.
            QCOMPARE(QApplication::focusWidget(), editor->txtPrijs);
            QCOMPARE(editor->txtPrijs->selectedText(), typed);
            QCOMPARE(count(db), 0);
            QVERIFY(editor->isVisible());
            return;
        }
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(count(db), 1);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Prijs FROM Artikel")).toLongLong(), expectedRaw);
        // BTWTarief, Zichtbaar, NegVoorToestaan and GeenVoorraad are joined with no separator, so
        // "0100" reads as tariff 0, visible, negative stock not allowed, stock kept. The number 1
        // is the empty catalogue's proposal.
        QCOMPARE(db.scalar(QStringLiteral("SELECT Nummer || '|' || Omschrijving || '|' || Eenheid || '|' || Voorraad "
                                          "|| '|' || BTWTarief || Zichtbaar || NegVoorToestaan || GeenVoorraad "
                                          "FROM Artikel"))
                     .toString(),
                 QStringLiteral("1|Schroef|doos|0|0100"));
        flushDeletes();
        QVERIFY(openWindows<frmArtikelBewerken>().isEmpty());
        // The refreshed list holds just the new article.
        QCOMPARE(list.numbers(), QStringList{QStringLiteral("1")});
    }

    // A save without changes: the old row stays byte for byte (Nulls too)
    // but hidden, and a new visible row with a new key takes the list's place.
    void editWithoutChangesMakesAVersion()
    {
        TestDatabase db;
        FakeMessageService messages;
        // Stored under number 42 with tariff code 2 and stock 10.
        const qint32 old = addArtikel(db, QStringLiteral("42"), QStringLiteral("Bout"), 2, 0, true, 10);
        // NULLs are set so that the byte-for-byte comparison also covers columns a save would fill
        // in.
        db.exec(QStringLiteral("UPDATE Artikel SET Eenheid = NULL, Prijs = NULL, NegVoorToestaan = 1"));
        // Zichtbaar is left out of the snapshot because the save is expected to change it from 1
        // to 0.
        const QString before = rowText(db, QStringLiteral("Artikel"), QStringLiteral("ArtikelID"), old, {"Zichtbaar"});
        List list;
        frmArtikelBewerken* editor = list.open(QStringLiteral("42"));
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Bewerken artikel"));
        QCOMPARE(editor->lblTitel->text(), QStringLiteral("Bewerken Artikel/Uur"));
        // A NULL price is shown as 0,00.
        QCOMPARE(editor->txtPrijs->text(), QStringLiteral("0,00"));
        QCOMPARE(editor->lblPercentage->text(), QStringLiteral("(9%)"));
        // The stored NegVoorToestaan 1 ticks the box, since GeenVoorraad is not set here.
        QVERIFY(editor->chkNegatief->isChecked());
        QVERIFY(pressEnter(editor, editor->txtOmschrijving));

        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(rowText(db, QStringLiteral("Artikel"), QStringLiteral("ArtikelID"), old, {"Zichtbaar"}), before);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Zichtbaar FROM Artikel WHERE ArtikelID = ?"), {old}).toInt(), 0);
        const qint32 fresh = db.scalar(QStringLiteral("SELECT ArtikelID FROM Artikel WHERE Zichtbaar = 1")).toInt();
        QVERIFY(fresh > old);
        // In the new version quote(Eenheid) gives '', so the NULL unit is saved as empty text and
        // the NULL price as 0. "210" reads as tariff 2, negative allowed, stock kept.
        QCOMPARE(db.scalar(QStringLiteral("SELECT Nummer || '|' || Omschrijving || '|' || quote(Eenheid) || '|' || "
                                          "Prijs || '|' || Voorraad || '|' || BTWTarief || NegVoorToestaan || "
                                          "GeenVoorraad FROM Artikel WHERE ArtikelID = ?"),
                           {fresh})
                     .toString(),
                 QStringLiteral("42|Bout|''|0|10|210"));
        // Two rows: the header row 0 and the single visible article. RowData of that row carries
        // the new version's key.
        QCOMPARE(list.window->fgrArtikelen()->Rows(), 2);
        QCOMPARE(list.window->fgrArtikelen()->RowData(1), fresh);
    }

    // The editor shows the stock as stored when it opens, not as the list
    // loaded it; a stock box the user did not edit keeps the stock stored at
    // the save, a typed stock is stored as typed (also the very value shown).
    void stockAsStoredNow_data()
    {
        QTest::addColumn<QString>("typed"); // empty: left as it was
        QTest::addColumn<int>("expected");
        // Untouched, the box saves the stock stored at the moment of the save (10 − 3 − 2 = 5),
        // not the 7 it shows.
        QTest::newRow("left as it was") << "" << 5;
        QTest::newRow("typed") << "20" << 20;
        // Retyping the shown 7 counts as an edit and stores 7, although the value did not change.
        QTest::newRow("the shown value typed again") << "7" << 7;
        // 2,5 lies halfway between 2 and 3 and rounds to the even 2. In the same way "1.5" rounds
        // to 2 and 1234,5 rounds to 1234.
        QTest::newRow("typed with decimals, halves to even") << "2,5" << 2;
        QTest::newRow("a point before one digit is the decimal point") << "1.5" << 2;
        QTest::newRow("a point before three digits groups") << "1.000" << 1000;
        QTest::newRow("grouped with decimals") << "1.234,5" << 1234;
    }
    void stockAsStoredNow()
    {
        QFETCH(QString, typed);
        QFETCH(int, expected);

        TestDatabase db;
        FakeMessageService messages;
        const qint32 key = addArtikel(db, QStringLiteral("1"), QStringLiteral("Moer"), 1, 10000, true, 10);
        List list; // loads the stock 10
        // The stock is changed after the list loaded it: 10 − 3 = 7 stored, while the list still
        // holds 10.
        modDatabase::BijwerkenVoorraad(key, -3, true); // sold on an invoice since
        frmArtikelBewerken* editor = list.open(QStringLiteral("1"));
        QVERIFY(editor);
        QCOMPARE(editor->txtVoorraad->text(), QStringLiteral("7"));
        // 7 − 2 leaves 5 stored while the editor shows 7.
        modDatabase::BijwerkenVoorraad(key, -2, true); // sold while the editor is open
        if (!typed.isEmpty()) retype(editor->txtVoorraad, typed);
        QVERIFY(pressEnter(editor, editor->txtOmschrijving));
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(db.scalar(QStringLiteral("SELECT Voorraad FROM Artikel WHERE Zichtbaar = 1")).toInt(), expected);
        // The old version keeps the 5 it had when it was hidden; only the new version carries the
        // typed stock.
        QCOMPARE(db.scalar(QStringLiteral("SELECT Voorraad FROM Artikel WHERE ArtikelID = ?"), {key}).toInt(), 5);
    }

    // A value that cannot be converted or stored, confirmed with Enter so
    // that no box check ran, writes nothing: a message that names the box,
    // the focus in that box, and the old version stays visible.
    void badValueWritesNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        const QString prijs = QStringLiteral("Ongeldige waarde voor prijs ingevuld");
        const QString ongeldig = QStringLiteral("Ongeldige waarde");
        // The range in the message is that of a 32-bit signed integer, so "99999999999" is
        // refused.
        const QString voorraad = QStringLiteral("Vul bij Voorraad een geheel getal in van -2147483648 tot 2147483647.");
        QTest::newRow("empty stock") << "txtVoorraad"
                                     << "" << voorraad << "Voorraad";
        QTest::newRow("stock in words") << "txtVoorraad"
                                        << "veel" << voorraad << "Voorraad";
        QTest::newRow("stock with letters") << "txtVoorraad"
                                            << "12a" << voorraad << "Voorraad";
        QTest::newRow("stock too large") << "txtVoorraad"
                                         << "99999999999" << voorraad << "Voorraad";
        QTest::newRow("stock with a misplaced group") << "txtVoorraad"
                                                      << "1.00,5" << voorraad << "Voorraad";
        QTest::newRow("stock with an exponent") << "txtVoorraad"
                                                << "1e5" << voorraad << "Voorraad";
        // The text is 256 characters, one over the 255 allowed.
        QTest::newRow("pasted description too long")
            << "txtOmschrijving" << QString(256, u'x')
            << "De tekst bij Omschrijving is te lang: vul ten hoogste 255 tekens in."
            << "Omschrijving";
        QTest::newRow("pasted unit too long")
            << "txtEenheid" << QString(51, u'x') << "De tekst bij Eenheid is te lang: vul ten hoogste 50 tekens in."
            << "Eenheid";
        QTest::newRow("pasted number too long")
            << "txtNummer" << QString(51, u'7') << "De tekst bij Nummer is te lang: vul ten hoogste 50 tekens in."
            << "Nummer";
        QTest::newRow("pasted price") << "txtPrijs" << "twaalf" << prijs << ongeldig;
        QTest::newRow("price with two separators") << "txtPrijs" << "1.5,0" << prijs << ongeldig;
        // Fifteen nines, the most the price box takes by typing, is still refused as a price.
        QTest::newRow("price too large") << "txtPrijs" << "999999999999999" << prijs << ongeldig;
        // Pasting goes round the number box's key filter, which drops letters while typing, so
        // "12b" reaches the save.
        QTest::newRow("pasted number") << "txtNummer" << "12b" << "Het programma verwacht hier alleen cijfers!"
                                       << ongeldig;
    }
    void badValueWritesNothing()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, title);

        TestDatabase db;
        FakeMessageService messages;
        const qint32 key = addArtikel(db, QStringLiteral("1"), QStringLiteral("Moer"));
        List list;
        frmArtikelBewerken* editor = list.open(QStringLiteral("1"));
        QVERIFY(editor);
        // A copy of the whole database, so the check covers every table, not just the article row.
        const QByteArray before = db.bytes();
        // The boxes are found by object name, which equals the member name given in the data.
        auto* target = editor->findChild<QLineEdit*>(box);
        QVERIFY(target);
        QVERIFY(focusIn(editor, target));
        // Pasted over the whole text (or the text deleted), and confirmed
        // with Enter: the box was never left.
        target->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(target, Qt::Key_Delete);
        } else {
            // Ctrl+V replaces the selection in one step, so no key filter sees the single
            // characters.
            QApplication::clipboard()->setText(text);
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(target->text(), text);
        // Return sent without leaving the box, so any leave check of the box never ran and only
        // the save can refuse the value.
        QTest::keyClick(target, Qt::Key_Return);

        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text, message);
        QCOMPARE(messages.calls.first().title, title);
        QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(target->selectedText(), text);
        QCOMPARE(db.bytes(), before);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Zichtbaar FROM Artikel WHERE ArtikelID = ?"), {key}).toInt(), 1);
        QVERIFY(editor->isVisible());
        // Still the header plus the one article: the list was not refreshed with a new version.
        QCOMPARE(list.window->fgrArtikelen()->Rows(), 2);
    }

    // The number test: a new article's number is always tested, a stored
    // article's when it changed; hidden articles count. A refused number is
    // put back as the editor had it and nothing is written.
    void duplicateNumber_data()
    {
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("open");  // empty: a new article
        QTest::addColumn<QString>("typed"); // empty: the number left as it was
        QTest::addColumn<QString>("boxAfter"); // empty: saved
        // Changing 7 to the hidden 5 is refused and the box shows 7 again.
        QTest::newRow("changed to a hidden article's number") << QStringList{"7"} << QStringList{"5"} << "7" << "5" << "7";
        QTest::newRow("changed to a visible number") << QStringList{"7", "9"} << QStringList{} << "7" << "9" << "7";
        // With 7 visible and 8 hidden the proposal is 9, so the new article is saved.
        QTest::newRow("proposal passes a hidden article's number") << QStringList {"7"} << QStringList {"8"} << ""
                                                                   << ""
                                                                   << "";
        // The proposal is 8. The typed 7 is refused and the box goes back to 8, not to empty.
        QTest::newRow("new article, typed a used number") << QStringList{"7"} << QStringList{} << "" << "7" << "8";
        QTest::newRow("changed to a free number") << QStringList{"7"} << QStringList{"5"} << "7" << "6" << "";
        // The number is unchanged, so it is not tested, and the save passes although a hidden 7
        // exists.
        QTest::newRow("unchanged number") << QStringList{"7"} << QStringList{"7"} << "7" << "" << "";
    }
    void duplicateNumber()
    {
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        QFETCH(QString, open);
        QFETCH(QString, typed);
        QFETCH(QString, boxAfter);

        TestDatabase db;
        FakeMessageService messages;
        for (const QString& nummer : visible) addArtikel(db, nummer, QStringLiteral("zichtbaar"));
        for (const QString& nummer : hidden) addArtikel(db, nummer, QStringLiteral("verborgen"), 1, 0, false);
        List list;
        frmArtikelBewerken* editor = open.isEmpty() ? list.openNew() : list.open(open);
        QVERIFY(editor);
        if (!typed.isEmpty()) {
            QVERIFY(focusIn(editor, editor->txtNummer));
            editor->txtNummer->clear();
            QTest::keyClicks(editor->txtNummer, typed);
            QCOMPARE(editor->txtNummer->text(), typed);
        }
        // The snapshot is taken after typing, so only the save's own writes would change it.
        const QByteArray before = db.bytes();
        QVERIFY(pressEnter(editor, editor->txtOmschrijving));
        if (boxAfter.isEmpty()) {
            QVERIFY(messages.calls.isEmpty());
            // A new article adds one row. An edit also adds one, because the old version stays as
            // a hidden row.
            QCOMPARE(count(db), visible.size() + hidden.size() + 1);
            return;
        }
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text,
                 QStringLiteral("Het artikelnummer bestaat al. Het artikel kan niet worden opgeslagen."));
        QCOMPARE(messages.calls.first().title, QStringLiteral("Artikel opslaan"));
        QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
        QCOMPARE(editor->txtNummer->text(), boxAfter);
        QCOMPARE(db.bytes(), before);
        QVERIFY(editor->isVisible());
    }

    // No number is a number too (the import keeps the same rule): a new
    // article without one is refused when any article, hidden ones
    // included, has none, whether stored empty or not at all.
    void newArticleWithoutNumber_data()
    {
        QTest::addColumn<QString>("stored"); // "": none stored; "null", "empty"
        QTest::addColumn<bool>("refused");
        QTest::newRow("none without a number") << "" << false;
        QTest::newRow("one stored without (NULL)") << "null" << true;
        QTest::newRow("a hidden one with an empty number") << "empty" << true;
    }
    void newArticleWithoutNumber()
    {
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        TestDatabase db;
        FakeMessageService messages;
        addArtikel(db, QStringLiteral("7"), QStringLiteral("zichtbaar"));
        if (stored == QLatin1String("null"))
            db.exec(QStringLiteral("INSERT INTO Artikel (Omschrijving, Zichtbaar) VALUES ('zonder', 1)"));
        else if (stored == QLatin1String("empty"))
            addArtikel(db, QStringLiteral(""), QStringLiteral("leeg"), 1, 0, false);
        // The article count before the save; refused cases must end with the same count.
        const int articles = count(db);
        List list;
        frmArtikelBewerken* editor = list.openNew();
        QVERIFY(editor);
        QVERIFY(focusIn(editor, editor->txtNummer));
        // Emptied by keys, since the new editor proposes 8 here.
        retype(editor->txtNummer, QString());
        QCOMPARE(editor->txtNummer->text(), QString());
        QVERIFY(pressEnter(editor, editor->txtOmschrijving));
        if (!refused) {
            QVERIFY(messages.calls.isEmpty());
            QCOMPARE(count(db), articles + 1);
            return;
        }
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text,
            QStringLiteral("Het artikelnummer bestaat al. Het artikel kan niet worden opgeslagen."));
        // Refused with the duplicate message: an article without a number counts as a used empty
        // number.
        QCOMPARE(count(db), articles);
    }

    // The number reaches SQL as a bound value: an apostrophe is a character.
    void numberWithAnApostrophe()
    {
        TestDatabase db;
        FakeMessageService messages;
        addArtikel(db, QStringLiteral("7"), QStringLiteral("Gewoon"));
        // Only "7" is stored, so the quotes and OR in this text match nothing; the whole text is
        // one value.
        QVERIFY(!clsContrArtikelBewerken::numberExists(QStringLiteral("1' OR '1'='1")));
        // Stored with an apostrophe, as only an imported article would have it.
        addArtikel(db, QStringLiteral("1'2"), QStringLiteral("Ingelezen"));
        QVERIFY(clsContrArtikelBewerken::numberExists(QStringLiteral("1'2")));

        // Its own stored number is accepted, although it is not a number.
        List list;
        frmArtikelBewerken* editor = list.open(QStringLiteral("1'2"));
        QVERIFY(editor);
        QVERIFY(focusIn(editor, editor->txtNummer));
        // Leaving the number box with its own stored number passes the field check, although an
        // apostrophe is not a digit.
        QTest::keyClick(editor->txtNummer, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), editor->txtOmschrijving);
        QVERIFY(pressEnter(editor, editor->txtOmschrijving));
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(count(db, QStringLiteral("Nummer = '1''2' AND Zichtbaar = 1")), 1);
        // Three rows: "7", the hidden old "1'2" and its visible new version.
        QCOMPARE(count(db), 3);
    }

    // An article hidden since its editor opened (replaced in another editor,
    // or removed from the list) is not saved again.
    void hiddenSinceOpened()
    {
        TestDatabase db;
        FakeMessageService messages;
        addArtikel(db, QStringLiteral("3"), QStringLiteral("Plank"));
        List list;
        frmArtikelBewerken* first = list.open(QStringLiteral("3"));
        frmArtikelBewerken* second = list.open(QStringLiteral("3"));
        // Two editors on the same article, opened one after the other from the same list row.
        QVERIFY(first && second && first != second);
        retype(second->txtOmschrijving, QStringLiteral("Plank lang"));
        // The first editor saves first and hides the row that both editors opened.
        QVERIFY(pressEnter(first, first->txtOmschrijving));
        QVERIFY(messages.calls.isEmpty());
        const QByteArray before = db.bytes();
        // The second save finds its row hidden and refuses, even though its description was
        // changed.
        QVERIFY(pressEnter(second, second->txtOmschrijving));
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text,
                 QStringLiteral("Dit artikel is intussen verwijderd of door een andere versie vervangen. Het artikel "
                                "kan niet worden opgeslagen."));
        QCOMPARE(messages.calls.first().title, QStringLiteral("Artikel opslaan"));
        QCOMPARE(db.bytes(), before);
        QCOMPARE(count(db, QStringLiteral("Zichtbaar = 1")), 1);
        QVERIFY(second->isVisible());
    }

    void keyFiltersAndFieldChecks()
    {
        TestDatabase db;
        FakeMessageService messages;
        FakeSoundService sound;
        List list;
        frmArtikelBewerken* editor = list.openNew();
        QVERIFY(editor);
        QLineEdit* nummer = editor->txtNummer;
        QVERIFY(focusIn(editor, nummer));
        nummer->clear();
        // The letter, the comma and the point are dropped, each with one click: three clicks,
        // "123" kept.
        QTest::keyClicks(nummer, QStringLiteral("1a2,3."));
        QCOMPARE(nummer->text(), QStringLiteral("123"));
        QCOMPARE(sound.clicks, 3);
        // Backspace and Delete edit the number as in every other box.
        QTest::keyClick(nummer, Qt::Key_Backspace);
        QCOMPARE(nummer->text(), QStringLiteral("12"));
        QTest::keyClick(nummer, Qt::Key_Home);
        QTest::keyClick(nummer, Qt::Key_Delete);
        QCOMPARE(nummer->text(), QStringLiteral("2"));
        QCOMPARE(sound.clicks, 3);
        // After Home and Delete the cursor is at the start, so "1" goes before "2"; End then
        // appends "3", giving "123" with no new click.
        QTest::keyClicks(nummer, QStringLiteral("1"));
        QTest::keyClick(nummer, Qt::Key_End);
        QTest::keyClicks(nummer, QStringLiteral("3"));
        QCOMPARE(nummer->text(), QStringLiteral("123"));
        QCOMPARE(sound.clicks, 3);

        QLineEdit* prijs = editor->txtPrijs;
        prijs->clear();
        prijs->setFocus();
        // The letter and the minus are dropped with a click each (3 + 2 = 5). Both separators pass
        // while typing; their order is checked at the save.
        QTest::keyClicks(prijs, QStringLiteral("1a2.5,-"));
        QCOMPARE(prijs->text(), QStringLiteral("12.5,"));
        QCOMPARE(sound.clicks, 5);
        QTest::keyClick(prijs, Qt::Key_Backspace);
        QCOMPARE(prijs->text(), QStringLiteral("12.5"));
        // "12.5" plus thirteen digits is 17 characters; typing stops at 15.
        QTest::keyClicks(prijs, QStringLiteral("1234567890123")); // fifteen typed at most
        QCOMPARE(prijs->text().size(), 15);

        // An emptied price becomes 0,00 when left; a pasted letter in the
        // number box keeps the focus there with its text selected.
        prijs->clear();
        QTest::keyClick(prijs, Qt::Key_Tab);
        QCOMPARE(prijs->text(), QStringLiteral("0,00"));
        nummer->setFocus();
        // setText goes round the key filter, as a paste does, so only the leave check sees the
        // "x".
        nummer->setText(QStringLiteral("x1"));
        QTest::keyClick(nummer, Qt::Key_Tab);
        // QTRY_COMPARE waits, because the message from the leave check may come only after events
        // are processed.
        QTRY_COMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text, QStringLiteral("Het programma verwacht hier alleen cijfers!"));
        QCOMPARE(QApplication::focusWidget(), nummer);
        QCOMPARE(nummer->selectedText(), QStringLiteral("x1"));
        // The leave check takes an empty number; whether it may be saved is decided at the save
        // (see newArticleWithoutNumber).
        nummer->clear(); // an empty number is accepted
        QTest::keyClick(nummer, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), editor->txtOmschrijving);
        QCOMPARE(messages.calls.size(), 1);
    }

    void vatLabel_data()
    {
        QTest::addColumn<int>("tarief");
        QTest::addColumn<QString>("label");
        // Code 0 is shown with a space before the percent sign, unlike the other two codes.
        QTest::newRow("code 0") << 0 << "(0 %)";
        QTest::newRow("code 1") << 1 << "(19,5%)";
        QTest::newRow("code 2") << 2 << "(9%)";
    }
    void vatLabel()
    {
        QFETCH(int, tarief);
        QFETCH(QString, label);

        TestDatabase db;
        FakeMessageService messages;
        // The rate of code 1 is set to 19.5 so that the label shows the Dutch decimal comma.
        db.exec(QStringLiteral("UPDATE BTW SET BTW1 = 19.5"));
        addArtikel(db, QStringLiteral("1"), QStringLiteral("Lamp"), qint16(tarief));
        List list;
        frmArtikelBewerken* editor = list.open(QStringLiteral("1"));
        QVERIFY(editor);
        // The combo text is the stored code, which also shows that item i holds code i.
        QCOMPARE(editor->cmbBTWTarief->currentText(), QString::number(tarief));
        QCOMPARE(editor->lblPercentage->text(), label);
        // Choosing another code shows its percentage at once; saving stores the code.
        editor->cmbBTWTarief->setCurrentIndex((tarief + 1) % 3);
        const QStringList labels{"(0 %)", "(19,5%)", "(9%)"};
        QCOMPARE(editor->lblPercentage->text(), labels.at((tarief + 1) % 3));
        QVERIFY(pressEnter(editor, editor->txtOmschrijving));
        QCOMPARE(db.scalar(QStringLiteral("SELECT BTWTarief FROM Artikel WHERE Zichtbaar = 1")).toInt(), (tarief + 1) % 3);
        QVERIFY(messages.calls.isEmpty());
    }

    // A stored tariff code that is none of the items stops the start with
    // the error box; no window stays.
    void unknownTariffStopsTheStart()
    {
        TestDatabase db;
        FakeMessageService messages;
        addArtikel(db, QStringLiteral("1"), QStringLiteral("Oud"), 7);
        List list;
        // A stored code of 7 matches none of the three items. open() returns null because no
        // editor stays.
        QVERIFY(!list.open(QStringLiteral("1")));
        QCOMPARE(messages.calls.size(), 1);
        // Only the code 380 in the details is checked, not the rest of the text.
        QVERIFY(messages.calls.first().text.contains(QStringLiteral("Details: 380 - ")));
        QCOMPARE(messages.calls.first().title, Product::title());
        flushDeletes();
        // Every widget in the application is checked, not just the editors known to openWindows.
        for (QWidget* widget : QApplication::allWidgets()) QVERIFY(!qobject_cast<frmArtikelBewerken*>(widget));
    }

    // "Geen voorraad": the window shows stock 0 and "Negatief toestaan"
    // unticked; Esc, the close box and "Annuleren" close without writing.
    void closingWithoutSaving_data() { addRowsLeavingWithoutSaving(); }
    void closingWithoutSaving()
    {
        QFETCH(QString, how);
        TestDatabase db;
        FakeMessageService messages;
        // GeenVoorraad is set and the stock is stored as 5, so the 0 shown below comes from
        // GeenVoorraad.
        addArtikel(db, QStringLiteral("1"), QStringLiteral("Dienst"), 1, 10000, true, 5, true);
        // NegVoorToestaan is stored as 1, yet the box is shown unticked while GeenVoorraad is set.
        db.exec(QStringLiteral("UPDATE Artikel SET NegVoorToestaan = 1"));
        List list;
        // A QPointer, so that the window's destruction can be seen below.
        QPointer<frmArtikelBewerken> editor = list.open(QStringLiteral("1"));
        QVERIFY(editor);
        QCOMPARE(editor->txtVoorraad->text(), QStringLiteral("0"));
        QVERIFY(!editor->chkNegatief->isChecked());
        QVERIFY(editor->chkGeenVoorraad->isChecked());
        const QByteArray before = db.bytes();
        // A change is made first, so that leaving would have something to write.
        retype(editor->txtOmschrijving, QStringLiteral("Anders"));
        QVERIFY(leaveWithoutSaving(editor.data(), editor->txtOmschrijving, how));
        QVERIFY(!editor);
        QCOMPARE(db.bytes(), before);
        QVERIFY(messages.calls.isEmpty());
    }

    void f1OpensTheTopic()
    {
        TestDatabase db;
        FakeMessageService messages;
        List list;
        frmArtikelBewerken* editor = list.openNew();
        QVERIFY(editor);
        // F1 is pressed in the VAT combo, so the topic comes from the window, not from a box of
        // its own.
        QCOMPARE(topicOfF1(db, editor, editor->cmbBTWTarief), QStringLiteral("artikelen.htm"));
    }

    void layoutFollowsTheWidth()
    {
        TestDatabase db;
        FakeMessageService messages;
        List list;
        frmArtikelBewerken& w = *list.openNew();
        // Sizes are given in twips and converted to pixels: the editor opens 5145 twips wide and
        // 4710 high.
        QCOMPARE(w.outerWidthTwips(), ChildWindow::twips(ChildWindow::px(5145)));
        QCOMPARE(w.height(), ChildWindow::px(4710));
        // 4710 twips high is the minimum: a smaller size snaps back to it.
        w.resize(ChildWindow::px(3000), ChildWindow::px(3000)); // snaps back to the minimum
        QCOMPARE(w.height(), ChildWindow::px(4710));
        w.resize(ChildWindow::px(9000), ChildWindow::px(6000));
        // The description box spans the width minus 1800 twips on the left and 400 on the right:
        // 9000 − 2200 = 6800.
        QCOMPARE(w.txtOmschrijving->width(), ChildWindow::px(9000 - 1800 - 400));
        QCOMPARE(w.txtNummer->width(), ChildWindow::px(2040)); // 0.3 of 6800
        QCOMPARE(w.txtPrijs->x(), ChildWindow::px(1800));
        // The percentage label sits 100 twips to the right of the combo's right edge.
        QCOMPARE(w.lblPercentage->x(), ChildWindow::px(ChildWindow::twips(w.cmbBTWTarief->x())
                                                       + ChildWindow::twips(w.cmbBTWTarief->width()) + 100));
        QCOMPARE(w.cmdAnnuleren->geometry().right() + 1, ChildWindow::px(9000 - 400));
        // The Annuleren button ends 400 twips from the right edge and 75 twips above the bottom.
        QCOMPARE(w.cmdAnnuleren->geometry().bottom() + 1, w.height() - ChildWindow::px(75));
        QVERIFY(w.cmdOK->geometry().right() < w.cmdAnnuleren->x());
        QVERIFY(w.chkGeenVoorraad->geometry().bottom() < w.cmdOK->y());
    }
};

// QTEST_MAIN builds the application and runs every private slot. The .moc include is needed
// because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_frmArtikelBewerken)
#include "tst_frmArtikelBewerken.moc"
