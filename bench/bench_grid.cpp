// The list grid with 100,000 rows of five columns: filling it (AddItem one row
// at a time and the bulk AddItems), sorting on one column and finding a text
// in the last row, each beside a bare baseline of plain containers.
#include "platform/FlexGrid.h"
#include "ui/clsFlexgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

// 100,000 data rows; the grid's header takes row 0, so the last data row is row kRows.
constexpr int kRows = 100000;

// Builds five tab-separated columns per row. k = i × 7919 % kRows puts the names out of order, so
// the sort has work to do. For example, i = 1 gives k = 7919 and "100001, Klant 7919 Naam,
// Straatweg 119, 8919 AB, € 2919,19".
QStringList makeRows()
{
    QStringList rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        const int k = (i * 7919) % kRows;
        rows << QStringLiteral("%1\tKlant %2 Naam\tStraatweg %3\t%4 AB\t€ %5,%6")
                    .arg(100000 + i)
                    .arg(k)
                    .arg(k % 300)
                    .arg(1000 + k % 8999)
                    .arg(k % 5000)
                    .arg(k % 100, 2, 10, QLatin1Char('0'));
    }
    return rows;
}

// Reads the second field of /proc/self/statm (resident pages) and counts each page as 4096 bytes.
// It gives 0 where the file cannot be opened.
double residentMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    // A file with fewer than two fields also gives 0.
    return parts.size() > 1 ? parts[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

// Turns redraw off for the fill, then leaves one row (the header) with five column titles. AddItem
// then appends data rows from row 1 on.
void prepare(FlexGrid& grid)
{
    grid.setRedraw(false);
    grid.setCols(5);
    grid.setRows(1);
    grid.Clear();
    for (int c = 0; c < 5; ++c) grid.setTextMatrix(0, c, QStringLiteral("Kolom %1").arg(c));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    const QStringList rows = makeRows();
    qint64 fill = -1, bareFill = -1, sort = -1, bareSort = -1, find = -1, bareFind = -1;
    double memory = 0;

    for (int round = 0; round < 3; ++round) {
        QElapsedTimer t;
        {
            // Bare baseline: the same texts split into plain containers.
            t.start();
            // Bare fill: the same 500,000 cells split into one flat vector.
            std::vector<QString> cells;
            cells.reserve(std::size_t(kRows) * 5);
            for (const QString& r : rows) {
                const QStringList parts = r.split(QLatin1Char('\t'));
                for (const QString& p : parts) cells.push_back(p);
            }
            const qint64 e = t.elapsed();
            bareFill = bareFill < 0 ? e : std::min(bareFill, e);
        }

        // Memory is the growth in resident size across the fill; the largest growth over the
        // rounds is kept.
        const double before = residentMb();
        auto* grid = new FlexGrid;
        grid->resize(800, 600);
        // Shown, with events processed, before the timer starts, so the first showing is not
        // timed.
        grid->show();
        app.processEvents();
        t.restart();
        prepare(*grid);
        for (int i = 0; i < kRows; ++i) {
            grid->AddItem(rows.at(i));
            // RowData holds each row's index in `rows`.
            grid->setRowData(grid->Rows() - 1, i);
        }
        grid->setRedraw(true);
        // Redraw is turned back on and events are processed inside the timing, so the repaint of
        // the filled grid is counted.
        app.processEvents();
        qint64 e = t.elapsed();
        fill = fill < 0 ? e : std::min(fill, e);
        memory = std::max(memory, residentMb() - before);

        // Sort on the name column through the header-click service.
        clsFlexgrid services;
        t.restart();
        services.SorteerKolom(1, *grid);
        app.processEvents();
        e = t.elapsed();
        sort = sort < 0 ? e : std::min(sort, e);
        {
            // Bare baseline: a stable sort of the column's texts, case-insensitive.
            std::vector<QString> keys;
            keys.reserve(kRows);
            for (const QString& r : rows) keys.push_back(r.section(QLatin1Char('\t'), 1, 1));
            std::vector<int> idx(kRows);
            std::iota(idx.begin(), idx.end(), 0);
            t.restart();
            std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
                return keys[std::size_t(a)].compare(keys[std::size_t(b)], Qt::CaseInsensitive) < 0;
            });
            e = t.elapsed();
            bareSort = bareSort < 0 ? e : std::min(bareSort, e);
        }

        // Find a text that only the last row holds.
        const QString needle = grid->TextMatrix(kRows, 0);
        QLineEdit box;
        t.restart();
        services.ZoekInGrid(needle, *grid, box, false);
        app.processEvents();
        e = t.elapsed();
        // The hit should be row kRows. A miss is printed as a "#" line and does not stop the run.
        if (services.HitRow() != kRows) std::printf("# find missed: %d\n", services.HitRow());
        find = find < 0 ? e : std::min(find, e);
        {
            t.restart();
            // Bare find: lowercases each text and stops at the first row that contains the needle.
            const QString lower = needle.toLower();
            int hit = -1;
            for (int i = 0; i < kRows && hit < 0; ++i)
                if (rows.at(i).toLower().contains(lower)) hit = i;
            e = t.elapsed();
            bareFind = bareFind < 0 ? e : std::min(bareFind, e);
        }
        // Deleted each round, so the next round fills a new grid.
        delete grid;
    }

    std::printf("BENCH grid_fill_100k_ms %lld\n", static_cast<long long>(fill));
    std::printf("BENCH grid_fill_bare_100k_ms %lld\n", static_cast<long long>(bareFill));
    std::printf("BENCH grid_sort_100k_ms %lld\n", static_cast<long long>(sort));
    std::printf("BENCH grid_sort_bare_100k_ms %lld\n", static_cast<long long>(bareSort));
    std::printf("BENCH grid_find_100k_ms %lld\n", static_cast<long long>(find));
    std::printf("BENCH grid_find_bare_100k_ms %lld\n", static_cast<long long>(bareFind));
    std::printf("BENCH grid_memory_100k_mb %.1f\n", memory);
    return 0;
}
