#pragma once

#include "support/TestDatabase.h"

#include <QList>
#include <QObject>
#include <QString>

// Records the closing signal of a list controller: each call with its values,
// and what the listener could still see at that moment.
struct Closing {
    bool geannuleerd = false;
    double korting = 0;
    double aantal = 0;
    bool windowOpen = false;
    QString selected; // what GeselecteerdArtikel/GeselecteerdeKlant answered inside the slot
};

// Fixture rows for the list windows.
namespace ListFixture {
// An article; returns its key.
inline qint32 addArtikel(const TestDatabase& db, const QString& nummer, const QString& omschrijving,
                         qint16 tarief = 1, qint64 prijsRaw = 125000, bool zichtbaar = true, int voorraad = 10,
                         bool geenVoorraad = false)
{
    db.exec(QStringLiteral("INSERT INTO Artikel (Nummer, Omschrijving, Eenheid, Prijs, BTWTarief, Zichtbaar, Voorraad, "
                           "GeenVoorraad) VALUES (?, ?, 'stuk', ?, ?, ?, ?, ?)"),
            {nummer, omschrijving, prijsRaw, tarief, zichtbaar ? 1 : 0, voorraad, geenVoorraad ? 1 : 0});
    return db.scalar(QStringLiteral("SELECT max(ArtikelID) FROM Artikel")).toInt();
}
} // namespace ListFixture
