#pragma once

#include "data/clsFoutCodeVertaler.h"

#include <QObject>

// Connects a signal of a control to a handler that runs as an entry point
// from the window system: an error is caught and shown (GebruikerMelding,
// titled with the product title) and the program goes on. The handler takes
// no arguments; the connection is direct and ends with the context object.
template <class Sender, class Signal, class Body>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, const QObject* context, Body body)
{
    return QObject::connect(sender, signal, context, [body]() mutable { catchAndShow(body); },
                            Qt::DirectConnection);
}
