#pragma once

#include "data/clsObjBTW.h"
#include "data/clsObjInstellingen.h"

#include <QObject>

#include <memory>

// The settings accessor: loads the current settings (the first Instellingen
// row) and the current VAT rate pair (the visible BTW row). It hands out its
// own objects, not copies. The same class is the settings window's controller.
class clsContrInstellingen : public QObject {
    Q_OBJECT
public:
    explicit clsContrInstellingen(QObject* parent = nullptr);
    ~clsContrInstellingen() override;

    // The settings loaded by the last Ophalen; empty before the first.
    std::shared_ptr<clsObjInstellingen> Instellingen() const { return mobjInstellingen; }
    // The VAT rate pair loaded by the last Ophalen; empty before the first.
    std::shared_ptr<clsObjBTW> BTW() const { return mobjBTW; }

    // The same, raising error 91 where the object is missing (Ophalen failed).
    clsObjInstellingen& requiredInstellingen() const;
    clsObjBTW& requiredBTW() const;

    // Loads both rows afresh. Shows any error (titled with the product title)
    // and returns normally; the members then keep what they held.
    void Ophalen();

private:
    std::shared_ptr<clsObjInstellingen> mobjInstellingen;
    std::shared_ptr<clsObjBTW> mobjBTW;
};
