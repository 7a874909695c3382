/*
 * Shows an iconless OK box; the cursor scope is built first and lasts until the box closes.
 */
#include "window/toolkit/notice_box.h"

#include "window/toolkit/application_cursor.h"
#include "window/toolkit/ok_box.h"

namespace digitry::window {

void showNotice(QWidget* owner, const QString& text) {
    const DefaultCursorScope defaultCursor;
    showOkBox(owner, QMessageBox::NoIcon, text);
}

} // namespace digitry::window
