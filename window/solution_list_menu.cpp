/*
 * Gives a list a context menu that copies its lines to the clipboard. The constructor makes two
 * lasting actions and connects them to the copying methods; each menu request enables them by the
 * list's current state, then shows them.
 */
#include "window/solution_list_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>

namespace digitry::window {

SolutionListMenu::SolutionListMenu(QListWidget* list)
    : QObject(list)
    , list_(list)
    , copy_(new QAction(tr("&Copy"), this))
    , copyAll_(new QAction(tr("Copy &All"), this)) {
    copy_->setObjectName(QStringLiteral("CopyAction"));
    copyAll_->setObjectName(QStringLiteral("CopyAllAction"));
    copy_->setShortcut(QKeySequence::Copy); // shown in the menu; the list answers Ctrl+C itself
    copy_->setShortcutContext(Qt::WidgetShortcut);
    connect(copy_, &QAction::triggered, this, &SolutionListMenu::copyCurrentLine);
    connect(copyAll_, &QAction::triggered, this, &SolutionListMenu::copyAllLines);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, &SolutionListMenu::showMenu);
}

void SolutionListMenu::copyCurrentLine() const {
    // Without a current line the clipboard keeps what it held.
    if (const QListWidgetItem* item = list_->currentItem()) {
        QGuiApplication::clipboard()->setText(item->text());
    }
}

void SolutionListMenu::copyAllLines() const {
    QString text;
    for (int row = 0; row < list_->count(); ++row) {
        // The last line ends in a newline too: rows "1+2" and "3" give "1+2\n3\n".
        text += list_->item(row)->text() + u'\n';
    }
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

void SolutionListMenu::showMenu(const QPoint& position) {
    copy_->setEnabled(list_->currentItem() != nullptr);
    copyAll_->setEnabled(list_->count() > 0);
    // The menu does not own the actions, so they outlive it and serve the next one.
    QMenu menu(list_);
    menu.addAction(copy_);
    menu.addAction(copyAll_);
    menu.exec(list_->viewport()->mapToGlobal(position));
}

} // namespace digitry::window
