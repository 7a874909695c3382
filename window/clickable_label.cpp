/*
 * Emits clicked when the left button is released inside the label, so dragging off it first
 * cancels the click.
 */
#include "window/clickable_label.h"

#include <QMouseEvent>

namespace digitry::window {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace digitry::window
