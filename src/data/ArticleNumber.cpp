/*
 * Checks and normalises article numbers for the uniqueness rule: isTaken asks the Artikel table,
 * and asCompared lowercases only A to Z.
 */
#include "data/ArticleNumber.h"

#include "data/clsDatabase.h"

namespace ArticleNumber {

bool isTaken(const QString& number)
{
    // With no number, both a NULL and an empty Nummer count as taken.
    if (number.isEmpty())
        return !clsDatabase()
                    .ExecuteQuery(QStringLiteral("SELECT 1 FROM Artikel WHERE Nummer IS NULL OR Nummer = '' LIMIT 1"))
                    .isEOF();
    return !clsDatabase()
                .ExecuteQuery(QStringLiteral("SELECT 1 FROM Artikel WHERE Nummer = ? LIMIT 1"), {number})
                .isEOF();
}

QString asCompared(const QString& number)
{
    // COLLATE NOCASE folds A to Z only.
    QString folded = number;
    // Only A to Z change, so "Ab-É1" becomes "ab-É1".
    for (QChar& c : folded)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return folded;
}

} // namespace ArticleNumber
