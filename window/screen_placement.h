#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace digitry::window {

// Where a window of this frame goes so that it lies inside the available area: where it is
// when it fits, else moved just enough, never resized. A window larger than the area keeps its
// top left corner inside, so its title bar and first controls can be reached.
QPoint placedInside(const QRect& frame, const QRect& available);

// Moves the window to its stored position, or as near to it as the available area of the
// screen there allows; and once more when it is first shown, when its frame is known.
void placeOnScreen(QWidget& window, QPoint stored);

} // namespace digitry::window
