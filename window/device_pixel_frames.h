#pragma once

#include <QProxyStyle>

namespace digitry::window {

// Draws the plain frame of the help text and the list along whole device pixels. At a
// fractional scale such as 1.1, 1.33 or 1.5 a frame line one pixel wide is a pixel and a
// fraction on the screen, and the box's edges fall inside device pixels: the style draws the
// line at a fractional place, where the box's own clip or its inside, painted after it, cuts
// it off. Here the frame is drawn in device pixels, on the outermost ones of the box's clip,
// with the inside's colour filling what the line leaves; other elements, and whole scales, are
// the application style's as they are.
class DevicePixelFrames final : public QProxyStyle {
    Q_OBJECT

public:
    // Over a new instance of the application's style of the moment. (A proxy given no style
    // takes the desktop's default instead, and a style the program was given later, by
    // QApplication::setStyle, would draw the rest of the window but not these boxes.)
    DevicePixelFrames();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace digitry::window
