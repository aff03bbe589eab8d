#pragma once

#include "platform/AppError.h"
#include "platform/EntryGuard.h"

#include <QString>

// Words a caught error for the user (the wording lives with the entry-point
// guard in EntryGuard.h; this is its name in the program's own terms).
class clsFoutCodeVertaler {
public:
    // "Er is een fout opgetreden bij de verwerking van uw opdracht." + CRLF +
    // "Details: " + number + " - " + description.
    QString GebruikerMelding(const AppError& error) const { return userMessage(error); }
    // The same for an error that is not one of ours.
    QString GebruikerMelding(const std::exception& error) const { return userMessage(error); }
};
