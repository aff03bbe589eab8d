#pragma once

#include <QtGlobal>

#include <memory>

class FactuurSjabloon;

// Which invoice layout the settings' Sjabloon (also the position in the
// settings window's layout list) stands for.
namespace InvoiceLayoutChoice {

// A new layout object for the value: 0 "Klassiek" FactuurSjabloon4,
// 1 "Modern" FactuurSjabloon1, 2 "Standaard briefpapier 1" FactuurSjabloon5,
// 3 "Standaard briefpapier 2" FactuurSjabloon6, 4 "Briefvenster links"
// FactuurSjabloon2, 5 "Briefvenster rechts" FactuurSjabloon3,
// 6 "Briefpapier extra" FactuurSjabloon7; nullptr for any other value.
std::shared_ptr<FactuurSjabloon> make(qint16 choice);

} // namespace InvoiceLayoutChoice
