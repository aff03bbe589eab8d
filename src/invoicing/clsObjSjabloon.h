#pragma once

#include <QString>

#include <memory>

class FactuurSjabloon;
class ReportPreview;

// The invoice documents: the listed invoices in a layout, as a modeless
// print preview the user prints from.
class clsObjSjabloon {
public:
    // Reads the invoices of the key list ("12,13,14", see
    // InvoiceReportRows::parseKeyList) into the layout, freshly made by the
    // caller. When the layout is narrower than the paper of the current
    // printer, puts the settings' logo and free text into it and shows its
    // preview; otherwise says "Papierbreedte standaardprinter" and shows
    // nothing. Catches every error (a malformed key list, a failing read)
    // and shows it; nothing is shown then. blnVoorUren has no effect.
    // Returns the preview shown, or nullptr.
    ReportPreview* OpenSjabloon(const QString& strFactuurIds, const std::shared_ptr<FactuurSjabloon>& objSjabloon,
                                bool blnVoorUren);

    // The paper test: strictly narrower than the paper (both in twips).
    static bool fitsPaper(int reportWidthTwips, int paperWidthTwips) { return reportWidthTwips < paperWidthTwips; }
};
