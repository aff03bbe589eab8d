/*
 * Reads one table's declared text lengths once, binds a window's text boxes to those columns, and
 * at save time checks each bound box's text against its column's length. The constructor fills
 * m_lengths. bind looks a column up there and records the box, its length and its caption in
 * m_bound. fit walks m_bound in binding order and refuses the first box that does not fit.
 */
#include "ui/ColumnBoxes.h"

#include "data/TableColumns.h"
#include "data/clsDatabase.h"
#include "platform/AppError.h"
#include "ui/FieldCheck.h"

#include <QLineEdit>

#include <algorithm>

ColumnBoxes::ColumnBoxes(const QString& table)
    : m_table(table)
{
    clsDatabase().MaakConnectie();
    // Only columns with a positive maxLength are kept, so bind raises AppError for any other
    // column as well as for one the table lacks.
    for (const TableColumn& column : tableColumns(table))
        if (column.maxLength > 0) m_lengths.insert(column.name, column.maxLength);
}

int ColumnBoxes::bind(QLineEdit* box, const QString& column, const QString& caption, int ownLimit)
{
    const auto found = m_lengths.constFind(column);
    if (found == m_lengths.constEnd())
        throw AppError(5, QStringLiteral("ColumnBoxes"),
            QStringLiteral("De kolom %1.%2 heeft geen tekstlengte.").arg(m_table, column));
    m_bound.append({box, *found, caption});
    // The stored length stays the column's, so fit checks against it whatever the box's own limit.
    // For a column of 50, ownLimit 30 gives 30, ownLimit 80 gives 50, and 0 gives 50.
    return ownLimit > 0 ? std::min(ownLimit, *found) : *found;
}

bool ColumnBoxes::fit(const Refuse& refuse) const
{
    for (const Bound& bound : m_bound) {
        if (FieldCheck::fits(bound.box->text(), bound.length)) continue;
        const QString message = FieldCheck::tooLongMessage(bound.caption, bound.length);
        if (refuse)
            refuse(bound.box, message, bound.caption);
        else
            FieldCheck::refuse(bound.box, message, bound.caption);
        // fit stops at the first refusal, so only one message shows and the focus lands in that
        // box.
        return false;
    }
    return true;
}
