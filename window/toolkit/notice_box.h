#pragma once

#include <QString>

class QWidget;

namespace digitry::window {

// A modal box with the text, no icon and one OK button that Enter and Escape both press,
// captioned with the application title, over the window of `owner` as showOkBox places it,
// under the default cursor. Returns once it is closed.
void showNotice(QWidget* owner, const QString& text);

} // namespace digitry::window
