// The CSV export and import of 100,000 customers (1 % with a ";" in a text),
// each against the same rows read or inserted with bare prepared statements
// in one transaction, in the same run. synchronous is FULL on both; the
// export's file write and its sync, and the import's commit, are timed.
#include "BenchProgram.h"
#include "data/Connection.h"
#include "shell/clsXport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The number of customers built, exported and imported; the row count after each import must equal
// it, or the run ends with 1.
constexpr int kCount = 100000;
// Every measure is the shortest of three rounds.
constexpr int kRounds = 3;

// Sixteen parameters, bound in this order: 1 the number, 2 to 12 the first eleven texts, 13 to 15
// the three whole numbers, and 16 always NULL in the bare insert.
const char* const kInsert =
    "INSERT INTO Klant (DebiteurNummer, Bedrijfsnaam, Email, Fax, Voorletters, Tussenvoegsel, Achternaam, Adres, "
    "Plaats, Land, Postcode, Telefoon, Zichtbaar, BTW, Dhr, Extra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// One customer as bound values: whole numbers as numbers, the rest as UTF-8 texts (empty = NULL).
struct Customer {
    long long number;
    // Twelve texts; an empty one is bound as NULL.
    std::vector<QByteArray> texts; // columns 2 to 12 and 16
    int zichtbaar, btw, dhr;
};

// Builds all rows once, outside any timing. For example, i = 100 gives "Bakkerij 100; Zonen", one
// of the 1 % whose name has a ";", while i = 1 gives "Bedrijf 1 B.V.". Every third row, i = 0, 3,
// 6 and so on, gets "van" as Tussenvoegsel; the rest get NULL. i = 12345 gives postcode "4345 AB"
// (1000 + 12345 % 9000) and phone "030-1012345".
std::vector<Customer> customers()
{
    static const char* const towns[] = {"Utrecht", "Amsterdam", "Zwolle", "Groningen", "Maastricht"};
    std::vector<Customer> list;
    list.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        Customer c;
        c.number = 100000 + i;
        const QByteArray n = QByteArray::number(i);
        const QByteArray name = i % 100 == 0 ? "Bakkerij " + n + "; Zonen" : "Bedrijf " + n + " B.V.";
        c.texts = {name,           "info" + n + "@voorbeeld.nl", "", "J.", i % 3 ? "" : "van", "Jansen" + n,
                   "Dorpsstraat " + QByteArray::number(i % 200 + 1), towns[i % 5], "Nederland",
                   QByteArray::number(1000 + i % 9000) + " AB", "030-" + QByteArray::number(1000000 + i), ""};
        c.zichtbaar = 1;
        // BTW is 1 for every seventh row, and Dhr alternates between 0 and 1.
        c.btw = i % 7 == 0;
        c.dhr = i % 2;
        list.push_back(std::move(c));
    }
    return list;
}

// Treats OK, DONE and ROW as success. Any other code prints the connection's message and ends the
// process with 1, so a failed run prints no BENCH lines.
void check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// The rows inserted with one bare prepared statement in one transaction.
void bareInsert(sqlite3* db, const std::vector<Customer>& rows)
{
    // The whole insert is one transaction, so under synchronous FULL only the COMMIT syncs the
    // file.
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db, kInsert, -1, &insert, nullptr), db);
    for (const Customer& c : rows) {
        sqlite3_bind_int64(insert, 1, c.number);
        // t = 0 to 10 binds parameters 2 to 12. SQLITE_STATIC makes SQLite use the bytes without
        // copying them, which holds because `rows` outlives the statement.
        for (int t = 0; t < 11; ++t) {
            const QByteArray& text = c.texts[size_t(t)];
            if (text.isEmpty()) sqlite3_bind_null(insert, t + 2);
            else sqlite3_bind_text(insert, t + 2, text.constData(), int(text.size()), SQLITE_STATIC);
        }
        sqlite3_bind_int(insert, 13, c.zichtbaar);
        sqlite3_bind_int(insert, 14, c.btw);
        sqlite3_bind_int(insert, 15, c.dhr);
        sqlite3_bind_null(insert, 16);
        check(sqlite3_step(insert), db);
        // Reset lets the one prepared statement be reused. Each parameter is bound again on the
        // next row, so no value carries over.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
}

// Every row and column read with one bare prepared statement.
long long bareRead(sqlite3* db)
{
    // Reads every cell of every row.
    sqlite3_stmt* select = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT * FROM Klant", -1, &select, nullptr), db);
    long long bytes = 0;
    const int columns = sqlite3_column_count(select);
    while (sqlite3_step(select) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            // Adds the low bit of integers and the byte length of texts, so the sum depends on
            // each cell. NULL cells have no text and add nothing.
            if (sqlite3_column_type(select, i) == SQLITE_INTEGER) bytes += sqlite3_column_int64(select, i) & 1;
            else if (sqlite3_column_text(select, i)) bytes += sqlite3_column_bytes(select, i);
        }
    }
    sqlite3_finalize(select);
    return bytes;
}

void emptyCustomers(sqlite3* db)
{
    // Runs in autocommit on the bare connection, outside any timing.
    check(sqlite3_exec(db, "DELETE FROM Klant", nullptr, nullptr, nullptr), db);
}

} // namespace

int main(int argc, char* argv[])
{
    // Must come first: it creates the database file and opens the shared connection that the
    // export and import use.
    const BenchProgram<QCoreApplication> program(argc, argv);
    const std::vector<Customer> rows = customers();

    // A bare connection of its own on the same file, written as the program writes.
    sqlite3* bare = nullptr;
    // Opens without SQLITE_OPEN_CREATE, so the file made by BenchProgram must already exist.
    check(sqlite3_open_v2(QFile::encodeName(databasePath()).constData(), &bare, SQLITE_OPEN_READWRITE, nullptr), bare);
    // busy_timeout lets this connection wait up to 5000 ms when the shared connection holds the
    // lock, instead of failing at once.
    check(sqlite3_exec(bare, "PRAGMA synchronous=FULL; PRAGMA journal_mode=DELETE; PRAGMA busy_timeout=5000",
                       nullptr, nullptr, nullptr),
          bare);

    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("klant.csv"));
    // -1 means "no value yet"; keepBest takes the first value, then the minimum.
    qint64 bestExport = -1, bestBareRead = -1, bestImport = -1, bestBareInsert = -1;
    auto keepBest = [](qint64& best, qint64 value) { best = best < 0 ? value : std::min(best, value); };
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer t;
        // Emptied before the timer starts, so each round inserts into an empty table.
        emptyCustomers(bare);
        t.start();
        bareInsert(bare, rows);
        keepBest(bestBareInsert, t.elapsed());

        t.restart();
        // A sum of 0 means nothing was read, and ends the run with 1.
        if (bareRead(bare) <= 0) return 1;
        keepBest(bestBareRead, t.elapsed());

        // Removes the last round's file before the export writes it again.
        QFile::remove(file);
        QString target = folder.path();
        t.restart();
        if (!clsXport().Xport(QStringLiteral("klant"), QStringLiteral("csv"), target, QString())) return 1;
        keepBest(bestExport, t.elapsed());

        // Emptied so the import's rows are the only ones in the table, and the count below checks
        // them alone.
        emptyCustomers(bare);
        clsXport import;
        t.restart();
        if (!import.Mport(QStringLiteral("Klant"), file)) {
            std::fprintf(stderr, "%s\n", qPrintable(import.Reden()));
            return 1;
        }
        keepBest(bestImport, t.elapsed());
        // The count is read on the bare connection after the import returns.
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(bare, "SELECT count(*) FROM Klant", -1, &count, nullptr);
        sqlite3_step(count);
        const int stored = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        if (stored != kCount) return 1;
    }
    sqlite3_close(bare);
    std::printf("BENCH csv_export_100k_ms %lld\n", static_cast<long long>(bestExport));
    std::printf("BENCH csv_export_100k_bare_ms %lld\n", static_cast<long long>(bestBareRead));
    std::printf("BENCH csv_import_100k_ms %lld\n", static_cast<long long>(bestImport));
    std::printf("BENCH csv_import_100k_bare_ms %lld\n", static_cast<long long>(bestBareInsert));
    return 0;
}
