// The invoice editor where the books could drift, driven through its real
// windows on a fixture database read back after each step: stock sold and
// given back on the article version the user sees, one editor per stored
// invoice, a give-back the locked database refuses, a removal that fails,
// a new invoice without a customer, sequences of typed quantities
// (fractional ones too) that leave the stock exactly where it started, and
// the question before a changed invoice is thrown away.
#include "catalogue/clsControllerArtikel.h"
#include "catalogue/frmArtikelBewerken.h"
#include "data/clsObjFactuur.h"
#include "platform/FlexGrid.h"
#include "support/FakeMessageService.h"
#include "support/InvoiceEditorFixture.h"

#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace InvoiceEditorFixture;

namespace {

// Another program holding "db.daa" locked: a second connection inside a
// transaction that has taken the lock ("IMMEDIATE": nobody else may write;
// "EXCLUSIVE": nobody else may read either) until release().
class OtherProgramLock {
public:
    OtherProgramLock(const TestDatabase& db, const char* kind)
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        holder.setDatabaseName(db.path());
        m_locked = holder.open()
            && holder.exec(QStringLiteral("BEGIN ") + QLatin1String(kind)).lastError().type() == QSqlError::NoError;
    }
    ~OtherProgramLock()
    {
        release();
        QSqlDatabase::removeDatabase(kName);
    }
    bool locked() const { return m_locked; }
    void release()
    {
        if (!QSqlDatabase::contains(kName)) return;
        QSqlDatabase holder = QSqlDatabase::database(kName, false);
        if (m_locked) holder.exec(QStringLiteral("ROLLBACK"));
        holder.close();
        m_locked = false;
    }

private:
    static inline const QString kName = QStringLiteral("otherProgram");
    bool m_locked = false;
};

// The stored lines of the invoice as "article:quantity", in key order.
QString storedLines(const TestDatabase& db, qint32 factuurID)
{
    return db
        .scalar("SELECT group_concat(ArtikelId || ':' || Aantal, ' ') FROM (SELECT * FROM ArtikelPerFactuur "
                "WHERE FactuurId = ? ORDER BY ArtikelId)",
            {factuurID})
        .toString();
}

QList<qint32> gridKeys(const FlexGrid& grid)
{
    QList<qint32> keys;
    for (int row = 1; row < grid.Rows(); ++row) keys << grid.RowData(row);
    return keys;
}

qint32 visibleKey(const TestDatabase& db, const QString& nummer)
{
    return db.scalar("SELECT ArtikelID FROM Artikel WHERE Nummer = ? AND Zichtbaar = 1", {nummer}).toInt();
}

// The article edited in the article list as the user does it ("&Bewerk",
// a new description, OK): its row is hidden and a new version made.
bool editArticleInTheList(const QString& nummer, const QString& omschrijving)
{
    clsControllerArtikel artikelen;
    artikelen.StartArtikelen(false);
    frmArtikel* list = artikelen.Window();
    if (!list) return false;
    bool found = false;
    for (int row = 1; row < list->fgrArtikelen()->Rows(); ++row)
        if (list->fgrArtikelen()->TextMatrix(row, 0) == nummer) {
            list->fgrArtikelen()->setRow(row);
            found = true;
        }
    frmArtikelBewerken* editor
        = found ? EditorFixture::windowOpenedBy<frmArtikelBewerken>([&] { list->cmdBewerk->click(); }) : nullptr;
    if (!editor) return false;
    editor->txtOmschrijving->setText(omschrijving);
    editor->cmdOK->click();
    EditorFixture::flushDeletes();
    artikelen.Annuleren(false, 0, 0);
    EditorFixture::flushDeletes();
    return EditorFixture::openWindows<frmArtikelBewerken>().isEmpty();
}

void addStoredLine(const TestDatabase& db, qint32 factuur, qint32 artikel, int aantal)
{
    db.exec("INSERT INTO ArtikelPerFactuur (FactuurId, ArtikelID, Aantal, Prijs, Korting, TotaalPrijs, BTWTarief) "
            "VALUES (?, ?, ?, 100000, 0, ?, 21)",
        {factuur, artikel, aantal, aantal * 100000});
}

// Replaces the box's text by typing it, as the user does.
void typeInto(QLineEdit* box, const QString& text)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

// "&Nieuw artikel", the article chosen, its quantity typed and Enter pressed.
bool addLineByKeys(frmFactuurBewerken* editor, qint32 artikelID, const QString& aantal)
{
    // The editor coming back after an earlier picker first, so the new
    // picker stays the active window.
    QCoreApplication::sendPostedEvents();
    QPointer<frmArtikel> picker = openArticlePicker(editor);
    if (!picker || !selectKey(*picker->fgrArtikelen(), artikelID)) return false;
    if (!EditorFixture::focusIn(picker, picker->txtAantal)) return false;
    typeInto(picker->txtAantal, aantal);
    if (picker->txtAantal->text() != aantal) return false;
    QTest::keyClick(picker->txtAantal, Qt::Key_Return);
    EditorFixture::flushDeletes();
    return !picker || !picker->isVisible();
}

// "&Bewerk artikel" on the line, its quantity typed into the line dialog and
// Enter pressed. False when the dialog did not take it.
bool editLineByKeys(frmFactuurBewerken* editor, qint32 artikelID, const QString& aantal)
{
    if (!selectKey(*editor->fgrArtikelen, artikelID)) return false;
    bool taken = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmBewerkRegel*>(QApplication::activeModalWidget());
        // The keys go to the dialog as the active window (the editor's own
        // Enter would otherwise press its OK).
        if (!dialog || !EditorFixture::focusIn(dialog, dialog->txtAantal)) return;
        typeInto(dialog->txtAantal, aantal);
        taken = dialog->txtAantal->text() == aantal;
        QTest::keyClick(dialog->txtAantal, Qt::Key_Return);
        if (dialog->isVisible()) {
            taken = false;
            dialog->reject();
        }
    });
    editor->cmdBewerk->click();
    return taken;
}

// Enter in the number box (OK), or Esc there (Annuleren).
bool leaveByKey(frmFactuurBewerken* editor, Qt::Key key)
{
    if (!EditorFixture::focusIn(editor, editor->txtNummer)) return false;
    QTest::keyClick(editor->txtNummer, key);
    EditorFixture::flushDeletes();
    return true;
}

} // namespace

class tst_InvoiceEditorSafety : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    void cleanup() { EditorFixture::flushDeletes(); }

    // A line of article "12" (stock 10, 3 sold), then the article edited in
    // the article list: the sold stock moves with it to the new version.
    // Whatever the editor does next (the line removed, or set to 5 in the
    // line dialog), the stock is given back to (or stays sold on) the version
    // the list shows; the hidden row keeps its own.
    void stockFollowsTheVisibleVersion_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("visibleStock");
        QTest::addColumn<int>("lines");
        QTest::newRow("Annuleren") << "annuleren" << 10 << -1;
        QTest::newRow("close box") << "closeBox" << 10 << -1;
        QTest::newRow("line removed, then Annuleren") << "removeThenAnnuleren" << 10 << -1;
        QTest::newRow("line removed, then OK") << "removeThenOk" << 10 << 0;
        QTest::newRow("OK") << "ok" << 7 << 1;
        QTest::newRow("line set to 5, then Annuleren") << "editThenAnnuleren" << 10 << -1;
        QTest::newRow("line set to 5, then OK") << "editThenOk" << 5 << 1;
    }
    void stockFollowsTheVisibleVersion()
    {
        QFETCH(QString, how);
        QFETCH(int, visibleStock);
        QFETCH(int, lines);
        TestDatabase db;
        FakeMessageService messages;
        const qint32 oud = addArticle(db, "12", "Plank", 100000, 10);
        const qint32 klant = addCustomer(db, "Bakker BV");
        List list;
        QPointer<frmFactuurBewerken> editor = list.nieuw();
        QVERIFY(editor);
        QVERIFY(pickCustomer(editor, klant));
        QVERIFY(addLine(editor, oud, "3"));
        QCOMPARE(stock(db, oud), 7);

        QVERIFY(editArticleInTheList("12", "Plank eiken"));
        const qint32 nieuw = visibleKey(db, "12");
        QVERIFY(nieuw != oud);
        QCOMPARE(stock(db, nieuw), 7);

        if (how.startsWith("remove")) {
            messages.answers = {MessageService::Yes};
            removeRows(editor, 1, 1);
            QCOMPARE(editor->fgrArtikelen->Rows(), 1);
            QCOMPARE(stock(db, nieuw), 10);
        }
        if (how.startsWith("edit")) {
            QVERIFY(editLine(editor, oud, "5", "0"));
            QCOMPARE(stock(db, nieuw), 5);
        }
        const bool cancelled = lines < 0;
        if (cancelled) messages.answers = {MessageService::Yes}; // close without saving
        if (how.endsWith("Ok") || how == "ok")
            editor->cmdOK->click();
        else if (how == "closeBox")
            editor->close();
        else
            editor->cmdAnnuleren->click();
        EditorFixture::flushDeletes();
        QVERIFY(!editor);
        QCOMPARE(stock(db, nieuw), visibleStock);
        QCOMPARE(stock(db, oud), 7);
        QCOMPARE(db.scalar("SELECT Zichtbaar FROM Artikel WHERE ArtikelID = ?", {oud}).toInt(), 0);
        if (lines < 0) {
            QCOMPARE(invoiceCount(db), 0);
        } else {
            QCOMPARE(invoiceCount(db), 1);
            QCOMPARE(db.scalar("SELECT count(*) FROM ArtikelPerFactuur").toInt(), lines);
        }
        // The removal's question, and the question before closing unsaved.
        QCOMPARE(messages.calls.size(), (how.startsWith("remove") ? 1 : 0) + (cancelled ? 1 : 0));
        if (cancelled) QVERIFY(isCloseUnsavedQuestion(messages.calls.last()));
    }

    // A line's effect on the stock is its quantity made whole (halves to
    // even), and the sale, the line dialog's correction and the give-back all
    // use it. Steps, with the quantities typed: "add q" (picker, Enter), "edit
    // q" (line dialog, Enter), "remove" (answered Yes), "ok" (Enter), "cancel"
    // (Esc, closing unsaved answered Yes), "open" (the stored invoice opened again from the list). The
    // stock after each step; every sequence ends where it started.
    void typedSequencesReturnTheStock_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("stocks");
        using L = QList<int>;
        using S = QStringList;
        QTest::newRow("whole, up and down, cancelled")
            << 10 << S {"add 3", "edit 5", "edit 1", "cancel"} << L {7, 5, 9, 10};
        QTest::newRow("2,5 changed to 4, cancelled") << 25 << S {"add 2,5", "edit 4", "cancel"} << L {23, 21, 25};
        QTest::newRow("2,5 changed to 4, removed, cancelled")
            << 25 << S {"add 2,5", "edit 4", "remove", "cancel"} << L {23, 21, 25, 25};
        QTest::newRow("halves, up and down, removed, saved")
            << 25 << S {"add 3,5", "edit 2,5", "edit 0,5", "edit 7", "remove", "ok"} << L {21, 23, 25, 18, 25, 25};
        QTest::newRow("saved, changed and cancelled, removed and saved")
            << 25 << S {"add 2,5", "ok", "open", "edit 4", "cancel", "open", "remove", "ok"}
            << L {23, 23, 23, 21, 23, 23, 25, 25};
    }
    void typedSequencesReturnTheStock()
    {
        QFETCH(int, start);
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, stocks);
        QCOMPARE(stocks.last(), start);
        TestDatabase db;
        FakeMessageService messages;
        const qint32 artikel = addArticle(db, "12", "Plank", 100000, start);
        const qint32 klant = addCustomer(db, "Bakker BV");
        List list;
        QPointer<frmFactuurBewerken> editor = list.nieuw();
        QVERIFY(editor);
        QVERIFY(pickCustomer(editor, klant));
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString step = steps.at(i);
            const QString aantal = step.section(u' ', 1);
            if (step.startsWith("add")) {
                QVERIFY(addLineByKeys(editor, artikel, aantal));
            } else if (step.startsWith("edit")) {
                QVERIFY(editLineByKeys(editor, artikel, aantal));
            } else if (step == "remove") {
                messages.answers = {MessageService::Yes};
                removeRows(editor, 1, 1);
            } else if (step == "ok" || step == "cancel") {
                if (step == "cancel") messages.answers = {MessageService::Yes};
                QVERIFY(leaveByKey(editor, step == "ok" ? Qt::Key_Return : Qt::Key_Escape));
                QVERIFY(!editor);
            } else if (step == "open") {
                editor = list.bewerk(db.scalar("SELECT max(FactuurID) FROM Factuur").toInt());
                QVERIFY(editor);
            }
            if (!aantal.isEmpty()) QCOMPARE(editor->fgrArtikelen->TextMatrix(1, 4), aantal);
            QVERIFY2(stock(db, artikel) == stocks.at(i),
                qPrintable(QStringLiteral("after \"%1\": %2").arg(step).arg(stock(db, artikel))));
        }
        // The removal's question, and the question before closing unsaved.
        QCOMPARE(messages.calls.size(), steps.count("remove") + steps.count("cancel"));
    }

    // A picker opened before the article was edited still lists the old
    // version: choosing it sells the visible version, and the line is made of
    // it; cancelling gives the stock back to it.
    void aPickerLeftOpenSellsTheVisibleVersion()
    {
        TestDatabase db;
        FakeMessageService messages;
        const qint32 oud = addArticle(db, "12", "Plank", 100000, 10);
        List list;
        QPointer<frmFactuurBewerken> editor = list.nieuw();
        QVERIFY(editor);
        frmArtikel* picker = openArticlePicker(editor);
        QVERIFY(picker);
        QVERIFY(editArticleInTheList("12", "Plank eiken"));
        const qint32 nieuw = visibleKey(db, "12");
        QVERIFY(nieuw != oud);

        QVERIFY(pickArticle(picker, oud, "4"));
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(stock(db, nieuw), 6);
        QCOMPARE(stock(db, oud), 10);
        QCOMPARE(gridKeys(*editor->fgrArtikelen), QList<qint32> {nieuw});
        QCOMPARE(editor->fgrArtikelen->TextMatrix(1, 1), QStringLiteral("Plank eiken"));

        messages.answers = {MessageService::Yes}; // close without saving
        editor->cmdAnnuleren->click();
        EditorFixture::flushDeletes();
        QVERIFY(!editor);
        QCOMPARE(stock(db, nieuw), 10);
        QCOMPARE(stock(db, oud), 10);
    }

    // "&Bewerk" on an invoice that is open in an editor brings that editor
    // forward and opens no second one; removing its line there gives the
    // stock back once. Once it is closed, "&Bewerk" opens a new editor.
    void oneEditorPerStoredInvoice()
    {
        TestDatabase db;
        FakeMessageService messages;
        const qint32 artikel = addArticle(db, "1", "Plank", 100000, 8);
        const qint32 factuur = addInvoice(db, "7");
        const qint32 ander = addInvoice(db, "8");
        addStoredLine(db, factuur, artikel, 2);
        List list;
        QPointer<frmFactuurBewerken> editor = list.bewerk(factuur);
        QVERIFY(editor);
        QPointer<frmFactuurBewerken> other = list.bewerk(ander);
        QVERIFY(other);
        QVERIFY(QTest::qWaitForWindowActive(other));

        QVERIFY(!list.bewerk(factuur));
        QCOMPARE(EditorFixture::openWindows<frmFactuurBewerken>().size(), 2);
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QVERIFY(messages.calls.isEmpty());

        messages.answers = {MessageService::Yes};
        removeRows(editor, 1, 1);
        QCOMPARE(stock(db, artikel), 10);
        editor->cmdOK->click();
        EditorFixture::flushDeletes();
        QVERIFY(!editor);
        QCOMPARE(stock(db, artikel), 10);
        QCOMPARE(storedLines(db, factuur), QString());

        editor = list.bewerk(factuur);
        QVERIFY(editor);
        QCOMPARE(EditorFixture::openWindows<frmFactuurBewerken>().size(), 2);
        QCOMPARE(editor->txtNummer->text(), QStringLiteral("7"));
    }

    // Another program holds the database while the editor gives stock back
    // (after "Ja" to closing unsaved): the message is shown once, the editor
    // stays open and the stock stays recorded; once the database is free,
    // "Annuleren" gives it back.
    void aGiveBackTheDatabaseRefusesKeepsTheEditorOpen_data() { EditorFixture::addRowsLeavingWithoutSaving(); }
    void aGiveBackTheDatabaseRefusesKeepsTheEditorOpen()
    {
        QFETCH(QString, how);
        TestDatabase db;
        FakeMessageService messages;
        const qint32 a = addArticle(db, "1", "A", 100000, 10);
        const qint32 b = addArticle(db, "2", "B", 100000, 10);
        List list;
        QPointer<frmFactuurBewerken> editor = list.nieuw();
        QVERIFY(editor);
        QVERIFY(addLine(editor, a, "3"));
        QVERIFY(addLine(editor, b, "4"));
        QCOMPARE(stock(db, a), 7);
        QCOMPARE(stock(db, b), 6);

        OtherProgramLock lock(db, "IMMEDIATE");
        QVERIFY(lock.locked());
        messages.answers = {MessageService::Yes};
        QVERIFY(EditorFixture::leaveWithoutSaving(editor.data(), editor->txtNummer, how));
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(messages.calls.size(), 2);
        QVERIFY(isCloseUnsavedQuestion(messages.calls.first()));
        QCOMPARE(messages.calls.last().title, QStringLiteral("LORVANTIS BRANTOVEL"));
        QCOMPARE(controllerOf(editor)->stockChanges().size(), 2);
        lock.release();
        QCOMPARE(stock(db, a), 7);
        QCOMPARE(stock(db, b), 6);

        messages.answers = {MessageService::Yes};
        editor->cmdAnnuleren->click();
        EditorFixture::flushDeletes();
        QVERIFY(!editor);
        QCOMPARE(stock(db, a), 10);
        QCOMPARE(stock(db, b), 10);
        QCOMPARE(messages.calls.size(), 3);
        QVERIFY(isCloseUnsavedQuestion(messages.calls.last()));
        QCOMPARE(invoiceCount(db), 0);
    }

    // A removal that fails part way: the grid shows exactly the lines the
    // invoice still holds, and OK stores those.
    void aFailedRemovalShowsTheLinesTheInvoiceHolds_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("linesLeft"); // of the two
        QTest::addColumn<int>("stockA");
        // The whole database locked by another program: nothing is removed.
        QTest::newRow("database locked") << "locked" << 2 << 8;
        // The first line's stock is given back; the second's cannot be
        // written (its stock is at the largest value already).
        QTest::newRow("second give-back refused") << "full" << 1 << 10;
    }
    void aFailedRemovalShowsTheLinesTheInvoiceHolds()
    {
        QFETCH(QString, fault);
        QFETCH(int, linesLeft);
        QFETCH(int, stockA);
        TestDatabase db;
        FakeMessageService messages;
        const qint32 a = addArticle(db, "1", "A", 100000, 8);
        const qint32 b = addArticle(db, "2", "B", 100000, fault == "full" ? 2147483647 : 7);
        const qint32 factuur = addInvoice(db, "7");
        addStoredLine(db, factuur, a, 2);
        addStoredLine(db, factuur, b, 3);
        List list;
        QPointer<frmFactuurBewerken> editor = list.bewerk(factuur);
        QVERIFY(editor);
        QCOMPARE(gridKeys(*editor->fgrArtikelen), (QList<qint32> {a, b}));

        OtherProgramLock lock(db, "EXCLUSIVE");
        if (fault == "locked")
            QVERIFY(lock.locked());
        else
            lock.release();
        messages.answers = {MessageService::Yes};
        removeRows(editor, 1, 2);
        lock.release();
        QCOMPARE(messages.calls.size(), 2); // the question, then the error
        const QList<qint32> left = linesLeft == 2 ? QList<qint32> {a, b} : QList<qint32> {b};
        QCOMPARE(gridKeys(*editor->fgrArtikelen), left);
        QList<qint32> held;
        for (const auto& regel : *controllerOf(editor)->Factuur()->ArtikelenPerFactuur()) held << regel->artikelID();
        QCOMPARE(held, left);
        QCOMPARE(editor->fgrArtikelen->TextMatrix(linesLeft, 1), QStringLiteral("B"));
        QCOMPARE(stock(db, a), stockA);

        editor->cmdOK->click();
        EditorFixture::flushDeletes();
        QVERIFY(!editor);
        QCOMPARE(storedLines(db, factuur),
            linesLeft == 2 ? QStringLiteral("%1:2.0 %2:3.0").arg(a).arg(b) : QStringLiteral("%1:3.0").arg(b));
        QCOMPARE(stock(db, a), stockA);
    }

    // Leaving without a save (Esc, the close box, "Annuleren") asks only
    // when something would be lost. "Nee", the default, keeps the editor
    // with its customer, lines and boxes and the stock as it was; "Ja" closes
    // it, gives the stock back and stores nothing. An editor nobody changed,
    // or changed back, closes at once.
    void leavingAsksOnlyWhenSomethingWouldBeLost_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("asks");
        const struct {
            const char* change;
            bool asks;
            bool everyWay;
        } changes[] = {
            {"new, nothing", false, true},
            {"opened, nothing", false, true},
            {"customer chosen", true, true},
            {"line added", true, true},
            {"line changed", true, false},
            {"line removed", true, false},
            {"number typed", true, false},
            {"date typed", true, false},
            {"number typed back", false, false},
            {"line added, then removed", false, false},
        };
        for (const auto& c : changes)
            for (const char* how : {"esc", "closeBox", "annuleren"})
                if (c.everyWay || how == QLatin1String("esc"))
                    QTest::addRow("%s, %s", c.change, how) << QString::fromLatin1(c.change) << how << c.asks;
    }
    void leavingAsksOnlyWhenSomethingWouldBeLost()
    {
        QFETCH(QString, change);
        QFETCH(QString, how);
        QFETCH(bool, asks);
        TestDatabase db;
        FakeMessageService messages;
        const qint32 a = addArticle(db, "1", "Plank", 100000, 10);
        const qint32 b = addArticle(db, "2", "Balk", 100000, 10);
        const qint32 bakker = addCustomer(db, "Bakker BV");
        const qint32 smid = addCustomer(db, "Smid BV");
        const qint32 factuur = addInvoice(db, "7");
        db.exec("UPDATE Factuur SET KlantId = ?, Klantnaam = 'Bakker BV' WHERE FactuurID = ?", {bakker, factuur});
        addStoredLine(db, factuur, a, 2);
        const QString stored = EditorFixture::rowText(db, "Factuur", "FactuurID", factuur);
        const QString lines = storedLines(db, factuur);
        List list;
        const bool opened = change.startsWith("opened") || change.startsWith("line changed")
            || change.startsWith("line removed") || change.startsWith("number");
        QPointer<frmFactuurBewerken> editor = opened ? list.bewerk(factuur) : list.nieuw();
        QVERIFY(editor);

        if (change == "customer chosen") {
            QVERIFY(pickCustomer(editor, smid));
        } else if (change.startsWith("line added")) {
            QVERIFY(addLineByKeys(editor, b, "3"));
            QCOMPARE(stock(db, b), 7);
        } else if (change == "line changed") {
            QVERIFY(editLineByKeys(editor, a, "5"));
            QCOMPARE(stock(db, a), 7);
        } else if (change == "date typed") {
            QVERIFY(EditorFixture::focusIn(editor, editor->txtDatum));
            typeInto(editor->txtDatum, "01-02-2024");
        } else if (change.startsWith("number")) {
            QVERIFY(EditorFixture::focusIn(editor, editor->txtNummer));
            typeInto(editor->txtNummer, "77");
            if (change.endsWith("back")) typeInto(editor->txtNummer, "7");
        }
        if (change.endsWith("removed")) {
            messages.answers = {MessageService::Yes};
            removeRows(editor, 1, 1);
            QCOMPARE(editor->fgrArtikelen->Rows(), 1);
        }
        const qsizetype before = messages.calls.size();
        const int stockA = stock(db, a), stockB = stock(db, b);
        const QString klant = editor->txtKlant->text(), nummer = editor->txtNummer->text(),
                      datum = editor->txtDatum->text();
        const QList<qint32> keys = gridKeys(*editor->fgrArtikelen);

        QVERIFY(EditorFixture::leaveWithoutSaving(editor.data(), editor->txtNummer, how));
        if (asks) {
            QCOMPARE(messages.calls.size(), before + 1);
            QVERIFY(isCloseUnsavedQuestion(messages.calls.last()));
            QVERIFY(editor && editor->isVisible());
            QCOMPARE(editor->txtKlant->text(), klant);
            QCOMPARE(gridKeys(*editor->fgrArtikelen), keys);
            QCOMPARE(editor->txtNummer->text(), nummer);
            QCOMPARE(editor->txtDatum->text(), datum);
            QCOMPARE(stock(db, a), stockA);
            QCOMPARE(stock(db, b), stockB);
            QCOMPARE(invoiceCount(db), 1);

            messages.answers = {MessageService::Yes};
            QVERIFY(EditorFixture::leaveWithoutSaving(editor.data(), editor->txtNummer, how));
            QCOMPARE(messages.calls.size(), before + 2);
            QVERIFY(isCloseUnsavedQuestion(messages.calls.last()));
        }
        QCOMPARE(messages.calls.size(), before + (asks ? 2 : 0));
        QVERIFY(!editor);
        QCOMPARE(stock(db, a), 10);
        QCOMPARE(stock(db, b), 10);
        QCOMPARE(invoiceCount(db), 1);
        QCOMPARE(EditorFixture::rowText(db, "Factuur", "FactuurID", factuur), stored);
        QCOMPARE(storedLines(db, factuur), lines);
    }

    // OK (or Enter) on a new invoice without a customer: refused with the
    // message, the focus in the customer box, nothing stored and the number
    // not used; with a customer picked it is stored under the proposed number.
    void aNewInvoiceNeedsACustomer_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("OK") << false;
        QTest::newRow("Enter") << true;
    }
    void aNewInvoiceNeedsACustomer()
    {
        QFETCH(bool, enter);
        TestDatabase db;
        FakeMessageService messages;
        addInvoice(db, "41");
        const qint32 artikel = addArticle(db, "1", "A", 100000, 10);
        const qint32 klant = addCustomer(db, "Bakker BV");
        List list;
        QPointer<frmFactuurBewerken> editor = list.nieuw();
        QVERIFY(editor);
        QVERIFY(addLine(editor, artikel, "3"));
        QVERIFY(EditorFixture::focusIn(editor, editor->txtNummer));
        if (enter)
            QTest::keyClick(editor->txtNummer, Qt::Key_Return);
        else
            editor->cmdOK->click();
        EditorFixture::flushDeletes();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls.first().text, QStringLiteral("Er is geen klant geselecteerd."));
        QCOMPARE(messages.calls.first().title, QStringLiteral("Factuur opslaan"));
        QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
        QCOMPARE(QApplication::focusWidget(), editor->txtKlant);
        QCOMPARE(invoiceCount(db), 1);
        QCOMPARE(db.scalar("SELECT count(*) FROM ArtikelPerFactuur").toInt(), 0);
        QCOMPARE(stock(db, artikel), 7);

        QVERIFY(pickCustomer(editor, klant));
        editor->cmdOK->click();
        EditorFixture::flushDeletes();
        QVERIFY(!editor);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(
            db.scalar("SELECT Klantnaam FROM Factuur WHERE Nummer = '42'").toString(), QStringLiteral("Bakker BV"));
        QCOMPARE(stock(db, artikel), 7);
    }
};

QTEST_MAIN(tst_InvoiceEditorSafety)
#include "tst_InvoiceEditorSafety.moc"
