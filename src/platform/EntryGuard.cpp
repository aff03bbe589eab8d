/*
 * Builds the text shown for a caught error. An AppError gives its own text, or its number and
 * description. Any other exception becomes error 51, with its what() text read in the local 8-bit
 * encoding.
 */
#include "platform/EntryGuard.h"

QString userMessage(const AppError& error)
{
    if (error.IsUserText()) return error.Description();
    return QStringLiteral("Er is een fout opgetreden bij de verwerking van uw opdracht.") + QStringLiteral("\r\n")
        + QStringLiteral("Details: ") + QString::number(error.Number()) + QStringLiteral(" - ") + error.Description();
}

QString userMessage(const std::exception& error)
{
    if (const auto* appError = dynamic_cast<const AppError*>(&error)) return userMessage(*appError);
    return userMessage(AppError(51, QStringLiteral("Movrelta"), QString::fromLocal8Bit(error.what())));
}
