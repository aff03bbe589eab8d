#pragma once

#include "data/clsObjArtikel.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class clsControllerArtikel;
class clsObjBTW;
class frmArtikelBewerken;

// The article editor: a new article, or a new version of a stored one. A
// save never changes a stored row in place: it hides the version that was
// opened (only its Zichtbaar changes) and inserts the window's values as a
// new row with a new key, in one transaction, so invoices keep the article
// data they were made with. After a save the list that opened the editor is
// refreshed and the window closes; cancelling only closes it.
//
// The editor lives as long as its window (it is the window's child); several
// can be open at once.
class clsContrArtikelBewerken : public QObject {
    Q_OBJECT
public:
    explicit clsContrArtikelBewerken(QObject* parent = nullptr);
    ~clsContrArtikelBewerken() override;

    // Parent (set): the list controller refreshed after a save.
    void SetParentController(clsControllerArtikel* objControllerArtikel);
    // Closes the window; nothing is written.
    void Annuleren();
    // Builds, fills and shows the window for the article (artikelID 0: a new
    // one). A stored article is read afresh, so the window shows its stock as
    // it is now. Shows any error; the window is then not shown.
    void StartArtikelBewerken(const std::shared_ptr<clsObjArtikel>& objArtikel);
    // The proposal for a new article: the largest of the numbers that
    // consist of digits only, plus one ("1" when there is none), over every
    // article, removed ones included (the save refuses any stored number).
    // Digit strings of any length compare as numbers, leading zeros dropped.
    // An error is reported in a message box and gives the empty text.
    QString HaalNieuwNummer();
    // Checks every field, refuses a number already used (by a visible or
    // hidden article; a new article's number is always tested, a stored
    // article's only when changed), refuses when the opened version has been
    // hidden since, then saves the new version, refreshes the list and closes
    // the window. Any refusal or error leaves the window open and writes
    // nothing.
    void Opslaan();
    // "(0 %)" for code 0, "(21%)" for code 1 or 2 with that rate; any other
    // code leaves the label as it is.
    void PasPercentageLabelAan(qint16 intBTWTarief);

    frmArtikelBewerken* Window() const;
    // The article being edited: the stored version as read when the editor
    // opened (a new article: with the proposed number).
    const clsObjArtikel* Artikel() const { return mobjArtikel.get(); }

    // Whether an article (visible or hidden) has this number; the empty
    // number is one too (ArticleNumber, the import's rule as well).
    static bool numberExists(const QString& number);

private:
    void fillScreen();
    // The new version from the window's fields; raises an error for a value
    // that cannot be converted.
    std::shared_ptr<clsObjArtikel> fromScreen(const clsObjArtikel* opgeslagen) const;

    QPointer<clsControllerArtikel> mobjParent;
    std::shared_ptr<clsObjArtikel> mobjArtikel;
    bool mblnNieuw = false;
    QPointer<frmArtikelBewerken> mfrmArtikelBewerken;
    std::shared_ptr<clsObjBTW> mobjBTW;
    // The stock text the window was filled with, when it showed the stored stock.
    QString mstrVoorraadGetoond;
};
