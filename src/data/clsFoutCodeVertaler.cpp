/*
 * Builds the user's error text from an error's number and description. Any other std::exception is
 * wrapped as error 51 with its what() text.
 */
#include "data/clsFoutCodeVertaler.h"

QString clsFoutCodeVertaler::GebruikerMelding(const AppError& error) const
{
    return QStringLiteral("Er is een fout opgetreden bij de verwerking van uw opdracht.") + QStringLiteral("\r\n")
        + QStringLiteral("Details: ") + QString::number(error.Number()) + QStringLiteral(" - ") + error.Description();
}

QString clsFoutCodeVertaler::GebruikerMelding(const std::exception& error) const
{
    // The dynamic_cast lets an AppError caught as std::exception keep its own number.
    if (const auto* appError = dynamic_cast<const AppError*>(&error)) return GebruikerMelding(*appError);
    return GebruikerMelding(AppError(51, QStringLiteral("Movrelta"), QString::fromLocal8Bit(error.what())));
}
