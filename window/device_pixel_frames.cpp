#include "window/device_pixel_frames.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyleOptionFrame>

#include <cmath>

namespace digitry::window {

void DevicePixelFrames::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1;
    if (element != PE_Frame || ratio == std::floor(ratio)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QStyleOptionFrame frame;
    if (const auto* given = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
        frame = *given;
    } else {
        static_cast<QStyleOption&>(frame) = *option;
    }
    const QRectF area(QPointF(option->rect.topLeft()) * ratio, QSizeF(option->rect.size()) * ratio);
    frame.rect = area.toAlignedRect();
    painter->save();
    painter->scale(1 / ratio, 1 / ratio); // from here on, one unit is one device pixel
    painter->fillRect(frame.rect, option->palette.base());
    QProxyStyle::drawPrimitive(element, &frame, painter, widget);
    painter->restore();
}

} // namespace digitry::window
