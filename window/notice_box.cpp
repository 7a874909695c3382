/*
 * Shows a notice with the arrow cursor in force until the box is closed.
 */
#include "window/notice_box.h"

#include "window/application_cursor.h"
#include "window/ok_box.h"

namespace digitry::window {

void showNotice(QWidget* owner, const QString& text) {
    const DefaultCursorScope defaultCursor;
    showOkBox(owner, QMessageBox::NoIcon, text);
}

} // namespace digitry::window
