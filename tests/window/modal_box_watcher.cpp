/*
 * Catches a modal message box while it is open, records how it looks and closes it, so that the
 * click which opened it can return to the test. A timer calls poll() from within the box's own
 * event loop; once the frame has settled, poll() stops the timer and record() fills seen, then
 * sends Escape. The watcher must therefore exist before the click, and it records one box only.
 * Afterwards belongsTo() compares the record with the window the box should belong to.
 */
#include "modal_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace digitry::testing {

namespace {

// Wraps the text between words only, so a word wider than the given width sticks out. Returns by
// how many pixels, or 0 if all fits: a widest line of 310.4 in a width of 300 gives 11.
int overflow(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return std::max(0, static_cast<int>(std::ceil(widest)) - width);
}

} // namespace

// Works out where the box should be and compares. For a window 300 px wide at x = 1024, the left
// edge of its screen, a box 500 px wide would be centred at x = 924 and is moved to 1024.
bool belongsTo(const SeenBox& box, const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect screen = window.screen()->availableGeometry();
    QRect centred(QPoint(), box.frame.size());
    centred.moveCenter(frame.center());
    // Inside the screen, and from its top left where the box is larger.
    centred.moveLeft(
        std::max(screen.left(), std::min(centred.left(), screen.right() + 1 - centred.width())));
    // bottom() is the last row inside the rectangle, hence the + 1: with rows 0 to 767 a box 200
    // px high starts at 568 at the lowest.
    centred.moveTop(
        std::max(screen.top(), std::min(centred.top(), screen.bottom() + 1 - centred.height())));
    // Under Wayland the compositor places windows and a client does not learn where, so the
    // position is not compared there.
    const bool compositorPlaces = QGuiApplication::platformName().startsWith(u"wayland");
    const bool over =
        compositorPlaces || (box.frame.topLeft() - centred.topLeft()).manhattanLength() <= 2;
    if (box.parent != &window || box.transientParent != window.windowHandle() || !over) {
        qWarning("box at %d,%d %dx%d, parent %p, transient for %p; the window at %d,%d %dx%d (%p)",
                 box.frame.x(), box.frame.y(), box.frame.width(), box.frame.height(),
                 static_cast<void*>(box.parent), static_cast<void*>(box.transientParent), frame.x(),
                 frame.y(), frame.width(), frame.height(), static_cast<const void*>(&window));
        return false;
    }
    return true;
}

ModalBoxWatcher::ModalBoxWatcher(std::function<int()> probe)
    : probe_(std::move(probe)) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &ModalBoxWatcher::poll);
    timer_.start();
}

namespace {

// A box settles its size only as it is shown and moves again at each resize: its frame is read
// once it has been the same for this many ticks in a row, or after the last of them.
constexpr int kTicksStill = 3;
// At 10 ms a tick this is about a second, after which a box that keeps moving is recorded as it
// stands.
constexpr int kMostTicksVisible = 100;

} // namespace

void ModalBoxWatcher::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    const QRect frame = box->frameGeometry();
    // Counts ticks equal to the one before, so a frame that never changes is recorded on its
    // fourth tick.
    stillTicks_ = frame == lastFrame_ ? stillTicks_ + 1 : 0;
    lastFrame_ = frame;
    if (++ticksVisible_ < kMostTicksVisible && stillTicks_ < kTicksStill) {
        return;
    }
    // Stopped first, so that no further tick can record the box a second time while Escape is
    // handled.
    timer_.stop();
    record(box);
}

void ModalBoxWatcher::record(QMessageBox* box) {
    SeenBox s;
    s.title = box->windowTitle();
    s.text = box->text();
    s.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) {
        s.buttons << button->text();
    }
    s.okIsDefault = box->defaultButton() != nullptr && box->defaultButton()->text() == u"OK";
    s.okIsEscape = box->escapeButton() != nullptr && box->escapeButton()->text() == u"OK";
    s.applicationModal = box->windowModality() == Qt::ApplicationModal;
    if (const QCursor* cursor = QGuiApplication::overrideCursor()) {
        s.cursor = cursor->shape();
    }
    s.frame = box->frameGeometry();
    // The name Qt gives the label with the message. What it shows may be shorter than box->text(),
    // so widths are measured on the label.
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        s.textOverflow = overflow(label->text(), label->font(), label->width());
        for (const QString& word : label->text().split(u' ', Qt::SkipEmptyParts)) {
            s.widestWord = std::max(s.widestWord, label->fontMetrics().horizontalAdvance(word));
        }
    }
    s.parent = box->parentWidget();
    s.transientParent =
        box->windowHandle() != nullptr ? box->windowHandle()->transientParent() : nullptr;
    if (probe_) {
        s.listCountWhileShown = probe_();
    }
    // Stored before Escape, which ends the box: everything must be read from it by then.
    seen = s;
    QTest::keyClick(box, Qt::Key_Escape);
}

} // namespace digitry::testing
