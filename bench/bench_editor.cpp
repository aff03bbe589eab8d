// The invoice editor's save: from "OK" to the refreshed invoice list, for a
// new invoice of 50 lines with 10,000 invoices stored. The two parts alone
// are the baselines: the invoice save road on the same invoice, and the
// list's refresh.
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

namespace {

constexpr int kLines = 50;

void addInvoices(int count)
{
    gobjConnectie().write(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                       "INSERT INTO Factuur (Nummer, KlantId, Datum, Klantnaam, TotaalPrijs, TotaalPrijsExBTW, BTWId) "
                       "SELECT CAST(i AS TEXT), 1, strftime('%Y-%m-%d 00:00:00', '2018-01-01', '+' || (i % 2555) || "
                       "' days'), 'Klant ' || (i % 500) || ' BV', (i * 7919) % 100000000, (i * 6007) % 80000000, 1 "
                       "FROM n"),
        {count});
}

// The invoice's list filled with one line per article, as picking them does.
void addLines(clsObjFactuur& factuur)
{
    for (int i = 1; i <= kLines; ++i) {
        auto line = std::make_shared<clsObjArtikelPerFactuur>();
        line->setArtikelID(i);
        line->setAantal(2);
        line->setPrijs(Currency::fromRaw(125000 + i));
        line->setKorting(5);
        line->setBTWTarief(21);
        line->setTotaalPrijs(clsObjArtikelPerFactuur::lineTotal(line->Prijs(), 2, 5));
        factuur.ArtikelenPerFactuur()->append(line);
    }
}

std::shared_ptr<clsObjFactuur> newInvoice()
{
    auto factuur = std::make_shared<clsObjFactuur>();
    factuur->setNummer(clsControllerFacturen::nextInvoiceNumber());
    factuur->setDatum(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    factuur->setBTWId(1);
    // The customer picked, as an invoice is stored only with one.
    auto klant = std::make_shared<clsObjKlant>();
    klant->setKlantID(1);
    klant->setBedrijfsnaam(QStringLiteral("Bakkerij De Korenbloem"));
    factuur->setKlantID(1);
    factuur->setKlant(klant);
    return factuur;
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchProgram<QApplication> program(argc, argv);
    Connection& c = gobjConnectie();
    c.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Bakkerij De Korenbloem', 1)"));
    c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                          "INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Prijs, BTWTarief, Voorraad, Zichtbaar) "
                          "SELECT i, 'Artikel nummer ' || i, 'stuk', 125000 + i, 1, 1000000, 1 FROM n"));
    addInvoices(10000);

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
        addLines(*factuur);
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
        addLines(*factuur);
        factuur->OpslaanFactuur();
    });
    const qint64 refresh = bestOf(rounds, [&] { list.RefreshScherm(); });

    std::printf("BENCH editor_save_50_lines_ms %lld\n", static_cast<long long>(save));
    std::printf("BENCH editor_save_road_50_lines_ms %lld\n", static_cast<long long>(saveRoad));
    std::printf("BENCH editor_list_refresh_10k_ms %lld\n", static_cast<long long>(refresh));
    return 0;
}
