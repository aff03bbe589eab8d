#pragma once

class QMdiArea;

// The main window as the child windows see it: the area they are shown in
// and whether it is shutting down (its children then close without running
// their controllers). The main window registers itself while it lives;
// without one (as in tests) a child window is a window of its own.
class ChildWindowHost {
public:
    virtual QMdiArea* mdiArea() const = 0;
    virtual bool isClosing() const = 0;

    // The registered host, or nullptr.
    static ChildWindowHost* current();

protected:
    ChildWindowHost();
    virtual ~ChildWindowHost();
    ChildWindowHost(const ChildWindowHost&) = delete;
    ChildWindowHost& operator=(const ChildWindowHost&) = delete;
};
