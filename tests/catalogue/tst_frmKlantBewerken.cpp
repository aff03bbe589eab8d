// The customer editor with real windows on a fixture database, opened from
// the customer list as the user opens it: a new customer, a new version that
// keeps what the window does not show, a failing insert that changes nothing,
// two editors on one customer, the typing limits and the window's keys.
#include "catalogue/clsContrKlantBewerken.h"
#include "catalogue/clsControllerKlant.h"
#include "catalogue/frmKlant.h"
#include "catalogue/frmKlantBewerken.h"
#include "platform/FlexGrid.h"
#include "platform/Product.h"
#include "support/EditorFixture.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace EditorFixture;

class tst_frmKlantBewerken : public QObject {
    Q_OBJECT

    // The customer list in management mode, as the main menu opens it.
    struct List {
        // Management mode (false) is the one in which "&Nieuw" and "&Bewerk" are shown.
        List()
        {
            controller.StartKlanten(false);
            window = controller.Window();
        }
        // "&Nieuw".
        frmKlantBewerken* openNew()
        {
            // windowOpenedBy gives the editor that the click opens; the tests check it for null.
            return windowOpenedBy<frmKlantBewerken>([this] { window->cmdNieuw->click(); });
        }
        // "&Bewerk" on the listed customer with this company name.
        frmKlantBewerken* open(const QString& bedrijfsnaam)
        {
            FlexGrid& grid = *window->fgrKlanten();
            // Starts at 1 to skip the header; if several rows match, the last one is framed, and
            // if none matches the current row stays.
            for (int row = 1; row < grid.Rows(); ++row)
                if (grid.TextMatrix(row, 0) == bedrijfsnaam) grid.setRow(row);
            return windowOpenedBy<frmKlantBewerken>([this] { window->cmdBewerk->click(); });
        }
        clsControllerKlant controller;
        QPointer<frmKlant> window;
    };

    // Returns false when the box cannot get the focus, so the caller's QVERIFY fails rather than
    // Return going to some other widget.
    static bool pressEnter(QWidget* window, QWidget* box)
    {
        if (!focusIn(window, box)) return false;
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    }

    // Fills every column, with Postcode and Telefoon Null, Dhr 0 (so the editor shows "Mevr.") and
    // BTW 1, and returns the new key as the highest KlantID.
    static qint32 addFullCustomer(const TestDatabase& db)
    {
        db.exec(QStringLiteral(
            "INSERT INTO Klant (DebiteurNummer, Bedrijfsnaam, Email, Fax, Voorletters, Tussenvoegsel, Achternaam, "
            "Adres, Plaats, Land, Postcode, Telefoon, Zichtbaar, BTW, Dhr, Extra) VALUES (4711, 'Jansen BV', "
            "'info@jansen.nl', '010-9999', 'P.', 'van', 'Jansen', 'Dorpsstraat 1', 'Ede', 'Nederland', NULL, NULL, 1, "
            "1, 0, 'NL001234567B01')"));
        return db.scalar(QStringLiteral("SELECT max(KlantID) FROM Klant")).toInt();
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    // Closes any editor a failed test left open, so the next test starts with none.
    void cleanup() { closeAll<frmKlantBewerken>(); }

    void newCustomer()
    {
        TestDatabase db;
        FakeMessageService messages;
        List list;
        frmKlantBewerken* editor = list.openNew();
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Nieuwe klant"));
        QCOMPARE(editor->lblTitel->text(), QStringLiteral("Nieuwe klant"));
        QVERIFY(editor->optDhr->isChecked());
        QVERIFY(!editor->chkBTW->isChecked());
        const QList<QPair<QLineEdit*, QString>> typed{
            {editor->txtBedrijfsnaam, " Bakkerij De Korf "}, {editor->txtEmail, "korf@example.nl"},
            {editor->txtAdres, "Markt 3"},          {editor->txtPostcode, "6711 AB"},
            {editor->txtPlaats, "Ede"},             {editor->txtLand, "Nederland"},
            {editor->txtTelefoon, "0318-555555"},   {editor->txtExtra, "NL999999999B01"},
            {editor->txtVoorletters, "A."},         {editor->txtTussenvoegsel, "de"},
            {editor->txtAchternaam, "Korf"}};
        // keyClicks types each text into its own box, so the typing limits apply; the company name
        // keeps its leading and trailing spaces.
        for (const auto& [box, text] : typed) QTest::keyClicks(box, text);
        editor->optMevr->setChecked(true);
        editor->chkBTW->setChecked(true);
        // Return in the last box saves, and the editor closes.
        QVERIFY(pressEnter(editor, editor->txtAchternaam));

        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Klant")).toInt(), 1);
        // In SQLite, || gives Null if any part is Null, so a non-Null result shows that every
        // column was written: Fax as an empty text, DebiteurNummer as 0, and "110" for visible,
        // BTW checked and Mevr.
        QCOMPARE(db.scalar(QStringLiteral(
                               "SELECT Bedrijfsnaam || '|' || Email || '|' || Adres || '|' || Postcode || '|' || Plaats "
                               "|| '|' || Land || '|' || Telefoon || '|' || Extra || '|' || Voorletters || '|' || "
                               "Tussenvoegsel || '|' || Achternaam || '|' || Fax || '|' || DebiteurNummer || '|' || "
                               "Zichtbaar || BTW || Dhr FROM Klant"))
                     .toString(),
                 QStringLiteral(" Bakkerij De Korf |korf@example.nl|Markt 3|6711 AB|Ede|Nederland|0318-555555|"
                                "NL999999999B01|A.|de|Korf||0|110"));
        // The saved editor is deleted only once the deferred deletes run.
        flushDeletes();
        QVERIFY(openWindows<frmKlantBewerken>().isEmpty());
        // Two rows are the header plus the new customer.
        QCOMPARE(list.window->fgrKlanten()->Rows(), 2); // the list was refreshed
        QCOMPARE(list.window->fgrKlanten()->TextMatrix(1, 0), QStringLiteral(" Bakkerij De Korf "));
    }

    // An edit hides the opened version (byte for byte as it was, Nulls too)
    // and inserts the new one, which keeps the fax, the debtor number and the
    // VAT number; a Null postcode or telephone becomes "0" in the new version.
    void editKeepsWhatTheWindowDoesNotShow()
    {
        TestDatabase db;
        FakeMessageService messages;
        const qint32 old = addFullCustomer(db);
        // Takes the whole old row except Zichtbaar, to compare it after the save.
        const QString before = rowText(db, QStringLiteral("Klant"), QStringLiteral("KlantID"), old, {"Zichtbaar"});
        List list;
        frmKlantBewerken* editor = list.open(QStringLiteral("Jansen BV"));
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Bewerken klant"));
        QVERIFY(editor->optMevr->isChecked());
        QVERIFY(editor->chkBTW->isChecked());
        QCOMPARE(editor->txtExtra->text(), QStringLiteral("NL001234567B01"));
        // The Null postcode already shows as "0" when the editor opens.
        QCOMPARE(editor->txtPostcode->text(), QStringLiteral("0"));
        QVERIFY(focusIn(editor, editor->txtAchternaam));
        // The typed text is added after the surname already in the box, giving "Jansen-Smit".
        QTest::keyClicks(editor->txtAchternaam, QStringLiteral("-Smit"));
        QVERIFY(pressEnter(editor, editor->txtAchternaam));

        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(rowText(db, QStringLiteral("Klant"), QStringLiteral("KlantID"), old, {"Zichtbaar"}), before);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Zichtbaar FROM Klant WHERE KlantID = ?"), {old}).toInt(), 0);
        const qint32 fresh = db.scalar(QStringLiteral("SELECT KlantID FROM Klant WHERE Zichtbaar = 1")).toInt();
        // The new version gets a higher key than the one it replaces.
        QVERIFY(fresh > old);
        QCOMPARE(rowText(db, QStringLiteral("Klant"), QStringLiteral("KlantID"), fresh, {"KlantID"}),
                 QStringLiteral("4711|'Jansen BV'|'info@jansen.nl'|'010-9999'|'P.'|'van'|'Jansen-Smit'|'Dorpsstraat 1'|"
                                "'Ede'|'Nederland'|'0'|'0'|1|1|0|'NL001234567B01'"));
        QCOMPARE(list.window->fgrKlanten()->Rows(), 2);
        // The refreshed list now points at the new version.
        QCOMPARE(list.window->fgrKlanten()->RowData(1), fresh);
    }

    // A refused insert (a text set by code longer than its column allows)
    // changes nothing: the old version stays visible, the window stays open
    // and the user sees the message.
    void failingInsertChangesNothing()
    {
        TestDatabase db;
        FakeMessageService messages;
        const qint32 old = addFullCustomer(db);
        List list;
        frmKlantBewerken* editor = list.open(QStringLiteral("Jansen BV"));
        QVERIFY(editor);
        // The database refuses the new version (as a full disk or a lock would).
        db.exec(QStringLiteral("CREATE TRIGGER Weigeren BEFORE INSERT ON Klant BEGIN SELECT RAISE(ABORT, 'nee'); END"));
        // A byte snapshot of the database file; equality afterwards shows that hiding the old
        // version was not kept either.
        const QByteArray before = db.bytes();
        QVERIFY(pressEnter(editor, editor->txtEmail));

        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(messages.calls.first().text.startsWith(
            QStringLiteral("Er is een fout opgetreden bij de verwerking van uw opdracht.")));
        // The failure message carries the product title and the exclamation icon.
        QCOMPARE(messages.calls.first().title, Product::title());
        QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
        QCOMPARE(db.bytes(), before);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Zichtbaar FROM Klant WHERE KlantID = ?"), {old}).toInt(), 1);
        QVERIFY(editor->isVisible());

        // The database takes it again, and the user saves again.
        db.exec(QStringLiteral("DROP TRIGGER Weigeren"));
        // Changes the company name, so the second save has something new to write.
        editor->txtBedrijfsnaam->setText(QStringLiteral("Jansen"));
        QVERIFY(pressEnter(editor, editor->txtEmail));
        // Still one message: the second save raises none.
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Bedrijfsnaam FROM Klant WHERE Zichtbaar = 1")).toString(),
                 QStringLiteral("Jansen"));
    }

    // Two editors on one customer each save a version of their own.
    void twoEditorsOnOneCustomer()
    {
        TestDatabase db;
        FakeMessageService messages;
        addFullCustomer(db);
        List list;
        frmKlantBewerken* first = list.open(QStringLiteral("Jansen BV"));
        // Both editors are opened from the same listed row and so hold the same version.
        frmKlantBewerken* second = list.open(QStringLiteral("Jansen BV"));
        QVERIFY(first && second && first != second);
        second->txtPlaats->setText(QStringLiteral("Wageningen"));
        // The first editor saves its unchanged copy with Plaats "Ede".
        QVERIFY(pressEnter(first, first->txtPlaats));
        // The second save still goes through after the first one has hidden the version it opened,
        // so two visible versions result.
        QVERIFY(pressEnter(second, second->txtPlaats));
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(Plaats, ',') FROM Klant WHERE Zichtbaar = 1")).toString(),
                 QStringLiteral("Ede,Wageningen"));
        // Three rows: the hidden original and the two saved versions.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Klant")).toInt(), 3);
    }

    // The boxes limit what is typed, not what is set; each limit in turn.
    void typingLimits_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("limit");
        // These are typing limits and can be lower than the column lengths checked below (Email 70
        // here, 255 there).
        QTest::newRow("Bedrijfsnaam") << "txtBedrijfsnaam" << 255;
        QTest::newRow("Email") << "txtEmail" << 70;
        QTest::newRow("Adres") << "txtAdres" << 255;
        QTest::newRow("Postcode") << "txtPostcode" << 7;
        QTest::newRow("Plaats") << "txtPlaats" << 255;
        QTest::newRow("Land") << "txtLand" << 50;
        QTest::newRow("Telefoon") << "txtTelefoon" << 15;
        QTest::newRow("BTW-nummer") << "txtExtra" << 20;
        QTest::newRow("Voorletters") << "txtVoorletters" << 20;
        QTest::newRow("Tussenvoegsel") << "txtTussenvoegsel" << 20;
        QTest::newRow("Achternaam") << "txtAchternaam" << 255;
    }
    void typingLimits()
    {
        QFETCH(QString, box);
        QFETCH(int, limit);
        TestDatabase db;
        FakeMessageService messages;
        // Counts the beeps the editor plays.
        FakeSoundService sound;
        List list;
        frmKlantBewerken* editor = list.openNew();
        QVERIFY(editor);
        auto* target = editor->findChild<QLineEdit*>(box);
        QVERIFY(target);
        // limit-1 a's and then "b" fill the box; the "c" is refused with one beep.
        QTest::keyClicks(target, QString(limit - 1, u'a') + QStringLiteral("bc"));
        QCOMPARE(target->text(), QString(limit - 1, u'a') + QStringLiteral("b"));
        QCOMPARE(sound.clicks, 1);
        // setText is not held to the limit: five characters over are kept.
        target->setText(QString(limit + 5, u'z'));
        QCOMPARE(target->text().size(), limit + 5);
    }

    // A text longer than its column (pasted, or set by code) is refused at
    // the save with a message that names its box; the focus goes to the box
    // and nothing is written. A text of exactly the column's length is saved.
    void textLongerThanItsColumn_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("columnLength");
        QTest::newRow("Bedrijfsnaam") << "txtBedrijfsnaam"
                                      << "Bedrijfsnaam" << 255;
        QTest::newRow("Email") << "txtEmail"
                               << "Email" << 255;
        QTest::newRow("Adres") << "txtAdres"
                               << "Adres" << 255;
        QTest::newRow("Postcode") << "txtPostcode"
                                  << "Postcode" << 50;
        QTest::newRow("Plaats") << "txtPlaats"
                                << "Plaats" << 255;
        QTest::newRow("Land") << "txtLand"
                              << "Land" << 255;
        QTest::newRow("Telefoon") << "txtTelefoon"
                                  << "Telefoon" << 50;
        QTest::newRow("BTW-nummer") << "txtExtra"
                                    << "BTW-nummer" << 255;
        QTest::newRow("Voorletters") << "txtVoorletters"
                                     << "Voorletters" << 50;
        QTest::newRow("Tussenvoegsel") << "txtTussenvoegsel"
                                       << "Tussenvoegsel" << 50;
        QTest::newRow("Achternaam") << "txtAchternaam"
                                    << "Achternaam" << 255;
    }
    void textLongerThanItsColumn()
    {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(int, columnLength);
        TestDatabase db;
        FakeMessageService messages;
        const qint32 old = addFullCustomer(db);
        List list;
        frmKlantBewerken* editor = list.open(QStringLiteral("Jansen BV"));
        QVERIFY(editor);
        auto* target = editor->findChild<QLineEdit*>(box);
        QVERIFY(target);
        // Characters outside the basic plane count once, as the database counts them.
        target->setText(QString(columnLength, u'x').replace(0, 1, QStringLiteral("\U0001F600")) + QStringLiteral("y"));
        const QByteArray before = db.bytes();
        // Return goes to another box than the one tested (Achternaam when Voorletters is tested),
        // so the focus check below shows that the save moved the focus.
        QVERIFY(pressEnter(editor, editor->txtVoorletters == target ? editor->txtAchternaam : editor->txtVoorletters));

        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text,
            QStringLiteral("De tekst bij %1 is te lang: vul ten hoogste %2 tekens in.").arg(caption).arg(columnLength));
        QCOMPARE(messages.calls.first().title, caption);
        QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(db.bytes(), before);
        QVERIFY(editor->isVisible());

        // One character less fits.
        target->setText(target->text().chopped(1));
        QVERIFY(pressEnter(editor, target));
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Zichtbaar FROM Klant WHERE KlantID = ?"), {old}).toInt(), 0);
        // box.mid(3) drops "txt" to give the column, such as "txtExtra" to Extra; SQLite's length
        // counts characters, so the result is columnLength.
        QCOMPARE(db.scalar(QStringLiteral("SELECT length(") + box.mid(3)
                       + QStringLiteral(") FROM Klant WHERE Zichtbaar = 1"))
                     .toInt(),
            columnLength);
    }

    void closingWithoutSaving_data() { addRowsLeavingWithoutSaving(); }
    void closingWithoutSaving()
    {
        QFETCH(QString, how);
        TestDatabase db;
        FakeMessageService messages;
        addFullCustomer(db);
        List list;
        QPointer<frmKlantBewerken> editor = list.open(QStringLiteral("Jansen BV"));
        QVERIFY(editor);
        const QByteArray before = db.bytes();
        // One typed character gives the editor an unsaved change.
        QTest::keyClicks(editor->txtPlaats, QStringLiteral("x"));
        QVERIFY(leaveWithoutSaving(editor.data(), editor->txtPlaats, how));
        // The editor is gone without a question, and the database file is unchanged.
        QVERIFY(!editor);
        QCOMPARE(db.bytes(), before);
        QVERIFY(messages.calls.isEmpty());
    }

    void f1OpensTheTopic()
    {
        TestDatabase db;
        FakeMessageService messages;
        List list;
        frmKlantBewerken* editor = list.openNew();
        QVERIFY(editor);
        // F1 pressed with the focus on optDhr opens the customer topic.
        QCOMPARE(topicOfF1(db, editor, editor->optDhr), QStringLiteral("klanten.htm"));
    }

    // The resize rule: narrower than 10320 jumps to 10500; the right column
    // follows the company name box.
    void layout()
    {
        TestDatabase db;
        FakeMessageService messages;
        List list;
        frmKlantBewerken& w = *list.openNew();
        // A new editor opens at 10500 by 5415 twips.
        QCOMPARE(w.width(), ChildWindow::px(10500));
        QCOMPARE(w.height(), ChildWindow::px(5415));
        // A width of 10000 jumps to 10500, and a height of 4000 goes up to 4875.
        w.resize(ChildWindow::px(10000), ChildWindow::px(4000));
        QCOMPARE(w.width(), ChildWindow::px(10500));
        QCOMPARE(w.height(), ChildWindow::px(4875));
        // A width of exactly 10320 is kept.
        w.resize(ChildWindow::px(10320), ChildWindow::px(6000));
        QCOMPARE(w.width(), ChildWindow::px(10320));
        QCOMPARE(w.txtExtra->x(), ChildWindow::px(1800));
        QCOMPARE(w.lblExtra->x(), ChildWindow::px(400));
        QVERIFY(w.txtExtra->y() > w.txtTelefoon->y() && w.txtExtra->y() < w.chkBTW->y());
        // x2 is 400 twips right of the company name box; the surname label, its box and "Mevr."
        // sit at x2, x2+1400 and x2+2200.
        const int x2 = ChildWindow::twips(w.txtBedrijfsnaam->x() + w.txtBedrijfsnaam->width()) + 400;
        QCOMPARE(w.lblAchternaam->x(), ChildWindow::px(x2));
        QCOMPARE(w.txtAchternaam->x(), ChildWindow::px(x2 + 1400));
        QCOMPARE(w.optMevr->x(), ChildWindow::px(x2 + 2200));
        // QRect::bottom is the last pixel row, so +1 gives the button's lower edge, 200 twips
        // above the window's bottom.
        QCOMPARE(w.cmdAnnuleren->geometry().bottom() + 1, w.height() - ChildWindow::px(200));
        QVERIFY(w.chkBTW->geometry().bottom() < w.cmdOK->y());
        QVERIFY(w.txtAchternaam->geometry().right() < w.width());
    }
};

QTEST_MAIN(tst_frmKlantBewerken)
#include "tst_frmKlantBewerken.moc"
