#pragma once

#include <QObject>
#include <QPointer>

// Holds at most one controller of an area for the main controller: made on
// the first start, kept while it lives, forgotten when it reports its end.
// The controller is a child of the owner given to obtain(); release() lets
// go of it with deleteLater, so a controller may report its end from inside
// its own signal and still be alive when that emit returns.
template <class Controller>
class AreaControllerSlot {
public:
    Controller* get() const { return m_controller.data(); }

    // The held controller, or a new one from make() (which receives the owner).
    template <class Make>
    Controller& obtain(QObject* owner, Make make)
    {
        if (!m_controller) m_controller = make(owner);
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
