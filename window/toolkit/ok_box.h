#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace digitry::window {

// A message box captioned with the application title, with one OK button that Enter and
// Escape both press, application-modal. It belongs to the window of `owner` (transient for it,
// so the desktop keeps it over that window), and is centred over that window inside its
// screen, or where the compositor places windows itself (Wayland), placed by it. Without an
// owner it is centred on the primary screen. A word of the text too wide for any box shows its
// start and its end around an ellipsis. Returns once it is closed.
void showOkBox(QWidget* owner, QMessageBox::Icon icon, const QString& text);

} // namespace digitry::window
