#include "window/ok_box.h"

#include "window/application_title.h"
#include "window/screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace digitry::window {

namespace {

// Keeps a box centred over its window, or on the primary screen without one, and inside the
// screen of that window. A message box settles its size only as it is shown, and more so for
// a long text, so it is centred again whenever its size changes.
class CentredOverWindow final : public QObject {
public:
    explicit CentredOverWindow(const QWidget* window)
        : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show && event->type() != QEvent::Resize) {
            return false;
        }
        const QScreen* screen =
            window_ != nullptr ? window_->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return false;
        }
        const QRect area =
            window_ != nullptr ? window_->frameGeometry() : screen->availableGeometry();
        auto* box = static_cast<QWidget*>(watched);
        const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                  box->frameGeometry().size(), area);
        box->move(placedInside(centred, screen->availableGeometry()).topLeft());
        return false;
    }

private:
    const QWidget* window_;
};

} // namespace

void showOkBox(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
    QWidget* window = owner != nullptr ? owner->window() : nullptr;
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::NoButton, window);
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
