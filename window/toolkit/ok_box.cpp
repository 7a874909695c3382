#include "window/toolkit/ok_box.h"

#include "window/toolkit/application_title.h"
#include "window/toolkit/window_placement.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace digitry::window {

namespace {

// Keeps a box centred over its window, or on the primary screen without one, and inside the
// screen of that window. A message box settles its size only as it is shown, and more so for
// a long text, so it is centred again whenever its size changes; and a window manager frames
// it only after it is shown, so it is centred again at each move and activation until its
// frame is known (the user's own moves come after that).
class CentredOverWindow final : public QObject {
public:
    explicit CentredOverWindow(const QWidget* window)
        : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool untilFramed =
            event->type() == QEvent::Move || event->type() == QEvent::WindowActivate;
        if (event->type() != QEvent::Show && event->type() != QEvent::Resize &&
            !(untilFramed && !framed_)) {
            return false;
        }
        const QScreen* screen =
            window_ != nullptr ? window_->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return false;
        }
        const QRect area = window_ != nullptr ? frameOf(*window_) : screen->availableGeometry();
        auto* box = static_cast<QWidget*>(watched);
        const QRect frame = frameOf(*box);
        const QRect centred =
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame.size(), area);
        const QPoint place = placedInside(centred, screen->availableGeometry()).topLeft();
        QWindow* handle = box->windowHandle();
        framed_ = handle != nullptr && !handle->frameMargins().isNull();
        if (frame.topLeft() != place) {
            if (handle != nullptr && handle->isVisible()) {
                handle->setFramePosition(place);
            } else {
                box->move(place);
            }
        }
        return false;
    }

private:
    // The frame of a shown window as the window system has it now, and it is moved by that
    // frame too. A widget's own frameGeometry() and move() keep the frame they last read until
    // the window moves or resizes: where the manager frames the box without moving it, that is
    // the bare window still, even once the frame is known here, and the box would be left where
    // the frame put it, off centre by half the title bar. Before it is shown, a widget's own
    // geometry is the one its window takes.
    static QRect frameOf(const QWidget& widget) {
        const QWindow* handle = widget.windowHandle();
        return handle != nullptr && handle->isVisible() ? handle->frameGeometry()
                                                        : widget.frameGeometry();
    }

    const QWidget* window_;
    bool framed_ = false;
};

// A word wider than a line of the box cannot wrap, and the box grows no wider than a part of
// the screen, so such a word would be cut off mid-glyph at its edge: it keeps its start and
// its end around an ellipsis instead, in a line of `room` pixels.
QString withWordsThatFit(const QString& text, const QFontMetrics& metrics, int room) {
    QString fitted;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        const bool blank = text[start] == u' ';
        while (end < text.size() && (text[end] == u' ') == blank) {
            ++end;
        }
        const QString run = text.mid(start, end - start);
        fitted += blank ? run : metrics.elidedText(run, Qt::ElideMiddle, room);
        start = end;
    }
    return fitted;
}

// A message box grows as wide as its longest word, up to the screen's width less 480 pixels and
// at most 1000 (a screen of up to 1024 pixels it may fill), and there cuts off what is wider.
// Beside the text go its icon, the margins and the spaces between, which no style makes wider
// than kBesideText; a text narrower by that much shows whole.
int lineRoom(const QMessageBox& box) {
    constexpr int kSmallScreen = 1024;
    constexpr int kKeptFree = 480;
    constexpr int kWidest = 1000;
    constexpr int kBesideText = 150;
    const QScreen* screen = box.screen();
    const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : kSmallScreen;
    const int widest =
        screenWidth <= kSmallScreen ? screenWidth : std::min(screenWidth - kKeptFree, kWidest);
    return widest - kBesideText;
}

} // namespace

void showOkBox(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
    QWidget* window = owner != nullptr ? owner->window() : nullptr;
    QMessageBox box(icon, applicationTitle(), QString(), QMessageBox::NoButton, window);
    if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        box.setText(withWordsThatFit(text, label->fontMetrics(), lineRoom(box)));
    } else {
        box.setText(text);
    }
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    CentredOverWindow centred(window);
    if (!compositorPlacesWindows()) {
        box.installEventFilter(&centred);
    }
    box.exec();
}

} // namespace digitry::window
