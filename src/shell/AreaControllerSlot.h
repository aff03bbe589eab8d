#pragma once

#include <QObject>
#include <QPointer>

// Holds at most one controller of an area for the main controller: made on
// the first start, kept while it lives, forgotten when it reports its end.
// obtain() makes the controller (a child of the owner) and connects its
// closing signal to the owner's handler, directly; release() lets go of it
// with deleteLater, so a controller may report its end from inside its own
// signal and still be alive when that emit returns.
template <class Controller>
class AreaControllerSlot {
public:
    Controller* get() const { return m_controller.data(); }

    // The held controller, or a new one whose closing signal reaches handler.
    template <class Owner, class Signal, class Handler>
    Controller& obtain(Owner* owner, Signal closing, Handler handler)
    {
        if (!m_controller) {
            auto* controller = new Controller(owner);
            QObject::connect(controller, closing, owner, handler, Qt::DirectConnection);
            m_controller = controller;
        }
        return *m_controller;
    }

    void release()
    {
        Controller* controller = m_controller.data();
        m_controller.clear();
        if (controller) controller->deleteLater();
    }

private:
    QPointer<Controller> m_controller;
};
