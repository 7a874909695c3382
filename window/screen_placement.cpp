#include "window/screen_placement.h"

#include "window/toolkit/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace digitry::window {

namespace {

QMargins frameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr) {
        return {};
    }
    QMargins margins = handle->frameMargins();
    // The frame is measured in device pixels and given here rounded to the scaled ones; at a
    // scale other than 1 a rounded-down half would put a line of the frame off the screen.
    if (!margins.isNull() && handle->devicePixelRatio() != 1.0) {
        margins += QMargins(1, 1, 1, 1);
    }
    return margins;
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
    const QMargins margins = frameMargins(window);
    const QRect frame(stored, window.size().grownBy(margins));
    const QRect placed = placedInside(frame, screen->availableGeometry());
    if (placed == frame) {
        window.move(stored);
        return;
    }
    // Moved to an edge of the screen, the window is placed by its client area, not by its
    // frame's corner: Qt finds the client's place from a frame position with the frame's
    // margins rounded to scaled pixels, which above a scale of 2 rounds a one-pixel border
    // down to none and puts that line of the frame off the screen. The margins here are never
    // rounded down, so the frame may fall up to a scaled pixel short of the edge.
    window.setGeometry(placed.marginsRemoved(margins));
}

// Places the window when it is first shown, and once more when the window manager's frame
// around it is known, which is later: the frame is added after the window is mapped, within a
// few tenths of a second, or seconds on a busy machine. The window is looked at on a short poll
// after it shows and at each move, resize and activation that follows, whenever it comes: a
// window manager that frames a window also moves it into the frame and activates it. Without
// one (or on the offscreen platform) no frame ever comes, and the first placement stands.
class PlaceWhenFramed final : public QObject {
public:
    PlaceWhenFramed(QWidget& window, QPoint stored)
        : QObject(&window)
        , window_(window)
        , stored_(stored) {
        window.installEventFilter(this);
        poll_.setInterval(kPollMilliseconds);
        connect(&poll_, &QTimer::timeout, this, &PlaceWhenFramed::check);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            if (!shown_) {
                shown_ = true;
                moveInside(window_, stored_);
                poll_.start();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (shown_) {
                check();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kPollMilliseconds = 20;
    static constexpr int kPolls = 150;

    void check() {
        if (!frameMargins(window_).isNull()) {
            // Once only: the move below is itself a move, and later ones are the user's.
            window_.removeEventFilter(this);
            poll_.stop();
            moveInside(window_, stored_);
            deleteLater();
        } else if (++polls_ >= kPolls) {
            poll_.stop();
        }
    }

    QWidget& window_;
    QPoint stored_;
    QTimer poll_;
    int polls_ = 0;
    bool shown_ = false;
};

// Where the compositor places windows (Wayland) the program neither moves its window nor
// learns which part of the output is free of panels: Qt reports the whole output as available,
// and tells no bounds of a window. A window that fits the output with room for a panel keeps
// its size; one that does not is maximised, for the compositor to size it to the free part it
// alone knows, where it scrolls. Looked at once, as the window is first shown to the window
// system (ShowToParent, which follows Show): Qt's Wayland client makes the decoration only as it
// makes the window visible, so at Show its margins are still none, and a window that fits the
// output without its title bar but not with it and the panel would be left under the panel.
class FitWhereCompositorPlaces final : public QObject {
public:
    explicit FitWhereCompositorPlaces(QWidget& window)
        : QObject(&window)
        , window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent) {
            window_.removeEventFilter(this);
            const QScreen* screen = window_.screen();
            const QSize frame = window_.size().grownBy(frameMargins(window_));
            if (screen != nullptr && !screen->availableGeometry().isEmpty() &&
                (frame.width() + kPanelRoom > screen->availableGeometry().width() ||
                 frame.height() + kPanelRoom > screen->availableGeometry().height())) {
                window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
            }
            deleteLater();
        }
        return false;
    }

private:
    // The room left for a panel or dock beside the window, in logical pixels, along each side
    // of the output. Desktop panels are 24 to 48 px (weston's and GNOME's 32): a smaller figure
    // leaves a window under a taller panel partly off the output, a larger one maximises
    // windows that would have fitted. Re-check with tests/e2e/digitry_on_weston.sh on an
    // output just taller than the window.
    static constexpr int kPanelRoom = 48;

    QWidget& window_;
};

} // namespace

void placeOnScreen(QWidget& window, QPoint stored) {
    if (compositorPlacesWindows()) {
        new FitWhereCompositorPlaces(window);
        return;
    }
    moveInside(window, stored);
    new PlaceWhenFramed(window, stored);
}

} // namespace digitry::window
