#pragma once

#include <QRect>

namespace digitry::window {

// Whether the compositor, not the program, places windows on the screen, as on Wayland, where a
// program learns neither where its windows are nor which part of the screen is free.
bool compositorPlacesWindows();

// Where a window of this frame goes so that it lies inside the available area: where it is
// when it fits, else moved just enough; a frame larger than the area is cut to the area's
// size, so that the whole frame shows and the window's own scroll bars reach the rest.
QRect placedInside(const QRect& frame, const QRect& available);

} // namespace digitry::window
