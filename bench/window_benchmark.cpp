// How long the window takes to append and show 100 solution lines of 32 000 characters each,
// as a target pasted as a page of blanks gives them, side by side with the same list painted
// the way a stock list paints it (every character of every line laid out on each repaint).
//
//   window_benchmark [--runs N]      (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "window/form_solve_view.h"
#include "window/tform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Appends the 100 lines of the capped search for 32 765 blanks and "1" over nine ones, as the
// Solve command does: each line shown before the next is added.
double secondsToShowLongLines(bool stockList) {
    digitry::window::TForm1 form;
    if (stockList) {
        form.SolutionBox->setItemDelegate(new QStyledItemDelegate(form.SolutionBox));
        form.SolutionBox->setUniformItemSizes(false);
    }
    form.show();
    QApplication::processEvents();
    const std::string line = "1111+1-1111 = " + std::string(32765, ' ') + "1";
    digitry::window::FormSolveView view(form);
    QElapsedTimer timer;
    timer.start();
    view.clearSolutions();
    for (int i = 0; i < 100; ++i) {
        view.addSolution(line);
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    int runs = 3;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) {
            runs = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    QApplication application(argc, argv);
    // The stock list takes many seconds, so it runs once, between the runs of the other.
    double fixed = secondsToShowLongLines(false);
    const double stock = secondsToShowLongLines(true);
    for (int run = 1; run < runs; ++run) {
        fixed = std::min(fixed, secondsToShowLongLines(false));
    }
    std::printf("\nAppending and showing 100 lines of 32k characters, fastest of %d "
                "(goal: under 0.5 s)\n",
                runs);
    std::printf("  solution list  %8.3f s\n  stock list     %8.3f s   (%.0fx slower, one run)\n",
                fixed, stock, stock / fixed);
    return 0;
}
