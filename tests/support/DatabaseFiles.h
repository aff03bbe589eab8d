#pragma once

#include "support/TestDatabase.h"

#include <QDir>
#include <QStringList>

// What restore tests compare: the files in a folder and a database's schema.
namespace DatabaseFiles {

// Every file in the folder, hidden ones too, sorted by name.
inline QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The file's schema: every object of sqlite_master as "type name table sql",
// white space in the statement made single, sorted.
inline QStringList schemaOf(const QString& path)
{
    QStringList objects;
    const QString all = TestDatabase::scalarOn(path,
        QStringLiteral("SELECT group_concat(line, char(10)) FROM (SELECT type || ' ' || name || ' ' || tbl_name || ' ' "
                       "|| coalesce(sql, '') AS line FROM sqlite_master ORDER BY type, name)"))
                            .toString();
    for (const QString& line : all.split(QLatin1Char('\n'))) objects << line.simplified();
    objects.sort();
    return objects;
}

} // namespace DatabaseFiles
