#pragma once

#include <QString>

namespace digitry::window {

// Asks the desktop to show the page in the default browser; a failure is not reported.
void openWebPage(const QString& address);

} // namespace digitry::window
