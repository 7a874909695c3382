#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace digitry::window {

// Whether the compositor, not the program, places windows on the screen, as on Wayland, where a
// program learns neither where its windows are nor which part of the screen is free.
bool compositorPlacesWindows();

// Where a window of this frame goes so that it lies inside the available area: where it is
// when it fits, else moved just enough; a frame larger than the area is cut to the area's
// size, so that the whole frame shows and the window's own scroll bars reach the rest.
QRect placedInside(const QRect& frame, const QRect& available);

// Moves the window to its stored position, or as near to it as the available area of the
// screen there allows; and again once the window manager has put its frame around the window
// (after the window is first shown), with the frame's size. Where the compositor places
// windows, leaves the place to it, and maximises a window too large for the output.
void placeOnScreen(QWidget& window, QPoint stored);

} // namespace digitry::window
