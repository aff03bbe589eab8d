#pragma once

#include <QtGlobal>

// A window that takes the mouse wheel through modMouseHook: the article,
// customer and invoice lists and the invoice editor. The hook calls
// MouseWheel for each whole notch of the wheel turned over the window.
class MouseWheelWindow {
public:
    virtual ~MouseWheelWindow() = default;
    // MouseKeys: key and button flags (1 left, 2 right, 4 shift, 8 ctrl,
    // 16 middle); Rotation: the wheel distance in 120ths of a notch, positive
    // away from the user; Xpos, Ypos: the pointer in screen coordinates
    // (signed: negative left of or above the primary screen).
    virtual void MouseWheel(qint32 MouseKeys, qint32 Rotation, qint32 Xpos, qint32 Ypos) = 0;
};
