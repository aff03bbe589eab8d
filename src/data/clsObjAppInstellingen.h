#pragma once

// The two start-up steps that work on the database file itself rather than
// through an entity: the presence check and the schema upgrade. No fields;
// the start-up creates one and calls both in order.
class clsObjAppInstellingen {
public:
    // True when "db.daa" is in the program folder; its owner may then write
    // it (a read-only file is made writable). False when it is missing.
    // Every other failure is passed over.
    bool DatabaseNietOpAlleenLezen();

    // Adds the Yes/No columns Artikel.GeenVoorraad and Instellingen.NoSound,
    // and the index on the invoice numbers' values, to a database made before
    // they existed. Runs at every start: on a
    // database that has them, nothing changes. Errors are ignored. This is
    // the first use of the shared connection, which it opens.
    void AanpassenDatabase();
};
