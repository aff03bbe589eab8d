// Lists 100,000 articles through the engine and through a bare prepared
// statement in the same run.
#include "BenchDatabase.h"
#include "data/Connection.h"
#include "platform/MemoryTuning.h"
#include "data/clsObjArtikel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>

// Inserts count visible articles in one transaction. Each description is built from (i * 7919) %
// count, so rows are not inserted in description order and the ORDER BY has work to do: i = 1
// gives "Artikel 7919".
static void fill(int count)
{
    Connection& c = gobjConnectie();
    c.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < count; ++i) {
        c.write(QStringLiteral("INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Voorraad, Prijs, NegVoorToestaan, "
                               "BTWTarief, Zichtbaar, GeenVoorraad) VALUES (?, ?, 'stuk', ?, ?, 0, 1, 1, 0)"),
            {QString::number(100000 + i), QStringLiteral("Artikel %1").arg((i * 7919) % count), i % 50,
                qlonglong(12500 + i)});
    }
    c.exec(QStringLiteral("COMMIT"));
}

int main(int argc, char* argv[])
{
    keepFreedMemoryForReuse(); // as the program does at start-up
    QCoreApplication app(argc, argv);
    const BenchDatabase database;
    const int count = 100000;
    fill(count);

    const QString filter = QStringLiteral("Zichtbaar = 1 ORDER BY Omschrijving");
    qint64 bestEngine = -1, bestBare = -1;
    // Each path runs five rounds, and only its fastest round is kept.
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer t;
        t.start();
        const auto list = clsObjArtikel().OphalenLijst(filter);
        const qint64 engine = t.elapsed();
        // A list of the wrong size ends the run with exit code 1 before any figure is printed.
        if (list.size() != count) return 1;

        t.restart();
        QSqlQuery q(gobjConnectie().database());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT * FROM Artikel WHERE ") + filter);
        q.exec();
        int rows = 0;
        const int columns = q.record().count();
        QVariant sink;
        while (q.next()) {
            // Every column is read into sink, so the bare path pays for fetching each field and
            // not only for stepping rows.
            for (int i = 0; i < columns; ++i) sink = q.value(i);
            ++rows;
        }
        q.finish();
        const qint64 bare = t.elapsed();
        if (rows != count) return 1;
        // -1 marks that no round has run yet, so the first round's time is taken as it is and
        // later rounds keep the minimum.
        bestEngine = bestEngine < 0 ? engine : std::min(bestEngine, engine);
        bestBare = bestBare < 0 ? bare : std::min(bestBare, bare);
    }
    std::printf("BENCH list_100k_engine_ms %lld\n", static_cast<long long>(bestEngine));
    std::printf("BENCH list_100k_bare_ms %lld\n", static_cast<long long>(bestBare));
    return 0;
}
