#include "window/form_solve_view.h"

#include "window/solution_line_delegate.h"
#include "window/tform1.h"
#include "window/toolkit/application_cursor.h"
#include "window/toolkit/notice_box.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QString>

namespace digitry::window {

std::string FormSolveView::targetText() const {
    return form_.TargetEdt->text().toStdString();
}

std::string FormSolveView::digitText() const {
    return form_.SourceEdt->text().toStdString();
}

void FormSolveView::clearSolutions() {
    form_.SolutionBox->clear();
    // A new list starts at its lines' start, not scrolled across as the last one was left.
    form_.SolutionBox->horizontalScrollBar()->setValue(0);
}

void FormSolveView::addSolution(const std::string& line) {
    QListWidget* list = form_.SolutionBox;
    auto* item = new QListWidgetItem(QString::fromStdString(line));
    item->setSizeHint(solutionRowSize(*list, item->text()));
    list->addItem(item);
    // The search holds the event loop, so lay out and paint the list now, not later, for the
    // user to watch the lines arrive.
    list->doItemsLayout();
    list->viewport()->repaint();
}

std::size_t FormSolveView::solutionCount() const {
    return static_cast<std::size_t>(form_.SolutionBox->count());
}

void FormSolveView::showBusyCursor() {
    window::showBusyCursor();
}

void FormSolveView::restoreCursor() noexcept {
    restorePreviousCursor();
}

void FormSolveView::showNotice(const std::string& text) {
    window::showNotice(&form_, QString::fromStdString(text));
}

} // namespace digitry::window
