#pragma once

#include <QtGlobal>

namespace modDatabase {

// The stock update: with bTelOp false the article's stock becomes lAantal,
// with bTelOp true lAantal is added (a negative amount lowers it). One
// statement on the shared connection, opened here when it is not open yet.
// An article key that matches no row changes nothing. Any error, also a
// connection that cannot be opened, reaches the caller.
void BijwerkenVoorraad(qint32 lArtikelID, qint32 lAantal, bool bTelOp);

} // namespace modDatabase
