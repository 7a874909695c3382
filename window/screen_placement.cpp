#include "window/screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace digitry::window {

namespace {

int placedAlong(int start, int length, int areaStart, int areaLength) {
    const int latest = areaStart + areaLength - length; // the last start that still fits
    return std::max(areaStart, std::min(start, latest));
}

void moveInside(QWidget& window, QPoint stored) {
    const QScreen* screen = QGuiApplication::screenAt(stored);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        window.move(stored);
        return;
    }
    // Before the window is shown its frame is not known; its size is the best measure there is.
    const QSize frame = window.frameGeometry().size().expandedTo(window.size());
    window.move(placedInside(QRect(stored, frame), screen->availableGeometry()));
}

// Places the window again at its first showing, when the frame around it is known, then goes.
class PlaceWhenShown final : public QObject {
public:
    PlaceWhenShown(QWidget& window, QPoint stored)
        : QObject(&window)
        , stored_(stored) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            moveInside(*static_cast<QWidget*>(watched), stored_);
            deleteLater();
        }
        return false;
    }

private:
    QPoint stored_;
};

} // namespace

QPoint placedInside(const QRect& frame, const QRect& available) {
    return {placedAlong(frame.x(), frame.width(), available.x(), available.width()),
            placedAlong(frame.y(), frame.height(), available.y(), available.height())};
}

void placeOnScreen(QWidget& window, QPoint stored) {
    moveInside(window, stored);
    new PlaceWhenShown(window, stored);
}

} // namespace digitry::window
