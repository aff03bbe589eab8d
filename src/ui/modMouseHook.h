#pragma once

#include <QtGlobal>

#include <functional>

class FlexGrid;
class QWidget;

// Mouse-wheel support for the list windows and the invoice editor. While a
// window is hooked (from its activation to its deactivation), every wheel
// event inside it calls the window's MouseWheel (MouseWheelWindow) once per
// whole notch when the pointer is over the window; the event then goes on to
// its normal handling. A sideways scroll does nothing.
class modMouseHook {
public:
    // Hooking a hooked window, or unhooking one that is not hooked, does nothing.
    static void HookWindow(QWidget* window);
    static void UnhookWindow(QWidget* window);
    static bool IsHooked(const QWidget* window);
    // Hooks the window whenever it (or the MDI subwindow holding it) is
    // activated and unhooks it when it is deactivated.
    static void HookWhileActive(QWidget* window);

    // Whether the screen point lies in the widget's rectangle; all four edges count as inside.
    static bool IsPointOver(const QWidget* widget, qint32 x, qint32 y);

    // The body of every window's MouseWheel: the first visible control under
    // the pointer that is a grid scrolls by one visible page, or that is a
    // text box gets the focus when enabled; other controls are passed over.
    static void MouseWheelOverControls(QWidget* window, qint32 MouseKeys, qint32 Rotation, qint32 Xpos, qint32 Ypos);

    // Scrolls the grid by one visible page, away from the user when Rotation
    // is positive. Errors are ignored.
    static void ScrollGrid(FlexGrid& grid, qint32 MouseKeys, qint32 Rotation, qint32 Xpos, qint32 Ypos);

    // The page arithmetic of ScrollGrid. VisiblePage: the distance from the top
    // visible row to the last visible row, or -1 when all rows fit (nothing
    // scrolls); 0 for a hidden or zero-height grid. ScrolledTopRow: the new
    // top row, between 1 and the last row.
    static int VisiblePage(int heightTwips, int rowHeightTwips, int rows, int topRow,
                           const std::function<bool(int)>& rowIsVisible);
    static int ScrolledTopRow(int topRow, int page, qint32 rotation, int rows);

    // One whole notch of the wheel.
    static constexpr int Notch = 120;
};
