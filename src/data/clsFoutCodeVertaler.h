#pragma once

#include "platform/AppError.h"
#include "platform/MessageService.h"
#include "platform/Product.h"

#include <QString>

// Words a caught error for the user.
class clsFoutCodeVertaler {
public:
    // "Er is een fout opgetreden bij de verwerking van uw opdracht." + CRLF +
    // "Details: " + number + " - " + description.
    QString GebruikerMelding(const AppError& error) const;
    // The same for an error that is not one of ours.
    QString GebruikerMelding(const std::exception& error) const;
};

// Runs an entry point from the window system: an error is shown as
// GebruikerMelding in an exclamation box with the given title and the
// program goes on. Returns false when an error was caught.
template <typename F>
bool catchAndShow(F&& body, const QString& title = Product::title())
{
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        msgBox(clsFoutCodeVertaler().GebruikerMelding(error), MessageService::Exclamation, title);
    }
    return false;
}
