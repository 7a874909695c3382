#pragma once

#include <QString>

namespace digitry::window {

// A modal box with the text, no icon and one OK button that Enter and Escape both press,
// captioned with the application title and centred on the screen. Returns once it is closed.
void showNotice(const QString& text);

} // namespace digitry::window
