#pragma once

#include <QHash>
#include <QString>

// The long values real companies and customers have (a company name of 60
// characters, a street with a long name and house numbers, long e-mail
// address, website and bank name), by the field that shows them on an
// invoice: what the printed documents must show whole.
namespace LongValues {

inline const QString Street = QStringLiteral("Burgemeester van Reenensingel 101-103");

inline const QHash<QString, QString>& byField()
{
    static const QHash<QString, QString> values {
        {"Bedrijfsnaam", "Houtbewerking & Meubelmakerij Van der Berg-Jansen Noord B.V."},
        {"Instellingen.Adres", Street},
        {"Instellingen.Plaats", "Capelle aan den IJssel"},
        {"Instellingen.Email", "factuur@houtbewerking-vanderberg.nl"},
        {"Website", "www.houtbewerking-vanderberg.nl"},
        {"Banknaam", "Coöperatieve Rabobank Noord-Holland Noord U.A."},
        {"KlantBedrijfsnaam", "Bouwbedrijf Gebroeders Van Oosterhout-De Wit Zuid-Holland BV"},
        {"Klant.Adres", Street},
        {"Klant.Plaats", "Alphen aan den Rijn"},
    };
    return values;
}

} // namespace LongValues
