#include "data/ArticleVersion.h"

#include "data/clsDatabase.h"

namespace ArticleVersion {

qint32 current(qint32 articleId)
{
    // Numbers compare as the duplicate test compares them (the column's
    // own collation, letter case ignored).
    const RecordSet rs = clsDatabase().ExecuteQuery(
        QStringLiteral("SELECT v.ArtikelID FROM Artikel AS o JOIN Artikel AS v ON v.Nummer = o.Nummer "
                       "WHERE o.ArtikelID = ? AND v.Zichtbaar = 1 "
                       "ORDER BY v.ArtikelID = o.ArtikelID DESC, v.ArtikelID DESC LIMIT 1"),
        {articleId});
    return rs.isEOF() ? articleId : rs.Long(u"ArtikelID");
}

} // namespace ArticleVersion
