/*
 * Fits a frame into a screen area by clamping each axis on its own.
 */
#include "window/toolkit/window_placement.h"

#include <QGuiApplication>

#include <algorithm>

namespace digitry::window {

namespace {

int placedAlong(int start, int length, int areaStart, int areaLength) {
    const int latest = areaStart + areaLength - length; // the last start that still fits
    // Start 900 with length 300 in an area from 0 to 1000: latest is 700, so 700 is returned.
    return std::max(areaStart, std::min(start, latest));
}

} // namespace

bool compositorPlacesWindows() {
    return QGuiApplication::platformName().startsWith(u"wayland");
}

QRect placedInside(const QRect& frame, const QRect& available) {
    // Cutting the size first keeps the latest start from falling before the area's own start.
    const QSize size = frame.size().boundedTo(available.size());
    return {placedAlong(frame.x(), size.width(), available.x(), available.width()),
            placedAlong(frame.y(), size.height(), available.y(), available.height()), size.width(),
            size.height()};
}

} // namespace digitry::window
