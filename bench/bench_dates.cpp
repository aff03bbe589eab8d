// Reads 100,000 stored invoice dates from a snapshot as dates, and the same
// cells as plain texts (the bare read), in the same run.
#include "BenchDatabase.h"
#include "data/Connection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

// Inserts `count` invoices in one transaction. Number i is stored as text, dated 2020-01-01 08:00
// UTC plus i × 4133 seconds; for example, i = 1 gives 09:08:53.
static void fill(int count)
{
    Connection& c = gobjConnectie();
    c.exec(QStringLiteral("BEGIN"));
    const QDateTime first(QDate(2020, 1, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < count; ++i)
        c.write(QStringLiteral("INSERT INTO Factuur (Nummer, Datum) VALUES (?, ?)"),
            {QString::number(i), first.addSecs(qint64(i) * 4133)});
    c.exec(QStringLiteral("COMMIT"));
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const BenchDatabase database;
    const int count = 100000;
    fill(count);
    // One select before the timing. Both loops below walk this same record set, each starting
    // again at MoveFirst.
    RecordSet rs = gobjConnectie().select(QStringLiteral("SELECT Datum FROM Factuur"));
    if (rs.RecordCount() != count) return 1;

    qint64 bestDates = -1, bestBare = -1;
    // Collects the seconds and the text sizes, so both loops' results are used. A total of 0 ends
    // the run with 1.
    qint64 check = 0;
    // Each measure is the shortest of five rounds.
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer t;
        t.start();
        rs.MoveFirst();
        for (; !rs.EOF_(); rs.MoveNext()) check += rs.Date(u"Datum", QDateTime()).time().second();
        const qint64 dates = t.elapsed();

        t.restart();
        rs.MoveFirst();
        for (; !rs.EOF_(); rs.MoveNext()) check += rs.Text(u"Datum").size();
        const qint64 bare = t.elapsed();
        bestDates = bestDates < 0 ? dates : std::min(bestDates, dates);
        bestBare = bestBare < 0 ? bare : std::min(bestBare, bare);
    }
    if (check == 0) return 1;
    std::printf("BENCH date_read_100k_ms %lld\n", static_cast<long long>(bestDates));
    std::printf("BENCH date_read_100k_bare_ms %lld\n", static_cast<long long>(bestBare));
    return 0;
}
