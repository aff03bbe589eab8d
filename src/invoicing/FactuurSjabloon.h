#pragma once

#include "platform/ReportLayout.h"

#include <QString>

// The base of the seven invoice layouts. Every layout has the same
// sections: report header and page header (empty), the invoice head
// Section6 (one per invoice), an empty inner head Section10, the detail
// Section1 (one per line), an empty inner foot Section11, the invoice foot
// Section7 (totals, payment, free text), page footer and report footer. The
// logo box imgLogo and the free-text label lblVrijeTekst are in every
// layout. The preview is captioned "Factuur".
//
// When the layout starts (DataReport_Initialize) the top and bottom margins
// become the settings' invoice margins at 50 twips per unit, and every text
// gets the report font (modGlobal::ZetRapportLettertype). Stored margins the
// margins dialog would refuse for the current printer's page (frmMarges) are
// not used: the layout says so ("Marges facturen") and takes 0 and 0, so an
// invoice never prints as blank pages.
class FactuurSjabloon : public ReportLayout {
    Q_OBJECT
public:
    ~FactuurSjabloon() override;

    // Loads the logo file into imgLogo; an empty path leaves the box empty.
    // A picture wider or higher (in hundredths of a millimetre) than its box
    // (in twips) is zoomed into the box. A file that cannot be loaded gives
    // the "Logo weergeven" box and leaves the box empty.
    virtual void SetLogo(const QString& strPad);
    // The free text (the settings' Opmerking) in lblVrijeTekst.
    void SetVrijeTekst(const QString& strTekst);
    // The first control of that name (exact), walking the sections and
    // their controls in order; nullptr when there is none.
    ReportControl* GeefControl(const QString& strControlNaam);

    // A picture's size in hundredths of a millimetre (its density, 96 dpi
    // when it has none), the unit the zoom rule compares with twips.
    static QSize himetricSize(const QImage& picture);
    // The zoom rule: true when the picture (hundredths of a millimetre) is
    // wider or higher than the box (twips), the units compared as they are.
    static bool needsZoom(const QSize& himetric, const QSize& boxTwips);

protected:
    // What differs between the layouts besides their controls.
    struct Shape {
        int reportWidth;
        int leftMargin, rightMargin, topMargin, bottomMargin; // as stored
        int headHeight, detailHeight, footHeight;
        bool newPagePerInvoice;
        ReportFont font; // the designed type face of the texts
    };
    explicit FactuurSjabloon(const Shape& shape);

    // The design fonts: the layout's face, plain and bold.
    const ReportFont& Plain() const { return m_plain; }
    const ReportFont& Bold() const { return m_bold; }

    void onStart() override;
    virtual void DataReport_Initialize();
    // The second line of the logo error box.
    virtual QString logoErrorAdvice() const;

private:
    ReportFont m_plain;
    ReportFont m_bold;
};
