#pragma once

#include <QHash>
#include <QtGlobal>

class clsObjArtikel;
class clsObjArtikelPerFactuur;

// The stock of the lines of one invoice editor, and the only writer of it.
//
// One whole number is a line's effect on the stock: its quantity rounded
// half to even (2,5 is 2, 3,5 is 4; a whole quantity is itself). Adding a
// line lowers the article's stock at once by the effect (take), the line
// dialog changes it by the old effect minus the new one (change), removing a
// line gives the effect back (giveBack). An article that keeps no stock
// (GeenVoorraad) is never changed. Each write adds its amount to the stored
// stock (the stock update of modDatabase) and is recorded per article; when
// the editor ends without a successful save (Annuleren, the close box, the
// main window closing) giveAllBack adds every recorded sum back, so goods
// that were never invoiced are in stock again; after a save settle makes the
// changes stand. As every step uses the same effect, any sequence of them
// ending with the line removed or everything given back leaves the stock
// exactly as it was.
//
// Articles are never changed in place (a save makes a new version): stock is
// always written to the version the user sees at the time of the write
// (ArticleVersion::current), and recorded under the key the line holds, so
// the changes of one line always meet in one sum.
//
// A write that fails (the database locked by another program) throws to the
// caller and is not recorded: what was written is always what is recorded.
class InvoiceStockLedger {
public:
    // The line's effect on the stock: the quantity rounded half to even
    // (error 6 outside the 32-bit range).
    static qint32 effect(double quantity);

    // The sale of a new line of the article (as read just now): lowers its
    // stock by the effect of the quantity. Returns the stock the article has
    // after it (unchanged when it keeps no stock).
    qint32 take(const clsObjArtikel& article, double quantity);
    // The line dialog's correction of the line from its quantity to
    // newQuantity: the stock changes by the effect of the one minus the
    // effect of the other. The line itself is not changed.
    void change(const clsObjArtikelPerFactuur& line, double newQuantity);
    // A removed line: its effect goes back into stock.
    void giveBack(const clsObjArtikelPerFactuur& line);
    // Undoes every recorded change, article by article. An article whose
    // stock cannot be written throws and stays recorded, with every article
    // not reached yet; those given back before it are no longer recorded.
    void giveAllBack();
    // The invoice is saved: the recorded changes stand.
    void settle() { m_changes.clear(); }

    // The changes written and not yet given back or settled: per article
    // key of the lines, the sum of the amounts added to its stock (none
    // where they came to 0).
    const QHash<qint32, qint64>& changes() const { return m_changes; }

private:
    void write(qint32 articleId, qint64 amount);

    QHash<qint32, qint64> m_changes;
};
