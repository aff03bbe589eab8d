#include "data/TableColumns.h"

#include "data/Connection.h"

#include <QRegularExpression>

ColumnKind columnKind(const QString& declaredType)
{
    // Trimming and upper-casing let " varchar(50)" match the same as "VARCHAR(50)".
    const QString type = declaredType.trimmed().toUpper();
    if (type.startsWith(QLatin1String("VARCHAR")) || type == QLatin1String("LONGTEXT")) return ColumnKind::Text;
    if (type == QLatin1String("SMALLINT")) return ColumnKind::SmallInt;
    if (type == QLatin1String("INTEGER")) return ColumnKind::Integer;
    if (type == QLatin1String("CURRENCY")) return ColumnKind::Money;
    if (type == QLatin1String("YESNO")) return ColumnKind::YesNo;
    if (type == QLatin1String("DATETIME")) return ColumnKind::Date;
    if (type == QLatin1String("DOUBLE")) return ColumnKind::Double;
    if (type == QLatin1String("SINGLE")) return ColumnKind::Single;
    return ColumnKind::Other;
}

namespace {

int varcharLength(const QString& declaredType)
{
    static const QRegularExpression varchar(QStringLiteral("^\\s*VARCHAR\\s*\\(\\s*(\\d+)\\s*\\)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = varchar.match(declaredType);
    // "VARCHAR(50)" gives 50; "VARCHAR" without a length, or any other shape, gives 0, meaning no
    // limit.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The default as the schema writes it: NULL, a number or a quoted text are
// plain values; an expression is not.
bool plainDefault(const QVariant& declared, QVariant& value)
{
    // A column with no declared default counts as plain, with a null value.
    if (declared.isNull()) {
        value = QVariant();
        return true;
    }
    const QString text = declared.toString().trimmed();
    // At most 18 digits fits a qlonglong without overflow. A longer number fails this pattern and
    // becomes a double through the decimal pattern.
    static const QRegularExpression whole(QStringLiteral("^[-+]?\\d{1,18}$"));
    static const QRegularExpression decimal(QStringLiteral("^[-+]?(\\d+\\.\\d*|\\.\\d+|\\d+)([eE][-+]?\\d+)?$"));
    if (text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
        value = QVariant();
        return true;
    }
    if (whole.match(text).hasMatch()) {
        value = QVariant(text.toLongLong());
        return true;
    }
    if (decimal.match(text).hasMatch()) {
        value = QVariant(text.toDouble());
        return true;
    }
    if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\''))) {
        QString inner = text.mid(1, text.size() - 2);
        // Quoted texts lose their outer quotes and doubled quotes collapse: 'a''b' gives a'b.
        value = QVariant(inner.replace(QStringLiteral("''"), QStringLiteral("'")));
        return true;
    }
    // Anything else, such as CURRENT_TIMESTAMP, is an expression. The value is left untouched and
    // the column is marked as having no plain default.
    return false;
}

} // namespace

QVector<TableColumn> tableColumns(const QString& table)
{
    RecordSet info = gobjConnectie().select(
        QStringLiteral("SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info(?) ORDER BY cid"), {table});
    QVector<TableColumn> columns;
    for (; !info.EOF_(); info.MoveNext()) {
        TableColumn column;
        column.name = info.Text(u"name");
        column.declaredType = info.Text(u"type");
        column.kind = columnKind(column.declaredType);
        // Only text columns get a length, and LONGTEXT has none, so it gets 0.
        column.maxLength = column.kind == ColumnKind::Text ? varcharLength(column.declaredType) : 0;
        column.notNull = info.Long(u"notnull") != 0;
        column.hasPlainDefault = plainDefault(info.Value(u"dflt_value"), column.defaultValue);
        columns.append(column);
    }
    return columns;
}
