#pragma once

#include "catalogue/frmArtikel.h"
#include "catalogue/frmBewerkRegel.h"
#include "catalogue/frmKlant.h"
#include "invoicing/clsContrFactuurBewerken.h"
#include "invoicing/clsControllerFacturen.h"
#include "invoicing/frmFacturen.h"
#include "invoicing/frmFactuurBewerken.h"
#include "invoicing/frmSelecteerDatum.h"
#include "platform/FlexGrid.h"
#include "support/EditorFixture.h"
#include "support/FakeMessageService.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

// Drives the invoice editor as a user does, through its real windows: the
// invoice list opens it, the customer and article lists pick for it, the
// line dialog edits a line. There is no main window: every window is a
// window of its own.
namespace InvoiceEditorFixture {

// The question before an invoice editor with unsaved changes closes.
inline const QString kCloseUnsavedQuestion = QStringLiteral(
    "De factuur is gewijzigd en nog niet opgeslagen. Wilt u de factuur sluiten zonder de wijzigingen op te slaan?");

// The message is that question: its text and title, "Ja" and "Nee" with "Nee"
// the default.
inline bool isCloseUnsavedQuestion(const FakeMessageService::Call& call)
{
    return call.text == kCloseUnsavedQuestion && call.title == QStringLiteral("Factuur sluiten")
        && (call.buttons & 7) == MessageService::YesNo && call.icon == MessageService::Question
        && call.defaultButton == MessageService::DefaultButton2;
}

// An article with its stock flags; returns its key.
inline qint32 addArticle(const TestDatabase& db, const QString& nummer, const QString& omschrijving, qint64 prijsRaw,
    int voorraad, bool negatief = false, bool geenVoorraad = false, qint16 tarief = 1)
{
    db.exec(QStringLiteral("INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Prijs, BTWTarief, Zichtbaar, Voorraad, "
                           "NegVoorToestaan, GeenVoorraad) VALUES (?, ?, 'stuk', ?, ?, 1, ?, ?, ?)"),
        {nummer, omschrijving, prijsRaw, tarief, voorraad, negatief ? 1 : 0, geenVoorraad ? 1 : 0});
    return db.scalar(QStringLiteral("SELECT max(ArtikelID) FROM Artikel")).toInt();
}

inline qint32 addCustomer(const TestDatabase& db, const QString& bedrijfsnaam)
{
    db.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Voorletters, Tussenvoegsel, Achternaam, Adres, Postcode, "
                           "Plaats, Telefoon, Zichtbaar) VALUES (?, 'J.', 'van', 'Dam', 'Kade 1', '1234 AB', "
                           "'Utrecht', '030-1234567', 1)"),
        {bedrijfsnaam});
    return db.scalar(QStringLiteral("SELECT max(KlantID) FROM Klant")).toInt();
}

inline qint32 addInvoice(const TestDatabase& db, const QString& nummer, const QString& datum = "2024-03-05 00:00:00")
{
    db.exec(QStringLiteral("INSERT INTO Factuur (Nummer, KlantId, Datum, Klantnaam, TotaalPrijs, TotaalPrijsExBTW, "
                           "BTWId) VALUES (?, 0, ?, '', 0, 0, 1)"),
        {nummer, datum});
    return db.scalar(QStringLiteral("SELECT max(FactuurID) FROM Factuur")).toInt();
}

inline int stock(const TestDatabase& db, qint32 artikelID)
{
    return db.scalar(QStringLiteral("SELECT Voorraad FROM Artikel WHERE ArtikelID = ?"), {artikelID}).toInt();
}

inline int invoiceCount(const TestDatabase& db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM Factuur")).toInt();
}

// Makes the row whose row data is the key current; false when none has it.
inline bool selectKey(FlexGrid& grid, qint32 key)
{
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.RowData(row) == key) {
            grid.setRow(row);
            return true;
        }
    return false;
}

inline clsContrFactuurBewerken* controllerOf(frmFactuurBewerken* editor)
{
    return editor ? editor->findChild<clsContrFactuurBewerken*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The invoice list, and the editors it opens.
struct List {
    List() { controller->StartFacturen(); }
    ~List()
    {
        EditorFixture::closeAll<frmFactuurBewerken>();
        EditorFixture::closeAll<frmArtikel>();
        EditorFixture::closeAll<frmKlant>();
        delete controller.data();
        EditorFixture::flushDeletes();
    }
    frmFacturen* window() const { return controller->Window(); }
    // "&Nieuw" in the list: the editor it opens.
    frmFactuurBewerken* nieuw() const
    {
        return EditorFixture::windowOpenedBy<frmFactuurBewerken>([&] { window()->cmdNieuw->click(); });
    }
    // "&Bewerk" on the invoice.
    frmFactuurBewerken* bewerk(qint32 factuurID) const
    {
        if (!selectKey(*window()->fgrFacturen(), factuurID)) return nullptr;
        return EditorFixture::windowOpenedBy<frmFactuurBewerken>([&] { window()->cmdBewerk->click(); });
    }
    QPointer<clsControllerFacturen> controller = new clsControllerFacturen;
};

// The customer picker the search button opens.
inline frmKlant* openCustomerPicker(frmFactuurBewerken* editor)
{
    return EditorFixture::windowOpenedBy<frmKlant>([&] { editor->cmdKlantZoeken->click(); });
}

// Picks the customer in a customer picker.
inline bool pickCustomer(frmKlant* window, qint32 klantID)
{
    QPointer<frmKlant> picker = window;
    if (!picker || !selectKey(*picker->fgrKlanten(), klantID)) return false;
    picker->cmdOK->click();
    EditorFixture::flushDeletes();
    return !picker || !picker->isVisible();
}

inline bool pickCustomer(frmFactuurBewerken* editor, qint32 klantID)
{
    return pickCustomer(openCustomerPicker(editor), klantID);
}

// The article picker "&Nieuw artikel" opens.
inline frmArtikel* openArticlePicker(frmFactuurBewerken* editor)
{
    return EditorFixture::windowOpenedBy<frmArtikel>([&] { editor->cmdNieuw->click(); });
}

// Picks the article with a quantity and a discount as typed in the picker.
inline bool pickArticle(frmArtikel* picker, qint32 artikelID, const QString& aantal, const QString& korting = "0")
{
    if (!picker || !selectKey(*picker->fgrArtikelen(), artikelID)) return false;
    picker->txtAantal->setText(aantal);
    picker->txtKorting->setText(korting);
    picker->cmdOK->click();
    EditorFixture::flushDeletes();
    return true; // the picker is gone
}

inline bool addLine(frmFactuurBewerken* editor, qint32 artikelID, const QString& aantal, const QString& korting = "0")
{
    return pickArticle(openArticlePicker(editor), artikelID, aantal, korting);
}

// Articles "1" to "count" (stock 10) picked onto lines of quantity 1, in
// that order; their keys.
inline QList<qint32> addLinesOfNewArticles(const TestDatabase& db, frmFactuurBewerken* editor, int count)
{
    QList<qint32> keys;
    for (int i = 1; i <= count; ++i) {
        keys << addArticle(db, QString::number(i), QStringLiteral("A%1").arg(i), 10000, 10);
        if (!addLine(editor, keys.last(), QStringLiteral("1"))) return {};
    }
    return keys;
}

// "&Bewerk artikel" on the line of the article, typing the quantity and
// discount into the line dialog and pressing its OK.
inline bool editLine(frmFactuurBewerken* editor, qint32 artikelID, const QString& aantal, const QString& korting)
{
    if (!selectKey(*editor->fgrArtikelen, artikelID)) return false;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmBewerkRegel*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        dialog->txtAantal->setText(aantal);
        dialog->txtKorting->setText(korting);
        dialog->cmdOK->click();
        if (dialog->isVisible()) dialog->reject();
    });
    editor->cmdBewerk->click();
    return shown;
}

// "&Verwijder artikel" on the lines of rows first to last (the user's
// selection from the current row to the selection's end).
inline void removeRows(frmFactuurBewerken* editor, int current, int selectionEnd)
{
    editor->fgrArtikelen->setRow(current);
    editor->fgrArtikelen->setRowSel(selectionEnd);
    editor->cmdVerwijder->click();
}

// The date dialog of the editor's date button; act drives the open dialog.
// False when no dialog opened.
inline bool withDateDialog(frmFactuurBewerken* editor, const std::function<void(frmSelecteerDatum&)>& act)
{
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmSelecteerDatum*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        act(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    editor->cmdSelecteerDatum->click();
    return shown;
}

} // namespace InvoiceEditorFixture
