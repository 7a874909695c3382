/*
 * Takes its minimum size from its direct children and puts the banner back on the bottom edge at
 * every resize.
 */
#include "window/auto_scroll_client.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace digitry::window {

void AutoScrollClient::setBanner(QWidget* banner) {
    banner_ = banner;
    int right = 0;
    int bottom = 0;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != banner_) {
            right = std::max(right, child->geometry().x() + child->geometry().width());
            bottom = std::max(bottom, child->geometry().y() + child->geometry().height());
        }
    }
    // With the other children ending at 300 by 200 and a banner 20 high, the minimum is 300 by
    // 220, which leaves the banner a strip below them.
    setMinimumSize(right, bottom + banner_->height());
    placeBanner();
}

void AutoScrollClient::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(event->rect(), palette().window());
}

void AutoScrollClient::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeBanner();
}

void AutoScrollClient::placeBanner() {
    // A resize can arrive before setBanner has run.
    if (banner_ != nullptr) {
        banner_->setGeometry(0, height() - banner_->height(), width(), banner_->height());
    }
}

} // namespace digitry::window
