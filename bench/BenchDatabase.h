#pragma once

#include "data/Connection.h"
#include "data/SchemaFile.h"
#include "platform/ProgramFolder.h"

#include <QTemporaryDir>

// A fresh "db.daa" from the schema file in a temporary program folder, open
// on the shared connection, for the life of the benchmark.
class BenchDatabase {
public:
    BenchDatabase()
    {
        setProgramFolder(m_dir.path());
        SchemaFile::createDatabase(databasePath());
        gobjConnectie().open(databasePath());
    }

private:
    QTemporaryDir m_dir;
};
