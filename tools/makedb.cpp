// Writes a fresh "db.daa" from the schema file, only when none is there.
#include "data/SchemaFile.h"
#include "platform/AppError.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makedb PATH\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (QFile::exists(path)) return 0; // never overwrite a database
    try {
        SchemaFile::createDatabase(path);
        std::printf("made %s\n", argv[1]);
    } catch (const AppError& error) {
        std::fprintf(stderr, "makedb: %s\n", error.what());
        return 1;
    }
    return 0;
}
