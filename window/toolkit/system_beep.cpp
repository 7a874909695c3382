/*
 * Sounds a beep through a replaceable function, at most once while scopes are open. The scope
 * count and flag are plain globals without locking, so calls belong on one thread.
 */
#include "window/toolkit/system_beep.h"

#include <QApplication>

#include <utility>

namespace digitry::window {

namespace {

std::function<void()>& replacementBeep() {
    static std::function<void()> replacement;
    return replacement;
}

int oneBeepScopes = 0;
bool beepedInScope = false;

} // namespace

AtMostOneBeep::AtMostOneBeep() {
    // Only the outermost scope clears the flag; a nested one keeps the beep already spent.
    if (oneBeepScopes++ == 0) {
        beepedInScope = false;
    }
}

AtMostOneBeep::~AtMostOneBeep() {
    --oneBeepScopes;
}

void beep() {
    if (oneBeepScopes > 0) {
        if (beepedInScope) {
            return;
        }
        beepedInScope = true;
    }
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
