/*
 * Builds an invoice print preview. It loads the settings and the listed invoice rows into the
 * caller's layout and tests the layout's width against the current printer's paper. Only when the
 * layout fits are the logo and free text set and the preview shown.
 */
#include "invoicing/clsObjSjabloon.h"

#include "data/clsDatabase.h"
#include "invoicing/FactuurSjabloon.h"
#include "invoicing/InvoiceReportRows.h"
#include "invoicing/clsContrInstellingen.h"
#include "platform/CurrentPrinter.h"
#include "platform/EntryGuard.h"
#include "platform/ReportPainter.h"
#include "platform/ReportPreview.h"

#include <QCoreApplication>

ReportPreview* clsObjSjabloon::OpenSjabloon(const QString& strFactuurIds,
                                            const std::shared_ptr<FactuurSjabloon>& objSjabloon, bool blnVoorUren)
{
    Q_UNUSED(blnVoorUren);
    ReportPreview* preview = nullptr;
    catchAndShow([&] {
        // A null layout throws here and catchAndShow shows it; preview then stays nullptr.
        FactuurSjabloon& layout = *requireObject(objSjabloon, "clsObjSjabloon.OpenSjabloon");
        clsContrInstellingen instellingen;
        instellingen.Ophalen();
        const clsObjInstellingen& settings = instellingen.requiredSettings();
        // The connection is made before the report rows are read.
        clsDatabase().MaakConnectie();
        layout.setDataSource(InvoiceReportRows::load(InvoiceReportRows::parseKeyList(strFactuurIds)));

        // Example: a report 11000 twips wide on paper 11000 twips wide fails, because the test is
        // strictly less than.
        if (!fitsPaper(layout.ReportWidth(), ReportPainter::paperSize(CurrentPrinter::printer()).width())) {
            msgBox(QStringLiteral(
                       "Het is niet mogelijk de factuur te tonen. Het ingestelde type papier van uw standaardprinter \r\n"
                       "is smaller dan de breedte van het standaard A4 formaat. Voor een zo correct mogelijke weergave \r\n"
                       "van de factuur worden de instellingen van uw standaardprinter gebruikt. Om facturen te \r\n"
                       "weergeven dient u de printerinstellingen van de standaardprinter van uw systeem aan te passen."),
                   MessageService::Exclamation, QStringLiteral("Papierbreedte standaardprinter"));
            // Returning before SetLogo leaves preview nullptr, so the caller learns that nothing
            // was shown.
            return;
        }
        layout.SetLogo(settings.Logo());
        layout.SetVrijeTekst(settings.Opmerking());
        preview = layout.Show();
        QCoreApplication::processEvents();
    });
    return preview;
}
