#pragma once

namespace digitry::window {

// The cursor over every window of the application.
void showBusyCursor();
// Puts back whatever was in force before the matching showBusyCursor.
void restorePreviousCursor();

// Shows the default cursor for the life of the object (a modal box over a busy search), then
// puts back the cursor that was in force before.
class DefaultCursorScope {
public:
    DefaultCursorScope();
    ~DefaultCursorScope();
    DefaultCursorScope(const DefaultCursorScope&) = delete;
    DefaultCursorScope& operator=(const DefaultCursorScope&) = delete;
};

} // namespace digitry::window
