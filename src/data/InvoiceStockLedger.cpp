/*
 * Keeps the stock writes of one invoice editor: take, change and giveBack turn quantities into
 * signed whole-number amounts for write, which stores each through modDatabase and sums it per
 * article in m_changes; giveAllBack writes those sums negated.
 */
#include "data/InvoiceStockLedger.h"

#include "data/ArticleVersion.h"
#include "data/clsObjArtikelPerFactuur.h"
#include "data/modDatabase.h"
#include "platform/Regional.h"

qint32 InvoiceStockLedger::effect(double quantity)
{
    return Regional::toLong(quantity);
}

qint32 InvoiceStockLedger::take(const clsObjArtikel& article, double quantity)
{
    if (article.GeenVoorraad()) return article.Voorraad();
    const qint32 amount = effect(quantity);
    // Computed first: a stock out of range writes nothing.
    const qint32 left = Regional::toLong(double(article.Voorraad()) - amount);
    write(article.artikelID(), -qint64(amount));
    return left;
}

void InvoiceStockLedger::change(const clsObjArtikelPerFactuur& line, double newQuantity)
{
    // Both effects first: a quantity out of range writes nothing.
    const qint64 amount = qint64(effect(line.Aantal())) - effect(newQuantity);
    if (amount != 0 && !line.Artikel()->GeenVoorraad()) write(line.artikelID(), amount);
}

void InvoiceStockLedger::giveBack(const clsObjArtikelPerFactuur& line)
{
    const qint32 amount = effect(line.Aantal());
    if (amount != 0 && !line.Artikel()->GeenVoorraad()) write(line.artikelID(), amount);
}

void InvoiceStockLedger::giveAllBack()
{
    // Iterates a copy, since each write below edits or removes entries of m_changes.
    const QHash<qint32, qint64> changes = m_changes;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) write(it.key(), -it.value());
}

void InvoiceStockLedger::write(qint32 articleId, qint64 amount)
{
    if (amount == 0) return;
    modDatabase::BijwerkenVoorraad(ArticleVersion::current(articleId), Regional::toLong(double(amount)), true);
    qint64& sum = m_changes[articleId];
    sum += amount;
    // Changes that cancel out, such as -3 then +3, leave no entry, so giveAllBack writes nothing
    // for that article.
    if (sum == 0) m_changes.remove(articleId);
}
