// The text boxes of the article editor, the customer editor and the settings
// window that hold a column take its length from the schema file: typing
// with real keys stops at the column's declared length (or at the box's own
// shorter limit), and a longer text set by code is refused at the save with
// the column's length in the message, nothing written.
#include "catalogue/clsContrArtikelBewerken.h"
#include "catalogue/clsContrKlantBewerken.h"
#include "catalogue/frmArtikelBewerken.h"
#include "catalogue/frmKlantBewerken.h"
#include "data/clsObjArtikel.h"
#include "data/clsObjKlant.h"
#include "invoicing/clsContrInstellingen.h"
#include "invoicing/frmInstellingen.h"
#include "support/EditorFixture.h"
#include "support/FakeMessageService.h"
#include "support/FakeSoundService.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <map>
#include <memory>

using namespace EditorFixture;

namespace {

// One of the three windows, opened by its controller as the program opens it.
struct OpenWindow {
    explicit OpenWindow(const QString& kind)
    {
        if (kind == QLatin1String("Artikel")) {
            auto* editor = new clsContrArtikelBewerken;
            editor->StartArtikelBewerken(std::make_shared<clsObjArtikel>());
            window = editor->Window();
            ok = editor->Window() ? editor->Window()->cmdOK : nullptr;
        } else if (kind == QLatin1String("Klant")) {
            auto* editor = new clsContrKlantBewerken;
            editor->StartKlantBewerken(std::make_shared<clsObjKlant>());
            window = editor->Window();
            ok = editor->Window() ? editor->Window()->cmdOK : nullptr;
        } else {
            settings = std::make_unique<clsContrInstellingen>();
            settings->StartInstellingen();
            window = settings->Scherm();
            ok = settings->Scherm() ? settings->Scherm()->cmdOK : nullptr;
        }
    }
    ~OpenWindow() { delete window.data(); }

    std::unique_ptr<clsContrInstellingen> settings;
    QPointer<QWidget> window;
    QPointer<QPushButton> ok;
};

// The window's text boxes of one line, other than those of combo boxes.
QStringList textBoxesOf(const QWidget* window)
{
    QStringList names;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(box->parentWidget())) names << box->objectName();
    names.sort();
    return names;
}

// The boxes that hold a column: window (its table), box, column, and the
// box's own typing limit where it stops short of the column (0: none).
struct Binding {
    const char* table;
    const char* box;
    const char* column;
    int ownLimit;
};
const Binding kBindings[] = {
    {"Artikel", "txtNummer", "Nummer", 0},
    {"Artikel", "txtOmschrijving", "Omschrijving", 0},
    {"Artikel", "txtEenheid", "Eenheid", 0},
    {"Klant", "txtBedrijfsnaam", "Bedrijfsnaam", 0},
    {"Klant", "txtEmail", "Email", 70},
    {"Klant", "txtAdres", "Adres", 0},
    {"Klant", "txtPostcode", "Postcode", 7},
    {"Klant", "txtPlaats", "Plaats", 0},
    {"Klant", "txtLand", "Land", 50},
    {"Klant", "txtTelefoon", "Telefoon", 15},
    {"Klant", "txtExtra", "Extra", 20},
    {"Klant", "txtVoorletters", "Voorletters", 20},
    {"Klant", "txtTussenvoegsel", "Tussenvoegsel", 20},
    {"Klant", "txtAchternaam", "Achternaam", 0},
    {"Instellingen", "txtBedrijfsnaam", "Bedrijfsnaam", 0},
    {"Instellingen", "txtAdres", "Adres", 0},
    {"Instellingen", "txtPostcode", "Postcode", 7},
    {"Instellingen", "txtPlaats", "Plaats", 0},
    {"Instellingen", "txtLand", "Land", 0},
    {"Instellingen", "txtEmail", "Email", 70},
    {"Instellingen", "txtWebsite", "Website", 0},
    {"Instellingen", "txtTelefoonNummer", "Telefoonnummer", 15},
    {"Instellingen", "txtFaxNummer", "Faxnummer", 15},
    {"Instellingen", "txtBanknaam", "Banknaam", 50},
    {"Instellingen", "txtBankNummer", "Banknummer", 0},
    {"Instellingen", "txtBTWNummer", "BTWNummer", 20},
    {"Instellingen", "txtKVKNummer", "KVKNummer", 0},
    {"Instellingen", "txtLogo", "Logo", 0},
};

// The boxes of each window that hold no text column (numbers).
const QHash<QString, QStringList> kNumberBoxes {
    {QStringLiteral("Artikel"), {QStringLiteral("txtPrijs"), QStringLiteral("txtVoorraad")}},
    {QStringLiteral("Klant"), {}},
    {QStringLiteral("Instellingen"),
        {QStringLiteral("txtBTWTarief1"), QStringLiteral("txtBTWTarief2"), QStringLiteral("txtDagen")}},
};

// The length the schema declares for the column (VARCHAR(n): n), read
// from the database file without the program's own reading of it.
int declaredLength(const TestDatabase& db, const QString& table, const QString& column)
{
    const QString type
        = db.scalar(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ?"), {table, column}).toString();
    static const QRegularExpression varchar(QStringLiteral("^VARCHAR\\((\\d+)\\)$"));
    const auto match = varchar.match(type);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

class tst_TextBoxLengths : public QObject {
    Q_OBJECT
    // One database and each window opened once for all cases: a case puts
    // its box's text back when it ends.
    std::unique_ptr<TestDatabase> m_db;
    std::map<QString, std::unique_ptr<OpenWindow>> m_windows;

    OpenWindow& window(const QString& table)
    {
        std::unique_ptr<OpenWindow>& open = m_windows[table];
        if (!open) {
            FakeMessageService messages;
            open = std::make_unique<OpenWindow>(table);
        }
        return *open;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        m_db = std::make_unique<TestDatabase>();
    }
    void cleanupTestCase()
    {
        m_windows.clear();
        m_db.reset();
    }

    // Each window's text boxes are the bound ones and its number boxes: no
    // box of a text column is left out of the table below.
    void everyTextBoxIsBound_data()
    {
        QTest::addColumn<QString>("table");
        for (const char* table : {"Artikel", "Klant", "Instellingen"}) QTest::newRow(table) << table;
    }
    void everyTextBoxIsBound()
    {
        QFETCH(QString, table);
        OpenWindow& open = window(table);
        QVERIFY(open.window);
        QStringList expected = kNumberBoxes.value(table);
        for (const Binding& b : kBindings)
            if (table == QLatin1String(b.table)) expected << QLatin1String(b.box);
        expected.sort();
        QCOMPARE(textBoxesOf(open.window), expected);
    }

    void boxTakesItsColumnsLength_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("ownLimit");
        for (const Binding& b : kBindings)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(b.table), QLatin1String(b.box))))
                << b.table << b.box << b.column << b.ownLimit;
    }
    void boxTakesItsColumnsLength()
    {
        QFETCH(QString, table);
        QFETCH(QString, box);
        QFETCH(QString, column);
        QFETCH(int, ownLimit);
        const TestDatabase& db = *m_db;
        const int length = declaredLength(db, table, column);
        QVERIFY2(length > 0, qPrintable(column));
        // A limit of the box's own stops short of the column, never past it.
        const int limit = ownLimit > 0 ? ownLimit : length;
        QVERIFY(limit <= length);
        FakeMessageService messages;
        FakeSoundService sound;
        OpenWindow& open = window(table);
        QVERIFY(open.window);
        auto* target = open.window->findChild<QLineEdit*>(box);
        QVERIFY(target);
        const auto putBack = qScopeGuard([target = QPointer<QLineEdit>(target), text = target->text()] {
            if (target) target->setText(text);
        });

        // Typed one key at a time: the last character that fits is taken,
        // the one past the limit is dropped with a beep.
        const QChar typed = box == QLatin1String("txtNummer") ? u'7' : u'x';
        // A box of the settings window on another tab: that tab first.
        if (open.settings)
            for (QPushButton* tab : open.settings->Scherm()->cmdInstellingen)
                if (!target->isVisibleTo(open.window)) tab->click();
        QVERIFY(focusIn(open.window, target));
        target->setText(QString(limit - 1, typed));
        QTest::keyClick(QApplication::focusWidget(), typed.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), typed.toLatin1());
        QCOMPARE(target->text(), QString(limit, typed));
        QCOMPARE(sound.clicks, 1);

        // Set by code past the column: the save refuses it, naming the
        // column's length, and writes nothing.
        const QString before = db.scalar(QStringLiteral("SELECT group_concat(%1) FROM %2").arg(column, table)).toString();
        const int rows = db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
        target->setText(QString(length + 1, typed));
        open.ok->click();
        QVERIFY(open.window);
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY2(messages.calls.first().text.contains(QStringLiteral("ten hoogste %1 tekens").arg(length)),
            qPrintable(messages.calls.first().text));
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(), rows);
        QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(%1) FROM %2").arg(column, table)).toString(), before);
    }
};

QTEST_MAIN(tst_TextBoxLengths)
#include "tst_TextBoxLengths.moc"
