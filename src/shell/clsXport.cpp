#include "shell/clsXport.h"

#include "data/Connection.h"
#include "data/SqlIdentifier.h"
#include "data/TableChanges.h"
#include "data/TableColumns.h"
#include "data/clsDatabase.h"
#include "data/clsObjFactuur.h"
#include "platform/AppError.h"
#include "platform/FileHelpers.h"
#include "platform/FileSync.h"
#include "platform/MessageService.h"
#include "platform/Regional.h"
#include "platform/RegularFile.h"
#include "rules/CsvReader.h"
#include "rules/CsvTableImport.h"
#include "rules/CsvValue.h"
#include "rules/CsvWriter.h"
#include "rules/TextFileCodec.h"
#include "rules/TextLineReader.h"
#include "shell/modGlobal.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

namespace {

// Error 75, as a file that cannot be written.
AppError fileError(const QString& fileName, const QString& cause)
{
    return AppError(75, QStringLiteral("clsXport"),
                    QStringLiteral("Het bestand %1 kan niet worden geschreven: %2").arg(fileName, cause));
}

// A text file written whole: under a temporary name beside it, flushed to the
// disk, and only then put in the place of the file of that name. Dropped
// without a commit, it leaves no trace and the older file as it was.
class WholeTextFile {
public:
    explicit WholeTextFile(const QString& fileName)
        : m_file(fileName)
    {
        if (!m_file.open(QIODevice::WriteOnly)) throw fileError(fileName, m_file.errorString());
        m_buffer = TextFileCodec::utf8Bom();
    }

    // The text being written (UTF-8); lineDone() after each line.
    QByteArray& buffer() { return m_buffer; }
    void lineDone()
    {
        if (m_buffer.size() >= kChunk) flushBuffer();
    }

    void commit()
    {
        flushBuffer();
        if (!m_file.flush() || !FileSync::syncDescriptor(m_file.handle()))
            throw fileError(m_file.fileName(), m_file.errorString());
        if (!m_file.commit()) throw fileError(m_file.fileName(), m_file.errorString());
        FileSync::syncFolderOf(m_file.fileName());
    }

private:
    static constexpr qsizetype kChunk = 1 << 20;

    void flushBuffer()
    {
        if (m_file.write(m_buffer) != m_buffer.size()) throw fileError(m_file.fileName(), m_file.errorString());
        m_buffer.clear();
    }

    QSaveFile m_file;
    QByteArray m_buffer;
};

// A text cell, with a formula mark where a spreadsheet would take it for a formula.
void appendTextField(QByteArray& out, QByteArrayView utf8, bool firstOfLine)
{
    if (!CsvValue::needsFormulaMark(utf8)) {
        CsvWriter::appendField(out, utf8, firstOfLine);
        return;
    }
    QByteArray marked(1, '\'');
    marked.append(utf8);
    CsvWriter::appendField(out, marked, firstOfLine);
}

// The same for a text of the invoice summary.
QString textCell(const QString& text)
{
    return CsvValue::needsFormulaMark(QStringView(text)) ? u'\'' + text : text;
}

void showExportError(const std::exception& error)
{
    long number = 0;
    QString description = QString::fromLocal8Bit(error.what());
    if (const auto* appError = dynamic_cast<const AppError*>(&error)) {
        number = appError->Number();
        description = appError->Description();
    }
    msgBox(QStringLiteral("Er is een fout opgetreden tijdens het exporteren van de gegevens.\r\n\r\nError: ")
           + QString::number(number) + QStringLiteral("\r\nOmschrijving: ") + description);
}

} // namespace

QString clsXport::BrowseForFolder(const QString& sPrompt)
{
    return modGlobal::KiesMap(sPrompt);
}

bool clsXport::Xport(const QString& TabelNaam, const QString& Xtype, QString& sMap, const QString& NaamZonderExtensie)
{
    if (!sMap.endsWith(u'/')) sMap += u'/';
    const QString fileName =
        sMap + (NaamZonderExtensie.isEmpty() ? TabelNaam : NaamZonderExtensie) + u'.' + Xtype;
    if (modGlobal::BestandBestaat(fileName)) {
        const int answer = msgBox(QStringLiteral("Het bestand ") + fileName + QStringLiteral(" bestaat al. Verwijderen?"),
                                  int(MessageService::YesNo) | int(MessageService::Question),
                                  QStringLiteral("Bestand verwijderen"));
        // The older file stays until the new one is complete.
        if (answer != MessageService::Yes) return false;
    }
    try {
        if (TabelNaam == QLatin1String("FactArt")) return ExportFacturen(fileName);
        const QString type = Xtype.toLower();
        if (type != QLatin1String("csv") && type != QLatin1String("zip")) return false;
        return exportTable(TabelNaam, fileName);
    } catch (const std::exception& error) {
        showExportError(error);
        return false;
    }
}

bool clsXport::exportTable(const QString& table, const QString& fileName)
{
    clsDatabase().MaakConnectie();
    const QVector<TableColumn> declared = tableColumns(table);
    // Written as it is read, row by row; the file is made at the first row,
    // so an empty table leaves none.
    std::optional<WholeTextFile> file;
    QVector<ColumnKind> kinds;
    gobjConnectie().readRows(
        QStringLiteral("SELECT * FROM ") + quotedIdentifier(table), {}, [&](const StreamedRow& row) {
            if (!file) {
                file.emplace(fileName);
                QStringList header;
                for (int c = 0; c < row.columnCount(); ++c) {
                    header << row.columnName(c);
                    ColumnKind kind = ColumnKind::Other;
                    for (const TableColumn& column : declared)
                        if (column.name.compare(header.last(), Qt::CaseInsensitive) == 0) kind = column.kind;
                    kinds << kind;
                }
                CsvWriter::appendLine(file->buffer(), header);
            }
            QByteArray& out = file->buffer();
            for (int c = 0; c < kinds.size(); ++c) {
                const ColumnKind kind = kinds.at(c);
                if (row.isNull(c)) {
                    CsvWriter::appendField(out, QByteArrayView(), c == 0);
                } else if (row.isText(c) && (kind == ColumnKind::Text || kind == ColumnKind::Other)) {
                    // The file and the database both hold UTF-8: the text goes as it is.
                    appendTextField(out, row.utf8(c), c == 0);
                } else if (kind == ColumnKind::Text || kind == ColumnKind::Other) {
                    appendTextField(out, CsvValue::toText(kind, row.value(c)).toUtf8(), c == 0);
                } else {
                    CsvWriter::appendField(out, CsvValue::toText(kind, row.value(c)).toUtf8(), c == 0);
                }
            }
            CsvWriter::endLine(out);
            file->lineDone();
        });
    if (!file) return false;
    file->commit();
    return true;
}

bool clsXport::ExportFacturen(const QString& strBestand)
{
    const auto invoices = clsObjFactuur().OphalenLijst(QString());
    WholeTextFile file(strBestand);
    CsvWriter::appendLine(file.buffer(), {QStringLiteral("Nummer"), QStringLiteral("Klantnaam"), QStringLiteral("Datum"),
                                          QStringLiteral("Totaalprijs"), QStringLiteral("Totaalprijs ex. BTW")});
    const Regional::CurrencyFormat money;
    for (const auto& invoice : invoices) {
        CsvWriter::appendLine(file.buffer(),
            {textCell(invoice->Nummer()), textCell(invoice->Klantnaam()), Regional::shortDate(invoice->Datum()),
                money.text(invoice->TotaalPrijs()), money.text(invoice->TotaalPrijsExBTW())});
        file.lineDone();
    }
    CsvWriter::endLine(file.buffer());
    file.commit();
    return true;
}

bool clsXport::Mport(const QString& TabelNaam, const QString& sFullBestandsNaam)
{
    mReden.clear();
    if (TabelNaam.isEmpty() || !modGlobal::BestandBestaat(sFullBestandsNaam)) return false;
    QFile file(sFullBestandsNaam);
    // A named pipe or a device would keep the program waiting in its open.
    QString why;
    const RegularFile::Open opened = RegularFile::forReading(file, why);
    if (opened == RegularFile::Open::NotRegular) {
        mReden = QStringLiteral("%1 is geen gewoon bestand (maar bijvoorbeeld een map, een pipe of een apparaat) en "
                                "kan niet worden geïmporteerd.")
                     .arg(sFullBestandsNaam);
        return false;
    }
    if (opened != RegularFile::Open::Opened) {
        mReden = QStringLiteral("Het bestand kan niet worden gelezen: ") + why;
        return false;
    }
    try {
        clsDatabase().MaakConnectie();
        CsvTableImport import(TabelNaam);
        // Read as it comes, line by line: the file is never held whole.
        TextLineReader lines(file);
        CsvReader reader(lines);
        if (import.run(reader)) {
            // The open lists of the table show the new rows.
            TableChanges::instance().announce(TabelNaam);
            return true;
        }
        mReden = import.reason();
    } catch (const AppError& error) {
        mReden = error.Description();
    }
    return false;
}
