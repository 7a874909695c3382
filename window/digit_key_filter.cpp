#include "window/digit_key_filter.h"

#include <QChar>
#include <QKeyEvent>

#include <utility>

namespace digitry::window {

namespace {

bool typesCharacter(const QKeyEvent& key) {
    // Qt gives Tab and Delete a text of their own, but they move the focus and delete rather
    // than type, so they are not characters for the filter.
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        return !key.text().isEmpty();
    }
}

} // namespace

DigitKeyFilter::DigitKeyFilter(Handler handler, QObject* parent)
    : QObject(parent)
    , handler_(std::move(handler)) {}

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!typesCharacter(key)) {
        return false;
    }
    QChar character = key.text().front();
    handler_(watched, character);
    return character.isNull();
}

} // namespace digitry::window
