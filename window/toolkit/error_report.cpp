#include "window/toolkit/error_report.h"

#include "search/error_report_text.h"
#include "window/toolkit/ok_box.h"

#include <QString>

namespace digitry::window {

namespace {

// A message that quotes a pasted page of text would make a box wider than any screen; keep
// its start and its end, which say what was wrong, and leave out the middle.
QString shortenedForBox(const QString& text) {
    constexpr qsizetype kMaxLength = 400;
    constexpr qsizetype kKeptAtEnd = 80;
    if (text.size() <= kMaxLength) {
        return text;
    }
    return text.left(kMaxLength - kKeptAtEnd - 1) + QChar(0x2026) + text.right(kKeptAtEnd);
}

} // namespace

void reportError(QWidget* owner, const std::exception& error) {
    showOkBox(owner, QMessageBox::Critical,
              shortenedForBox(QString::fromStdString(errorReportText(error.what()))));
}

} // namespace digitry::window
