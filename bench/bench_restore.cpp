// The restore of a backup of 100,000 invoices (each with one line, 1,000
// customers and articles) from before the schema upgrade, beside a bare copy
// of the same file flushed to the disk, in the same run: the restore's copy
// is made fresh from the schema and filled row by row, then swapped in.
#include "BenchProgram.h"
#include "BenchTiming.h"
#include "data/Connection.h"
#include "data/SchemaFile.h"
#include "platform/FileSync.h"
#include "data/DatabaseBackup.h"
#include "support/OldSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRounds = 3;

} // namespace

int main(int argc, char** argv)
{
    BenchProgram<QCoreApplication> program(argc, argv);
    QTemporaryDir folder;
    const QString backup = folder.filePath(QStringLiteral("groot.bu1"));
    createLargeOldBackup(backup, 100000);

    const qint64 restore = bestOf(kRounds, [&] { DatabaseBackup::restoreBackup(backup); });
    const QString copy = folder.filePath(QStringLiteral("kopie.daa"));
    const qint64 bare = bestOf(kRounds, [&] {
        QFile::remove(copy);
        FileSync::copyFile(backup, copy);
    });
    if (gobjConnectie().select(QStringLiteral("SELECT count(*) FROM Factuur")).valueAt(0, 0).toInt() != 100000)
        qFatal("the restore lost invoices");
    std::printf("BENCH restore_100k_ms %lld\n", static_cast<long long>(restore));
    std::printf("BENCH restore_100k_copy_ms %lld\n", static_cast<long long>(bare));
    return 0;
}
