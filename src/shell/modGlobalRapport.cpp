/*
 * Applies one report font to the text controls of a report layout and opens the article and
 * customer overviews. The font comes from the settings read through clsContrInstellingen. When the
 * global override name is not empty, the override name and size text replace the settings font
 * together. Each overview makes a connection, runs its fixed SQL, wraps the rows as the report's
 * data source and shows a preview.
 */
#include "shell/modGlobalRapport.h"

#include "catalogue/repArtikelen.h"
#include "catalogue/repKlanten.h"
#include "data/Connection.h"
#include "data/clsDatabase.h"
#include "invoicing/clsContrInstellingen.h"
#include "platform/AppError.h"
#include "platform/Regional.h"
#include "platform/ReportLayout.h"
#include "shell/ReportRows.h"

namespace modGlobal {

QString gRapportLettertype;
QString gRapportLettergrootte;

namespace {

// The size text as whole points, halves to even; error 13 when it is no
// number or an absurd size.
double wholeFontSize(const QString& sizeText)
{
    // The routine name that is passed into the type-mismatch error.
    const QString source = QStringLiteral("modGlobal.ZetRapportLettertype");
    if (!Regional::isNumeric(sizeText)) throw AppError::typeMismatch(source);
    const std::optional<double> size = Regional::tryReading([&] { return Regional::toDouble(sizeText); });
    // The negated comparison also rejects a value that is not a number at all. An accepted size of
    // 12.5 then rounds to 12, and 13.5 rounds to 14.
    if (!size || !(*size <= LargestReportFontSize)) throw AppError::typeMismatch(source);
    return Regional::roundHalfEven(*size);
}

template <typename Layout>
ReportPreview* showOverview(const QString& sql, const QString& table)
{
    auto report = std::make_shared<Layout>();
    report->initialize();
    const RecordSet records = gobjConnectie().select(sql);
    // The rows are converted under the table name that the layout's fields are bound to.
    report->setDataSource(ReportRows::fromRecordSet(records, {table}));
    return report->Show();
}

} // namespace

void ZetRapportLettertype(ReportLayout& rapport)
{
    clsContrInstellingen accessor;
    accessor.Ophalen();
    const clsObjInstellingen& settings = accessor.requiredSettings();
    QString name = settings.FontName();
    QString sizeText = Regional::numberText(settings.FontSize());
    // The override replaces the name and the size text together, even when only the name was meant
    // to change.
    if (!gRapportLettertype.isEmpty()) {
        name = gRapportLettertype;
        sizeText = gRapportLettergrootte;
    }
    // This check comes before the size is read, so an empty name never raises the size error.
    if (name.isEmpty()) return;
    const double size = wholeFontSize(sizeText);

    rapport.forEachControl([&](ReportControl& control) {
        if (!control.hasText()) return;
        ReportFont font;
        font.family = name;
        // A fresh ReportFont is assigned each time, so the control's previous style attributes are
        // replaced even when its point size is kept.
        font.pointSize = size > 0 ? size : control.Font.pointSize;
        control.Font = font;
    });
}

QString articleOverviewSql()
{
    return QStringLiteral(
        "SELECT Nummer, Omschrijving, Eenheid, CASE WHEN NegVoorToestaan <> 0 THEN 'Ja' ELSE 'Neen' END AS Neg, "
        "Prijs, Zichtbaar, Voorraad, BTWTarief FROM Artikel WHERE Zichtbaar <> 0 ORDER BY Nummer");
}

QString customerOverviewSql()
{
    return QStringLiteral(
        "SELECT *, CASE WHEN BTW <> 0 THEN 'Ja' ELSE 'Nee' END AS NulP, "
        "CASE WHEN Dhr <> 0 THEN 'M' ELSE 'V' END AS HeerMevrouw "
        "FROM Klant WHERE Zichtbaar <> 0 ORDER BY Bedrijfsnaam COLLATE NOCASE");
}

ReportPreview* ToonOverzicht(qint32 soort, bool direct)
{
    Q_UNUSED(direct);
    clsDatabase database;
    // The connection is made before either query runs; an unknown soort still makes it.
    database.MaakConnectie();
    switch (soort) {
    case 1:
        return showOverview<repArtikelen>(articleOverviewSql(), QStringLiteral("Artikel"));
    case 3:
        return showOverview<repKlanten>(customerOverviewSql(), QStringLiteral("Klant"));
    default: return nullptr;
    }
}

} // namespace modGlobal
