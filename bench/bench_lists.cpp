// Opens the article list and the customer list on 100,000 visible rows (the
// load through the entity plus the grid fill and layout), and times the
// search timer's find of a text in the last row. The bare grid fill of the
// same rows is the baseline.
#include "BenchListFind.h"
#include "BenchProgram.h"
#include "BenchTiming.h"
#include "catalogue/clsControllerArtikel.h"
#include "catalogue/clsControllerKlant.h"
#include "catalogue/frmArtikel.h"
#include "data/Connection.h"
#include "platform/FlexGrid.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

namespace {
constexpr int kRows = 100000;

void fill()
{
    Connection& c = gobjConnectie();
    c.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < kRows; ++i) {
        c.write(QStringLiteral("INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Voorraad, Prijs, NegVoorToestaan, "
                               "BTWTarief, Zichtbaar, GeenVoorraad) VALUES (?, ?, 'stuk', ?, ?, 0, ?, 1, 0)"),
            {QString::number(100000 + i), QStringLiteral("Artikel %1").arg((i * 7919) % kRows), i % 50,
                qlonglong(12500 + i), 1 + i % 2});
        c.write(
            QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Dhr, Voorletters, Tussenvoegsel, Achternaam, Adres, "
                           "Postcode, Plaats, Telefoon, BTW, Zichtbaar) VALUES (?, ?, 'J.', 'van', ?, ?, '1234 AB', "
                           "'Utrecht', '030-1234567', ?, 1)"),
            {QStringLiteral("Bedrijf %1").arg(i), i % 2, QStringLiteral("Naam %1").arg(i),
                QStringLiteral("Straat %1").arg(i), i % 3 == 0 ? 1 : 0});
    }
    c.exec(QStringLiteral("COMMIT"));
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchProgram<QApplication> program(argc, argv);
    fill();

    // The first round: a list opened for the first time in a run, before
    // freed memory can be reused.
    qint64 articlesFirst = -1, customersFirst = -1;
    const qint64 articles = bestOf(3, [] {
        clsControllerArtikel controller;
        controller.StartArtikelen(false);
    }, &articlesFirst);
    const qint64 customers = bestOf(3, [] {
        clsControllerKlant controller;
        controller.StartKlanten(false);
    }, &customersFirst);
    // The load alone, for the share of the fill.
    const qint64 articleLoad = bestOf(3, [] { clsObjArtikel().OphalenLijst(clsControllerArtikel::ListFilter()); });
    const qint64 customerLoad = bestOf(3, [] { clsObjKlant().OphalenLijst(clsControllerKlant::ListFilter()); });
    const qint64 bareFill = bestOf(3, [] {
        FlexGrid grid;
        grid.setCols(5);
        grid.setRedraw(false);
        const QString row = QStringLiteral("100000\tArtikel 1\tstuk\t€ 1,25\t21%");
        for (int i = 0; i < kRows; ++i) {
            grid.AddItem(row);
            grid.setRowData(grid.Rows() - 1, i);
        }
        grid.setRedraw(true);
    });

    // The find: the text of the last row, through the search timer's slot.
    clsControllerArtikel controller;
    controller.StartArtikelen(false);
    frmArtikel* window = controller.Window();
    FlexGrid* grid = window->fgrArtikelen();
    const qint64 find = findLastRow(*window, *grid, 1);

    std::printf("BENCH article_list_open_100k_ms %lld\n", static_cast<long long>(articles));
    std::printf("BENCH customer_list_open_100k_ms %lld\n", static_cast<long long>(customers));
    std::printf("BENCH article_list_first_open_100k_ms %lld\n", static_cast<long long>(articlesFirst));
    std::printf("BENCH customer_list_first_open_100k_ms %lld\n", static_cast<long long>(customersFirst));
    std::printf("BENCH article_load_100k_ms %lld\n", static_cast<long long>(articleLoad));
    std::printf("BENCH customer_load_100k_ms %lld\n", static_cast<long long>(customerLoad));
    std::printf("BENCH grid_fill_bare_100k_ms %lld\n", static_cast<long long>(bareFill));
    std::printf("BENCH list_find_100k_ms %lld\n", static_cast<long long>(find));
    return 0;
}
