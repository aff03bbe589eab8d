// The number of a new invoice through the list controller on a database
// holding the numbers the numbering rule is tested with (tst_InvoiceInputRules):
// the next numeric value after the largest stored number of digits, never the
// next text. A number past 32 bits opens no editor, and one pasted into the
// editor must leave room for the next. The save's test whether a
// number is taken, and that both read the index on the numbers' values after
// the upgrade adds it.
#include "data/Connection.h"
#include "data/NextNumber.h"
#include "data/clsObjAppInstellingen.h"
#include "invoicing/clsContrFactuurBewerken.h"
#include "invoicing/clsControllerFacturen.h"
#include "rules/InvoiceInputRules.h"
#include "support/FakeMessageService.h"
#include "support/InvoiceEditorFixture.h"
#include "support/NextNumberCases.h"
#include "support/QueryPlan.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTest>

class tst_InvoiceNumbering : public QObject {
    Q_OBJECT

    static const QString& warningText()
    {
        static const QString text = QStringLiteral("Het opvolgende factuurnummer is groter dan 999.999.999 waardoor\r\n"
                                                   "het nummer foutief zal worden weergegeven.");
        return text;
    }

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    // The same numbers stored: the statement finds the largest one and the
    // warning comes first; a number an invoice cannot hold is an overflow
    // error before any warning.
    void proposedFromTheDatabase_data() { NextNumberCases::addRows(); }
    void proposedFromTheDatabase()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, next);
        QFETCH(bool, warning);
        QFETCH(bool, fits);
        TestDatabase db;
        FakeMessageService messages;
        for (const QString& number : stored) db.exec("INSERT INTO Factuur (Nummer) VALUES (?)", {number});
        db.exec("INSERT INTO Factuur (Nummer) VALUES (NULL)");
        if (!fits) {
            try {
                clsControllerFacturen::nextInvoiceNumber();
                QFAIL("no overflow");
            } catch (const AppError& error) {
                QCOMPARE(error.Number(), long(AppError::Overflow));
            }
            QVERIFY(messages.calls.isEmpty());
            return;
        }
        QCOMPARE(clsControllerFacturen::nextInvoiceNumber(), next);
        QCOMPARE(messages.calls.size(), warning ? 1 : 0);
        if (warning) {
            QCOMPARE(messages.calls.first().title, QStringLiteral("Factuurnummer"));
            QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
            QCOMPARE(messages.calls.first().text, warningText());
        }
    }

    // "&Nieuw" in the list with a stored number an invoice cannot follow:
    // the error box, no editor, nothing stored.
    void newPast32BitsOpensNoEditor_data()
    {
        QTest::addColumn<QString>("largest");
        QTest::addColumn<bool>("opens");
        QTest::newRow("2147483646: 2147483647 is proposed") << "2147483646" << true;
        QTest::newRow("2147483647") << "2147483647" << false;
        QTest::newRow("12 digits") << "100000000000" << false;
    }
    void newPast32BitsOpensNoEditor()
    {
        QFETCH(QString, largest);
        QFETCH(bool, opens);
        TestDatabase db;
        FakeMessageService messages;
        InvoiceEditorFixture::addInvoice(db, largest);
        InvoiceEditorFixture::List list;
        frmFactuurBewerken* editor = list.nieuw();
        if (opens) {
            QVERIFY(editor);
            QCOMPARE(editor->txtNummer->text(), QStringLiteral("2147483647"));
            QCOMPARE(messages.calls.size(), 1);
            QCOMPARE(messages.calls.first().text, warningText());
        } else {
            QVERIFY(!editor);
            QVERIFY(EditorFixture::openWindows<frmFactuurBewerken>().isEmpty());
            QCOMPARE(messages.calls.size(), 1);
            QVERIFY2(messages.calls.first().text.contains(QStringLiteral("Details: 6 - ")),
                qPrintable(messages.calls.first().text));
            QCOMPARE(messages.calls.first().icon, int(MessageService::Exclamation));
        }
        QCOMPARE(InvoiceEditorFixture::invoiceCount(db), 1);
    }

    // A number pasted into the editor's number box (typing stops at nine
    // digits) and saved with Enter: one whose next number would not fit 32
    // bits is refused with a message that names the box, nothing written;
    // one that leaves room is stored. Either way "Nieuw" then proposes a
    // number, which saves.
    void pastedNumberLeavesRoomForTheNext_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("next"); // the number "Nieuw" proposes afterwards
        QTest::newRow("2147483647") << "2147483647" << false << "6";
        QTest::newRow("2147483646") << "2147483646" << true << "2147483647";
        QTest::newRow("1000000000") << "1000000000" << true << "1000000001";
    }
    void pastedNumberLeavesRoomForTheNext()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, saved);
        QFETCH(QString, next);
        TestDatabase db;
        FakeMessageService messages;
        InvoiceEditorFixture::addInvoice(db, QStringLiteral("5"));
        const qint32 klant = InvoiceEditorFixture::addCustomer(db, QStringLiteral("Bakker BV"));
        InvoiceEditorFixture::List list;
        // A new invoice for the customer, saved with Enter in the number box.
        auto enterInNumberBox = [](frmFactuurBewerken* editor) {
            if (!EditorFixture::focusIn(editor, editor->txtNummer)) return false;
            QTest::keyClick(editor->txtNummer, Qt::Key_Return);
            return true;
        };
        frmFactuurBewerken* editor = list.nieuw();
        QVERIFY(editor);
        QVERIFY(InvoiceEditorFixture::pickCustomer(editor, klant));
        const QByteArray before = db.bytes();
        QVERIFY(EditorFixture::focusIn(editor, editor->txtNummer));
        editor->txtNummer->selectAll();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(editor->txtNummer, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editor->txtNummer->text(), pasted);
        const qsizetype shown = messages.calls.size();
        QPointer<frmFactuurBewerken> first = editor;
        QVERIFY(enterInNumberBox(editor));
        EditorFixture::flushDeletes();
        if (saved) {
            QCOMPARE(messages.calls.size(), shown);
            QVERIFY(!first || !first->isVisible());
            QCOMPARE(db.scalar("SELECT Nummer FROM Factuur ORDER BY FactuurID DESC LIMIT 1").toString(), pasted);
        } else {
            QCOMPARE(messages.calls.size(), shown + 1);
            QCOMPARE(messages.calls.last().text,
                QStringLiteral("Vul bij Factuurnummer een nummer in van 0 tot en met 2147483646: na het nummer moet "
                               "nog een volgend factuurnummer passen."));
            QCOMPARE(messages.calls.last().title, QStringLiteral("Factuurnummer"));
            QCOMPARE(messages.calls.last().icon, int(MessageService::Exclamation));
            QVERIFY(first && first->isVisible());
            QCOMPARE(QApplication::focusWidget(), first->txtNummer);
            QCOMPARE(first->txtNummer->selectedText(), pasted);
            QCOMPARE(db.bytes(), before);
            first->cmdAnnuleren->click();
            EditorFixture::flushDeletes();
        }

        frmFactuurBewerken* following = list.nieuw();
        QVERIFY(following);
        QCOMPARE(following->txtNummer->text(), next);
        QVERIFY(InvoiceEditorFixture::pickCustomer(following, klant));
        const qsizetype before2 = messages.calls.size();
        QVERIFY(enterInNumberBox(following));
        QCOMPARE(messages.calls.size(), before2);
        QCOMPARE(db.scalar("SELECT Nummer FROM Factuur ORDER BY FactuurID DESC LIMIT 1").toString(), next);
        QCOMPARE(InvoiceEditorFixture::invoiceCount(db), saved ? 3 : 2);
    }

    // The save's test whether a number is taken: another invoice's number
    // of digits only with the same value (leading zeros do not count); the
    // invoice's own number and numbers with other characters never count.
    void numberTaken_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("own"); // asked for the invoice that holds "7"
        QTest::addColumn<bool>("taken");
        QTest::newRow("another invoice's 7") << "7" << false << true;
        QTest::newRow("the own 7") << "7" << true << false;
        QTest::newRow("the own 7 with zeros") << "007" << true << false;
        QTest::newRow("8 stored as 0008") << "8" << true << true;
        QTest::newRow("0008 stored") << "0008" << true << true;
        QTest::newRow("0 stored as 000") << "0" << true << true;
        QTest::newRow("9 is free") << "9" << true << false;
        QTest::newRow("12: 12a is no number") << "12" << true << false;
        QTest::newRow("abc stored is never taken") << "abc" << true << false;
        QTest::newRow("32-bit largest") << "2147483647" << true << true;
        QTest::newRow("a prefix is not the number") << "214748364" << true << false;
    }
    void numberTaken()
    {
        QFETCH(QString, number);
        QFETCH(bool, own);
        QFETCH(bool, taken);
        TestDatabase db;
        db.exec("INSERT INTO Factuur (Nummer) VALUES ('7')");
        const qint32 seven = db.scalar("SELECT max(FactuurID) FROM Factuur").toInt();
        for (const char* stored : {"0008", "abc", "12a", "000", "", "2147483647"})
            db.exec("INSERT INTO Factuur (Nummer) VALUES (?)", {QString::fromLatin1(stored)});
        db.exec("INSERT INTO Factuur (Nummer) VALUES (NULL)");
        QCOMPARE(clsContrFactuurBewerken::numberExists(number, own ? seven : 0), taken);
    }

    // A database made before the index on the numbers' values: the start-up
    // upgrade adds it, and the next number and the save's number test then
    // read it (one entry, not every row) with the same result.
    void upgradeAddsTheNumberIndex()
    {
        TestDatabase db;
        db.exec("DROP INDEX FactuurNummerWaarde");
        for (const char* number : {"9", "10", "0011", "12a"})
            db.exec("INSERT INTO Factuur (Nummer) VALUES (?)", {QString::fromLatin1(number)});
        const QString largest = NextNumber::largestSql(QStringLiteral("Factuur"));
        QVERIFY(!queryPlan(db, largest).contains(QStringLiteral("FactuurNummerWaarde")));
        QCOMPARE(NextNumber::forTable(QStringLiteral("Factuur")), QStringLiteral("12"));
        QVERIFY(clsContrFactuurBewerken::numberExists(QStringLiteral("11"), 0));
        gobjConnectie().close();

        clsObjAppInstellingen().AanpassenDatabase();
        QCOMPARE(db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'FactuurNummerWaarde'")
                     .toInt(),
            1);
        const QString plan = queryPlan(db, largest);
        QVERIFY2(plan.contains(QStringLiteral("USING INDEX FactuurNummerWaarde")), qPrintable(plan));
        QCOMPARE(NextNumber::forTable(QStringLiteral("Factuur")), QStringLiteral("12"));
        const QString taken = queryPlan(db, InvoiceInputRules::sameNumberSql());
        QVERIFY2(taken.contains(QStringLiteral("USING INDEX FactuurNummerWaarde")), qPrintable(taken));
        QVERIFY(clsContrFactuurBewerken::numberExists(QStringLiteral("11"), 0));
        QVERIFY(!clsContrFactuurBewerken::numberExists(QStringLiteral("12"), 0));
    }
};

QTEST_MAIN(tst_InvoiceNumbering)
#include "tst_InvoiceNumbering.moc"
