#pragma once

#include <QMessageBox>
#include <QString>

namespace digitry::window {

// A message box captioned with the application title, with one OK button that Enter and
// Escape both press, application-modal and centred on the screen rather than over a window.
// Returns once it is closed.
void showOkBox(QMessageBox::Icon icon, const QString& text);

} // namespace digitry::window
