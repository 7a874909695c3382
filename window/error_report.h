#pragma once

#include <exception>
#include <utility>

namespace digitry::window {

// The central error report: a box with the error icon and OK, captioned with the application
// title, showing the message with a period added by the usual rule. Application-modal; the
// program goes on afterwards.
void reportError(const std::exception& error);

// Runs an event handler so that no exception crosses Qt's event loop: whatever it throws is
// shown by the central error report instead.
template <typename Handler> void runReportingErrors(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        reportError(error);
    }
}

} // namespace digitry::window
