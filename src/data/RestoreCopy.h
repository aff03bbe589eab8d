#pragma once

#include <QString>
#include <QStringList>

// The file a restore puts in the place of "db.daa": a database made fresh
// from the schema file, holding the rows of the backup. Whatever the backup
// declares (keys, checks, defaults, collations, indexes, generated columns),
// the copy has exactly the program's tables, keys, checks and indexes; only
// the rows come from the backup, column by column by name, with their keys
// and the tables' key counters, so no key is ever used twice.
namespace RestoreCopy {

enum class Outcome {
    Made, // the copy is whole and flushed to the disk
    Refused, // the backup is no sound backup of this program; nothing is left
};

// Makes target (a name that must not exist yet) from the backup. The backup
// is read as SQLite reads it, its "-wal" or "-journal" included, through a
// copy of it under the name scratch (with its side files), which is removed
// again; the backup itself is never opened. A row that a check of the
// schema or the program's own reading refuses (a date, an amount, a key, a
// text with a NUL) refuses the whole file, as do rows the program could not
// go on from: a key or key counter that leaves no room for the next key, an
// invoice number whose next one would not fit 32 bits, no visible VAT rate
// pair. Raises AppError with a Dutch text when a file cannot be read or
// written (a full disk named as such); nothing is then left either.
Outcome make(const QString& backup, const QString& target, const QString& scratch);

// The sentence a restore's failure on a full disk gives.
extern const QString kDiskFull;
// Whether the system's error number of a failed write means that the disk is
// full (or that the file may grow no larger).
bool isDiskFull(int systemError);

// The files SQLite keeps beside a database while it works on it.
QStringList sideFiles(const QString& path);
// Removes the file's side files first, then the file.
void removeWithSideFiles(const QString& path);

} // namespace RestoreCopy
