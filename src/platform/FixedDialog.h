#pragma once

#include <Qt>

// The window flags of a fixed dialog: a title bar with a close button and
// neither a minimise nor a maximise button, and a border the user cannot
// drag (the window also fixes its size). The close button hint is what keeps
// minimise and maximise away on X11: for a window that names none of the
// three buttons Qt tells the window manager that every function is allowed,
// and window managers then show all buttons.
inline constexpr Qt::WindowFlags kFixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
    | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
