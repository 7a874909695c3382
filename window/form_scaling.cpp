/*
 * Scales a font by screen resolution, and widgets by text height, both through mulDiv. The widgets
 * are changed in place, so repeating scaleComponents compounds the scale unless the height is the
 * stored one.
 */
#include "window/form_scaling.h"

#include <QFontMetrics>
#include <QRect>
#include <QWidget>

namespace digitry::window {

int mulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    // Division truncates toward zero, so half is added with the product's sign: 13 * 144 / 96 is
    // 1920 / 96 = 20, and -13 gives -20.
    return static_cast<int>((product >= 0 ? product + half : product - half) / c);
}

QFont fontForScreen(QFont font, int storedPixelHeight, int logicalDpi) {
    font.setPixelSize(mulDiv(storedPixelHeight, logicalDpi, kStoredPixelsPerInch));
    return font;
}

int measuredTextHeight(const QFont& font) {
    return QFontMetrics(font).height();
}

void scaleComponents(const QList<QWidget*>& components, const QList<QWidget*>& ownFonts,
                     int measuredHeight) {
    if (measuredHeight == kStoredTextHeight) {
        return;
    }
    const auto scale = [measuredHeight](int value) {
        return mulDiv(value, measuredHeight, kStoredTextHeight);
    };
    for (QWidget* component : components) {
        const QRect g = component->geometry();
        component->setGeometry(scale(g.x()), scale(g.y()), scale(g.width()), scale(g.height()));
    }
    for (QWidget* component : ownFonts) {
        QFont font = component->font();
        // Fonts listed here must be sized in pixels, since pixelSize() is -1 for one set in
        // points.
        font.setPixelSize(scale(font.pixelSize()));
        component->setFont(font);
    }
}

} // namespace digitry::window
