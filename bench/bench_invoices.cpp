// The invoice list on 100,000 and on 1,000,000 invoices (from the menu's
// start of the list to the filled grid), the search timer's find of the last
// row's text, and a 100-line invoice in layout 1 written to PDF. A bare read
// of the same invoice rows is the baseline, on both sizes: the bare read
// itself grows faster than the row count once the table outgrows the caches.
// The next invoice number at 1,000,000 invoices ("&Nieuw"), beside the same
// statement made to read every row as it did before the index on the
// numbers' values.
#include "BenchListFind.h"
#include "BenchProgram.h"
#include "BenchTiming.h"
#include "data/Connection.h"
#include "data/NextNumber.h"
#include "invoicing/FactuurSjabloon1.h"
#include "invoicing/clsControllerFacturen.h"
#include "invoicing/clsObjSjabloon.h"
#include "invoicing/frmFacturen.h"
#include "platform/CurrentPrinter.h"
#include "platform/FlexGrid.h"
#include "platform/ReportPainter.h"
#include "platform/ReportPreview.h"
#include "shell/clsControllerFactuur.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Invoices numbered from `from` on, dated over seven years.
void addInvoices(int from, int count)
{
    gobjConnectie().write(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                       "INSERT INTO Factuur (Nummer, KlantId, Datum, Klantnaam, TotaalPrijs, TotaalPrijsExBTW, BTWId) "
                       "SELECT CAST(i AS TEXT), 1 + i % 5000, "
                       "strftime('%Y-%m-%d 00:00:00', '2018-01-01', '+' || (i % 2555) || ' days'), "
                       "'Klant ' || (i % 5000) || ' BV', (i * 7919) % 100000000, (i * 6007) % 80000000, 1 FROM n"),
        {from, from + count - 1});
}

// The best of rounds openings of the list from the main controller, as the
// menu opens it (closing it again is not timed). Later rounds reuse the
// memory the first one freed, as a user's second opening does.
qint64 openList(int rounds)
{
    qint64 result = -1;
    for (int round = 0; round < rounds; ++round) {
        qint64 ms = 0;
        {
            clsControllerFactuur menu;
            QElapsedTimer t;
            t.start();
            menu.StartFacturen();
            ms = t.elapsed();
        }
        BenchProgram<QApplication>::closeWindows();
        if (result < 0 || ms < result) result = ms;
    }
    return result;
}

qint64 bareRead()
{
    QSqlQuery q(gobjConnectie().database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM Factuur"));
    q.exec();
    const int columns = q.record().count();
    QVariant sink;
    while (q.next())
        for (int i = 0; i < columns; ++i) sink = q.value(i);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchProgram<QApplication> program(argc, argv);
    QTemporaryDir dir;
    CurrentPrinter::usePdfFile(dir.filePath(QStringLiteral("printer.pdf")));

    // A 100-line invoice in layout 1.
    Connection& c = gobjConnectie();
    c.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Voorletters, Tussenvoegsel, Achternaam, Adres, Postcode, "
                          "Plaats, Telefoon, Zichtbaar, BTW, Extra) VALUES ('Bakkerij De Korenbloem', 'J.', 'van', 'Dijk', "
                          "'Dorpsstraat 12', '3811 AB', 'Amersfoort', '033-4455667', 1, 0, 'NL009876543B01')"));
    c.exec(QStringLiteral("UPDATE Instellingen SET Bedrijfsnaam = 'Lorvantis Advies BV', Adres = 'Keizersgracht 123', "
                          "Opmerking = 'Dank voor uw bestelling.'"));
    c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                          "INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Prijs, BTWTarief, Zichtbaar) "
                          "SELECT i, 'Artikel nummer ' || i, 'stuk', 12500 + i, 1, 1 FROM n"));
    addInvoices(1, 1);
    c.exec(QStringLiteral("INSERT INTO ArtikelPerFactuur (FactuurId, ArtikelId, Aantal, TotaalPrijs, BTWTarief, "
                          "BTWBedragTarief1, BTWBedragTarief2, Korting, Kortingsbedrag, Prijs) "
                          "SELECT 1, ArtikelID, 2, 2 * Prijs, 21, 2 * Prijs * 21 / 100, 0, 0, 0, Prijs FROM Artikel"));
    const QString pdf = dir.filePath(QStringLiteral("factuur.pdf"));
    int pages = 0;
    const qint64 invoicePdf = bestOf(5, [&] {
        std::unique_ptr<ReportPreview> preview(
            clsObjSjabloon().OpenSjabloon(QStringLiteral("1"), std::make_shared<FactuurSjabloon1>(), false));
        ReportPainter::renderToPdf(preview->document(), pdf);
        pages = preview->document().pageCount();
    });

    // The list on 100,000 invoices.
    addInvoices(2, 99999);
    const qint64 bare100k = bestOf(3, bareRead);
    const qint64 open100k = openList(3);

    // The find: the text of the last row, through the search timer's slot.
    clsControllerFacturen controller;
    controller.StartFacturen();
    frmFacturen* window = controller.Window();
    FlexGrid* grid = window->fgrFacturen();
    const qint64 find = findLastRow(*window, *grid, 0);
    controller.Annuleren(false);
    BenchProgram<QApplication>::closeWindows();

    // The list on 1,000,000 invoices.
    addInvoices(100001, 900000);
    const qint64 open1m = openList(2);
    const qint64 bare1m = bestOf(2, bareRead);
    QString next;
    const qint64 next1m = bestOf(5, [&] { next = clsControllerFacturen::nextInvoiceNumber(); });
    const qint64 nextScan1m = bestOf(2, [] {
        QString sql = NextNumber::largestSql(QStringLiteral("Factuur"));
        sql.replace(QStringLiteral(" WHERE "), QStringLiteral(" NOT INDEXED WHERE "));
        QSqlQuery q(gobjConnectie().database());
        q.exec(sql);
        q.next();
    });

    std::printf("BENCH invoice_list_open_100k_ms %lld\n", static_cast<long long>(open100k));
    std::printf("BENCH invoice_list_bare_100k_ms %lld\n", static_cast<long long>(bare100k));
    std::printf("BENCH invoice_list_open_1m_ms %lld\n", static_cast<long long>(open1m));
    std::printf("BENCH invoice_list_bare_1m_ms %lld\n", static_cast<long long>(bare1m));
    std::printf("BENCH invoice_next_number_1m_ms %lld\n", static_cast<long long>(next1m));
    std::printf("BENCH invoice_next_number_1m_every_row_ms %lld\n", static_cast<long long>(nextScan1m));
    if (next != QStringLiteral("1000001")) std::printf("# unexpected next number %s\n", qPrintable(next));
    std::printf("BENCH invoice_list_find_100k_ms %lld\n", static_cast<long long>(find));
    std::printf("BENCH invoice_pdf_100_lines_ms %lld\n", static_cast<long long>(invoicePdf));
    std::printf("BENCH invoice_pdf_100_lines_pages %d\n", pages);
    return 0;
}
