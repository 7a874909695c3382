#pragma once

#include <QSize>
#include <QStyledItemDelegate>

class QFontMetrics;
class QListWidget;

namespace digitry::window {

// Paints a solution line with only the characters that can show in the list's viewport. A
// target pasted as a page of blanks makes lines of 32 000 characters; laying out all of them on
// every repaint froze the window for seconds. The item keeps its whole text for copying, and
// the list scrolls across to its end: each row is as wide as its line (solutionRowSize).
// A line wider than the list also shows as its tooltip, whole where the screen is wide enough.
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

// The tooltip for a line, in `metrics`: the line itself where it is no wider than `room`, else
// its start and its end (where the target is) around an ellipsis, in that width.
QString solutionToolTip(const QString& line, const QFontMetrics& metrics, int room);

} // namespace digitry::window
