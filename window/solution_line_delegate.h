#pragma once

#include <QStyledItemDelegate>

namespace digitry::window {

// Paints a solution line with only as much of its text as the list could ever show. A target
// pasted as a page of blanks makes lines of 32 000 characters; laying out all of them on every
// repaint froze the window for seconds. The item keeps its whole text for copying.
class SolutionLineDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace digitry::window
