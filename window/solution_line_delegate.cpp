#include "window/solution_line_delegate.h"

#include <QFontMetrics>

namespace digitry::window {

void SolutionLineDelegate::initStyleOption(QStyleOptionViewItem* option,
                                           const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Even the narrowest characters fill the row's width long before this many.
    const auto shown =
        static_cast<qsizetype>(option->rect.width() / 2 + QFontMetrics(option->font).height() + 8);
    if (option->text.size() > shown) {
        option->text.truncate(shown);
        option->text.append(QChar(0x2026));
    }
}

} // namespace digitry::window
