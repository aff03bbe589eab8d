#pragma once

#include "ui/ChildWindow.h"

#include <QPointer>

// One child window of a kind at a time, for windows that have no controller
// (the import window and its field help): show() brings the open one
// forward, or makes a new one when none is open or the open one is closing.
template <class Window>
class SingleChildWindow {
public:
    static Window* show()
    {
        QPointer<Window>& window = pointer();
        if (!window || window->isUnloading()) window = new Window;
        window->present();
        return window;
    }
    // The open window, or nullptr.
    static Window* open()
    {
        const QPointer<Window>& window = pointer();
        return window && !window->isUnloading() ? window.data() : nullptr;
    }

private:
    static QPointer<Window>& pointer()
    {
        static QPointer<Window> window;
        return window;
    }
};
