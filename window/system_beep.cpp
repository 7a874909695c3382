/*
 * Sounds the application's beep through one replaceable function. Both entry points share the slot
 * in replacementBeep, and while it is empty Qt's own beep sounds.
 */
#include "window/system_beep.h"

#include <QApplication>

#include <utility>

namespace digitry::window {

namespace {

std::function<void()>& replacementBeep() {
    static std::function<void()> replacement;
    return replacement;
}

} // namespace

void beep() {
    if (const auto& replacement = replacementBeep()) {
        replacement();
    } else {
        QApplication::beep();
    }
}

void setBeepForTesting(std::function<void()> replacement) {
    replacementBeep() = std::move(replacement);
}

} // namespace digitry::window
