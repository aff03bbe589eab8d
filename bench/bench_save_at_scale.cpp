// The invoice editor's save ("OK") of a new invoice of 10 lines, with
// 10,000 invoices stored and with 1,000,000, in one run: the save tests
// whether its number is taken, and that test reads one entry of the index
// on the numbers' values, so the two figures stay close. The rounds
// alternate between a copy of the database at 10,000 invoices and the
// database grown to 1,000,000, so a slow moment of the disk (each save
// ends with a flush) meets both alike; the figures are the medians. The
// stored invoices are written by one statement each (one transaction).
#include "BenchInvoice.h"
#include "BenchProgram.h"
#include "data/Connection.h"
#include "data/clsObjFactuur.h"
#include "data/clsObjKlant.h"
#include "invoicing/clsContrFactuurBewerken.h"
#include "invoicing/clsControllerFacturen.h"
#include "invoicing/frmFactuurBewerken.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace BenchInvoice;

namespace {

constexpr int kLines = 10;
constexpr int kRounds = 15;

int invoiceCount()
{
    return gobjConnectie().select(QStringLiteral("SELECT count(*) AS n FROM Factuur")).Long(u"n");
}

// The time from "OK" to the invoice stored and the editor closed, a new
// editor opened and filled beforehand.
double saveNewInvoice()
{
    auto* editor = new clsContrFactuurBewerken;
    const std::shared_ptr<clsObjFactuur> factuur = newInvoice();
    editor->StartFactuurBewerken(factuur);
    addLines(*factuur, kLines, 3);
    QPushButton* ok = editor->Window()->cmdOK;
    const int before = invoiceCount();
    QElapsedTimer t;
    t.start();
    ok->click();
    const double ms = t.nsecsElapsed() / 1e6;
    BenchProgram<QApplication>::closeWindows();
    if (invoiceCount() != before + 1) std::fprintf(stderr, "the invoice was not stored\n");
    return ms;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void reopen(const QString& path)
{
    gobjConnectie().close();
    gobjConnectie().open(path);
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchProgram<QApplication> program(argc, argv);
    Connection& c = gobjConnectie();
    c.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Bakkerij De Korenbloem', 1)"));
    c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) "
                          "INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Prijs, BTWTarief, Voorraad, Zichtbaar) "
                          "SELECT i, 'Artikel nummer ' || i, 'stuk', 125000 + i, 1, 1000000, 1 FROM n"));

    fillInvoicesUpTo(10000);
    const QString large = databasePath();
    const QString small = QDir(programFolder()).filePath(QStringLiteral("klein.daa"));
    c.close();
    if (!QFile::copy(large, small)) return 1;
    c.open(large);
    QElapsedTimer fill;
    fill.start();
    fillInvoicesUpTo(1000000);
    const qint64 fillMs = fill.elapsed();

    std::vector<double> at10k, at1m;
    for (int round = 0; round < kRounds; ++round) {
        reopen(small);
        at10k.push_back(saveNewInvoice());
        reopen(large);
        at1m.push_back(saveNewInvoice());
    }
    std::printf("BENCH invoice_save_10k_ms %.2f\n", median(at10k));
    std::printf("BENCH invoice_save_1m_ms %.2f\n", median(at1m));
    std::printf("BENCH invoice_fill_1m_ms %lld\n", static_cast<long long>(fillMs));
    return 0;
}
