#pragma once

#include <QRect>

class QScreen;
class QWidget;

// How the program's windows open: wholly inside the room they open in (the
// main window's area for a child window, the screen's available area, without
// task bars, for a window of its own), made smaller only where they are
// larger than the room, never below their minimum size, and moved in; a
// window that still does not fit keeps its title bar with its close box in
// the room.
namespace WindowFit {

// Fits the frame (the outer widget: an MDI subwindow or a window of its
// own) into the room, given in the coordinates the frame is placed in.
void fitInto(QWidget* frame, const QRect& room);

// Fits the window into the available area of its screen each time it is
// shown (after a dialog has placed itself beside its owner), and once more
// when the window manager has put its frame around it, so the frame with its
// title bar lies on the screen too.
void fitOnScreenWhenShown(QWidget* window);

// Centres the window's size in the available area of the screen, moving its
// frame's top-left corner there (a window not shown yet has no frame, so it
// centres whole; a shown one sits lower right by its frame's top and left
// edges). Nothing without a screen.
void centreOnScreen(QWidget* window, const QScreen* screen);

} // namespace WindowFit
