#pragma once

#include "invoicing/FactuurSjabloon.h"

// Layout 1, "Modern": logo top left, company data top right under
// "Bedrijfsgegevens", customer and order data under their headings, the
// line table between rules, the total in a box and the payment details.
// It handles its own errors: one at its start is shown (description and
// number) and the start goes on; one while the report runs is reported by
// ErrRep and the preview is not shown.
class FactuurSjabloon1 : public FactuurSjabloon {
    Q_OBJECT
public:
    FactuurSjabloon1();

signals:
    // Nobody listens to it.
    void ErrRep(const QString& FoutMelding);

protected:
    void DataReport_Initialize() override;
    bool onReportError(const AppError& error) override;
    QString logoErrorAdvice() const override;
};
