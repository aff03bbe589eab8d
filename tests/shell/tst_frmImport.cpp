// The import window and its field help: one window each, the import buttons
// with their dialog and messages, the open list of the table showing what
// was imported, the help text of each table, and the help window's close
// button in its corner.
#include "catalogue/clsControllerArtikel.h"
#include "catalogue/clsControllerKlant.h"
#include "catalogue/frmArtikel.h"
#include "catalogue/frmKlant.h"
#include "platform/FlexGrid.h"
#include "platform/ProgramFolder.h"
#include "shell/clsControllerFactuur.h"
#include "shell/frmFactuur.h"
#include "shell/frmHelpImport.h"
#include "shell/frmImport.h"
#include "shell/modGlobal.h"
#include "support/FakeFileDialogService.h"
#include "support/FakeMessageService.h"
#include "support/FileBytes.h"
#include "support/StartedMainWindow.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

} // namespace

class tst_frmImport : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all test functions, so the import's parsing and messages run under Dutch
    // (Netherlands) as the default locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    // Deletes the main windows after each function and each row, so no import or help window
    // survives into the next case.
    void cleanup() { deleteMainWindows(); }

    void oneWindowFromTheMenu()
    {
        TestDatabase db;
        FakeMessageService shown;
        QPointer<frmFactuur> window = startedMainWindow();
        QVERIFY(window);
        // The import window is opened from the menu action; `openWindow()` returns the instance
        // that is now open.
        window->tool(QStringLiteral("tImportOnderM"))->trigger();
        QPointer<frmImport> import = frmImport::openWindow();
        QVERIFY(import);
        QCOMPARE(import->windowTitle(), QStringLiteral("Importeren"));
        // The frame size is given in twips and converted to pixels by `ChildWindow::px`, the same
        // way the window sizes itself.
        QCOMPARE(import->frame()->size(), QSize(ChildWindow::px(5200), ChildWindow::px(5695)));
        QCOMPARE(import->cmdKlanten->text(), QStringLiteral("Importeer klanten"));
        QCOMPARE(import->cmdArtikelen->text(), QStringLiteral("Importeer Artikelen/Uren"));
        QCOMPARE(import->cmdOK->text(), QStringLiteral("&Sluit"));
        QCOMPARE(import->lblUitleg->text(),
            QStringLiteral("De te gebruiken bestanden zijn tekstbestanden met alle velden "
                           "van de desbetreffende tabel, gescheiden door \"puntkomma\""));
        // The two help buttons carry the indexes 0 and 1 in their object names, matching
        // `cmdHelpKlanten[0]` and `cmdHelpKlanten[1]` used below.
        QVERIFY(import->findChild<QToolButton*>(QStringLiteral("cmdHelpKlanten_0")));
        QVERIFY(import->findChild<QToolButton*>(QStringLiteral("cmdHelpKlanten_1")));

        // A second menu click must reuse the open window, not add a second one.
        window->tool(QStringLiteral("tImportOnderM"))->trigger();
        QCOMPARE(frmImport::openWindow(), import.data());
        QCOMPARE(childWindowNames(*window), QStringList{"frmImport"});

        import->cmdOK->click();
        // The Sluit button schedules the window's deletion; running deferred deletes lets the
        // guarded pointer show that it is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!import);
        QVERIFY(window->mdiArea()->subWindowList().isEmpty());
        QVERIFY(shown.calls.isEmpty());
    }

    void importButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("content"); // empty: the dialog is cancelled
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rows");
        // A customer line with only two fields still imports; the message text, with its two
        // spaces, is compared exactly.
        QTest::newRow("customers") << "cmdKlanten" << QByteArray("1;Janssen\r\n2;Pietersen\r\n")
                                   << "Importeren van Klant  gelukt" << int(MessageService::NoIcon) << "Importeren gelukt"
                                   << "Klant" << 2;
        QTest::newRow("articles") << "cmdArtikelen" << QByteArray("A1;Pen;stuk;1;12\r\n")
                                  << "Importeren van Artikel  gelukt" << int(MessageService::NoIcon) << "Importeren gelukt"
                                  << "Artikel" << 1;
        QTest::newRow("a bad field") << "cmdArtikelen" << QByteArray("A1;Pen;stuk;1;12\r\nA2;Pen;stuk;1;twaalf\r\n")
                                     << "Importeren vanuit bestand mislukt!\r\nRegel 2: Prijs: geen bedrag"
                                     << int(MessageService::Information) << "Importeren mislukt" << "Artikel" << 0;
        // A file holding only a UTF-8 byte-order mark counts as having no lines at all.
        QTest::newRow("only a byte-order mark")
            << "cmdKlanten" << QByteArray("\xEF\xBB\xBF")
            << "Importeren vanuit bestand mislukt!\r\nEr zijn geen regels gevonden om te importeren."
            << int(MessageService::Information) << "Importeren mislukt"
            << "Klant" << 0;
        // The literal is split after "\x7F" because the 'E' of "ELF" would otherwise be read as
        // part of the hex escape. The length of 13 is given because the bytes contain NULs, at
        // which a plain C-string constructor would stop.
        QTest::newRow("binary junk")
            << "cmdArtikelen"
            << QByteArray("\x7F"
                          "ELF\x02\x01\x01\0\0\0;\r\n",
                   13)
            << "Importeren vanuit bestand mislukt!\r\nHet bestand is geen tekstbestand: regel 1 "
               "bevat tekens die in geen tekst voorkomen."
            << int(MessageService::Information) << "Importeren mislukt"
            << "Artikel" << 0;
        // Empty content leaves the dialog answer unset, which stands for a cancelled dialog: no
        // message and no rows.
        QTest::newRow("cancelled") << "cmdKlanten" << QByteArray() << "" << 0 << "" << "Klant" << 0;
    }
    void importButtons()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(QString, table);
        QFETCH(int, rows);
        TestDatabase db;
        FakeMessageService shown;
        FakeFileDialogService dialogs;
        QPointer<frmFactuur> window = startedMainWindow();
        QVERIFY(window);
        // Opens the import window directly, without the menu.
        frmImport* import = frmImport::Toon();
        QTemporaryDir folder;
        if (!content.isEmpty()) {
            // The dialog's answer may carry a NUL and what follows it.
            const QString file = folder.filePath(QStringLiteral("import.csv"));
            QVERIFY(writeFileBytes(file, content));
            // The test expects the import to read only the path before the NUL.
            dialogs.answer = file + QChar(0) + QStringLiteral("rest");
        }
        import->findChild<QPushButton*>(button)->click();
        QCOMPARE(dialogs.calls.size(), 1);
        QCOMPARE(dialogs.calls[0].title, QStringLiteral("Kies te importeren bestand"));
        // The file dialog starts in the program's folder with the text-file filter first.
        QCOMPARE(dialogs.calls[0].folder, programFolder());
        QCOMPARE(dialogs.calls[0].filter, QStringLiteral("Tekstbestanden (*.csv *.txt);;Alle bestanden (*)"));
        if (text.isEmpty()) {
            QVERIFY(shown.calls.isEmpty());
        } else {
            QCOMPARE(shown.calls.size(), 1);
            QCOMPARE(shown.calls[0].text, text);
            QCOMPARE(shown.calls[0].icon, icon);
            QCOMPARE(shown.calls[0].title, title);
        }
        // Counts the rows in the table itself, so a refused or cancelled import must leave it at
        // 0.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt(), rows);
    }

    // The table's list open behind the import window (opened from the
    // menu): after an import it shows the new rows, the current row staying
    // current; a refused file leaves it as it was.
    void openListShowsTheImportedRows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("listed"); // the list's first column afterwards
        // The article list is sorted by description: Bureau, Kast, Stoel gives B1, A0, B2.
        QTest::newRow("articles") << "cmdArtikelen"
                                  << QByteArray("B1;Bureau;stuk;4;120;Onwaar;1;Waar;Onwaar;\r\n"
                                                "B2;Stoel;stuk;8;45;Onwaar;1;Waar;Onwaar;\r\n")
                                  << QStringList {"B1", "A0", "B2"}; // by description
        // The customer list is ordered by company name, so the imported "Janssen BV" comes after
        // "Bakker BV".
        QTest::newRow("customers") << "cmdKlanten" << QByteArray("7;Janssen BV;;;;;;;;;;;Waar;Onwaar;Waar;\r\n")
                                   << QStringList {"Bakker BV", "Janssen BV"};
        QTest::newRow("a refused file") << "cmdArtikelen"
                                        << QByteArray("B1;Bureau;stuk;4;twaalf;Onwaar;1;Waar;Onwaar;\r\n")
                                        << QStringList {"A0"};
    }
    void openListShowsTheImportedRows()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, listed);
        TestDatabase db;
        FakeMessageService shown;
        FakeFileDialogService dialogs;
        // The price 10000 is in the stored unit in which the import elsewhere turns "2,5" into
        // 25000.
        db.exec(QStringLiteral("INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Prijs, BTWTarief, Zichtbaar) "
                               "VALUES ('A0', 'Kast', 'stuk', 10000, 1, 1)"));
        db.exec(QStringLiteral("INSERT INTO Klant (Bedrijfsnaam, Zichtbaar) VALUES ('Bakker BV', 1)"));
        QPointer<frmFactuur> window = startedMainWindow();
        QVERIFY(window);
        clsControllerFactuur& menu = *window->controller();
        const bool articles = button == QLatin1String("cmdArtikelen");
        // Opens the list through the main controller, as the menu does, so the list lies behind
        // the import window.
        if (articles)
            menu.StartArtikelen();
        else
            menu.StartKlanten();
        const FlexGrid* grid = articles ? menu.articleController()->Window()->fgrArtikelen()
                                        : menu.customerController()->Window()->fgrKlanten();
        // Two grid rows: the unnumbered row 0 plus the one seeded record.
        QCOMPARE(grid->Rows(), 2);
        // The record value of the current row, checked at the end to show that the refresh keeps
        // the same record current.
        const qint32 current = grid->RowData(grid->Row());
        frmImport* import = frmImport::Toon();
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("import.csv"));
        QVERIFY(writeFileBytes(file, content));
        dialogs.answer = file;
        import->findChild<QPushButton*>(button)->click();
        // One message per import, either the success notice or the refusal.
        QCOMPARE(shown.calls.size(), 1);
        QStringList shownRows;
        for (int row = 1; row < grid->Rows(); ++row) shownRows << grid->TextMatrix(row, 0);
        QCOMPARE(shownRows, listed);
        QCOMPARE(grid->RowData(grid->Row()), current);
    }

    void helpTextListsTheColumnsWithoutKeyAndExtra_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("columns");
        // Neither list starts with the table's key column; each column name ends in ";" and a
        // CR-LF.
        QTest::newRow("customers") << 0
                                   << "DebiteurNummer;\r\nBedrijfsnaam;\r\nEmail;\r\nFax;\r\nVoorletters;\r\nTussenvoegsel;\r\n"
                                      "Achternaam;\r\nAdres;\r\nPlaats;\r\nLand;\r\nPostcode;\r\nTelefoon;\r\nZichtbaar;\r\n"
                                      "BTW;\r\nDhr;\r\n";
        QTest::newRow("articles") << 1
                                  << "Nummer;\r\nOmschrijving;\r\nEenheid;\r\nVoorraad;\r\nPrijs;\r\nNegVoorToestaan;\r\n"
                                     "BTWTarief;\r\nZichtbaar;\r\nGeenVoorraad;\r\n";
    }
    void helpTextListsTheColumnsWithoutKeyAndExtra()
    {
        QFETCH(int, index);
        QFETCH(QString, columns);
        TestDatabase db;
        // The help text is the fixed introduction followed by one line per column.
        QCOMPARE(frmImport::fieldHelpText(index),
            QStringLiteral("Voor de gekozen tabel moet het te importeren bestand de volgende velden bevatten. Elk "
                           "veld moet worden afgesloten met een puntkomma, maar kan eventueel leeg zijn, dus ';;;'. "
                           "Een regel bevat ten minste één puntkomma.\r\n")
                + columns);
    }

    // Both help buttons use the one help window; its text is shown in full.
    void helpButtonsShowOneHelpWindow()
    {
        TestDatabase db;
        FakeMessageService shown;
        QPointer<frmFactuur> window = startedMainWindow();
        QVERIFY(window);
        frmImport* import = frmImport::Toon();
        import->cmdHelpKlanten[0]->click();
        QPointer<frmHelpImport> help = frmHelpImport::openWindow();
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("Help bij importeren"));
        QCOMPARE(help->frame()->size(), QSize(ChildWindow::px(7755), ChildWindow::px(8055)));
        QCOMPARE(help->lblHelp->text(), QStringLiteral("Hulp bij import van bestanden"));
        // The window's text uses bare "\n" line ends, while `fieldHelpText` uses CR-LF: ";\n"
        // would not be found in ";\r\n".
        QVERIFY(help->Label1->text().contains(QStringLiteral("\nDebiteurNummer;\n")));
        QVERIFY(!help->Label1->text().contains(QStringLiteral("KlantID")));

        import->cmdHelpKlanten[1]->click();
        QCOMPARE(frmHelpImport::openWindow(), help.data());
        QVERIFY(help->Label1->text().endsWith(QStringLiteral("\nGeenVoorraad;\n")));
        // The label is as wide as the heading, tall enough for its wrapped text, and ends above
        // the close button, so none of the text is cut off.
        QCOMPARE(help->Label1->width(), help->lblHelp->width());
        QVERIFY(help->Label1->height() >= help->Label1->heightForWidth(help->Label1->width()));
        QVERIFY(help->Label1->geometry().bottom() < help->cmdClose->geometry().top());
        // Both help clicks together leave exactly the import window and one help window.
        QCOMPARE(childWindowNames(*window), (QStringList{"frmImport", "frmHelpImport"}));
        QVERIFY(shown.calls.isEmpty());

        // The close button schedules the help window's deletion, and running the deferred deletes
        // makes the guarded pointer null.
        help->cmdClose->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!help);
    }

    // A file written as the help says, every field ended by ";", imports
    // through the window's button; the same file a second time is refused
    // for its article numbers and stores nothing.
    void fileInTheHelpsFormatImports()
    {
        TestDatabase db;
        FakeMessageService shown;
        FakeFileDialogService dialogs;
        QPointer<frmFactuur> window = startedMainWindow();
        QVERIFY(window);
        frmImport* import = frmImport::Toon();
        import->cmdHelpKlanten[1]->click();
        QPointer<frmHelpImport> help = frmHelpImport::openWindow();
        QVERIFY(help);
        const QString helpText = help->Label1->text();
        // Drops the introduction before the first '\n' and splits the rest into one entry per
        // column, skipping empty lines.
        QStringList columns = helpText.section(u'\n', 1).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(columns.first(), QStringLiteral("Nummer;"));
        // One line per article, a value for every listed column, each ended by ";".
        const QStringList values {"A1", "Pen", "stuk", "10", "2,5", "Onwaar", "21", "Waar", "Onwaar"};
        // Nine values for the nine article columns, in the help's order.
        QCOMPARE(columns.size(), values.size());
        QByteArray bytes;
        for (const QString& number : {QStringLiteral("A1"), QStringLiteral("A2")}) {
            QStringList line = values;
            line[0] = number;
            // The extra ";" ends the last field too, so a line reads
            // "A1;Pen;stuk;10;2,5;Onwaar;21;Waar;Onwaar;" followed by CR-LF.
            bytes += (line.join(u';') + QStringLiteral(";\r\n")).toUtf8();
        }
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("artikelen.txt"));
        QVERIFY(writeFileBytes(file, bytes));
        dialogs.answer = file;
        import->cmdArtikelen->click();
        QCOMPARE(shown.calls.size(), 1);
        QCOMPARE(shown.calls[0].text, QStringLiteral("Importeren van Artikel  gelukt"));
        // "2,5" is stored as 25000, BTWTarief as 21, and "Waar" in Zichtbaar as 1, for both lines.
        QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(Nummer || ':' || Omschrijving || ':' || Prijs || ':' || "
                                          "BTWTarief || ':' || Zichtbaar, ',') FROM Artikel"))
                     .toString(),
            QStringLiteral("A1:Pen:25000:21:1,A2:Pen:25000:21:1"));

        // A snapshot of the database file; the refused second import must leave it byte-identical,
        // so it writes nothing at all.
        const QByteArray before = db.bytes();
        import->cmdArtikelen->click();
        QCOMPARE(shown.calls.size(), 2);
        QCOMPARE(shown.calls[1].text,
            QStringLiteral("Importeren vanuit bestand mislukt!\r\nRegel 1: Nummer: het artikelnummer A1 bestaat al"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Artikel")).toInt(), 2);
        QCOMPARE(db.bytes(), before);
    }

    void closeButtonKeepsToTheCorner_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Sizes are in twips: the size as loaded, one larger and one smaller.
        QTest::newRow("as loaded") << 7755 << 8055;
        QTest::newRow("larger") << 12000 << 9000;
        QTest::newRow("smaller") << 6000 << 5000;
    }
    void closeButtonKeepsToTheCorner()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // For the loaded size, the button's top left gives 7755 − 6190 − 1215 = 350 twips to the
        // right of the button and 8055 − 7030 − 375 = 650 twips below it.
        QCOMPARE(frmHelpImport::closeButtonPosition(7755, 8055, 1215, 375), QPoint(6190, 7030));
        TestDatabase db;
        QPointer<frmFactuur> window = startedMainWindow();
        QVERIFY(window);
        frmHelpImport* help = frmHelpImport::Toon();
        // Resizes the help window's outer frame to the row's size in twips.
        help->setOuterSizeTwips(width, height);
        // The expected position is worked out from the sizes the window really has, read back in
        // twips, so any rounding between pixels and twips matches the window's own.
        const QPoint expected = frmHelpImport::closeButtonPosition(ChildWindow::twips(help->frame()->width()),
                                                                   ChildWindow::twips(help->frame()->height()),
                                                                   ChildWindow::twips(help->cmdClose->width()),
                                                                   ChildWindow::twips(help->cmdClose->height()));
        // Converted back to pixels to compare with the button's real position.
        QCOMPARE(help->cmdClose->pos(), QPoint(ChildWindow::px(expected.x()), ChildWindow::px(expected.y())));
        // Inside the window, at its bottom right.
        QVERIFY(help->rect().contains(help->cmdClose->geometry()));
    }
};

QTEST_MAIN(tst_frmImport)
#include "tst_frmImport.moc"
