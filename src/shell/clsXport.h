#pragma once

#include <QString>

// The CSV export and import of the menu and the import window.
//
// Export: a table (klant.csv, artikel.csv: a header line of the column
// names, then every row) or the invoice summary (FactArt.csv), ";"
// separated, UTF-8 with a byte-order mark, lines ended by CR LF; a field that
// holds ";", a double quote or a line end is quoted; a text cell that a
// spreadsheet would run as a formula gets an apostrophe in front (see
// CsvValue). The file is written
// under a temporary name and replaces an existing one only when it is
// complete: a declined overwrite question, an empty table or a failure leaves
// an existing file as it was, and a failure leaves no partial file.
//
// Import: a text file of ";"-separated fields in the table's column order
// without the key; an exported file (a first line of all the table's column
// names, key first) is recognised, and its header line and keys are passed
// over. The file is read line by line, each line in its own encoding (see
// TextFileCodec), and a file that mixes UTF-8 with other bytes is refused.
// Each field is converted by its column's declared kind; the whole file is
// one transaction, so a bad field, a line longer than 1 MB, a file that is no
// text, a taken article number or a key that leaves no room for the next
// stores nothing, and so does a file without a line to store. Anything but a
// regular file (a named pipe, a device, a folder) is refused before it is
// opened.
class clsXport {
public:
    // The folder dialog: the chosen folder, or "" when cancelled.
    QString BrowseForFolder(const QString& sPrompt);

    // Writes sMap + (NaamZonderExtensie, or else TabelNaam) + "." + Xtype;
    // TabelNaam "FactArt" writes the invoice summary. sMap gets a "/" at its
    // end when it has none (the caller's text changes with it). An existing
    // file is replaced only after the question "Het bestand … bestaat al.
    // Verwijderen?" is answered Yes. False when declined, when the table has
    // no rows, when Xtype is not "csv" or "zip", or when the export failed
    // (the error is then shown first).
    bool Xport(const QString& TabelNaam, const QString& Xtype, QString& sMap, const QString& NaamZonderExtensie);

    // Reads the file into the table. True when every line was stored and
    // there was at least one; false (nothing stored) for an empty table name,
    // a missing, unreadable or not regular file, a line that cannot be stored, or no line
    // to store ("Er zijn geen regels gevonden om te importeren."); Reden()
    // then says why.
    bool Mport(const QString& TabelNaam, const QString& sFullBestandsNaam);
    // Why the last Mport failed ("Regel 3: Prijs: geen bedrag"); empty when
    // it did not, or when the file was missing.
    const QString& Reden() const { return mReden; }

private:
    bool ExportFacturen(const QString& strBestand);
    bool exportTable(const QString& table, const QString& fileName);

    QString mReden;
};
