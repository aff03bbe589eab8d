#pragma once

#include <QString>

// The program folder: where the executable, "db.daa" and the help file live.
// Tests point it at a temporary folder.
QString programFolder();
void setProgramFolder(const QString& folder);
// A file in the program folder.
QString programFile(const QString& fileName);
