// The customer overview of 10,000 customers: read, paginated and written to
// PDF, against a bare baseline that draws the same texts straight onto a
// PDF writer in the same run.
#include "catalogue/repKlanten.h"
#include "data/Connection.h"
#include "data/SchemaFile.h"
#include "platform/ProgramFolder.h"
#include "platform/ReportPainter.h"
#include "shell/ReportRows.h"
#include "shell/modGlobalRapport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

// Inserts count visible customers in one transaction. Company names come from (i * 7919) % count,
// so they are not in insert order, while i % 2 and i % 3 vary Dhr and BTW.
static void fill(int count)
{
    Connection& c = gobjConnectie();
    c.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < count; ++i) {
        c.write(
            QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Voorletters, Tussenvoegsel, Achternaam, Adres, Postcode, "
                           "Plaats, Telefoon, Fax, Email, Zichtbaar, BTW, Dhr) "
                           "VALUES (?, 'J.P.', 'van', ?, ?, '1234 AB', 'Amersfoort', '033-1234567', '033-7654321', ?, "
                           "1, ?, ?)"),
            {QStringLiteral("Bedrijf %1 BV").arg((i * 7919) % count), QStringLiteral("Jansen%1").arg(i),
                QStringLiteral("Lange Dorpsstraat %1").arg(i % 300), QStringLiteral("info%1@voorbeeld.nl").arg(i),
                i % 2, i % 3 == 0 ? 1 : 0});
    }
    c.exec(QStringLiteral("COMMIT"));
}

// The same texts as the report, drawn without the engine: 17 customers of
// 12 fields a page.
static void barePdf(const ReportRowSet& rows, const QString& file)
{
    // These are the twelve fields drawn for each customer. They are looked up by name once, before
    // the row loop.
    static const char* fields[] = {"Bedrijfsnaam", "Postcode", "Adres", "Plaats", "Telefoon", "Fax",
                                   "Voorletters", "Tussenvoegsel", "Achternaam", "HeerMevrouw", "Email", "NulP"};
    QPdfWriter writer(file);
    // At 1440 dots per inch one device unit is one twip, so the positions below are in twips.
    writer.setResolution(1440);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Zero margins put the painter's origin at the paper's corner.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(180);
    painter.setFont(font);
    int indexes[12];
    for (int f = 0; f < 12; ++f) indexes[f] = rows.fieldIndex(QString::fromLatin1(fields[f]));
    for (int r = 0; r < rows.rowCount(); ++r) {
        // A new page starts before every 17th row: rows 0 to 16 fill page 1, and row 17 opens page
        // 2.
        if (r > 0 && r % 17 == 0) writer.newPage();
        // Each customer takes 720 twips from 2335 down, so row 18 (position 1 on its page) starts
        // at 3055.
        const int y = 2335 + (r % 17) * 720;
        // The fields form two lines of six: f % 6 picks one of six columns 1900 twips apart, and f
        // / 6 moves fields 6 to 11 300 twips lower. Field 7 lands at x 2060, y + 450.
        for (int f = 0; f < 12; ++f)
            painter.drawText(QPointF(160 + (f % 6) * 1900, y + (f / 6) * 300 + 150), rows.value(r, indexes[f]).toString());
    }
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The temporary folder holds the program folder and its database, and is removed when main
    // returns.
    QTemporaryDir dir;
    setProgramFolder(dir.path());
    SchemaFile::createDatabase(databasePath());
    gobjConnectie().open(databasePath());
    const int count = 10000;
    fill(count);
    const QString pdf = dir.filePath(QStringLiteral("overzicht.pdf"));
    const QString bare = dir.filePath(QStringLiteral("kaal.pdf"));

    qint64 bestTotal = -1, bestPaginate = -1, bestBare = -1;
    int pages = 0;
    // total covers the query, pagination and PDF writing of a round. paginate is one part of that
    // total.
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer t;
        t.start();
        // A fresh report each round keeps state from carrying over between rounds.
        auto report = std::make_shared<repKlanten>();
        report->setDataSource(ReportRows::fromRecordSet(
            gobjConnectie().select(modGlobal::customerOverviewSql()), {QStringLiteral("Klant")}));
        QElapsedTimer p;
        p.start();
        const ReportDocument doc = report->paginate(ReportPaper::a4());
        const qint64 paginate = p.elapsed();
        ReportPainter::renderToPdf(doc, pdf);
        const qint64 total = t.elapsed();
        // The page count reported is that of the last round.
        pages = doc.pageCount();

        // The bare path draws the rows the report already read, so no query is timed in its
        // figure.
        t.restart();
        barePdf(report->DataSource(), bare);
        const qint64 bareMs = t.elapsed();

        bestTotal = bestTotal < 0 ? total : std::min(bestTotal, total);
        bestPaginate = bestPaginate < 0 ? paginate : std::min(bestPaginate, paginate);
        bestBare = bestBare < 0 ? bareMs : std::min(bestBare, bareMs);
    }
    // With an argument, the last round's PDF is copied there. QFile::copy does not overwrite a
    // file that already exists.
    if (argc > 1) QFile::copy(pdf, QString::fromLocal8Bit(argv[1]));
    std::printf("BENCH overview_10k_pdf_ms %lld\n", static_cast<long long>(bestTotal));
    std::printf("BENCH overview_10k_paginate_ms %lld\n", static_cast<long long>(bestPaginate));
    std::printf("BENCH overview_10k_bare_pdf_ms %lld\n", static_cast<long long>(bestBare));
    std::printf("BENCH overview_10k_pages %d\n", pages);
    return 0;
}
