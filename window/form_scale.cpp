/*
 * Scales stored layout numbers by integer ratios, with mulDiv doing the rounding. A FormScale
 * holds one text height, and its call operators multiply by that height over kStoredTextHeight.
 * Its apply rewrites geometry and fonts in place, so a second call would scale the widgets again.
 */
#include "window/form_scale.h"

#include <QFontMetrics>
#include <QWidget>

namespace digitry::window {

int mulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>((product >= 0 ? product + half : product - half) / c);
}

int measuredTextHeight(const QFont& font) {
    return QFontMetrics(font).height();
}

FormScale FormScale::of(const QFont& formFont, int measuredOverride) {
    return FormScale(measuredOverride > 0 ? measuredOverride : measuredTextHeight(formFont));
}

int FormScale::operator()(int value) const {
    return mulDiv(value, textHeight_, kStoredTextHeight);
}

QRect FormScale::operator()(const QRect& rect) const {
    // Position and size are rounded separately: at text height 25, x 1 and width 1 both stay 1, so
    // the right edge is 2, though 2 itself scales to 3.
    return {(*this)(rect.x()), (*this)(rect.y()), (*this)(rect.width()), (*this)(rect.height())};
}

void FormScale::apply(const QList<QWidget*>& components, const QList<QWidget*>& ownFonts) const {
    if (textHeight_ == kStoredTextHeight) {
        return;
    }
    for (QWidget* component : components) {
        component->setGeometry((*this)(component->geometry()));
    }
    for (QWidget* component : ownFonts) {
        QFont font = component->font();
        font.setPixelSize((*this)(font.pixelSize()));
        component->setFont(font);
    }
}

int pixelHeightForScreen(int storedPixelHeight, int logicalDpi) {
    return mulDiv(storedPixelHeight, logicalDpi, kStoredPixelsPerInch);
}

} // namespace digitry::window
