#include "window/device_pixel_frames.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTransform>

#include <cmath>

namespace digitry::window {

DevicePixelFrames::DevicePixelFrames()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void DevicePixelFrames::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    const QTransform toDevice = painter->deviceTransform();
    if (element != PE_Frame || !toDevice.isScaling()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QStyleOptionFrame frame;
    if (const auto* given = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
        frame = *given;
    } else {
        static_cast<QStyleOption&>(frame) = *option;
    }
    // Qt clips a widget to its area in device pixels with each edge rounded to the nearest
    // one, so the frame goes on the outermost device pixels inside those edges.
    const QRectF area = toDevice.mapRect(QRectF(option->rect));
    frame.rect = QRect(QPoint(qRound(area.left()), qRound(area.top())),
                       QPoint(qRound(area.right()) - 1, qRound(area.bottom()) - 1));
    painter->save();
    // From here on, one unit is one device pixel, counted from the device's corner.
    painter->setWorldTransform(toDevice.inverted() * painter->worldTransform());
    painter->fillRect(frame.rect, option->palette.base());
    QProxyStyle::drawPrimitive(element, &frame, painter, widget);
    painter->restore();
}

} // namespace digitry::window
