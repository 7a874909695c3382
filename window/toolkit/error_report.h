#pragma once

#include <exception>
#include <utility>

class QWidget;

namespace digitry::window {

// The central error report: a box with the error icon and OK, captioned with the application
// title, showing the message with a period added by the usual rule, over the window of
// `owner` as showOkBox places it. Application-modal; the program goes on afterwards.
void reportError(QWidget* owner, const std::exception& error);

// Runs an event handler of `owner` so that no exception crosses Qt's event loop: whatever it
// throws is shown by the central error report instead.
template <typename Handler> void runReportingErrors(QWidget* owner, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        reportError(owner, error);
    }
}

} // namespace digitry::window
