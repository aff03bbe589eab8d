#pragma once

#include "platform/AppError.h"
#include "platform/MessageService.h"
#include "platform/Product.h"

#include <QObject>
#include <QString>

#include <exception>

// The one guard of every entry point from the window system (a slot, an
// event handler, a connected lambda): an error never leaves it. A caught
// error is shown to the user in the program's wording and the program goes on.

// The text a caught error shows the user:
// "Er is een fout opgetreden bij de verwerking van uw opdracht." + CRLF +
// "Details: " + number + " - " + description; an error that is a whole
// user's text (AppError::userText) is its description alone. An error that
// is not one of ours reads as number 51 with its own text.
QString userMessage(const AppError& error);
QString userMessage(const std::exception& error);

// Runs body; an error is shown as userMessage in an exclamation box with the
// given title. Returns false when an error was caught.
template <typename F>
bool catchAndShow(F&& body, const QString& title = Product::title())
{
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        msgBox(userMessage(error), MessageService::Exclamation, title);
    }
    return false;
}

// Connects a signal of a control to a handler that runs as an entry point:
// an error is caught and shown (catchAndShow, titled with the product title)
// and the program goes on. The handler takes no arguments; the connection is
// direct and ends with the context object.
template <class Sender, class Signal, class Body>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, const QObject* context, Body body)
{
    return QObject::connect(sender, signal, context, [body]() mutable { catchAndShow(body); },
                            Qt::DirectConnection);
}
