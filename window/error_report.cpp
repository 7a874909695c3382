/*
 * Turns an exception's what() text into the report's wording and shows it in a critical OK box.
 */
#include "window/error_report.h"

#include "search/error_report_text.h"
#include "window/ok_box.h"

#include <QString>

namespace digitry::window {

void reportError(const std::exception& error) {
    showOkBox(QMessageBox::Critical, QString::fromStdString(errorReportText(error.what())));
}

} // namespace digitry::window
