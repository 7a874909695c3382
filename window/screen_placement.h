#pragma once

#include <QPoint>

class QWidget;

namespace digitry::window {

// Moves the window to its stored position, or as near to it as the available area of the
// screen there allows; and again once the window manager has put its frame around the window
// (after the window is first shown), with the frame's size, as placedInside places it. Where
// the compositor places windows, leaves the place to it, and maximises a window too large for
// the output.
void placeOnScreen(QWidget& window, QPoint stored);

} // namespace digitry::window
