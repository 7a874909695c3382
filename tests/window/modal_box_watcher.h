#pragma once

#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <optional>

namespace digitry::testing {

// What a modal message box showed, read while it was open.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool okIsDefault = false;
    bool okIsEscape = false;
    bool applicationModal = false;
    std::optional<Qt::CursorShape> cursor; // the override cursor while shown, if any
    int listCountWhileShown = -1;
    QRect frame; // where the box lies on the screen, once it has held still
    // How far the widest line of the text, wrapped at the width of the box's text as Qt wraps a
    // label's, runs past that width: 0 when every line shows whole.
    int textOverflow = 0;
    int widestWord = 0; // in pixels, of the text's widest run of characters but blanks
    QWidget* parent = nullptr;
    QWindow* transientParent = nullptr; // of its window, for the window system
};

// Whether the box was the window's own: its parent, transient for it, and centred over it
// inside the window's screen where the program places windows (not where the compositor does,
// as on Wayland, which alone knows where windows are). Says why not on the test's log.
bool belongsTo(const SeenBox& box, const QWidget& window);

// Watches for the next modal message box, records it, and closes it with Escape, so that a
// test can run a command that waits on one.
class ModalBoxWatcher : public QObject {
public:
    // `probe` runs while the box is open, for the test to look at the window behind it.
    explicit ModalBoxWatcher(std::function<int()> probe = {});

    std::optional<SeenBox> seen;

private:
    void poll();
    void record(QMessageBox* box);

    QTimer timer_;
    QRect lastFrame_;
    int stillTicks_ = 0;
    int ticksVisible_ = 0;
    std::function<int()> probe_;
};

} // namespace digitry::testing
