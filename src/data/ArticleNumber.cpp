#include "data/ArticleNumber.h"

#include "data/clsDatabase.h"

namespace ArticleNumber {

bool isTaken(const QString& nummer)
{
    if (nummer.isEmpty())
        return !clsDatabase()
                    .ExecuteQuery(QStringLiteral("SELECT 1 FROM Artikel WHERE Nummer IS NULL OR Nummer = '' LIMIT 1"))
                    .isEOF();
    return !clsDatabase()
                .ExecuteQuery(QStringLiteral("SELECT 1 FROM Artikel WHERE Nummer = ? LIMIT 1"), {nummer})
                .isEOF();
}

QString asCompared(const QString& nummer)
{
    // COLLATE NOCASE folds A to Z only.
    QString folded = nummer;
    for (QChar& c : folded)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return folded;
}

} // namespace ArticleNumber
