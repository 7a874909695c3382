#include "window/ok_box.h"

#include "window/application_title.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace digitry::window {

namespace {

// Keeps a box centred on the screen. A message box settles its size only as it is shown, and
// more so for a long text, so it is centred again whenever its size changes.
class CentredOnScreen final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
            auto* box = static_cast<QWidget*>(watched);
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                box->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                              box->frameGeometry().size(),
                                              screen->availableGeometry())
                              .topLeft());
            }
        }
        return false;
    }
};

} // namespace

void showOkBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, applicationTitle(), text);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    CentredOnScreen centred;
    box.installEventFilter(&centred);
    box.exec();
}

} // namespace digitry::window
