#include "window/notice_box.h"

#include "window/application_cursor.h"
#include "window/ok_box.h"

namespace digitry::window {

void showNotice(const QString& text) {
    const DefaultCursorScope defaultCursor;
    showOkBox(QMessageBox::NoIcon, text);
}

} // namespace digitry::window
