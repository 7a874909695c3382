#pragma once

#include <QObject>

class QAction;
class QListWidget;

namespace digitry::window {

// The solution list's context menu: Copy puts the current line on the clipboard, as Ctrl+C
// does, and Copy All every line, one per line as the command line prints them, so that the
// answer can be pasted elsewhere.
class SolutionListMenu final : public QObject {
    Q_OBJECT

public:
    explicit SolutionListMenu(QListWidget* list);

    void copyCurrentLine() const;
    void copyAllLines() const;

private:
    void showMenu(const QPoint& position);

    QListWidget* list_;
    QAction* copy_;
    QAction* copyAll_;
};

} // namespace digitry::window
