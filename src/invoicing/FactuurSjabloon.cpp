/*
 * Holds what every invoice layout shares. The constructor turns a Shape into width, margins,
 * default font and nine named sections, and each layout's constructor then adds its controls to
 * those sections by name. At start, onStart calls the virtual DataReport_Initialize, which
 * replaces the designed top and bottom margins with the stored ones and applies the report font.
 * SetLogo and SetVrijeTekst look their controls up by name, so they need a layout that has already
 * added them.
 */
#include "invoicing/FactuurSjabloon.h"

#include "invoicing/clsContrInstellingen.h"
#include "invoicing/frmMarges.h"
#include "platform/CurrentPrinter.h"
#include "platform/MessageService.h"
#include "platform/ReportPainter.h"
#include "shell/modGlobalRapport.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>

FactuurSjabloon::FactuurSjabloon(const Shape& shape)
    : m_plain(shape.font)
    , m_bold(shape.font)
{
    // m_plain keeps the designed face; m_bold is the same face with bold set.
    m_bold.bold = true;
    setCaption(QStringLiteral("Factuur"));
    setReportWidth(shape.reportWidth);
    // These are the designed margins; top and bottom are overwritten at start by the stored
    // invoice margins.
    setMargins(shape.leftMargin, shape.rightMargin, shape.topMargin, shape.bottomMargin);
    setDefaultFont(shape.font);
    setDataMember(QStringLiteral("cmdFactuur"));

    using enum ReportSection::Kind;
    // clang-format off
    addSections({
        {.kind = ReportHeader, .name = "Section4",  .height = 0},
        {.kind = PageHeader,   .name = "Section2",  .height = 0},
        {.kind = GroupHeader,  .name = "Section6",  .height = shape.headHeight,   .member = "cmdFactuur",           .newPagePerRecord = shape.newPagePerInvoice},
        {.kind = GroupHeader,  .name = "Section10", .height = 0},
        {.kind = Detail,       .name = "Section1",  .height = shape.detailHeight, .member = "cmdArtikelPerFactuur"},
        {.kind = GroupFooter,  .name = "Section11", .height = 0},
        {.kind = GroupFooter,  .name = "Section7",  .height = shape.footHeight},
        {.kind = PageFooter,   .name = "Section3",  .height = 0},
        {.kind = ReportFooter, .name = "Section5",  .height = 0},
    });
    // clang-format on
}

FactuurSjabloon::~FactuurSjabloon() = default;

void FactuurSjabloon::onStart()
{
    // Goes through the virtual method, so FactuurSjabloon1's override, with its own error
    // handling, runs at start.
    DataReport_Initialize();
}

void FactuurSjabloon::DataReport_Initialize()
{
    clsContrInstellingen instellingen;
    instellingen.Ophalen();
    const clsObjInstellingen& settings = instellingen.requiredSettings();
    // 50 twips per unit of the stored value. Margins the margins dialog
    // refuses (stored before it refused them) would leave no room for the
    // invoice on the page: the invoice is printed without them, and says so.
    int boven = settings.MargeFactuurBoven();
    int onder = settings.MargeFactuurOnder();
    const int pageHeight = ReportPainter::paperSize(CurrentPrinter::printer()).height();
    // The pair is checked against the printer's page height. When it is refused, both margins
    // become 0, not only the one at fault.
    if (!frmMarges::invoiceMarginsAccepted(boven, onder, pageHeight)) {
        msgBox(QStringLiteral("De opgeslagen marges \"Boven\" (%1) en \"Onder\" (%2) van de facturen laten te weinig "
                              "van de pagina over: ze moeten elk 0 of meer zijn en samen hoogstens %3. De factuur "
                              "wordt daarom zonder deze marges getoond. Stel ze opnieuw in met \"Marges\" in de "
                              "instellingen.")
                   .arg(boven)
                   .arg(onder)
                   .arg(frmMarges::largestInvoiceMargins(pageHeight)),
            MessageService::Exclamation, QStringLiteral("Marges facturen"));
        boven = onder = 0;
    }
    // Example: a stored top margin of 10 gives 10 × 50 = 500 twips.
    setTopMargin(boven * frmMarges::TwipsPerInvoiceMarginUnit);
    setBottomMargin(onder * frmMarges::TwipsPerInvoiceMarginUnit);
    modGlobal::ZetRapportLettertype(*this);
}

QString FactuurSjabloon::logoErrorAdvice() const
{
    return QStringLiteral("Stel a.u.b. een ander logo in.");
}

ReportControl* FactuurSjabloon::GeefControl(const QString& strControlNaam)
{
    return findControl(strControlNaam);
}

void FactuurSjabloon::SetVrijeTekst(const QString& strTekst)
{
    ReportControl* label = GeefControl(QStringLiteral("lblVrijeTekst"));
    requireObject(label, "FactuurSjabloon.SetVrijeTekst")->Caption = strTekst;
}

QSize FactuurSjabloon::himetricSize(const QImage& picture)
{
    // A picture file keeps its density in whole dots per metre; the density
    // meant is a whole number of dots per inch (96 is stored as 3780).
    const auto dpi = [](int dotsPerMeter) { return dotsPerMeter > 0 ? std::max(1.0, std::round(dotsPerMeter * 0.0254)) : 96.0; };
    // An inch is 2540 hundredths of a millimetre, so a picture 192 pixels wide at 96 dpi gives 192
    // × 2540 / 96 = 5080.
    return QSize(int(std::lround(picture.width() * 2540.0 / dpi(picture.dotsPerMeterX()))),
                 int(std::lround(picture.height() * 2540.0 / dpi(picture.dotsPerMeterY()))));
}

bool FactuurSjabloon::needsZoom(const QSize& himetric, const QSize& boxTwips)
{
    return himetric.width() > boxTwips.width() || himetric.height() > boxTwips.height();
}

void FactuurSjabloon::SetLogo(const QString& strPad)
{
    // Declared outside the try so the catch can clear the picture; it stays nullptr when the
    // lookup itself fails.
    ReportControl* logo = nullptr;
    try {
        logo = GeefControl(QStringLiteral("imgLogo"));
        requireObject(logo, "FactuurSjabloon.SetLogo");
        if (strPad.isEmpty()) return;
        QImageReader reader(strPad);
        const QImage picture = reader.read();
        if (picture.isNull())
            throw AppError(AppError::FileNotFound, QStringLiteral("FactuurSjabloon.SetLogo"), reader.errorString());
        logo->Picture = picture;
        // The box keeps its layout size in twips. Example: layout 1's box is 3685 by 2693, so a
        // picture 5080 wide is zoomed, and a picture exactly the box's size is not.
        if (needsZoom(himetricSize(picture), logo->rect.size())) logo->SizeMode = ReportControl::Zoom;
    } catch (const std::exception&) {
        msgBox(QStringLiteral("Fout tijdens het laden van het logo.\r\n") + logoErrorAdvice(), MessageService::Information,
               QStringLiteral("Logo weergeven"));
        // Removes a picture that was assigned before the failure; there is nothing to clear when
        // imgLogo was never found.
        if (logo) logo->Picture = QImage();
    }
}
