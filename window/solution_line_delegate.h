#pragma once

#include <QSize>
#include <QStyledItemDelegate>

class QListWidget;

namespace digitry::window {

// Paints a solution line with only the characters that can show in the list's viewport. A
// target pasted as a page of blanks makes lines of 32 000 characters; laying out all of them on
// every repaint froze the window for seconds. The item keeps its whole text for copying, and
// the list scrolls across to its end: each row is as wide as its line (solutionRowSize).
// A line wider than the list also shows whole as its tooltip.
class SolutionLineDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// The size of the row that shows `line` in the list: as wide as the whole line with the
// margins the style paints around an item's text, as high as the list's stored item height.
QSize solutionRowSize(const QListWidget& list, const QString& line);

// The tooltip for a line: the line itself, or for one of thousands of characters its start
// and its end (where the target is) around an ellipsis.
QString solutionToolTip(const QString& line);

} // namespace digitry::window
