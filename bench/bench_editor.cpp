// The invoice editor's save: from "OK" to the refreshed invoice list, for a
// new invoice of 50 lines with 10,000 invoices stored. The two parts alone
// are the baselines: the invoice save road on the same invoice, and the
// list's refresh.
#include "BenchInvoice.h"
#include "BenchProgram.h"
#include "BenchTiming.h"
#include "data/Connection.h"
#include "data/clsObjFactuur.h"
#include "data/clsObjKlant.h"
#include "invoicing/clsContrFactuurBewerken.h"
#include "invoicing/clsControllerFacturen.h"
#include "invoicing/frmFacturen.h"
#include "invoicing/frmFactuurBewerken.h"
#include "platform/FlexGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QPushButton>

#include <cstdio>

using namespace BenchInvoice;

namespace {

constexpr int kLines = 50;

} // namespace

int main(int argc, char* argv[])
{
    const BenchProgram<QApplication> program(argc, argv);
    Connection& c = gobjConnectie();
    c.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Bakkerij De Korenbloem', 1)"));
    c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                          "INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Prijs, BTWTarief, Voorraad, Zichtbaar) "
                          "SELECT i, 'Artikel nummer ' || i, 'stuk', 125000 + i, 1, 1000000, 1 FROM n"));
    fillInvoicesUpTo(10000);

    clsControllerFacturen list;
    list.StartFacturen();

    // From OK to the refreshed list, the editor opened and filled beforehand.
    const int rounds = 7;
    qint64 save = -1;
    int listed = 0;
    for (int round = 0; round < rounds; ++round) {
        auto* editor = new clsContrFactuurBewerken;
        editor->SetParentController(&list);
        const std::shared_ptr<clsObjFactuur> factuur = newInvoice();
        editor->StartFactuurBewerken(factuur); // works on this object
        addLines(*factuur, kLines, 2);
        QPushButton* ok = editor->Window()->cmdOK;
        QElapsedTimer t;
        t.start();
        ok->click();
        const qint64 ms = t.elapsed();
        if (save < 0 || ms < save) save = ms;
        listed = list.Window()->fgrFacturen()->Rows() - 1;
        BenchProgram<QApplication>::closeWindows();
    }
    if (listed != 10000 + rounds) std::fprintf(stderr, "the list shows %d invoices\n", listed);

    // The baselines: the save road alone, the list's refresh alone.
    const qint64 saveRoad = bestOf(rounds, [] {
        const std::shared_ptr<clsObjFactuur> factuur = newInvoice();
        factuur->LaadArtikelenPerFactuur();
        addLines(*factuur, kLines, 2);
        factuur->OpslaanFactuur();
    });
    const qint64 refresh = bestOf(rounds, [&] { list.RefreshScherm(); });

    std::printf("BENCH editor_save_50_lines_ms %lld\n", static_cast<long long>(save));
    std::printf("BENCH editor_save_road_50_lines_ms %lld\n", static_cast<long long>(saveRoad));
    std::printf("BENCH editor_list_refresh_10k_ms %lld\n", static_cast<long long>(refresh));
    return 0;
}
