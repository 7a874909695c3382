#include "window/solution_line_delegate.h"

#include "window/toolkit/window_placement.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QList>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace digitry::window {

namespace {

// Lines up to this many characters are measured and painted whole.
constexpr qsizetype kShortLine = 512;

// The space the style leaves on either side of an item's text.
int textMargin(const QWidget* widget) {
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// The width of `text`, character by character: a long line is made of a few characters
// repeated, so this is fast where laying out the whole line is not, and it gives the same
// measure as the slice painted from any character on (solution lines have no kerning pairs
// that matter at this length).
qreal advanceOf(const QFontMetricsF& metrics, QStringView text) {
    if (text.size() <= kShortLine) {
        return metrics.horizontalAdvance(text.toString());
    }
    qreal width = 0;
    QChar last;
    qreal lastAdvance = 0;
    for (const QChar c : text) {
        if (c != last) {
            last = c;
            lastAdvance = metrics.horizontalAdvance(c);
        }
        width += lastAdvance;
    }
    return width;
}

QList<QWidget*> shownToolTips() {
    QList<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::ToolTip && widget->isVisible()) {
            shown << widget;
        }
    }
    return shown;
}

// Qt keeps a tooltip inside the screen as it believes the window lies there, which, where the
// compositor places windows, is in the screen's corner: Qt learns no more, and asks the
// compositor to slide the tooltip back where it leaves the screen, which weston 10 does not.
// There the tooltip is kept inside the window instead, the one rectangle known to be on the
// screen: moved just enough, and above the pointer where below it there is no room. A tooltip
// already shown does not move there; shown again, it is placed anew.
void keepShownToolTipsInside(const QRect& area, QPoint pointer) {
    for (QWidget* tip : shownToolTips()) {
        QRect placed = tip->geometry();
        if (placed.bottom() > area.bottom() && placed.top() > pointer.y()) {
            placed.moveBottom(pointer.y() - (placed.top() - pointer.y()));
        }
        placed.moveTopLeft(placedInside(placed, area).topLeft());
        if (placed != tip->geometry()) {
            tip->hide();
            tip->move(placed.topLeft());
            tip->show();
        }
    }
}

} // namespace

void SolutionLineDelegate::initStyleOption(QStyleOptionViewItem* option,
                                           const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideNone; // the list scrolls across instead
    // A view without the keyboard focus paints its items as in an inactive window, and the
    // Adwaita styles give inactive text a grey of 3.0:1 on white (4.4:1 on Adwaita-Dark's
    // base), meant for a window in the background. The list rarely has the focus, so its lines
    // follow the window, as the fields' text does.
    if (option->widget != nullptr) {
        option->state.setFlag(QStyle::State_Active, option->widget->isActiveWindow());
    }
    if (option->text.size() <= kShortLine) {
        return;
    }
    // Skip the characters wholly left of the viewport and stop past its right edge.
    const QFontMetricsF metrics(option->font);
    const QWidget* viewport =
        option->widget != nullptr
            ? static_cast<const QAbstractItemView*>(option->widget)->viewport()
            : nullptr;
    const int visibleLeft = 0;
    const int visibleRight = viewport != nullptr ? viewport->width() : option->rect.right();
    const int margin = textMargin(option->widget);
    qreal x = option->rect.x() + margin;
    qsizetype first = 0;
    while (first < option->text.size()) {
        const qreal next = x + metrics.horizontalAdvance(option->text[first]);
        if (next > visibleLeft) {
            break;
        }
        x = next;
        ++first;
    }
    qsizetype end = first;
    qreal right = x;
    while (end < option->text.size() && right <= visibleRight) {
        right += metrics.horizontalAdvance(option->text[end]);
        ++end;
    }
    const int skipped = static_cast<int>(std::floor(x - option->rect.x() - margin));
    option->rect.setLeft(option->rect.left() + skipped);
    option->text = option->text.mid(first, end - first);
}

bool SolutionLineDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid()) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    const QString line = index.data(Qt::DisplayRole).toString();
    const QSize row = index.data(Qt::SizeHintRole).toSize();
    if (row.width() <= view->viewport()->width()) {
        QToolTip::hideText(); // the line shows whole in the list
        return true;
    }
    // The tooltip's room: the screen, or the window where the compositor places it (see
    // keepShownToolTipsInside). A tooltip as wide as its room would touch both its edges.
    constexpr int kShare = 9;
    constexpr int kOf = 10;
    const QWidget* window = view->window();
    const QScreen* screen = view->screen();
    const bool inWindow = compositorPlacesWindows() || screen == nullptr;
    const QRect area = inWindow ? window->geometry() : screen->availableGeometry();
    const int room = area.width() * kShare / kOf;
    const QString text = solutionToolTip(line, QFontMetrics(QToolTip::font()), room);
    if (inWindow && QToolTip::isVisible() && QToolTip::text() != text) {
        // Qt would show the new text in the tooltip shown, moved where it does not move.
        for (QWidget* tip : shownToolTips()) {
            tip->hide();
        }
    }
    QToolTip::showText(event->globalPos(), text, view->viewport(), view->visualRect(index));
    if (inWindow) {
        keepShownToolTipsInside(area, event->globalPos());
    }
    return true;
}

QSize solutionRowSize(const QListWidget& list, const QString& line) {
    const QFontMetricsF metrics(list.font());
    const int width =
        static_cast<int>(std::ceil(advanceOf(metrics, line))) + 2 * textMargin(&list) + 1;
    return {width, list.property("itemHeight").toInt()};
}

QString solutionToolTip(const QString& line, const QFontMetrics& metrics, int room) {
    // Laying out a line of thousands of characters takes long. No character is narrower than a
    // pixel, so `room` characters at either end hold more than can show of each.
    const qsizetype kept = std::max(room, 1);
    const QString text =
        line.size() <= 2 * kept + 1 ? line : line.left(kept) + QChar(0x2026) + line.right(kept);
    return metrics.elidedText(text, Qt::ElideMiddle, room);
}

} // namespace digitry::window
